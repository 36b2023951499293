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
#include <unordered_map>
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

// A form's window properties as one value, like a control's.
struct FormProperties {
    std::string caption;
    bool visible = false;
    float left = 0, top = 0, width = 4800, height = 3600;
    WindowState window_state = WindowState::Normal;
    MousePointer mouse_pointer = MousePointer::Default;
    FormBorder border = FormBorder::FixedSingle;
    bool control_box = true;
    // The title bar's minimise and maximise buttons, shown with the control
    // box where the border allows them (see the view).
    bool min_button = true;
    bool max_button = true;
    OptionalColor back_color;
    bool key_preview = false;
    Control* default_button = nullptr;  // the command button Enter presses

    friend bool operator==(const FormProperties&, const FormProperties&) = default;
};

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
    // Whether the control is one of the form's now: a control of the form
    // before it was unloaded is not, also once the form is loaded again.
    bool Holds(const Control& control) const;

    // Window properties. Geometry is the outer size in twips.
    const std::string& Caption() const { return p_.caption; }
    void SetCaption(std::string caption);
    bool Visible() const { return p_.visible; }
    float Left() const { return p_.left; }
    float Top() const { return p_.top; }
    float Width() const { return p_.width; }
    float Height() const { return p_.height; }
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

    WindowState State() const { return p_.window_state; }
    void SetWindowState(WindowState state);
    MousePointer Pointer() const { return p_.mouse_pointer; }
    void SetMousePointer(MousePointer pointer);
    FormBorder Border() const { return p_.border; }
    void SetBorder(FormBorder border);
    bool ControlBox() const { return p_.control_box; }
    void SetControlBox(bool shown);
    bool MinButton() const { return p_.min_button; }
    void SetMinButton(bool shown);
    bool MaxButton() const { return p_.max_button; }
    void SetMaxButton(bool shown);
    const OptionalColor& BackColor() const { return p_.back_color; }
    void SetBackColor(OptionalColor color);
    bool KeyPreview() const { return p_.key_preview; }
    void SetKeyPreview(bool preview) { p_.key_preview = preview; }

    // The control that has, or last had, the focus on this form.
    Control* ActiveControl() const { return active_control_; }
    // The command button that Enter presses (see FormKeys); nullptr: none.
    Control* DefaultButton() const { return p_.default_button; }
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
    friend class RuntimeSnapshot;
    friend class FormRuntime;
    friend class Control;

    void RunDesign();
    Control* Lookup(std::string_view name, std::int16_t index) const;
    void ResetToDesign(std::vector<std::unique_ptr<Control>>& graveyard);
    void SetVisibleFlag(bool visible) { p_.visible = visible; }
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
    // The controls by name (an array's members in creation order): handlers
    // look controls up by name all the time, and a design checks each new
    // one against the others.
    struct NameHash {
        using is_transparent = void;
        std::size_t operator()(std::string_view name) const { return std::hash<std::string_view>{}(name); }
    };
    std::unordered_map<std::string, std::vector<Control*>, NameHash, std::equal_to<>> by_name_;

    FormProperties p_;
    Control* active_control_ = nullptr;
};

}  // namespace kelvorin::forms
