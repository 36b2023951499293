#pragma once
// The NDS edition in force: seven Integer flags, -1 for the edition in
// force. At most one is set: setting one clears the other six; clearing
// one touches only itself. With none set, no edition is in force.

#include <array>
#include <cstdint>
#include <optional>

namespace kelvorin::state {

enum class Nds { E1997, E2001, E2005, E2012, E2015, E2018, E2024 };
inline constexpr std::array<Nds, 7> kAllNds{Nds::E1997, Nds::E2001, Nds::E2005, Nds::E2012,
                                            Nds::E2015, Nds::E2018, Nds::E2024};

int NdsYear(Nds edition);

class NdsEdition {
public:
    std::int16_t Flag(Nds edition) const { return flags_[Slot(edition)]; }
    bool InForce(Nds edition) const { return Flag(edition) != 0; }
    // -1 sets the edition (clearing the others), 0 clears only this one.
    void SetFlag(Nds edition, std::int16_t value);
    // The edition whose flag is set, if any.
    std::optional<Nds> Current() const;

private:
    static std::size_t Slot(Nds edition) { return static_cast<std::size_t>(edition); }
    std::array<std::int16_t, 7> flags_{};
};

}  // namespace kelvorin::state
