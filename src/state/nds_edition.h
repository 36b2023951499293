#pragma once
// The NDS edition in force: one edition or none. Current() is the one
// answer every reader asks. The program and its files speak of seven
// Integer flags, -1 for the edition in force; they are a view of it:
// setting one puts that edition in force, clearing one clears it only
// when it is the edition in force.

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
    // The edition in force, if any.
    std::optional<Nds> Current() const { return current_; }
    // The edition a caption names: the one in force, NDS 2001 when none is.
    Nds NamedInCaptions() const { return current_.value_or(Nds::E2001); }
    // The flag of an edition as the record files hold it: -1 in force, else 0.
    std::int16_t Flag(Nds edition) const { return current_ == edition ? std::int16_t{-1} : std::int16_t{0}; }
    // -1 puts the edition in force; 0 clears it when it is the one in force.
    void SetFlag(Nds edition, std::int16_t value);

private:
    std::optional<Nds> current_;
};

}  // namespace kelvorin::state
