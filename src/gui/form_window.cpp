/*
 * Stacks an optional menu bar over the client widget inside an edge the window may paint, laying
 * both out again after each change of size, edge or client size. Close requests and activations go
 * to the hooks, and the menu hooks go on to the FormMenus that fills the bar.
 */
#include "gui/form_window.h"

#include <QCloseEvent>
#include <QPainter>
#include <qdrawutil.h>

namespace kelvorin::gui {
namespace {

// The raised edge of a classic window border: a light and a dark line on
// each side.
constexpr int kEdgePixels = 2;

}  // namespace

FormWindow::FormWindow(Hooks hooks)
    : QWidget(nullptr, Qt::Window), hooks_(std::move(hooks)), menu_bar_(new QMenuBar(this)), client_(new QWidget(this))
{
    // The classic menu bar belongs to the window, also where the system
    // would move it elsewhere.
    menu_bar_->setNativeMenuBar(false);
    // Hidden until the form's HasMenu shows it, so MenuBarHeight counts 0 meanwhile.
    menu_bar_->hide();
    menus_ = std::make_unique<FormMenus>(*menu_bar_, *this, hooks_.menu_triggered, hooks_.menu_opened);
}

int FormWindow::MenuBarHeight() const
{
    // isVisibleTo counts the bar as shown while the window itself is still hidden, so a window can
    // be sized before it first appears.
    return menu_bar_->isVisibleTo(this) ? menu_bar_->sizeHint().height() : 0;
}

void FormWindow::SetEdge(bool drawn)
{
    edge_ = drawn ? kEdgePixels : 0;
    LayOut();
    update();
}

void FormWindow::SetClientSize(const QSize& size, bool fixed)
{
    // For a 400 by 300 client, a 2-pixel edge and a 20-pixel bar the window becomes 404 by 324.
    const QSize outer(size.width() + 2 * edge_, size.height() + MenuBarHeight() + 2 * edge_);
    if (fixed) {
        setFixedSize(outer);
    } else {
        // A fixed size set earlier pins the minimum and maximum; they are cleared first, or resize
        // would be held to it.
        setMinimumSize(0, 0);
        setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
        resize(outer);
    }
    LayOut();
}

void FormWindow::LayOut()
{
    const int bar = MenuBarHeight();
    const int inner = width() - 2 * edge_;
    menu_bar_->setGeometry(edge_, edge_, inner, bar);
    client_->setGeometry(edge_, edge_ + bar, inner, height() - bar - 2 * edge_);
}

void FormWindow::paintEvent(QPaintEvent* event)
{
    QWidget::paintEvent(event);
    if (edge_ == 0) return;
    QPainter painter(this);
    qDrawWinPanel(&painter, rect(), palette(), false);
}

void FormWindow::closeEvent(QCloseEvent* event)
{
    if (close_allowed_) {
        event->accept();
        return;
    }
    event->ignore();
    if (hooks_.close_box) hooks_.close_box(*this);
}

void FormWindow::changeEvent(QEvent* event)
{
    QWidget::changeEvent(event);
    // ActivationChange also comes when the window loses activation; isActiveWindow keeps only the
    // gain.
    if (event->type() == QEvent::ActivationChange && isActiveWindow() && hooks_.user_activation) {
        hooks_.user_activation(*this);
    }
}

void FormWindow::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    LayOut();
}

}  // namespace kelvorin::gui
