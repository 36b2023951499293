#pragma once
// The top-level window of one form: its menu bar above the client area in
// which the controls stand. A click on the close box and the user's
// activation of the window are handed to the view; the window itself
// refuses to close, since only the model unloads forms.

#include <QMenuBar>
#include <QWidget>
#include <functional>
#include <memory>

#include "gui/form_menus.h"

namespace kelvorin::gui {

class FormWindow : public QWidget {
public:
    using WindowHook = std::function<void(FormWindow&)>;
    struct Hooks {
        WindowHook close_box;        // the user asked to close
        WindowHook user_activation;  // the window became active
        FormMenus::ItemHandler menu_triggered;
        FormMenus::ItemHandler menu_opened;
    };

    explicit FormWindow(Hooks hooks);

    QWidget& Client() { return *client_; }
    QMenuBar& MenuBar() { return *menu_bar_; }
    FormMenus& Menus() { return *menus_; }
    // The menu bar's height while it shows, else 0.
    int MenuBarHeight() const;
    // Sizes the window for a client area of that size below the menu bar
    // (and inside the edge, when the window draws one).
    void SetClientSize(const QSize& size, bool fixed);
    // A raised edge drawn by the window itself, for a bordered form that the
    // window manager frames with nothing.
    void SetEdge(bool drawn);
    // Lets Qt close the window: the program has ended.
    void AllowClose() { close_allowed_ = true; }

protected:
    void closeEvent(QCloseEvent* event) override;
    void changeEvent(QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    void LayOut();

    Hooks hooks_;
    QMenuBar* menu_bar_;
    QWidget* client_;
    std::unique_ptr<FormMenus> menus_;
    bool close_allowed_ = false;
    int edge_ = 0;  // pixels on each side
};

}  // namespace kelvorin::gui
