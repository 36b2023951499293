#pragma once
// Qt's keys as the classic key codes the forms' KeyDown handlers expect.

#include <Qt>
#include <cstdint>

namespace kelvorin::gui {

// The classic code of a key (letters and digits their upper-case ASCII
// code, Return 13, Delete 46, F1 112, ...); 0 for a key without one.
std::int16_t ClassicKeyCode(int qtKey, Qt::KeyboardModifiers modifiers);
// The classic shift argument: 1 Shift, 2 Ctrl, 4 Alt, added together.
std::int16_t ShiftMask(Qt::KeyboardModifiers modifiers);

}  // namespace kelvorin::gui
