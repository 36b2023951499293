/*
 * Copies the stud panel of Form18, as it stands, into a StudInputs. Box texts are kept as typed
 * and not tested, check boxes become ticked or not, and lists give their positions. It also
 * records whether the NDS edition in force takes the newer buckling constants.
 */
#include "studs/stud_inputs.h"

namespace kelvorin::studs {
namespace {

bool NewerBuckling(const state::NdsEdition& nds)
{
    // This is false when no edition is current. Any current edition other than 1997 and 2001
    // counts as newer.
    const auto current = nds.Current();
    return current && *current != state::Nds::E1997 && *current != state::Nds::E2001;
}

}  // namespace

StudInputs ReadStudInputs(state::App& app)
{
    forms::Form& form = app.form("Form18");
    auto text = [&form](const char* box) { return form.Ctl(box).Text(); };
    StudInputs in;
    in.height = text("WindStudHt");
    in.spacing = text("WindStudSpacing");
    // Only a Value of exactly 1 reads as ticked.
    in.repetitive = form.Ctl("RepWindStud").Value() == 1;
    in.ibc = form.Ctl("RepIBCCheck").Value() == 1;
    in.axial_plf = text("AxialPLFtextbox");
    in.axial_point = text("AxialPointTextbox");
    // The bands are read through the kWindBoxes, kBegBoxes and kEndBoxes names, so index 0 is band
    // A.
    for (std::size_t load = 0; load < kWindLoadCount; ++load) {
        in.wind[load] = text(kWindBoxes[load]);
        in.beg[load] = text(kBegBoxes[load]);
        in.end[load] = text(kEndBoxes[load]);
    }
    in.fb = text("WindStudFb");
    in.fc = text("WindStudFc");
    in.e = text("WindStudE");
    in.species = text("WindStudCombo");
    in.species_position = form.Ctl("WindStudCombo").ListIndex();
    in.breadth_position = form.Ctl("BreadthCombo").ListIndex();
    in.depth_position = form.Ctl("DepthCombo").ListIndex();
    in.axial_duration = text("AxialDurTextbox");
    in.wind_duration = text("DurWindTextbox");
    in.newer_buckling = NewerBuckling(app.nds);
    return in;
}

}  // namespace kelvorin::studs
