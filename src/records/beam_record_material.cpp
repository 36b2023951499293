/*
 * Decides a beam's material for its data record, and gives the bearing caption, unit and Fc
 * heading visibility that follow from that material.
 */
#include "records/beam_record_material.h"

#include "records/record_text.h"

namespace kelvorin::records {

RecordMaterial MaterialInHand(state::App& app)
{
    // A zero steel flag means wood whatever the criteria form shows. Otherwise either plate button
    // makes the beam a flitch plate.
    if (app.session.steel_beam_flag == 0) return RecordMaterial::Wood;
    forms::Form& criteria = app.form("Form1");
    const bool flitch = On(criteria.Ctl("PLbutton")) || On(criteria.Ctl("DblPLbutton"));
    return flitch ? RecordMaterial::FlitchPlate : RecordMaterial::RolledSteel;
}

RecordMaterial MaterialOfSavedRecord(bool steel, std::string_view conditions)
{
    if (!steel) return RecordMaterial::Wood;
    // Either plate sentence in the conditions line marks a flitch plate. A steel record with
    // neither is a rolled shape.
    const bool flitch = conditions.find(kSinglePlateText) != std::string_view::npos ||
                        conditions.find(kDoublePlateText) != std::string_view::npos;
    return flitch ? RecordMaterial::FlitchPlate : RecordMaterial::RolledSteel;
}

const char* BearingCaption(RecordMaterial material)
{
    switch (material) {
    case RecordMaterial::FlitchPlate: return "Wood Bearing Area";
    case RecordMaterial::RolledSteel: return "Min Bearing Length";
    case RecordMaterial::Wood: break;
    }
    // Wood falls out of the switch into the area caption.
    return "Min Bearing Area";
}

const char* BearingUnit(RecordMaterial material)
{
    return material == RecordMaterial::RolledSteel ? " in." : " in\u00b2";
}

void ShowFcPerpHeadings(forms::Form& record, RecordMaterial material)
{
    // Flitch plates keep the Fc headings, because they bear on wood.
    const bool shown = material != RecordMaterial::RolledSteel;
    for (const char* name : {"Label59", "Label172", "Label186"}) record.Ctl(name).SetVisible(shown);
}

}  // namespace kelvorin::records
