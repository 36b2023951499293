/*
 * Maps a Qt key and its modifiers to a classic code by trying, in turn, the number pad codes, the
 * letter, digit and function key ranges, then the table of named keys, returning 0 when none
 * applies.
 */
#include "gui/key_codes.h"

#include <array>
#include <utility>

namespace kelvorin::gui {
namespace {

// Searched from the front; Tab and Backtab share a code, so Shift+Tab reports the same key as Tab.
constexpr std::array<std::pair<int, std::int16_t>, 30> kNamedKeys{{
    {Qt::Key_Backspace, 8},  {Qt::Key_Tab, 9},         {Qt::Key_Backtab, 9},     {Qt::Key_Return, 13},
    {Qt::Key_Enter, 13},     {Qt::Key_Shift, 16},      {Qt::Key_Control, 17},    {Qt::Key_Alt, 18},
    {Qt::Key_Pause, 19},     {Qt::Key_CapsLock, 20},   {Qt::Key_Escape, 27},     {Qt::Key_Space, 32},
    {Qt::Key_PageUp, 33},    {Qt::Key_PageDown, 34},   {Qt::Key_End, 35},        {Qt::Key_Home, 36},
    {Qt::Key_Left, 37},      {Qt::Key_Up, 38},         {Qt::Key_Right, 39},      {Qt::Key_Down, 40},
    {Qt::Key_Insert, 45},    {Qt::Key_Delete, 46},     {Qt::Key_Semicolon, 186}, {Qt::Key_Equal, 187},
    {Qt::Key_Comma, 188},    {Qt::Key_Minus, 189},     {Qt::Key_Period, 190},    {Qt::Key_Slash, 191},
    {Qt::Key_QuoteLeft, 192}, {Qt::Key_Apostrophe, 222},
}};

// The number pad's own codes, as the classic system tells them apart.
std::int16_t KeypadCode(int qtKey)
{
    // Keypad 0 to 9 give 96 to 105, e.g. keypad 5 gives 101.
    if (qtKey >= Qt::Key_0 && qtKey <= Qt::Key_9) return static_cast<std::int16_t>(96 + (qtKey - Qt::Key_0));
    switch (qtKey) {
    case Qt::Key_Asterisk: return 106;
    case Qt::Key_Plus: return 107;
    case Qt::Key_Minus: return 109;
    case Qt::Key_Period: return 110;
    case Qt::Key_Slash: return 111;
    // 0 tells ClassicKeyCode to fall through to the ordinary codes.
    default: return 0;
    }
}

}  // namespace

std::int16_t ClassicKeyCode(int qtKey, Qt::KeyboardModifiers modifiers)
{
    // Checked first, so keypad minus, period and slash get their keypad codes rather than the
    // table's.
    if (modifiers.testFlag(Qt::KeypadModifier)) {
        if (const std::int16_t code = KeypadCode(qtKey)) return code;
    }
    if (qtKey >= Qt::Key_A && qtKey <= Qt::Key_Z) return static_cast<std::int16_t>('A' + (qtKey - Qt::Key_A));
    if (qtKey >= Qt::Key_0 && qtKey <= Qt::Key_9) return static_cast<std::int16_t>('0' + (qtKey - Qt::Key_0));
    // F1 gives 112, F3 114, F24 135.
    if (qtKey >= Qt::Key_F1 && qtKey <= Qt::Key_F24) return static_cast<std::int16_t>(112 + (qtKey - Qt::Key_F1));
    for (const auto& [key, code] : kNamedKeys) {
        if (key == qtKey) return code;
    }
    return 0;
}

std::int16_t ShiftMask(Qt::KeyboardModifiers modifiers)
{
    // Shift with Ctrl gives 3.
    std::int16_t mask = 0;
    if (modifiers.testFlag(Qt::ShiftModifier)) mask |= 1;
    if (modifiers.testFlag(Qt::ControlModifier)) mask |= 2;
    if (modifiers.testFlag(Qt::AltModifier)) mask |= 4;
    return mask;
}

}  // namespace kelvorin::gui
