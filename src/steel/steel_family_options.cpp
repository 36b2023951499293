/*
 * Reads the criteria form's seven steel type options in a fixed order and returns the family of
 * the first one that is on.
 */
#include "steel/steel_family_options.h"

#include <array>
#include <utility>

#include "criteria/criteria_reading.h"

namespace kelvorin::steel {

std::optional<SteelFamily> FamilyShown(state::App& app)
{
    static constexpr std::array<std::pair<const char*, SteelFamily>, 7> kOptions{{
        {"WFbutton", SteelFamily::WideFlange},
        {"SFbutton", SteelFamily::Standard},
        {"CFbutton", SteelFamily::Channel},
        {"MCbutton", SteelFamily::MiscChannel},
        {"TUbutton", SteelFamily::Tube},
        {"PLbutton", SteelFamily::Plate},
        {"DblPLbutton", SteelFamily::DoublePlate},
    }};
    forms::Form& form1 = app.form("Form1");
    // MC is tested before tube and the plates here, unlike ChosenFamily's order, so the two can
    // name different families when more than one option reads as on.
    for (const auto& [option, family] : kOptions) {
        if (criteria::IsOn(form1, option)) return family;
    }
    return std::nullopt;
}

}  // namespace kelvorin::steel
