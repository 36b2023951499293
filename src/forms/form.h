#pragma once
// A form: a window with its controls in creation order. Its design function
// creates the controls and wires their handlers; loading runs the design and
// then Load, unloading throws the controls away so that the next load starts
// again from the design content.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "forms/control.h"
#include "forms/geometry.h"
#include "forms/types.h"

namespace kelvorin::forms {

class FormRuntime;
class Form;

using FormDesign = std::function<void(Form&)>;
using FormHandler = std::function<void(Form&)>;
// QueryUnload and Unload: the handler sets cancel to non-zero to keep the form.
using QueryUnloadHandler = std::function<void(Form&, std::int16_t& cancel, UnloadMode mode)>;
using UnloadHandler = std::function<void(Form&, std::int16_t& cancel)>;
using FormKeyDownHandler = std::function<void(Form&, std::int16_t& keyCode, std::int16_t shift)>;

class Form {
public:
    Form(FormRuntime& runtime, std::string name, FormDesign design);
    Form(const Form&) = delete;
    Form& operator=(const Form&) = delete;

    FormRuntime& runtime() const { return *runtime_; }
    const std::string& Name() const { return name_; }
    bool Loaded() const { return loaded_; }
    bool Loading() const { return loading_; }

    // Controls. Ctl throws std::out_of_range for a name the design lacks,
    // which is a programming error, not a user's.
    Control& Add(ControlKind kind, std::string name, std::int16_t index = -1);
    // A menu item with its caption, under the menu given or on the menu bar,
    // and its shortcut key if it has one.
    Control& AddMenu(std::string name, std::string caption, Control* parent = nullptr, Shortcut shortcut = {});
    // A control placed in its container with its design caption; a label is
    // transparent, so its caption stands on the face of its frame.
    Control& AddPlaced(ControlKind kind, std::string name, std::string caption, Box box,
                       Control* container = nullptr, std::int16_t index = -1);
    Control& Ctl(std::string_view name, std::int16_t index = -1);
    Control* Find(std::string_view name, std::int16_t index = -1);
    bool Has(std::string_view name, std::int16_t index = -1) const;
    std::vector<Control*> Array(std::string_view name);
    std::vector<Control*> Controls() const;  // creation order
    std::vector<Control*> ChildrenOf(const Control* container) const;

    // Window properties. Geometry is the outer size in twips. A design
    // that sets Left or Top opens its form there; a design that sets
    // neither opens it centred on the screen (see FormRuntime::SetScreen).
    const std::string& Caption() const { return caption_; }
    void SetCaption(std::string caption);
    bool Visible() const { return visible_; }
    float Left() const { return left_; }
    float Top() const { return top_; }
    float Width() const { return width_; }
    float Height() const { return height_; }
    void SetLeft(float left);
    void SetTop(float top);
    void SetWidth(float width);
    void SetHeight(float height);
    void Move(float left, float top);
    // Sets the outer size from the client area the design lays controls in.
    void SetClientSize(float width, float height);
    float ScaleWidth() const;
    float ScaleHeight() const;
    bool HasMenu() const;

    WindowState State() const { return window_state_; }
    void SetWindowState(WindowState state);
    MousePointer Pointer() const { return mouse_pointer_; }
    void SetMousePointer(MousePointer pointer);
    FormBorder Border() const { return border_; }
    void SetBorder(FormBorder border);
    bool ControlBox() const { return control_box_; }
    void SetControlBox(bool shown);
    const OptionalColor& BackColor() const { return back_color_; }
    void SetBackColor(OptionalColor color);
    bool KeyPreview() const { return key_preview_; }
    void SetKeyPreview(bool preview) { key_preview_ = preview; }

    // The control that has, or last had, the focus on this form.
    Control* ActiveControl() const { return active_control_; }
    // The command button that Enter presses (see FormKeys); nullptr: none.
    Control* DefaultButton() const { return default_button_; }
    void SetDefaultButton(Control* button);

    // Loading, showing and unloading go through the runtime.
    void Show();
    void Hide();
    bool Unload(UnloadMode mode = UnloadMode::Code);
    // Paints the form at once, without running other events.
    void Refresh();

    FormHandler on_load;
    FormHandler on_activate;
    FormHandler on_deactivate;
    QueryUnloadHandler on_query_unload;
    UnloadHandler on_unload;
    FormKeyDownHandler on_key_down;  // with KeyPreview, before the control's

private:
    friend class FormRuntime;
    friend class Control;

    void RunDesign();
    void ResetToDesign(std::vector<std::unique_ptr<Control>>& graveyard);
    void SetVisibleFlag(bool visible) { visible_ = visible; }
    void SetActiveControl(Control* control) { active_control_ = control; }
    void Changed();
    // Left or Top set while the design runs: the design places the form.
    void NoteDesignPlace();

    FormRuntime* runtime_;
    std::string name_;
    FormDesign design_;
    bool loaded_ = false;
    bool loading_ = false;
    bool placed_by_design_ = false;
    std::vector<std::unique_ptr<Control>> controls_;

    std::string caption_;
    bool visible_ = false;
    float left_ = 0, top_ = 0, width_ = 4800, height_ = 3600;
    WindowState window_state_ = WindowState::Normal;
    MousePointer mouse_pointer_ = MousePointer::Default;
    FormBorder border_ = FormBorder::FixedSingle;
    bool control_box_ = true;
    OptionalColor back_color_;
    bool key_preview_ = false;
    Control* active_control_ = nullptr;
    Control* default_button_ = nullptr;
};

}  // namespace kelvorin::forms
