#pragma once
// The program's pictures, drawn rather than loaded from files: the product
// logo (a steel I-section carrying a "K") and the quick-tip mark of the
// small help buttons.

#include <QPixmap>
#include <QRectF>
#include <string_view>

class QPainter;

namespace kelvorin::gui {

inline constexpr std::string_view kLogoPicture = "logo";
inline constexpr std::string_view kQuickTipPicture = "tip";

// Draws a picture by name; false for a name the program does not draw.
bool PaintPicture(QPainter& painter, const QRectF& area, std::string_view name);
// The picture on a transparent pixmap; a null pixmap for an unknown name.
QPixmap PicturePixmap(std::string_view name, int width, int height);

}  // namespace kelvorin::gui
