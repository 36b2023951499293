// Form11's load handler, in its order: centring, the notes, the scale, the
// span texts, the unit note, the reactions, then the loads row by row.

#include <algorithm>
#include <string>

#include "criteria/criteria_reading.h"
#include "numbers/checked_math.h"
#include "numbers/number_format.h"
#include "numbers/number_reading.h"
#include "numbers/number_text.h"
#include "numbers/rounding.h"
#include "platform/message.h"
#include "shell/form_centring.h"
#include "statics/load_diagram.h"
#include "statics/load_diagram_form11.h"

namespace kelvorin::statics {

using criteria::BoxValue;
using criteria::IsOn;
using numbers::Divide;
using numbers::Store;

namespace {

using forms::Control;
using forms::Form;

// The gap between two load rows in the design (1890 to 1620), used to move partial rows down into
// the uniform row's place.
constexpr float kRowStep = 270;
// The top every point-load letter is set to, whether it is shown or not.
constexpr float kBarTop = 2190;
constexpr float kLetterOffset = 100;  // half a point-load letter box
constexpr float kTipOffset = 115;     // keeps a letter at the overhang's tip on the bar

// The number a text holds, read strictly: a text that is not a number is a
// "Type mismatch", as the layout's own run-time error.
double StrictNumber(const std::string& text)
{
    if (!numbers::IsNumeric(text)) throw numbers::ArithmeticError("Type mismatch");
    return numbers::ReadNumber(text);
}

// Reads a box as StrictNumber does; index -1 reads a single box.
double StrictBox(Form& form1, const char* name, std::int16_t index = -1)
{
    return StrictNumber(form1.Ctl(name, index).Text());
}

// x twips from the span's share of the bar.
double Across(double feet, float span) { return Divide(kDiagramSpanWidth * feet, span); }

// Copies the seven stored note lines into their labels and shows the Notes heading only when at
// least one of them is non-empty.
void ShowNotes(state::App& app, Form& form)
{
    bool any = false;
    for (std::size_t i = 0; i < kNoteLabels.size(); ++i) {
        form.Ctl(kNoteLabels[i]).SetCaption(app.notes.note_lines[i]);
        any = any || !app.notes.note_lines[i].empty();
    }
    form.Ctl("Label12").SetCaption(any ? "Notes" : "");
}

void WriteSpanTexts(Form& form, Form& form1, float overhangLength, std::int16_t overhangWidth)
{
    const std::string& span = form1.Ctl("Span").Text();
    if (IsOn(form1, "OHbutton")) {
        form.Ctl("Label4").SetCaption("OH = " + numbers::SingleText(overhangLength) + " FT");
        // The bar widens by the overhang's share in twips, so it reaches past R2 to the overhang's
        // tip.
        form.Ctl("Label1").SetWidth(static_cast<float>(overhangWidth) + kDiagramSpanWidth);
        form.Ctl("Label3").SetCaption("BACKSPAN = " + span + " FT");
    } else if (IsOn(form1, "Multibutton")) {
        form.Ctl("Label4").SetCaption("");
        form.Ctl("Label3").SetCaption("EACH SPAN = " + span + " FT");
    } else {
        form.Ctl("Label4").SetCaption("");
        form.Ctl("Label3").SetCaption("SPAN = " + span + " FT");
    }
}

// The first matching option wins: overhang, then increasing load, then multiple spans, then a
// simple span.
std::string UnitNote(Form& form1)
{
    const std::string blanks24(24, ' ');
    if (IsOn(form1, "OHbutton")) {
        return "Uniform and partial uniform loads are lbs per lineal ft.  Overhanging load distances are from R2.";
    }
    if (IsOn(form1, "IncButton")) {
        return "The Increasing load is total pounds on the beam. Beam weight and any uniform load is PLF." +
               std::string(25, ' ');
    }
    if (IsOn(form1, "Multibutton")) return "Uniform load is lbs per lineal ft." + blanks24;
    return "Uniform and partial uniform loads are lbs per lineal ft." + blanks24;
}

void WriteReactions(state::App& app, Form& form, Form& form1)
{
    // Resets captions and visibility first, so the reaction values below overwrite the plain R
    // labels of the shown supports.
    ShowSupportsForSpanType(form, form1);
    const std::string r1 = "R1 = " + numbers::FormatNumber(app.analysis.r1, "###0");
    const std::string r2 = "R2 = " + numbers::FormatNumber(app.analysis.r2, "####");
    form.Ctl("Label6").SetCaption(r1);
    const bool multiple = IsOn(form1, "Multibutton");
    // Three spans put R2 under the first third and leave Label7 with its R4 caption; the note
    // states the equal pairs.
    if (multiple && IsOn(form1, "ThreeSpan")) {
        form.Ctl("Label15").SetCaption(r2);
        form.Ctl("Label18").SetCaption("NOTE: R1=R4 and R2=R3");
    } else if (multiple && IsOn(form1, "TwoSpan")) {
        form.Ctl("Label16").SetCaption(r2);
        form.Ctl("Label18").SetCaption("NOTE: R1=R3");
    } else {
        form.Ctl("Label7").SetCaption(r2);
        form.Ctl("Label18").SetCaption("");
    }
}

// Rows with a blank PAR are hidden. Each other row starts at kDiagramLeft plus its start's share
// of the bar and is as wide as its length's share. Example: span 20, BEGP 5 and ENDP 10 place the
// row a quarter of the span width in, a quarter wide.
void PlacePartialLoads(Form& form, Form& form1, float span, bool overhang)
{
    for (std::int16_t i = 0; i < 5; ++i) {
        Control& row = form.Ctl("ParLab", i);
        if (form1.Ctl("PAR", i).Text().empty()) {
            row.SetVisible(false);
            continue;
        }
        const double start = StrictBox(form1, "BEGP", i);
        const double end = StrictBox(form1, "ENDP", i);
        const double width = Across(end - start, span);
        // A negative width means the end lies before the start, and it ends the layout as an
        // error.
        if (width < 0) throw numbers::ArithmeticError("Invalid property value");
        row.SetLeft(static_cast<float>(kDiagramLeft + Across(start, span)));
        row.SetWidth(static_cast<float>(width));
        row.SetVisible(true);
    }
    if (!overhang) return;
    // The overhang's partial loads lie right of the backspan, in the rows of
    // the uniform load and of H.
    for (std::int16_t i : {3, 4}) form.Ctl("ParLab", i).SetLeft(form.Ctl("ParLab", i).Left() + kDiagramSpanWidth);
    form.Ctl("ParLab", 3).SetTop(1890);
    form.Ctl("ParLab", 4).SetTop(1620);
}

void PlacePointLoads(Form& form, Form& form1, float span, bool overhang, float overhangLength)
{
    for (std::int16_t i = 0; i < 6; ++i) {
        Control& letter = form.Ctl("PtLab", i);
        if (form1.Ctl("PT", i).Text().empty()) {
            letter.SetVisible(false);
        } else {
            const double at = StrictBox(form1, "DIS", i);
            // Subtracting half a letter box centres the letter on its distance.
            double left = kDiagramLeft + Across(at, span) - kLetterOffset;
            if (overhang && i >= 4) {
                // Overhang slots 4 and 5 are measured from R2, so they move right by the
                // backspan's width.
                left += kDiagramSpanWidth;
                // Compared after Store, the same way overhangLength was stored. Example: DIS slot
                // 4 of 3.5 with an overhang length of 3.5 moves the letter 115 left.
                if (Store(at) == overhangLength) left -= kTipOffset;
            }
            letter.SetLeft(static_cast<float>(left));
            letter.SetVisible(true);
        }
        letter.SetTop(kBarTop);
    }
}

// Stores the span and the overhang length in app.geometry, then passes them to every step below.
// The partial rows get their tops before the final shift for a missing uniform load.
void LayOut(state::App& app, Form& form, Form& form1)
{
    const float span = Store(StrictBox(form1, "Span"));
    app.geometry.span_length = span;
    const bool overhang = IsOn(form1, "OHbutton");
    app.geometry.overhang_length = overhang ? OverhangLengthOf(form1) : 0.0f;
    const float overhangLength = app.geometry.overhang_length;
    std::int16_t overhangWidth = 0;
    if (overhang) {
        // ToInteger gives no value when the overhang's twips do not fit, which ends the layout
        // with the overflow text.
        const auto width = numbers::ToInteger(Across(overhangLength, span));
        if (!width) throw numbers::ArithmeticError(numbers::kOverflowText);
        overhangWidth = *width;
    }
    WriteSpanTexts(form, form1, overhangLength, overhangWidth);
    form.Ctl("Loadinfo").SetCaption(UnitNote(form1));
    WriteReactions(app, form, form1);
    const double uniform = BoxValue(form1, "UNIF");
    // The uniform row is hidden for an increasing load and whenever UNIF reads 0 or less.
    form.Ctl("UnifLabel").SetVisible(!IsOn(form1, "IncButton") && uniform > 0);
    bool pointLoads = false;
    for (std::int16_t i = 0; i < 6; ++i) pointLoads = pointLoads || !form1.Ctl("PT", i).Text().empty();
    form.Ctl("Label2").SetCaption(pointLoads ? "Pt loads:" : "");
    PlacePartialLoads(form, form1, span, overhang);
    PlacePointLoads(form, form1, span, overhang, overhangLength);
    if (uniform == 0) {
        // No uniform row: the partial loads move down into its place.
        const std::int16_t moved = overhang ? 3 : 5;
        for (std::int16_t i = 0; i < moved; ++i) form.Ctl("ParLab", i).SetTop(form.Ctl("ParLab", i).Top() + kRowStep);
    }
}

}  // namespace

// Example: DIS slot 4 of 3 and ENDP slot 3 of 4.5 give 4.5; with all four boxes at 0, the length
// is 0.
float OverhangLengthOf(Form& form1)
{
    const double longest = std::max({BoxValue(form1, "DIS", 4), BoxValue(form1, "DIS", 5), BoxValue(form1, "ENDP", 3),
                                     BoxValue(form1, "ENDP", 4)});
    return Store(longest);
}

void LoadForm11(state::App& app, Form& form)
{
    shell::CenterFormOnScreen(app, form);
    Form& form1 = app.form("Form1");
    try {
        // Only a flag of -1 writes the notes, and in that case a blank span stops before the
        // layout. With any other flag, the layout runs directly.
        if (app.notes.print_notes_flag == -1) {
            ShowNotes(app, form);
            if (form1.Ctl("Span").Text().empty()) return;
        }
        LayOut(app, form, form1);
    } catch (const numbers::ArithmeticError& error) {
        app.platform().ShowMessage(error.what(), platform::MsgIcon::Exclamation, platform::MsgButtons::Ok,
                                   {.title = "Error in loading or location entry, form 11 load."});
    }
}

// Three spans take precedence over two. Example: two spans give Label7 the caption R3 and show
// Label16 and Line7 to Line9, while Label15, Label17 and Line10 to Line15 are hidden; Line1 to
// Line6 are left as they are.
void ShowSupportsForSpanType(Form& form11, Form& form1)
{
    const bool multiple = IsOn(form1, "Multibutton");
    const bool three = multiple && IsOn(form1, "ThreeSpan");
    const bool two = multiple && !three && IsOn(form1, "TwoSpan");
    form11.Ctl("Label6").SetCaption("R1");
    form11.Ctl("Label7").SetCaption(three ? "R4" : two ? "R3" : "R2");
    form11.Ctl("Label15").SetCaption("R2");
    form11.Ctl("Label16").SetCaption("R2");
    form11.Ctl("Label15").SetVisible(three);
    form11.Ctl("Label17").SetVisible(three);
    form11.Ctl("Label16").SetVisible(two);
    for (int line = 7; line <= 9; ++line) form11.Ctl("Line" + std::to_string(line)).SetVisible(two);
    for (int line = 10; line <= 15; ++line) form11.Ctl("Line" + std::to_string(line)).SetVisible(three);
}

}  // namespace kelvorin::statics
