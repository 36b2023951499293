#pragma once
// Printing a form label by label: every visible label at the place it has
// on the form, shifted by the page's origin offset.

#include "forms/form.h"
#include "platform/printer.h"
#include "state/app.h"

namespace kelvorin::records {

// Twips above the record's top that the report heading takes; the record
// never moves up so far that the heading leaves the printable area.
inline constexpr double kHeadingRoom = 540;

// Prints a label's caption at its place in the printer's font name and size
// with the label's bold, italic and underline: left, right or centred in
// the label's width by the caption's measured width. False when the printer
// refused it; no message.
bool PrintLabelCaption(platform::Printer& printer, const forms::Control& label);

// Prints one label with the printer's font name and size and the label's
// bold, italic and underline. False (after its message) when it failed.
bool DrawLable(state::App& app, const forms::Control& label);

// Prints the labels of a form in its control order; false after the first
// label that failed.
bool PrintLabels(state::App& app, const forms::Form& form);

// The printout font: the chosen name, or "Arial" when none is chosen
// (empty or twenty blanks), which then becomes the chosen name.
std::string PrintoutFont(state::App& app);

// Sets the dot size for the report header form's "600 dpi printout".
void UseDotSize(state::App& app);

// Prints one record form (the kind in hand) onto the open page: rules,
// boxes, labels and the report notes. False after its messages when it
// failed; the caller abandons the document.
bool PrintDataRecord(state::App& app, forms::Form& record);

}  // namespace kelvorin::records
