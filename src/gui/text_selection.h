#pragma once
// The selection and caret of text boxes between the model (characters of
// its text) and the widgets (Qt's positions in what they show).

#include <QWidget>
#include <cstdint>
#include <optional>

#include "forms/control.h"

namespace kelvorin::gui {

struct TextSelection {
    std::int32_t start = 0;
    std::int32_t length = 0;
    friend bool operator==(const TextSelection&, const TextSelection&) = default;
};

// What the text widget (or editable combo) shows as selected; nothing for
// other widgets.
std::optional<TextSelection> WidgetSelection(const QWidget& widget, const forms::Control& control);
// Puts the model's selection on the text widget unless it shows it already,
// so that a selection the user made backwards keeps its direction.
void SyncSelection(QWidget& widget, const forms::Control& control);

}  // namespace kelvorin::gui
