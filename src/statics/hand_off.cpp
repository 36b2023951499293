#include "statics/hand_off.h"

#include "criteria/accepted_criteria.h"
#include "criteria/criteria_reading.h"
#include "criteria/material_group.h"
#include "statics/hand_off_forms.h"
#include "statics/ok_calculate_busy.h"

namespace kelvorin::statics {

using criteria::IsOn;

namespace {

// plf per square inch of section: wood of about 35 pounds per cubic foot.
constexpr float kWoodSelfWeightFactor = 0.243f;

const char* PrepareNextForm(state::App& app, forms::Form& form1)
{
    switch (criteria::ChosenGroup(form1)) {
    case criteria::kSclGroup:
        // The SCL calculation sets the factor of each product itself.
        return kCustomValuesForm;
    case criteria::kCustomValuesGroup:
        app.loads.self_weight_factor = kWoodSelfWeightFactor;
        return kCustomValuesForm;
    case criteria::kSteelGroup:
        // Tubes and flitch plates are taken as fully braced.
        if (IsOn(form1, "TUbutton") || IsOn(form1, "PLbutton") || IsOn(form1, "DblPLbutton")) {
            form1.Ctl("UBLtext").SetText("0");
        }
        app.loads.self_weight_factor = 1.0f;
        app.session.steel_more_page_flag = 0;
        return kSteelSelectionForm;
    default:
        app.loads.self_weight_factor = kWoodSelfWeightFactor;
        return kSelectionForm;
    }
}

}  // namespace

void HandOff(state::App& app)
{
    forms::Form& form1 = app.form("Form1");
    const char* next = PrepareNextForm(app, form1);
    // Before the next form activates: in Load and Print it tests at once.
    criteria::AcceptCriteria(app);
    NextForm(app, next).Show();
    form1.Hide();
    HideBusyForm(app);
    app.session.load_box_refill_flag = 0;
    app.session.criteria_loaded_flag = 0;
    app.session.suppress_criteria_reset = 0;
}

}  // namespace kelvorin::statics
