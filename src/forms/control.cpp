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
    if (!handler) return;
    Handler copy = handler;
    copy(std::forward<Args>(args)...);
}

bool RaisesChangeOnText(ControlKind kind)
{
    return kind == ControlKind::TextBox || kind == ControlKind::ComboBox || kind == ControlKind::Label ||
           kind == ControlKind::Panel;
}

}  // namespace

Control::Control(Form& form, ControlKind kind, std::string name, std::int16_t index)
    : form_(&form), kind_(kind), name_(std::move(name)), index_(index)
{
    if (kind_ == ControlKind::ComboBox && index_ < 0) combo_style_ = ComboStyle::DropDownCombo;
}

void Control::Changed(Prop prop) { form_->runtime().NotifyControl(*this, prop); }

void Control::SetContainer(Control* container)
{
    if (container_ == container) return;
    container_ = container;
    Changed(Prop::Container);
}

void Control::SetText(std::string text)
{
    if (kind_ == ControlKind::ComboBox && combo_style_ == ComboStyle::DropDownList) {
        // A drop-down list shows only its items: choosing by text selects one.
        const auto found = std::find(items_.begin(), items_.end(), text);
        if (found != items_.end()) SetListIndex(static_cast<std::int16_t>(found - items_.begin()));
        return;
    }
    if (text == text_) return;
    text_ = std::move(text);
    if (kind_ == ControlKind::TextBox) {
        sel_start_ = 0;
        sel_length_ = 0;
    }
    if (kind_ == ControlKind::ComboBox) {
        const auto found = std::find(items_.begin(), items_.end(), text_);
        list_index_ = found == items_.end() ? std::int16_t{-1} : static_cast<std::int16_t>(found - items_.begin());
    }
    Changed(Prop::Text);
    if (RaisesChangeOnText(kind_)) RaiseChange();
}

void Control::SetValue(std::int16_t value)
{
    switch (kind_) {
    case ControlKind::Option: {
        const std::int16_t normalised = value != 0 ? -1 : 0;
        if (normalised == value_) return;
        if (normalised != 0) {
            SelectOption();
        } else {
            value_ = 0;
            Changed(Prop::Value);
        }
        return;
    }
    case ControlKind::CheckBox:
        if (value == value_) return;
        value_ = value;
        Changed(Prop::Value);
        RaiseClick();
        return;
    case ControlKind::Button:
    case ControlKind::Button3D:
        // A button's value is momentary: setting it true presses it.
        if (value != 0) RaiseClick();
        return;
    default:
        if (value == value_) return;
        value_ = value;
        Changed(Prop::Value);
        return;
    }
}

void Control::SelectOption()
{
    for (Control* other : form_->Controls()) {
        if (other != this && other->kind_ == ControlKind::Option && other->container_ == container_ &&
            other->value_ != 0) {
            other->value_ = 0;
            other->Changed(Prop::Value);
        }
    }
    value_ = -1;
    Changed(Prop::Value);
    RaiseClick();
}

void Control::SetListIndex(std::int16_t index)
{
    if (index < -1 || index >= ListCount()) throw std::out_of_range("list index " + std::to_string(index));
    if (index == list_index_) return;
    list_index_ = index;
    text_ = index >= 0 ? items_[static_cast<std::size_t>(index)] : std::string();
    Changed(Prop::ListIndex);
    RaiseClick();
}

void Control::AddItem(std::string item) { AddItem(std::move(item), ListCount()); }

void Control::AddItem(std::string item, std::int16_t index)
{
    if (index < 0 || index > ListCount()) throw std::out_of_range("list position " + std::to_string(index));
    items_.insert(items_.begin() + index, std::move(item));
    item_data_.insert(item_data_.begin() + index, 0);
    if (list_index_ >= index) ++list_index_;
    Changed(Prop::List);
}

void Control::RemoveItem(std::int16_t index)
{
    if (index < 0 || index >= ListCount()) throw std::out_of_range("list position " + std::to_string(index));
    items_.erase(items_.begin() + index);
    item_data_.erase(item_data_.begin() + index);
    if (list_index_ == index) {
        list_index_ = -1;
        if (combo_style_ == ComboStyle::DropDownList || kind_ == ControlKind::ListBox) text_.clear();
    } else if (list_index_ > index) {
        --list_index_;
    }
    Changed(Prop::List);
}

void Control::Clear()
{
    items_.clear();
    item_data_.clear();
    list_index_ = -1;
    if (combo_style_ == ComboStyle::DropDownList || kind_ == ControlKind::ListBox) text_.clear();
    Changed(Prop::List);
}

std::int32_t Control::ItemData(std::int16_t index) const
{
    return item_data_.at(static_cast<std::size_t>(index));
}

void Control::SetItemData(std::int16_t index, std::int32_t data)
{
    item_data_.at(static_cast<std::size_t>(index)) = data;
}

void Control::SetStyle(ComboStyle style)
{
    combo_style_ = style;
    Changed(Prop::Style);
}

void Control::SetVisible(bool visible)
{
    if (visible == visible_) return;
    visible_ = visible;
    Changed(Prop::Visible);
}

void Control::SetEnabled(bool enabled)
{
    if (enabled == enabled_) return;
    enabled_ = enabled;
    Changed(Prop::Enabled);
}

bool Control::EffectivelyVisible() const
{
    for (const Control* c = this; c != nullptr; c = c->container_) {
        if (!c->visible_) return false;
    }
    return true;
}

bool Control::EffectivelyEnabled() const
{
    for (const Control* c = this; c != nullptr; c = c->container_) {
        if (!c->enabled_) return false;
    }
    return true;
}

void Control::SetLocked(bool locked)
{
    if (locked == locked_) return;
    locked_ = locked;
    Changed(Prop::Style);
}

void Control::SetChecked(bool checked)
{
    if (checked == menu_checked_) return;
    menu_checked_ = checked;
    Changed(Prop::Checked);
}

void Control::SetShortcut(Shortcut shortcut)
{
    if (shortcut == shortcut_) return;
    shortcut_ = shortcut;
    Changed(Prop::Text);  // a menu shows it beside the caption
}

void Control::SetLeft(float left) { Move(left, top_, width_, height_); }
void Control::SetTop(float top) { Move(left_, top, width_, height_); }
void Control::SetWidth(float width) { Move(left_, top_, width, height_); }
void Control::SetHeight(float height) { Move(left_, top_, width_, height); }

void Control::Move(float left, float top, float width, float height)
{
    if (left == left_ && top == top_ && width == width_ && height == height_) return;
    left_ = left;
    top_ = top;
    width_ = width;
    height_ = height;
    Changed(Prop::Geometry);
}

void Control::SetMaxLength(std::int32_t maxLength)
{
    max_length_ = std::max<std::int32_t>(0, maxLength);
}

std::string Control::SelText() const { return utf8::Mid(text_, sel_start_, sel_length_); }

void Control::SetSelStart(std::int32_t start)
{
    sel_start_ = std::clamp<std::int32_t>(start, 0, utf8::Length(text_));
    sel_length_ = 0;
    Changed(Prop::Selection);
}

void Control::SetSelLength(std::int32_t length)
{
    sel_length_ = std::clamp<std::int32_t>(length, 0, utf8::Length(text_) - sel_start_);
    Changed(Prop::Selection);
}

void Control::SetMultiLine(bool multiLine)
{
    multi_line_ = multiLine;
    Changed(Prop::Style);
}

void Control::SetScrollBars(ScrollBars bars)
{
    scroll_bars_ = bars;
    Changed(Prop::Style);
}

void Control::SetAlignment(Alignment alignment)
{
    if (alignment == alignment_) return;
    alignment_ = alignment;
    Changed(Prop::Style);
}

void Control::SetBorderStyle(std::int16_t style)
{
    if (style == border_style_) return;
    border_style_ = style;
    Changed(Prop::Style);
}

void Control::SetWordWrap(bool wrap)
{
    word_wrap_ = wrap;
    Changed(Prop::Style);
}

void Control::SetTransparent(bool transparent)
{
    transparent_ = transparent;
    Changed(Prop::Style);
}

void Control::SetFont(Font font)
{
    if (font == font_) return;
    font_ = std::move(font);
    Changed(Prop::Font);
}

void Control::SetFontBold(bool bold)
{
    Font font = font_;
    font.bold = bold;
    SetFont(std::move(font));
}

void Control::SetFontItalic(bool italic)
{
    Font font = font_;
    font.italic = italic;
    SetFont(std::move(font));
}

void Control::SetFontUnderline(bool underline)
{
    Font font = font_;
    font.underline = underline;
    SetFont(std::move(font));
}

void Control::SetFontSize(float size)
{
    Font font = font_;
    font.size = size;
    SetFont(std::move(font));
}

void Control::SetFontName(std::string name)
{
    Font font = font_;
    font.name = std::move(name);
    SetFont(std::move(font));
}

void Control::SetForeColor(OptionalColor color)
{
    if (color == fore_color_) return;
    fore_color_ = color;
    Changed(Prop::Colors);
}

void Control::SetBackColor(OptionalColor color)
{
    if (color == back_color_) return;
    back_color_ = color;
    Changed(Prop::Colors);
}

void Control::SetToolTip(std::string tip)
{
    tool_tip_ = std::move(tip);
    Changed(Prop::ToolTip);
}

void Control::SetPictureName(std::string picture)
{
    picture_ = std::move(picture);
    Changed(Prop::Picture);
}

void Control::SetBorderWidth(float width)
{
    border_width_ = width;
    Changed(Prop::Style);
}

void Control::SetShape(ShapeKind shape)
{
    shape_ = shape;
    Changed(Prop::Style);
}

void Control::SetFloodPercent(std::int16_t percent)
{
    percent = std::clamp<std::int16_t>(percent, 0, 100);
    if (percent == flood_percent_) return;
    flood_percent_ = percent;
    Changed(Prop::Flood);
}

void Control::SetShowsFlood(bool shown)
{
    flood_shown_ = shown;
    Changed(Prop::Flood);
}

void Control::SetTabIndex(std::int16_t index)
{
    tab_index_ = index;
    Changed(Prop::TabOrder);
}

void Control::SetTabStop(bool stop)
{
    tab_stop_ = stop;
    Changed(Prop::TabOrder);
}

void Control::SetFocus() { form_->runtime().SetFocus(*this); }

bool Control::HasFocus() const
{
    return form_->runtime().ActiveForm() == form_ && form_->ActiveControl() == this;
}

// A form's design sets its controls without raising their events, and the
// controls of an unloaded form raise none.
bool Control::Live() const { return form_->Loaded() && !form_->runtime().Ended(); }

void Control::RaiseClick()
{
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

void Control::ReplaceSelection(const std::string& text)
{
    const std::size_t from = utf8::ByteOffset(text_, sel_start_);
    const std::size_t to = utf8::ByteOffset(text_, sel_start_ + sel_length_);
    std::string next = text_.substr(0, from) + text + text_.substr(to);
    const std::int32_t caret = sel_start_ + utf8::Length(text);
    if (next == text_) return;
    text_ = std::move(next);
    sel_start_ = caret;
    sel_length_ = 0;
    Changed(Prop::Text);
    Changed(Prop::Selection);
    RaiseChange();
}

}  // namespace kelvorin::forms
