#pragma once
// Twips to screen pixels: 15 twips to a pixel at 96 dots per inch, scaled by
// the screen's logical resolution so that forms keep their size in inches.

#include <QPoint>
#include <QRect>

class QScreen;

namespace kelvorin::gui {

class TwipsScale {
public:
    explicit TwipsScale(double pixelsPerTwip = 1.0 / 15.0) : pixels_per_twip_(pixelsPerTwip) {}
    // The scale of a screen (the primary screen when null).
    static TwipsScale ForScreen(const QScreen* screen);

    double PixelsPerTwip() const { return pixels_per_twip_; }
    int ToPixels(double twips) const;
    double ToTwips(int pixels) const { return pixels / pixels_per_twip_; }
    // Each edge rounds on its own, so that controls side by side in twips
    // stay side by side in pixels.
    QRect ToRect(double left, double top, double width, double height) const;

private:
    double pixels_per_twip_;
};

}  // namespace kelvorin::gui
