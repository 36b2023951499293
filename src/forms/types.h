#pragma once
// Value types shared by the form runtime: colours, fonts, the kinds of
// control, property identifiers for observers, and the key codes handlers see.

#include <cstdint>
#include <optional>
#include <string>

namespace kelvorin::forms {

// A colour as red, green and blue; an empty optional colour means the
// system's default for that place (button face, window text, ...).
struct Color {
    std::uint8_t red = 0;
    std::uint8_t green = 0;
    std::uint8_t blue = 0;
    friend bool operator==(const Color&, const Color&) = default;
};
using OptionalColor = std::optional<Color>;

inline constexpr Color kBlack{0, 0, 0};
inline constexpr Color kWhite{255, 255, 255};
inline constexpr Color kDarkRed{128, 0, 0};
inline constexpr Color kRed{255, 0, 0};
inline constexpr Color kDarkBlue{0, 0, 128};
inline constexpr Color kDarkGreen{0, 128, 0};
inline constexpr Color kLightYellow{255, 255, 192};

struct Font {
    std::string name = "MS Sans Serif";
    float size = 8.25f;  // points
    bool bold = false;
    bool italic = false;
    bool underline = false;
    friend bool operator==(const Font&, const Font&) = default;
};

enum class ControlKind {
    Label,
    TextBox,
    Button,    // plain command button
    Button3D,  // 3-D command button
    Option,    // option button (plain or 3-D)
    CheckBox,  // check box (plain or 3-D)
    ComboBox,
    ListBox,
    Frame,
    Panel,  // 3-D panel: caption and flood (progress) percentage
    Picture,
    Image,
    Line,
    Shape,
    Menu,
};

// Whether controls of a kind can hold the focus.
bool CanTakeFocus(ControlKind kind);
// Whether controls of a kind hold other controls.
bool IsContainer(ControlKind kind);

enum class Alignment : std::int16_t { Left = 0, Right = 1, Center = 2 };

enum class WindowState : std::int16_t { Normal = 0, Minimized = 1, Maximized = 2 };

enum class FormBorder : std::int16_t { None = 0, FixedSingle = 1, Sizable = 2, FixedDialog = 3 };

// Why a form is being unloaded, as QueryUnload reports it.
enum class UnloadMode : std::int16_t {
    UserClose = 0,   // close box or system menu
    Code = 1,        // the program unloads it
    WindowsEnd = 2,  // the session ends
    TaskEnd = 3,     // the task is ended
};

enum class ComboStyle : std::int16_t { DropDownCombo = 0, Simple = 1, DropDownList = 2 };

enum class ShapeKind : std::int16_t { Rectangle = 0, Square = 1, Oval = 2, Circle = 3, RoundedRectangle = 4 };

enum class ScrollBars : std::int16_t { None = 0, Horizontal = 1, Vertical = 2, Both = 3 };

// Mouse pointers a form can show.
enum class MousePointer : std::int16_t { Default = 0, Hourglass = 11 };

// What changed, for observers that mirror the model (the Qt view).
enum class Prop {
    Text,       // Caption or Text
    Value,      // option, check box, button value
    Visible,
    Enabled,
    Geometry,   // Left, Top, Width, Height, line ends
    Font,
    Colors,
    List,       // combo or list items
    ListIndex,
    Selection,  // SelStart, SelLength
    ToolTip,
    Flood,      // panel flood percentage
    Picture,
    Style,      // alignment, border style and other appearance
    Checked,    // menu check mark
    Container,
    TabOrder,
};

// Key codes as the handlers receive them in KeyDown.
namespace keys {
inline constexpr std::int16_t kBack = 8;
inline constexpr std::int16_t kTab = 9;
inline constexpr std::int16_t kReturn = 13;
inline constexpr std::int16_t kEscape = 27;
inline constexpr std::int16_t kSpace = 32;
inline constexpr std::int16_t kLeft = 37;
inline constexpr std::int16_t kRight = 39;
inline constexpr std::int16_t kInsert = 45;
inline constexpr std::int16_t kDelete = 46;
inline constexpr std::int16_t kF1 = 112;
inline constexpr std::int16_t kF2 = 113;
inline constexpr std::int16_t kF3 = 114;
inline constexpr std::int16_t kF4 = 115;
inline constexpr std::int16_t kF12 = 123;
// The shift argument of KeyDown: the modifiers held, added together.
inline constexpr std::int16_t kShiftMask = 1;
inline constexpr std::int16_t kCtrlMask = 2;
inline constexpr std::int16_t kAltMask = 4;
// Characters as KeyPress receives them.
inline constexpr std::int16_t kComma = 44;
}  // namespace keys

}  // namespace kelvorin::forms
