/*
 * Builds a form's menu bar from its Menu controls and keeps the actions in step with them. Rebuild
 * drops everything and walks the control tree. An item with menu children becomes a submenu, a
 * caption of "-" becomes a separator, and any other item becomes an action. Two maps link each
 * control to its action and back. Sync uses them to update one action after a property change, and
 * Report uses them to hand a triggered or opened action's control to the handlers given at
 * construction.
 */
#include "gui/form_menus.h"

#include <QAction>
#include <QMenu>
#include <QMenuBar>
#include <algorithm>

#include "gui/display_text.h"

namespace kelvorin::gui {
namespace {

// A caption of "-" is a separator line: it has no text to show.
bool IsSeparator(const forms::Control& item) { return item.Caption() == "-"; }

// The caption and, after a tab, the shortcut's text: QMenu shows it in its
// shortcut column without registering a Qt shortcut, so the key reaches the
// form and the runtime runs the item once.
QString MenuText(const forms::Control& item)
{
    QString text = DisplayText(item.Caption());
    if (item.MenuShortcut()) text += QLatin1Char('\t') + ToQString(forms::ShortcutText(item.MenuShortcut()));
    return text;
}

std::vector<forms::Control*> MenuItemsUnder(const forms::Form& form, const forms::Control* parent)
{
    std::vector<forms::Control*> items = form.ChildrenOf(parent);
    // Only Menu controls are menu items; other children of the same parent are left out.
    std::erase_if(items, [](const forms::Control* c) { return c->Kind() != forms::ControlKind::Menu; });
    return items;
}

}  // namespace

FormMenus::FormMenus(QMenuBar& bar, QWidget& owner, ItemHandler triggered, ItemHandler opened)
    : bar_(&bar), owner_(&owner), triggered_(std::move(triggered)), opened_(std::move(opened))
{
}

void FormMenus::Clear()
{
    bar_->clear();
    // deleteLater lets a rebuild begin inside one of these menus' own signals without destroying
    // the sender while it emits.
    for (QObject* object : built_) object->deleteLater();
    built_.clear();
    actions_.clear();
    controls_.clear();
}

void FormMenus::Rebuild(const forms::Form& form)
{
    Clear();
    for (forms::Control* item : MenuItemsUnder(form, nullptr)) Add(form, *item, bar_);
    // New actions start with Qt's defaults, so each one takes the model's Enabled, Visible and
    // Checked state at once.
    for (const auto& [control, action] : actions_) {
        for (auto prop : {forms::Prop::Enabled, forms::Prop::Visible, forms::Prop::Checked}) Sync(*control, prop);
    }
}

QAction* FormMenus::NewAction()
{
    auto* action = new QAction(owner_);
    built_.push_back(action);
    return action;
}

void FormMenus::Add(const forms::Form& form, forms::Control& item, QWidget* into)
{
    const std::vector<forms::Control*> children = MenuItemsUnder(form, &item);
    QAction* action = nullptr;
    if (IsSeparator(item)) {
        action = NewAction();
        action->setSeparator(true);
    } else if (!children.empty()) {
        auto* menu = new QMenu(owner_);
        built_.push_back(menu);
        action = menu->menuAction();
        // Opening a submenu reports its control through opened_; the connection ends when the menu
        // is deleted.
        QObject::connect(menu, &QMenu::aboutToShow, menu, [this, action] { Report(action, opened_); });
        for (forms::Control* child : children) Add(form, *child, menu);
    } else {
        action = NewAction();
        QObject::connect(action, &QAction::triggered, action, [this, action] { Report(action, triggered_); });
    }
    // Styles draw a separator's text as a heading beside the line.
    if (!action->isSeparator()) action->setText(MenuText(item));
    into->addAction(action);
    // Both maps are filled for every item, so ActionOf and ControlOf each answer the other.
    actions_[&item] = action;
    controls_[action] = &item;
}

void FormMenus::Report(const QAction* action, const ItemHandler& handler) const
{
    forms::Control* item = ControlOf(action);
    // An action missing from the map, or an empty handler, reports nothing.
    if (item != nullptr && handler) handler(*item);
}

bool FormMenus::Sync(const forms::Control& item, forms::Prop prop)
{
    QAction* action = ActionOf(item);
    if (action == nullptr) return false;
    switch (prop) {
    case forms::Prop::Text:
        // A caption that turns into or out of "-" can't be shown on the same action, so false
        // tells the caller this action does not show the change.
        if (action->isSeparator() != IsSeparator(item)) return false;
        if (!action->isSeparator()) action->setText(MenuText(item));
        break;
    case forms::Prop::Enabled: action->setEnabled(item.Enabled()); break;
    case forms::Prop::Visible: action->setVisible(item.Visible()); break;
    case forms::Prop::Checked:
        // An unchecked item is made not checkable at all, rather than a checkable item left
        // unchecked.
        action->setCheckable(item.Checked());
        action->setChecked(item.Checked());
        break;
    default: break;
    }
    return true;
}

bool FormMenus::AnyVisible() const
{
    const QList<QAction*> onBar = bar_->actions();
    // Only the top-level items on the bar are counted.
    return std::any_of(onBar.begin(), onBar.end(), [](const QAction* a) { return a->isVisible(); });
}

void FormMenus::DropDown(const forms::Control& item)
{
    QAction* action = ActionOf(item);
    // Only an item with a submenu opens; making it the bar's active action drops its menu down.
    if (action != nullptr && action->menu() != nullptr) bar_->setActiveAction(action);
}

QAction* FormMenus::ActionOf(const forms::Control& item) const
{
    const auto found = actions_.find(&item);
    return found == actions_.end() ? nullptr : found->second;
}

forms::Control* FormMenus::ControlOf(const QAction* action) const
{
    const auto found = controls_.find(action);
    return found == controls_.end() ? nullptr : found->second;
}

}  // namespace kelvorin::gui
