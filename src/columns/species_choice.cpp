/*
 * Looks a species name up in the table of the value group that is on and writes its Fc and E into
 * Form18's boxes. One timber table serves two groups by choosing between its two Fc columns, while
 * the dimension table chooses its Fc by the edition flag. SpeciesChosen picks the group by testing
 * the three options in a fixed order and traps errors other than program end.
 */
#include "columns/species_choice.h"

#include <exception>

#include "forms/runtime.h"
#include "numbers/number_format.h"
#include "state/nds_edition.h"

namespace kelvorin::columns {
namespace {

template <typename Row, typename FcOf>
bool LookUp(forms::Form& form18, const std::vector<Row>& rows, const std::string& text, FcOf fcOf)
{
    forms::Control& fc = form18.Ctl("cFcText");
    forms::Control& e = form18.Ctl("cEtext");
    for (const Row& row : rows) {
        if (row.name == text) {
            fc.SetText(std::to_string(fcOf(row)));
            e.SetText(numbers::FormatNumber(row.e, "0.0"));
            return true;
        }
        // With an empty table the loop never runs, so the boxes keep their previous texts and
        // false is returned.
        fc.SetText("");
        e.SetText("");
    }
    return false;
}

bool On(forms::Form& form18, const char* option) { return form18.Ctl(option).Value() != 0; }

}  // namespace

bool LookUpTimberValues(state::App& app, forms::Form& form18, const std::string& text, TimberFc fc)
{
    return LookUp(form18, app.column.value_tables.timber, text, [fc](const state::TimberColumnRow& row) {
        return fc == TimberFc::PostsAndTimbers ? row.fc_posts_timbers : row.fc_beams_stringers;
    });
}

bool LookUpDimensionValues(state::App& app, forms::Form& form18, const std::string& text)
{
    // Only a flag value of exactly -1 selects the 1997 Fc column; any other value uses fc.
    const bool nds1997 = app.nds.Flag(state::Nds::E1997) == -1;
    return LookUp(form18, app.column.value_tables.dimension, text, [nds1997](const state::DimensionColumnRow& row) {
        return nds1997 ? row.fc_1997 : row.fc;
    });
}

void SpeciesChosen(state::App& app, forms::Form& form18)
{
    try {
        // The picked column on Form20 is emptied first, even when the lookup then finds no row.
        app.form("Form20").Ctl("SelectColumnText").SetText("");
        const std::string text = form18.Ctl("ColSpeciesCombo").Text();
        if (On(form18, "TimberButton")) {
            LookUpTimberValues(app, form18, text, TimberFc::PostsAndTimbers);
        } else if (On(form18, "StringerButton")) {
            LookUpTimberValues(app, form18, text, TimberFc::BeamsAndStringers);
        } else if (On(form18, "FramingButton")) {
            LookUpDimensionValues(app, form18, text);
        } else {
            form18.Ctl("ColSpeciesCombo").SetText("");
            form18.Ctl("cFcText").SetText("");
            form18.Ctl("cEtext").SetText("");
        }
    } catch (const forms::ProgramEnd&) {
        throw;
    } catch (const std::exception&) {
        app.platform().ShowMessage("Error picking Column Species");
    }
}

}  // namespace kelvorin::columns
