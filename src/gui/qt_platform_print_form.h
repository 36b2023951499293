#pragma once
// Printing a form's on-screen image as one page.

#include <QImage>

class QPrinter;

namespace kelvorin::gui {

// Paints the image at the top left corner of the printable area, at the
// size it has on a screen of screenDpi logical dots per inch, made smaller
// (never larger) to fit the page. False when the printer refuses.
bool PrintImagePage(QPrinter& printer, const QImage& image, double screenDpi);

}  // namespace kelvorin::gui
