#pragma once
// One control of a form. Every kind shares this one class; its kind decides
// which properties mean something. Setting a value from code raises the
// control's change or click rule at once, and only when the value changes.

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "forms/shortcut.h"
#include "forms/types.h"

namespace kelvorin::forms {

class Form;
class Control;

using ControlHandler = std::function<void(Control&)>;
// KeyDown: the handler may set the key code to 0 to swallow the key.
using KeyDownHandler = std::function<void(Control&, std::int16_t& keyCode, std::int16_t shift)>;
// KeyPress: the handler may set the character to 0 to cancel it.
using KeyPressHandler = std::function<void(Control&, std::int16_t& keyAscii)>;

class Control {
public:
    Control(Form& form, ControlKind kind, std::string name, std::int16_t index);
    Control(const Control&) = delete;
    Control& operator=(const Control&) = delete;

    // Identity.
    Form& form() const { return *form_; }
    ControlKind Kind() const { return kind_; }
    const std::string& Name() const { return name_; }
    std::int16_t Index() const { return index_; }  // -1 outside a control array
    bool InArray() const { return index_ >= 0; }
    Control* Container() const { return container_; }
    void SetContainer(Control* container);

    // Caption of labels, buttons, frames, panels, options, check boxes and
    // menu items; Text of text boxes and combo boxes. One store for both.
    const std::string& Caption() const { return text_; }
    const std::string& Text() const { return text_; }
    void SetCaption(std::string caption) { SetText(std::move(caption)); }
    void SetText(std::string text);

    // Value: check boxes 0 clear, 1 ticked, 2 grey; options and buttons
    // -1 true, 0 false. Setting an option true clears the other options of
    // its container and raises Click once; setting a button true clicks it.
    std::int16_t Value() const { return value_; }
    bool IsChecked() const { return value_ != 0; }
    void SetValue(std::int16_t value);
    void SetValue(bool value) { SetValue(static_cast<std::int16_t>(value ? -1 : 0)); }

    // Lists (combo and list boxes).
    const std::vector<std::string>& List() const { return items_; }
    std::int16_t ListCount() const { return static_cast<std::int16_t>(items_.size()); }
    std::int16_t ListIndex() const { return list_index_; }
    void SetListIndex(std::int16_t index);
    void AddItem(std::string item);
    void AddItem(std::string item, std::int16_t index);
    void RemoveItem(std::int16_t index);
    void Clear();
    std::int32_t ItemData(std::int16_t index) const;
    void SetItemData(std::int16_t index, std::int32_t data);
    ComboStyle Style() const { return combo_style_; }
    void SetStyle(ComboStyle style);

    // Visibility and state. A control inside a hidden or disabled container
    // is so in effect, its own property unchanged.
    bool Visible() const { return visible_; }
    void SetVisible(bool visible);
    bool Enabled() const { return enabled_; }
    void SetEnabled(bool enabled);
    bool EffectivelyVisible() const;
    bool EffectivelyEnabled() const;
    bool Locked() const { return locked_; }
    void SetLocked(bool locked);
    bool Checked() const { return menu_checked_; }  // menu items
    void SetChecked(bool checked);
    // A menu item's shortcut key (see FormKeys: the runtime runs it).
    Shortcut MenuShortcut() const { return shortcut_; }
    void SetShortcut(Shortcut shortcut);

    // Geometry in twips, relative to the container (the form for top level).
    float Left() const { return left_; }
    float Top() const { return top_; }
    float Width() const { return width_; }
    float Height() const { return height_; }
    void SetLeft(float left);
    void SetTop(float top);
    void SetWidth(float width);
    void SetHeight(float height);
    void Move(float left, float top, float width, float height);
    // Lines: their two ends.
    float X1() const { return left_; }
    float Y1() const { return top_; }
    float X2() const { return width_; }
    float Y2() const { return height_; }
    void SetLineEnds(float x1, float y1, float x2, float y2) { Move(x1, y1, x2, y2); }

    // Text boxes.
    std::int32_t MaxLength() const { return max_length_; }
    void SetMaxLength(std::int32_t maxLength);
    std::int32_t SelStart() const { return sel_start_; }
    std::int32_t SelLength() const { return sel_length_; }
    std::string SelText() const;
    void SetSelStart(std::int32_t start);
    void SetSelLength(std::int32_t length);
    bool MultiLine() const { return multi_line_; }
    void SetMultiLine(bool multiLine);
    ScrollBars ScrollBarsShown() const { return scroll_bars_; }
    void SetScrollBars(ScrollBars bars);

    // Appearance.
    Alignment Align() const { return alignment_; }
    void SetAlignment(Alignment alignment);
    std::int16_t BorderStyle() const { return border_style_; }
    void SetBorderStyle(std::int16_t style);
    bool WordWrap() const { return word_wrap_; }
    void SetWordWrap(bool wrap);
    bool Transparent() const { return transparent_; }  // back style 0
    void SetTransparent(bool transparent);
    const Font& GetFont() const { return font_; }
    void SetFont(Font font);
    void SetFontBold(bool bold);
    void SetFontItalic(bool italic);
    void SetFontUnderline(bool underline);
    void SetFontSize(float size);
    void SetFontName(std::string name);
    const OptionalColor& ForeColor() const { return fore_color_; }
    const OptionalColor& BackColor() const { return back_color_; }
    void SetForeColor(OptionalColor color);
    void SetBackColor(OptionalColor color);
    const std::string& ToolTip() const { return tool_tip_; }
    void SetToolTip(std::string tip);
    const std::string& PictureName() const { return picture_; }
    void SetPictureName(std::string picture);
    float BorderWidth() const { return border_width_; }  // lines and shapes, pixels
    void SetBorderWidth(float width);
    ShapeKind Shape() const { return shape_; }
    void SetShape(ShapeKind shape);

    // 3-D panels: the flood (progress) percentage, 0 to 100.
    std::int16_t FloodPercent() const { return flood_percent_; }
    void SetFloodPercent(std::int16_t percent);
    bool ShowsFlood() const { return flood_shown_; }
    void SetShowsFlood(bool shown);

    // Tab order.
    std::int16_t TabIndex() const { return tab_index_; }
    void SetTabIndex(std::int16_t index);
    bool TabStop() const { return tab_stop_; }
    void SetTabStop(bool stop);

    // Focus: does nothing when the control cannot take it.
    void SetFocus();
    bool HasFocus() const;

    // Event handlers, set by the form's design.
    ControlHandler on_click;
    ControlHandler on_dbl_click;
    ControlHandler on_change;
    ControlHandler on_got_focus;
    ControlHandler on_lost_focus;
    KeyDownHandler on_key_down;
    KeyPressHandler on_key_press;

    // Raising events (the runtime and user input call these).
    void RaiseClick();
    void RaiseDblClick();
    void RaiseChange();
    void RaiseGotFocus();
    void RaiseLostFocus();
    void RaiseKeyDown(std::int16_t& keyCode, std::int16_t shift);
    void RaiseKeyPress(std::int16_t& keyAscii);

    // Replaces the selection with typed or pasted text without length checks;
    // user input applies MaxLength before it calls this.
    void ReplaceSelection(const std::string& text);

private:
    void Changed(Prop prop);
    void SelectOption();
    bool Live() const;

    Form* form_;
    ControlKind kind_;
    std::string name_;
    std::int16_t index_;
    Control* container_ = nullptr;

    std::string text_;
    std::int16_t value_ = 0;
    std::vector<std::string> items_;
    std::vector<std::int32_t> item_data_;
    std::int16_t list_index_ = -1;
    ComboStyle combo_style_ = ComboStyle::DropDownCombo;

    bool visible_ = true;
    bool enabled_ = true;
    bool locked_ = false;
    bool menu_checked_ = false;
    Shortcut shortcut_;

    float left_ = 0, top_ = 0, width_ = 0, height_ = 0;

    std::int32_t max_length_ = 0;
    std::int32_t sel_start_ = 0;
    std::int32_t sel_length_ = 0;
    bool multi_line_ = false;
    ScrollBars scroll_bars_ = ScrollBars::None;

    Alignment alignment_ = Alignment::Left;
    std::int16_t border_style_ = 0;
    bool word_wrap_ = false;
    bool transparent_ = false;
    Font font_;
    OptionalColor fore_color_;
    OptionalColor back_color_;
    std::string tool_tip_;
    std::string picture_;
    float border_width_ = 1;
    ShapeKind shape_ = ShapeKind::Rectangle;

    std::int16_t flood_percent_ = 0;
    bool flood_shown_ = false;

    std::int16_t tab_index_ = 0;
    bool tab_stop_ = true;
};

}  // namespace kelvorin::forms
