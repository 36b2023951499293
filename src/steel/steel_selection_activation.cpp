#include <exception>

#include "criteria/material_group.h"
#include "forms/runtime.h"
#include "numbers/checked_math.h"
#include "numbers/number_reading.h"
#include "platform/message.h"
#include "shell/form_centring.h"
#include "steel/candidate_list.h"
#include "steel/shape_table.h"
#include "steel/steel_selection_paging.h"
#include "steel/steel_selection_steps.h"

namespace kelvorin::steel {

void SetDepthLimit(state::App& app)
{
    constexpr float kNoLimit = 0.75f;  // in.: the candidate list reads exactly this as no limit
    const std::string& depth = app.form("Form1").Ctl("DepCombo").Text();
    app.steel.steel_depth_limit =
        depth == "All" ? kNoLimit : numbers::Store(numbers::ReadNumber(depth) + double(kNoLimit));
}

namespace {

// A list left loaded while another steel beam was accepted holds shapes
// sized on the earlier beam, and its search left that beam's span and loads
// to the shape check: it searches again for the beam now accepted. So does
// a list searched while nothing stood accepted.
bool ListIsOfAnotherBeam(state::App& app)
{
    const std::uint32_t accepted = app.accepted_criteria.number;
    const std::uint32_t listed = app.steel.list_acceptance;
    return accepted != 0 && listed != 0 && listed != accepted &&
           criteria::ChosenGroup(app.form("Form1")) == criteria::kSteelGroup;
}

}  // namespace

void ActivateForm22(state::App& app, forms::Form& form)
{
    try {
        shell::CenterFormOnScreen(app, form);
        ShowProgress(app, form);
        ShowFamilyFace(app, form);
        SetDepthLimit(app);
        ShowDesignLoads(app, form);
        ChooseAndFillFamily(app);
        if (ListIsOfAnotherBeam(app)) EmptyBothPages(app, form);
        if (form.Ctl("StlPick", 0).Caption().empty()) LoadUp22(app);
        ShowSelectionStatus(app, form);
        ShowBracing(app, form);
        EnableMore(app, form);
        LoadAndPrintIfAsked(app, form);
    } catch (const forms::ProgramEnd&) {
        throw;
    } catch (const std::exception&) {
        app.platform().ShowMessage(kActivateErrorTrap, platform::MsgIcon::None);
    }
}

}  // namespace kelvorin::steel
