/*
 * Converts twips to screen pixels through one pixels-per-twip factor taken from a screen's logical
 * resolution.
 */
#include "gui/twips_scale.h"

#include <QGuiApplication>
#include <QScreen>
#include <cmath>

#include "forms/geometry.h"

namespace kelvorin::gui {

TwipsScale TwipsScale::ForScreen(const QScreen* screen)
{
    if (screen == nullptr) screen = QGuiApplication::primaryScreen();
    // At 144 logical dpi the factor is 1.5 / kTwipsPerPixel96, which is 1.5 times the 96 dpi
    // scale.
    const double dpi = screen != nullptr ? screen->logicalDotsPerInch() : 96.0;
    return TwipsScale(dpi / 96.0 / forms::kTwipsPerPixel96);
}

int TwipsScale::ToPixels(double twips) const
{
    return static_cast<int>(std::lround(twips * pixels_per_twip_));
}

QRect TwipsScale::ToRect(double left, double top, double width, double height) const
{
    const int x = ToPixels(left);
    const int y = ToPixels(top);
    return QRect(x, y, ToPixels(left + width) - x, ToPixels(top + height) - y);
}

}  // namespace kelvorin::gui
