#pragma once
// One control of a form. Every kind shares this one class; its kind decides
// which properties mean something. Setting a value from code raises the
// control's change or click rule at once, and only when the value changes.

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "forms/drawing.h"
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
// KeyUp: the key was released after its edit; it can no longer be swallowed.
using KeyUpHandler = std::function<void(Control&, std::int16_t keyCode, std::int16_t shift)>;
// Paste: text pasted or dropped into a box, before it goes in; the handler
// may set refuse to keep it out whole (the box keeps its text).
using PasteHandler = std::function<void(Control&, const std::string& text, bool& refuse)>;

// Everything about a control that the program may change after its design,
// as one value: it can be kept, compared and put back whole.
struct ControlProperties {
    std::string text;
    std::int16_t value = 0;
    std::vector<std::string> items;
    std::vector<std::int32_t> item_data;
    std::int16_t list_index = -1;
    ComboStyle combo_style = ComboStyle::DropDownCombo;

    bool visible = true;
    bool enabled = true;
    bool locked = false;
    bool menu_checked = false;
    Shortcut shortcut;

    float left = 0, top = 0, width = 0, height = 0;

    std::int32_t max_length = 0;
    std::int32_t sel_start = 0;
    std::int32_t sel_length = 0;
    bool multi_line = false;
    ScrollBars scroll_bars = ScrollBars::None;

    Alignment alignment = Alignment::Left;
    std::int16_t border_style = 0;
    bool word_wrap = false;
    bool transparent = false;
    Font font;
    OptionalColor fore_color;
    OptionalColor back_color;
    std::string tool_tip;
    std::string picture;
    Drawing drawing;
    float border_width = 1;
    ShapeKind shape = ShapeKind::Rectangle;

    std::int16_t flood_percent = 0;
    bool flood_shown = false;

    std::int16_t tab_index = 0;
    bool tab_stop = true;

    friend bool operator==(const ControlProperties&, const ControlProperties&) = default;
};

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
    const std::string& Caption() const { return p_.text; }
    const std::string& Text() const { return p_.text; }
    void SetCaption(std::string caption) { SetText(std::move(caption)); }
    void SetText(std::string text);

    // Value: check boxes 0 clear, 1 ticked, 2 grey; options and buttons
    // -1 true, 0 false. Setting an option true clears the other options of
    // its container and raises Click once; setting a button true clicks it.
    std::int16_t Value() const { return p_.value; }
    bool IsChecked() const { return p_.value != 0; }
    void SetValue(std::int16_t value);
    void SetValue(bool value) { SetValue(static_cast<std::int16_t>(value ? -1 : 0)); }

    // Lists (combo and list boxes).
    const std::vector<std::string>& List() const { return p_.items; }
    std::int16_t ListCount() const { return static_cast<std::int16_t>(p_.items.size()); }
    std::int16_t ListIndex() const { return p_.list_index; }
    void SetListIndex(std::int16_t index);
    void AddItem(std::string item);
    void AddItem(std::string item, std::int16_t index);
    void RemoveItem(std::int16_t index);
    void Clear();
    std::int32_t ItemData(std::int16_t index) const;
    void SetItemData(std::int16_t index, std::int32_t data);
    ComboStyle Style() const { return p_.combo_style; }
    void SetStyle(ComboStyle style);

    // Visibility and state. A control inside a hidden or disabled container
    // is so in effect, its own property unchanged.
    bool Visible() const { return p_.visible; }
    void SetVisible(bool visible);
    bool Enabled() const { return p_.enabled; }
    void SetEnabled(bool enabled);
    bool EffectivelyVisible() const;
    bool EffectivelyEnabled() const;
    bool Locked() const { return p_.locked; }
    void SetLocked(bool locked);
    bool Checked() const { return p_.menu_checked; }  // menu items
    void SetChecked(bool checked);
    // A menu item's shortcut key (see FormKeys: the runtime runs it).
    Shortcut MenuShortcut() const { return p_.shortcut; }
    void SetShortcut(Shortcut shortcut);

    // Geometry in twips, relative to the container (the form for top level).
    float Left() const { return p_.left; }
    float Top() const { return p_.top; }
    float Width() const { return p_.width; }
    float Height() const { return p_.height; }
    void SetLeft(float left);
    void SetTop(float top);
    void SetWidth(float width);
    void SetHeight(float height);
    void Move(float left, float top, float width, float height);
    // Lines: their two ends.
    float X1() const { return p_.left; }
    float Y1() const { return p_.top; }
    float X2() const { return p_.width; }
    float Y2() const { return p_.height; }
    void SetLineEnds(float x1, float y1, float x2, float y2) { Move(x1, y1, x2, y2); }

    // Text boxes.
    std::int32_t MaxLength() const { return p_.max_length; }
    void SetMaxLength(std::int32_t maxLength);
    std::int32_t SelStart() const { return p_.sel_start; }
    std::int32_t SelLength() const { return p_.sel_length; }
    std::string SelText() const;
    void SetSelStart(std::int32_t start);
    void SetSelLength(std::int32_t length);
    bool MultiLine() const { return p_.multi_line; }
    void SetMultiLine(bool multiLine);
    ScrollBars ScrollBarsShown() const { return p_.scroll_bars; }
    void SetScrollBars(ScrollBars bars);

    // Appearance.
    Alignment Align() const { return p_.alignment; }
    void SetAlignment(Alignment alignment);
    std::int16_t BorderStyle() const { return p_.border_style; }
    void SetBorderStyle(std::int16_t style);
    bool WordWrap() const { return p_.word_wrap; }
    void SetWordWrap(bool wrap);
    bool Transparent() const { return p_.transparent; }  // back style 0
    void SetTransparent(bool transparent);
    const Font& GetFont() const { return p_.font; }
    void SetFont(Font font);
    void SetFontBold(bool bold);
    void SetFontItalic(bool italic);
    void SetFontUnderline(bool underline);
    void SetFontSize(float size);
    void SetFontName(std::string name);
    const OptionalColor& ForeColor() const { return p_.fore_color; }
    const OptionalColor& BackColor() const { return p_.back_color; }
    void SetForeColor(OptionalColor color);
    void SetBackColor(OptionalColor color);
    const std::string& ToolTip() const { return p_.tool_tip; }
    void SetToolTip(std::string tip);
    const std::string& PictureName() const { return p_.picture; }
    void SetPictureName(std::string picture);
    // A picture or image may show a drawing the program makes, scaled into
    // the control; an empty drawing shows nothing of its own.
    const Drawing& GetDrawing() const { return p_.drawing; }
    void SetDrawing(Drawing drawing);
    float BorderWidth() const { return p_.border_width; }  // lines and shapes, pixels
    void SetBorderWidth(float width);
    ShapeKind Shape() const { return p_.shape; }
    void SetShape(ShapeKind shape);

    // 3-D panels: the flood (progress) percentage, 0 to 100.
    std::int16_t FloodPercent() const { return p_.flood_percent; }
    void SetFloodPercent(std::int16_t percent);
    bool ShowsFlood() const { return p_.flood_shown; }
    void SetShowsFlood(bool shown);

    // Tab order.
    std::int16_t TabIndex() const { return p_.tab_index; }
    void SetTabIndex(std::int16_t index);
    bool TabStop() const { return p_.tab_stop; }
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
    KeyUpHandler on_key_up;
    PasteHandler on_paste;

    // Raising events (the runtime and user input call these).
    void RaiseClick();
    void RaiseDblClick();
    void RaiseChange();
    void RaiseGotFocus();
    void RaiseLostFocus();
    void RaiseKeyDown(std::int16_t& keyCode, std::int16_t shift);
    void RaiseKeyPress(std::int16_t& keyAscii);
    void RaiseKeyUp(std::int16_t keyCode, std::int16_t shift);
    // True when the pasted text may go in.
    bool RaisePaste(const std::string& text);

    // Replaces the selection with typed or pasted text without length checks;
    // user input applies MaxLength before it calls this. The caret ends after
    // the new text with nothing selected; Change runs when the text changed.
    void ReplaceSelection(const std::string& text);

private:
    friend class RuntimeSnapshot;
    void Changed(Prop prop);
    void SelectOption();
    bool Live() const;

    Form* form_;
    ControlKind kind_;
    std::string name_;
    std::int16_t index_;
    Control* container_ = nullptr;

    ControlProperties p_;
};

}  // namespace kelvorin::forms
