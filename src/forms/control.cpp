/*
 * Implements the setters and event raising of a form control. Every property lives in the one
 * value p_; most setters return early when nothing changes, and otherwise report the property to
 * the form's runtime through Changed. Setters that stand for user activity then raise Click or
 * Change, but only while the control is Live. Option groups are kept exclusive by scanning the
 * form's controls that share a container. The list methods keep items, item_data and list_index in
 * step.
 */
#include "forms/control.h"

#include <algorithm>
#include <stdexcept>

#include "forms/form.h"
#include "forms/runtime.h"
#include "forms/utf8.h"

namespace kelvorin::forms {
namespace {

// Calls a copy of the handler, so that a handler that unloads its own form
// (and so replaces the handlers) runs to its end safely.
template <typename Handler, typename... Args>
void Call(const Handler& handler, Args&&... args)
{
    // An empty handler is skipped. The copy keeps the callable alive even if the handler member is
    // reassigned while it runs.
    if (!handler) return;
    Handler copy = handler;
    copy(std::forward<Args>(args)...);
}

// These are the kinds whose text change raises Change; for any other kind a new caption only
// notifies the runtime.
bool RaisesChangeOnText(ControlKind kind)
{
    return kind == ControlKind::TextBox || kind == ControlKind::ComboBox || kind == ControlKind::Label ||
           kind == ControlKind::Panel;
}

}  // namespace

Control::Control(Form& form, ControlKind kind, std::string name, std::int16_t index)
    : form_(&form), kind_(kind), name_(std::move(name)), index_(index)
{
    if (kind_ == ControlKind::ComboBox && index_ < 0) p_.combo_style = ComboStyle::DropDownCombo;
}

// Every property notice goes to the runtime of the form that owns the control; it raises none of
// the control's own events.
void Control::Changed(Prop prop) { form_->runtime().NotifyControl(*this, prop); }

void Control::SetContainer(Control* container)
{
    // Setting the same container again sends no notice.
    if (container_ == container) return;
    container_ = container;
    Changed(Prop::Container);
}

void Control::SetText(std::string text)
{
    // For a drop-down list, text that is not one of the items is ignored. A match goes through
    // SetListIndex, which sets the text, notifies ListIndex and raises Click instead of Change.
    // Example: with items {"A","B"}, SetText("B") selects index 1, and SetText("C") changes
    // nothing.
    if (kind_ == ControlKind::ComboBox && p_.combo_style == ComboStyle::DropDownList) {
        // A drop-down list shows only its items: choosing by text selects one.
        const auto found = std::find(p_.items.begin(), p_.items.end(), text);
        if (found != p_.items.end()) SetListIndex(static_cast<std::int16_t>(found - p_.items.begin()));
        return;
    }
    // Unchanged text returns here, so there is no notice and no Change.
    if (text == p_.text) return;
    p_.text = std::move(text);
    // A text box's selection is reset to the start, so sel_start and sel_length never point past
    // the new text.
    if (kind_ == ControlKind::TextBox) {
        p_.sel_start = 0;
        p_.sel_length = 0;
    }
    // An editable combo keeps list_index on the first item equal to the new text, or -1 when none
    // matches, without raising Click. Example: with items {"x","y"}, "y" gives 1 and "z" gives -1.
    if (kind_ == ControlKind::ComboBox) {
        const auto found = std::find(p_.items.begin(), p_.items.end(), p_.text);
        p_.list_index = found == p_.items.end() ? std::int16_t{-1} : static_cast<std::int16_t>(found - p_.items.begin());
    }
    Changed(Prop::Text);
    // Change comes after the Text notice, so a handler already sees the stored text.
    if (RaisesChangeOnText(kind_)) RaiseChange();
}

void Control::SetValue(std::int16_t value)
{
    switch (kind_) {
    case ControlKind::Option: {
        // Any non-zero value counts as true and is stored as -1. So SetValue(1) on an option that
        // already holds -1 returns at once.
        const std::int16_t normalised = value != 0 ? -1 : 0;
        if (normalised == p_.value) return;
        // Setting true goes through SelectOption, which clears the group and raises Click. Setting
        // false only clears this option and raises no event.
        if (normalised != 0) {
            SelectOption();
        } else {
            p_.value = 0;
            Changed(Prop::Value);
        }
        return;
    }
    // A check box stores the value as given (0, 1 or 2) and raises Click on each real change.
    case ControlKind::CheckBox:
        if (value == p_.value) return;
        p_.value = value;
        Changed(Prop::Value);
        RaiseClick();
        return;
    case ControlKind::Button:
    case ControlKind::Button3D:
        // A button's value is momentary: setting it true presses it.
        if (value != 0) RaiseClick();
        return;
    // Any other kind just stores the value, with no event.
    default:
        if (value == p_.value) return;
        p_.value = value;
        Changed(Prop::Value);
        return;
    }
}

void Control::SelectOption()
{
    // The group is every other option of this form with the same container pointer, so all
    // top-level options (null container) form one group. Only options that were set receive a
    // notice.
    for (Control* other : form_->Controls()) {
        if (other != this && other->kind_ == ControlKind::Option && other->container_ == container_ &&
            other->p_.value != 0) {
            other->p_.value = 0;
            other->Changed(Prop::Value);
        }
    }
    // This option is set after the others are cleared, and Click comes last, so a Click handler
    // sees exactly one true option in the group.
    p_.value = -1;
    Changed(Prop::Value);
    RaiseClick();
}

void Control::SetListIndex(std::int16_t index)
{
    // -1 clears the selection; any index from ListCount up, or below -1, throws before anything
    // changes.
    if (index < -1 || index >= ListCount()) throw std::out_of_range("list index " + std::to_string(index));
    if (index == p_.list_index) return;
    p_.list_index = index;
    // The text follows the chosen item, or becomes empty on -1. This path raises Click, not
    // Change.
    p_.text = index >= 0 ? p_.items[static_cast<std::size_t>(index)] : std::string();
    Changed(Prop::ListIndex);
    RaiseClick();
}

void Control::AddItem(std::string item) { AddItem(std::move(item), ListCount()); }

void Control::AddItem(std::string item, std::int16_t index)
{
    // The index may equal ListCount, which appends. item_data gets a 0 at the same place, so both
    // vectors keep the same length.
    if (index < 0 || index > ListCount()) throw std::out_of_range("list position " + std::to_string(index));
    p_.items.insert(p_.items.begin() + index, std::move(item));
    p_.item_data.insert(p_.item_data.begin() + index, 0);
    // The selection follows its item: an insert at or before the selected position moves
    // list_index up by one. Example: with list_index 2, an insert at 1 gives 3, and an insert at 3
    // leaves 2.
    if (p_.list_index >= index) ++p_.list_index;
    Changed(Prop::List);
}

void Control::RemoveItem(std::int16_t index)
{
    if (index < 0 || index >= ListCount()) throw std::out_of_range("list position " + std::to_string(index));
    p_.items.erase(p_.items.begin() + index);
    p_.item_data.erase(p_.item_data.begin() + index);
    // Removing the selected item drops the selection. Only list boxes and drop-down lists also
    // empty their text; an editable combo keeps its text. Removing an item before the selection
    // moves list_index down by one.
    if (p_.list_index == index) {
        p_.list_index = -1;
        if (p_.combo_style == ComboStyle::DropDownList || kind_ == ControlKind::ListBox) p_.text.clear();
    } else if (p_.list_index > index) {
        --p_.list_index;
    }
    Changed(Prop::List);
}

void Control::Clear()
{
    p_.items.clear();
    p_.item_data.clear();
    p_.list_index = -1;
    // The text follows the same rule as in RemoveItem. No Click is raised, although list_index may
    // change.
    if (p_.combo_style == ComboStyle::DropDownList || kind_ == ControlKind::ListBox) p_.text.clear();
    Changed(Prop::List);
}

std::int32_t Control::ItemData(std::int16_t index) const
{
    // at throws std::out_of_range for a bad index; -1 converts to a huge size_t and throws too.
    return p_.item_data.at(static_cast<std::size_t>(index));
}

void Control::SetItemData(std::int16_t index, std::int32_t data)
{
    p_.item_data.at(static_cast<std::size_t>(index)) = data;
}

void Control::SetStyle(ComboStyle style)
{
    // This notifies even when the style is unchanged, and leaves text and list_index as they are.
    p_.combo_style = style;
    Changed(Prop::Style);
}

void Control::SetVisible(bool visible)
{
    if (visible == p_.visible) return;
    p_.visible = visible;
    Changed(Prop::Visible);
}

void Control::SetEnabled(bool enabled)
{
    if (enabled == p_.enabled) return;
    p_.enabled = enabled;
    Changed(Prop::Enabled);
}

bool Control::EffectivelyVisible() const
{
    // The loop walks up the container chain: a hidden or disabled ancestor decides, while the
    // control's own property stays true.
    for (const Control* c = this; c != nullptr; c = c->container_) {
        if (!c->p_.visible) return false;
    }
    return true;
}

bool Control::EffectivelyEnabled() const
{
    for (const Control* c = this; c != nullptr; c = c->container_) {
        if (!c->p_.enabled) return false;
    }
    return true;
}

void Control::SetLocked(bool locked)
{
    if (locked == p_.locked) return;
    p_.locked = locked;
    Changed(Prop::Style);
}

void Control::SetChecked(bool checked)
{
    if (checked == p_.menu_checked) return;
    p_.menu_checked = checked;
    Changed(Prop::Checked);
}

void Control::SetShortcut(Shortcut shortcut)
{
    if (shortcut == p_.shortcut) return;
    p_.shortcut = shortcut;
    Changed(Prop::Text);  // a menu shows it beside the caption
}

// The four single setters go through Move, so one Geometry notice covers any change and none is
// sent when nothing changed. For lines, the same four fields hold X1, Y1, X2 and Y2.
void Control::SetLeft(float left) { Move(left, p_.top, p_.width, p_.height); }
void Control::SetTop(float top) { Move(p_.left, top, p_.width, p_.height); }
void Control::SetWidth(float width) { Move(p_.left, p_.top, width, p_.height); }
void Control::SetHeight(float height) { Move(p_.left, p_.top, p_.width, height); }

void Control::Move(float left, float top, float width, float height)
{
    if (left == p_.left && top == p_.top && width == p_.width && height == p_.height) return;
    p_.left = left;
    p_.top = top;
    p_.width = width;
    p_.height = height;
    Changed(Prop::Geometry);
}

void Control::SetMaxLength(std::int32_t maxLength)
{
    // A negative length is stored as 0. No notice is sent.
    p_.max_length = std::max<std::int32_t>(0, maxLength);
}

// sel_start and sel_length count UTF-8 characters, not bytes.
std::string Control::SelText() const { return utf8::Mid(p_.text, p_.sel_start, p_.sel_length); }

void Control::SetSelStart(std::int32_t start)
{
    // Start is clamped to the character count and the length is cleared, so call SetSelStart
    // before SetSelLength to select a range. Example: on "abc", SetSelStart(5) gives start 3 and
    // length 0.
    p_.sel_start = std::clamp<std::int32_t>(start, 0, utf8::Length(p_.text));
    p_.sel_length = 0;
    Changed(Prop::Selection);
}

void Control::SetSelLength(std::int32_t length)
{
    // The length is clamped to the characters after sel_start. Example: on "abcde" with start 3,
    // SetSelLength(10) gives 2.
    p_.sel_length = std::clamp<std::int32_t>(length, 0, utf8::Length(p_.text) - p_.sel_start);
    Changed(Prop::Selection);
}

void Control::SetMultiLine(bool multiLine)
{
    p_.multi_line = multiLine;
    Changed(Prop::Style);
}

void Control::SetScrollBars(ScrollBars bars)
{
    p_.scroll_bars = bars;
    Changed(Prop::Style);
}

void Control::SetAlignment(Alignment alignment)
{
    if (alignment == p_.alignment) return;
    p_.alignment = alignment;
    Changed(Prop::Style);
}

void Control::SetBorderStyle(std::int16_t style)
{
    if (style == p_.border_style) return;
    p_.border_style = style;
    Changed(Prop::Style);
}

void Control::SetWordWrap(bool wrap)
{
    p_.word_wrap = wrap;
    Changed(Prop::Style);
}

void Control::SetTransparent(bool transparent)
{
    p_.transparent = transparent;
    Changed(Prop::Style);
}

void Control::SetFont(Font font)
{
    if (font == p_.font) return;
    p_.font = std::move(font);
    Changed(Prop::Font);
}

void Control::SetFontBold(bool bold)
{
    // Each single font setter copies the whole font, changes one field and hands it to SetFont, so
    // an unchanged value sends no notice.
    Font font = p_.font;
    font.bold = bold;
    SetFont(std::move(font));
}

void Control::SetFontItalic(bool italic)
{
    Font font = p_.font;
    font.italic = italic;
    SetFont(std::move(font));
}

void Control::SetFontUnderline(bool underline)
{
    Font font = p_.font;
    font.underline = underline;
    SetFont(std::move(font));
}

void Control::SetFontSize(float size)
{
    Font font = p_.font;
    font.size = size;
    SetFont(std::move(font));
}

void Control::SetFontName(std::string name)
{
    Font font = p_.font;
    font.name = std::move(name);
    SetFont(std::move(font));
}

void Control::SetForeColor(OptionalColor color)
{
    if (color == p_.fore_color) return;
    p_.fore_color = color;
    Changed(Prop::Colors);
}

void Control::SetBackColor(OptionalColor color)
{
    if (color == p_.back_color) return;
    p_.back_color = color;
    Changed(Prop::Colors);
}

void Control::SetToolTip(std::string tip)
{
    p_.tool_tip = std::move(tip);
    Changed(Prop::ToolTip);
}

void Control::SetPictureName(std::string picture)
{
    p_.picture = std::move(picture);
    Changed(Prop::Picture);
}

void Control::SetDrawing(Drawing drawing)
{
    p_.drawing = std::move(drawing);
    Changed(Prop::Picture);
}

void Control::SetBorderWidth(float width)
{
    p_.border_width = width;
    Changed(Prop::Style);
}

void Control::SetShape(ShapeKind shape)
{
    p_.shape = shape;
    Changed(Prop::Style);
}

void Control::SetFloodPercent(std::int16_t percent)
{
    // The percent is clamped before the compare, so 150 on a panel already at 100 does nothing.
    percent = std::clamp<std::int16_t>(percent, 0, 100);
    if (percent == p_.flood_percent) return;
    p_.flood_percent = percent;
    Changed(Prop::Flood);
}

void Control::SetShowsFlood(bool shown)
{
    p_.flood_shown = shown;
    Changed(Prop::Flood);
}

void Control::SetTabIndex(std::int16_t index)
{
    p_.tab_index = index;
    Changed(Prop::TabOrder);
}

void Control::SetTabStop(bool stop)
{
    p_.tab_stop = stop;
    Changed(Prop::TabOrder);
}

void Control::SetFocus() { form_->runtime().SetFocus(*this); }

bool Control::HasFocus() const
{
    // True only when this control's form is the runtime's active form and this control is that
    // form's active control.
    return form_->runtime().ActiveForm() == form_ && form_->ActiveControl() == this;
}

// A form's design sets its controls without raising their events, and the
// controls of an unloaded form raise none, also once it is loaded again.
bool Control::Live() const { return form_->Loaded() && form_->Holds(*this) && !form_->runtime().Ended(); }

void Control::RaiseClick()
{
    // Every Raise method checks Live at the moment of raising, so events stop as soon as the form
    // unloads or the runtime ends.
    if (Live()) Call(on_click, *this);
}

void Control::RaiseDblClick()
{
    if (Live()) Call(on_dbl_click, *this);
}

void Control::RaiseChange()
{
    if (Live()) Call(on_change, *this);
}

void Control::RaiseGotFocus()
{
    if (Live()) Call(on_got_focus, *this);
}

void Control::RaiseLostFocus()
{
    if (Live()) Call(on_lost_focus, *this);
}

void Control::RaiseKeyDown(std::int16_t& keyCode, std::int16_t shift)
{
    if (Live()) Call(on_key_down, *this, keyCode, shift);
}

void Control::RaiseKeyPress(std::int16_t& keyAscii)
{
    if (Live()) Call(on_key_press, *this, keyAscii);
}

void Control::RaiseKeyUp(std::int16_t keyCode, std::int16_t shift)
{
    if (Live()) Call(on_key_up, *this, keyCode, shift);
}

bool Control::RaisePaste(const std::string& text)
{
    // refuse starts false, so a paste is allowed when the control is not Live or has no handler.
    bool refuse = false;
    if (Live()) Call(on_paste, *this, text, refuse);
    return !refuse;
}

void Control::ReplaceSelection(const std::string& text)
{
    // The character positions are turned into byte offsets before slicing. Example: on "abc" with
    // start 1 and length 1, the text "XY" gives "aXYc" with the caret at 3.
    const std::size_t from = utf8::ByteOffset(p_.text, p_.sel_start);
    const std::size_t to = utf8::ByteOffset(p_.text, p_.sel_start + p_.sel_length);
    std::string next = p_.text.substr(0, from) + text + p_.text.substr(to);
    // The caret always goes to the end of what was put in, as in any text
    // box; only Change waits for a real change of the text. A selected "2"
    // typed over with "2" leaves the text alone but not the selection, or
    // the next key would replace the "2" again.
    const bool changed = next != p_.text;
    p_.text = std::move(next);
    p_.sel_start = p_.sel_start + utf8::Length(text);
    p_.sel_length = 0;
    // The Text notice comes before the Selection notice, and Change comes last, after both are
    // stored.
    if (changed) Changed(Prop::Text);
    Changed(Prop::Selection);
    if (changed) RaiseChange();
}

}  // namespace kelvorin::forms
