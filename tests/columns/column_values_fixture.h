#pragma once
// The column criteria form opened from a fresh criteria form, with the
// steps a user takes on its species list, value groups and material
// options.

#include <algorithm>
#include <string>
#include <string_view>

#include "criteria/form1_fixture.h"
#include "forms/user_input.h"
#include "state/nds_edition.h"

namespace kelvorin::testing {

using platform::MsgAnswer;
using platform::MsgIcon;

class ColumnValuesTest : public Form1Test {
protected:
    // The beam's material group option, chosen before the column form opens.
    void ChooseMaterialGroup(std::int16_t group) { Run([&] { Ctl("group", group).SetValue(true); }); }
    void SetEdition(state::Nds edition) { app.nds.SetFlag(edition, -1); }

    void OpenColumnForm()
    {
        Run([&] { Form("Form18").Show(); });
    }

    forms::Form& Column() { return Form("Form18"); }
    forms::Control& C(std::string_view name) { return Column().Ctl(name); }
    std::string Fc() { return C("cFcText").Text(); }
    std::string E() { return C("cEtext").Text(); }
    std::string Species() { return C("ColSpeciesCombo").Text(); }
    std::string PickedColumn() { return Form("Form20").Ctl("SelectColumnText").Text(); }

    // A user's click on a control of the column form.
    void Press(std::string_view name) { forms::user::Click(C(name)); }
    // A user's choice of a species from the list.
    void ChooseSpecies(const std::string& name)
    {
        const auto& list = C("ColSpeciesCombo").List();
        const auto found = std::find(list.begin(), list.end(), name);
        ASSERT_NE(found, list.end()) << name;
        forms::user::ChooseItem(C("ColSpeciesCombo"), static_cast<std::int16_t>(found - list.begin()));
    }
    // Program code that sets a text: no list choice, no species handler.
    void SetByProgram(std::string_view name, const std::string& text)
    {
        Run([&] { C(name).SetText(text); });
    }
};

}  // namespace kelvorin::testing
