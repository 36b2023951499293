#pragma once
// Twips geometry: 1440 twips to the inch, 15 to a pixel at 96 dots per inch.
// A form's Left, Top, Width and Height are its outer size; its client area is
// what is left inside the frame, the title bar and the menu bar.

namespace kelvorin::forms {

inline constexpr float kTwipsPerInch = 1440.0f;
inline constexpr float kTwipsPerPixel96 = 15.0f;

// Window decoration of a fixed-size form at 96 dpi, in twips.
inline constexpr float kFrameSideTwips = 60.0f;   // left and right border, each
inline constexpr float kFrameBottomTwips = 60.0f;
inline constexpr float kTitleBarTwips = 345.0f;   // caption including top border
inline constexpr float kMenuBarTwips = 300.0f;

// The size of the screen the forms open on, in twips.
struct ScreenExtent {
    float width = 0;
    float height = 0;
};

// Where a control stands, in twips, relative to its container.
struct Box {
    float left = 0;
    float top = 0;
    float width = 0;
    float height = 0;
};

}  // namespace kelvorin::forms
