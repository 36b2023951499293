#include <exception>

#include "forms/runtime.h"
#include "numbers/checked_math.h"
#include "numbers/number_reading.h"
#include "platform/message.h"
#include "shell/form_centring.h"
#include "steel/candidate_list.h"
#include "steel/shape_table.h"
#include "steel/steel_selection_steps.h"

namespace kelvorin::steel {

void SetDepthLimit(state::App& app)
{
    constexpr float kNoLimit = 0.75f;  // in.: the candidate list reads exactly this as no limit
    const std::string& depth = app.form("Form1").Ctl("DepCombo").Text();
    app.steel.steel_depth_limit =
        depth == "All" ? kNoLimit : numbers::Store(numbers::ReadNumber(depth) + double(kNoLimit));
}

void ActivateForm22(state::App& app, forms::Form& form)
{
    try {
        shell::CenterFormOnScreen(app, form);
        ShowProgress(app, form);
        ShowFamilyFace(app, form);
        SetDepthLimit(app);
        ShowDesignLoads(app, form);
        ChooseAndFillFamily(app);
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
