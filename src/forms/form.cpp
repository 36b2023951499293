/*
 * Owns a form's controls and its window-level properties. Add keeps controls in creation order in
 * controls_ and indexes them by name in by_name_, where one name may hold a plain control and
 * array members told apart by index. Ctl and Array ask the runtime to load the form on first use.
 * ResetToDesign empties the controls, properties and handlers, so a later load can build them
 * afresh. Property setters report through Changed; Show, Hide, Unload and Refresh go straight to
 * the runtime.
 */
#include "forms/form.h"

#include <algorithm>
#include <stdexcept>

#include "forms/geometry.h"
#include "forms/runtime.h"

namespace kelvorin::forms {

Form::Form(FormRuntime& runtime, std::string name, FormDesign design)
    : runtime_(&runtime), name_(std::move(name)), design_(std::move(design))
{
}

Control& Form::Add(ControlKind kind, std::string name, std::int16_t index)
{
    // The same name with the same index twice throws, while the same name with different indexes
    // builds an array.
    if (Has(name, index)) throw std::logic_error("control " + name + " added twice to " + name_);
    controls_.push_back(std::make_unique<Control>(*this, kind, std::move(name), index));
    Control& control = *controls_.back();
    by_name_[control.Name()].push_back(&control);
    // The tab index defaults to creation order, 0 for the first control.
    control.SetTabIndex(static_cast<std::int16_t>(controls_.size() - 1));
    // The runtime is told of a new control only while the form is loaded.
    if (loaded_) runtime_->NotifyControlAdded(control);
    return control;
}

Control& Form::AddMenu(std::string name, std::string caption, Control* parent, Shortcut shortcut)
{
    Control& item = Add(ControlKind::Menu, std::move(name));
    item.SetCaption(std::move(caption));
    item.SetShortcut(shortcut);
    // A top-level menu item keeps a null container; HasMenu counts only those.
    if (parent != nullptr) item.SetContainer(parent);
    return item;
}

Control& Form::AddPlaced(ControlKind kind, std::string name, std::string caption, Box box, Control* container,
                         std::int16_t index)
{
    Control& control = Add(kind, std::move(name), index);
    control.SetCaption(std::move(caption));
    control.SetContainer(container);
    control.Move(box.left, box.top, box.width, box.height);
    if (kind == ControlKind::Label) control.SetTransparent(true);
    return control;
}

Control* Form::Lookup(std::string_view name, std::int16_t index) const
{
    // An index of -1 finds the control of that name outside any array.
    const auto named = by_name_.find(name);
    if (named == by_name_.end()) return nullptr;
    for (Control* control : named->second) {
        if (control->Index() == index) return control;
    }
    return nullptr;
}

Control* Form::Find(std::string_view name, std::int16_t index) { return Lookup(name, index); }

bool Form::Has(std::string_view name, std::int16_t index) const { return Lookup(name, index) != nullptr; }

// Holds compares identity. A control moved to the graveyard by ResetToDesign is therefore no
// longer held, even after a new control with the same name and index exists.
bool Form::Holds(const Control& control) const { return Lookup(control.Name(), control.Index()) == &control; }

Control& Form::Ctl(std::string_view name, std::int16_t index)
{
    // Any reference to a form's control loads the form first.
    if (!loaded_ && !loading_) runtime_->Load(*this);
    if (Control* control = Find(name, index)) return *control;
    std::string what = name_ + "." + std::string(name);
    if (index >= 0) what += "(" + std::to_string(index) + ")";
    // A missing control throws with a text such as "form.name(index)".
    throw std::out_of_range("no control " + what);
}

std::vector<Control*> Form::Array(std::string_view name)
{
    if (!loaded_ && !loading_) runtime_->Load(*this);
    std::vector<Control*> members;
    if (const auto named = by_name_.find(name); named != by_name_.end()) {
        for (Control* control : named->second) {
            if (control->InArray()) members.push_back(control);
        }
    }
    // Only array members are returned, sorted by index; a plain control of the same name is left
    // out.
    std::sort(members.begin(), members.end(), [](Control* a, Control* b) { return a->Index() < b->Index(); });
    return members;
}

std::vector<Control*> Form::Controls() const
{
    std::vector<Control*> all;
    all.reserve(controls_.size());
    for (const auto& control : controls_) all.push_back(control.get());
    return all;
}

std::vector<Control*> Form::ChildrenOf(const Control* container) const
{
    std::vector<Control*> children;
    for (const auto& control : controls_) {
        if (control->Container() == container) children.push_back(control.get());
    }
    return children;
}

void Form::SetCaption(std::string caption)
{
    if (caption == p_.caption) return;
    p_.caption = std::move(caption);
    Changed();
}

void Form::SetLeft(float left)
{
    // This comes before the compare, so a design that sets left or top to the current value still
    // counts as placing the form.
    NoteDesignPlace();
    if (left == p_.left) return;
    p_.left = left;
    Changed();
}

void Form::SetTop(float top)
{
    NoteDesignPlace();
    if (top == p_.top) return;
    p_.top = top;
    Changed();
}

void Form::SetWidth(float width)
{
    if (width == p_.width) return;
    p_.width = width;
    Changed();
}

void Form::SetHeight(float height)
{
    if (height == p_.height) return;
    p_.height = height;
    Changed();
}

void Form::Move(float left, float top)
{
    SetLeft(left);
    SetTop(top);
}

bool Form::HasMenu() const
{
    return std::any_of(controls_.begin(), controls_.end(), [](const auto& control) {
        return control->Kind() == ControlKind::Menu && control->Container() == nullptr && control->Visible();
    });
}

void Form::SetClientSize(float width, float height)
{
    // The client size is widened by two side frames, and the height by the title bar, the bottom
    // frame and, when a visible top-level menu exists, the menu bar. ScaleWidth and ScaleHeight
    // undo the same sums, so adding menus after this call changes ScaleHeight.
    SetWidth(width + 2 * kFrameSideTwips);
    SetHeight(height + kTitleBarTwips + kFrameBottomTwips + (HasMenu() ? kMenuBarTwips : 0.0f));
}

float Form::ScaleWidth() const { return p_.width - 2 * kFrameSideTwips; }

float Form::ScaleHeight() const
{
    return p_.height - kTitleBarTwips - kFrameBottomTwips - (HasMenu() ? kMenuBarTwips : 0.0f);
}

void Form::SetWindowState(WindowState state)
{
    if (state == p_.window_state) return;
    p_.window_state = state;
    Changed();
}

void Form::SetMousePointer(MousePointer pointer)
{
    if (pointer == p_.mouse_pointer) return;
    p_.mouse_pointer = pointer;
    Changed();
}

void Form::SetBorder(FormBorder border)
{
    // Border, control box and the min and max buttons notify even when the value is unchanged.
    p_.border = border;
    Changed();
}

void Form::SetControlBox(bool shown)
{
    p_.control_box = shown;
    Changed();
}

void Form::SetMinButton(bool shown)
{
    p_.min_button = shown;
    Changed();
}

void Form::SetMaxButton(bool shown)
{
    p_.max_button = shown;
    Changed();
}

void Form::SetBackColor(OptionalColor color)
{
    if (color == p_.back_color) return;
    p_.back_color = color;
    Changed();
}

void Form::SetDefaultButton(Control* button)
{
    if (button == p_.default_button) return;
    p_.default_button = button;
    Changed();
}

void Form::Show() { runtime_->Show(*this); }
void Form::Hide() { runtime_->Hide(*this); }
bool Form::Unload(UnloadMode mode) { return runtime_->Unload(*this, mode); }
void Form::Refresh() { runtime_->NotifyRefresh(*this); }

void Form::RunDesign()
{
    // A form without a design function gets no controls here.
    if (design_) design_(*this);
}

void Form::ResetToDesign(std::vector<std::unique_ptr<Control>>& graveyard)
{
    // The controls may still be in use by the handler that unloads the form:
    // they are kept until the event that is running returns.
    for (auto& control : controls_) graveyard.push_back(std::move(control));
    controls_.clear();
    by_name_.clear();
    active_control_ = nullptr;
    // The properties and the handlers return to their defaults; the loaded flags are left alone.
    p_ = FormProperties{};
    placed_by_design_ = false;
    on_load = nullptr;
    on_activate = nullptr;
    on_deactivate = nullptr;
    on_query_unload = nullptr;
    on_unload = nullptr;
    on_key_down = nullptr;
}

void Form::Changed() { runtime_->NotifyForm(*this); }

void Form::NoteDesignPlace()
{
    // Placement counts as the design's only while the form is loading and not yet loaded.
    if (loading_ && !loaded_) placed_by_design_ = true;
}

}  // namespace kelvorin::forms
