#pragma once
// A form's menu controls as the actions of its window's menu bar. Items
// with sub-items become menus, those without become actions (on the bar
// itself too), a caption of "-" a separator.

#include <QObject>
#include <functional>
#include <unordered_map>
#include <vector>

#include "forms/form.h"

class QAction;
class QMenuBar;
class QWidget;

namespace kelvorin::gui {

class FormMenus {
public:
    using ItemHandler = std::function<void(forms::Control&)>;

    // triggered: an item without sub-items was chosen; opened: an item's
    // menu is about to drop down (the classic menu's Click).
    FormMenus(QMenuBar& bar, QWidget& owner, ItemHandler triggered, ItemHandler opened);
    FormMenus(const FormMenus&) = delete;
    FormMenus& operator=(const FormMenus&) = delete;

    // Builds the bar again from the form's menu controls. The old actions
    // are deleted later: one of them may be running its handler.
    void Rebuild(const forms::Form& form);
    // Forgets the controls, for a form being unloaded.
    void Clear();
    // One property of an item: caption, enabled, visible or check mark.
    // False when the change needs a rebuild (an item became a separator).
    bool Sync(const forms::Control& item, forms::Prop prop);
    // Whether the bar shows any item.
    bool AnyVisible() const;

    QAction* ActionOf(const forms::Control& item) const;
    // Drops down the menu of a top-level item, as its access key does.
    void DropDown(const forms::Control& item);
    forms::Control* ControlOf(const QAction* action) const;

private:
    void Add(const forms::Form& form, forms::Control& item, QWidget* into);
    QAction* NewAction();
    void Report(const QAction* action, const ItemHandler& handler) const;

    QMenuBar* bar_;
    QWidget* owner_;
    ItemHandler triggered_;
    ItemHandler opened_;
    std::vector<QObject*> built_;
    std::unordered_map<const forms::Control*, QAction*> actions_;
    std::unordered_map<const QAction*, forms::Control*> controls_;
};

}  // namespace kelvorin::gui
