#pragma once
// A menu item's shortcut key: Ctrl with a letter, or a function key. The
// runtime runs the item when the key is pressed on its form (before
// KeyDown, as the desktop translates accelerators); the view only shows its
// text beside the caption.

#include <cstdint>
#include <string>

#include "forms/types.h"

namespace kelvorin::forms {

struct Shortcut {
    std::int16_t key_code = 0;  // 0: no shortcut
    std::int16_t shift = 0;     // keys::kCtrlMask and the like

    static constexpr Shortcut Ctrl(char letter) { return {static_cast<std::int16_t>(letter), keys::kCtrlMask}; }
    // F1 to F12.
    static constexpr Shortcut F(int number) { return {static_cast<std::int16_t>(keys::kF1 + number - 1), 0}; }

    explicit operator bool() const { return key_code != 0; }
    bool Matches(std::int16_t keyCode, std::int16_t keyShift) const
    {
        return key_code != 0 && key_code == keyCode && shift == keyShift;
    }
    friend bool operator==(const Shortcut&, const Shortcut&) = default;
};

// As a menu shows it: "Ctrl+N", "F4"; empty for none.
std::string ShortcutText(Shortcut shortcut);

}  // namespace kelvorin::forms
