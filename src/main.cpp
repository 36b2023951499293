#include <QApplication>
#include <QIcon>

#include "gui/form_window.h"
#include "gui/picture_painter.h"
#include "gui/qt_form_view.h"
#include "gui/qt_platform.h"
#include "shell/start_program.h"
#include "state/app.h"

int main(int argc, char** argv)
{
    QApplication qtApp(argc, argv);
    // The program ends when its forms say so, not when Qt sees no window.
    QApplication::setQuitOnLastWindowClosed(false);
    QApplication::setWindowIcon(QIcon(kelvorin::gui::PicturePixmap(kelvorin::gui::kLogoPicture, 64, 64)));

    kelvorin::gui::QtPlatform platform;
    kelvorin::state::App app(platform);
    kelvorin::gui::QtFormView view(app.forms());
    // "&Print Screen" prints the form's window as the view shows it.
    platform.SetFormImageSource([&view](const kelvorin::forms::Form& form) {
        kelvorin::gui::FormWindow* window = view.WindowOf(form);
        return window == nullptr ? QImage() : window->grab().toImage();
    });
    kelvorin::shell::StartProgram(app);
    if (!app.forms().Ended()) QApplication::exec();
    return 0;
}
