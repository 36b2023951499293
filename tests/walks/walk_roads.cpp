// The roads as the walk follows them for a stretch now and then: on each
// form the steps that carry a road on, taken once each per stretch, so
// that walks reach the report, the record, the header, printing, saving,
// loading, the steel list, the custom values, the columns and beyond.

#include <algorithm>
#include <string_view>
#include <vector>

#include "forms/form_keys.h"
#include "walks/walk_picks.h"
#include "walks/walker.h"

namespace kelvorin::testing {
namespace {

using forms::ControlKind;

// The roads as a user who knows them walks them: on each form the steps
// that carry the road on, in order. An entry names one control, or several
// ("A|B") of which one is taken; index -1 on a control array takes any
// member that shows a caption or is a check box; texts give the figures typed; chance < 1
// takes the step only so often (a road that starts elsewhere).
struct RoadStep {
    const char* form;
    const char* controls;
    const char* action;
    std::vector<const char*> texts = {};
    double chance = 1;
};

const std::vector<RoadStep>& Roads()
{
    static const std::vector<RoadStep> roads = {
        {"Form8", "Command1", "click"},
        {"Form1", "MnuColDesign", "menu", {}, 0.2},
        {"Form1", "LoadandPrint|MnuLoadDR|MnuLoadBeam", "menu", {}, 0.15},
        {"Form1", "MnuNew", "menu", {}, 0.3},
        {"Form1", "Combo1", "choose", {"0", "1", "2", "3", "4", "5", "6", "7", "7", "8", "9", "9"}},
        {"Form1", "Span", "paste", {"8", "10", "12", "14", "16", "20", "24"}},
        {"Form1", "UNIF", "paste", {"100", "150", "200", "300", "400"}},
        {"Form1", "LUNIF", "paste", {"50", "100", "", "0"}},
        {"Form1", "UBLtext", "paste", {"6", "0", "20"}},
        // Now and then a hip or valley: its plan, its roof load and its
        // diagram, the one form shown modally.
        {"Form1", "IncButton", "click", {}, 0.15},
        {"Form1", "Trib1", "paste", {"4", "8", "12"}},
        {"Form1", "Trib2", "paste", {"4", "8", "12"}},
        {"Form1", "Areas", "click"},
        {"Form1", "IncTL", "paste", {"20", "40", "55"}},
        {"Form1", "ViewDiagrmbutton", "click", {}, 0.5},
        {"Form1", "CmdOK", "click"},
        {"Form1", "MnuSaveBeam", "menu", {}, 0.2},
        {"Form3", "ht", "click"},
        {"Form3", "CmdOK", "click"},
        {"Form22", "StlPick", "click"},
        {"Form22", "CmdOK", "click"},
        {"Form2", "Combo1", "choose", {"0", "1", "2", "3", "4", "5"}, 0.5},
        {"Form2", "LVLLoadDefault", "click"},
        {"Form2", "Text1", "paste", {"1200", "2600"}},
        {"Form2", "Text2", "paste", {"180", "285"}},
        {"Form2", "Text3", "paste", {"625", "750"}},
        {"Form2", "Text4", "paste", {"1.6", "1.9"}},
        {"Form2", "Text5", "paste", {"Custom 1200f"}},
        {"Form2", "CmdEnterValues", "click"},
        {"Form2", "LVLbut|Button2x|Button22x|Button32x", "click"},
        {"Form2", "Text7", "paste", {"14", "11.875"}},
        {"Form2", "CmdTest", "click"},
        {"Form5", "Command2", "click"},
        {"Form6", "MnuSaveData|MnuPrint|MnuCopyClip|MnuCriteria", "menu"},
        {"Form7", "Command1|CmdPrint|Command3", "click"},
        {"Form18", "WoodButton|SteelButton", "click"},
        {"Form18", "cReacText", "paste", {"4000", "12000", "40000"}},
        {"Form18", "cHTtext", "paste", {"8", "10", "12"}},
        {"Form18", "cD1text", "paste", {"8", "10", "1.25"}},
        {"Form18", "cD2text", "paste", {"8", "10"}},
        {"Form18", "CmdOK", "click"},
        {"Form20", "ColDep", "click"},
        {"Form20", "CmdColReportOK", "click"},
        {"Form10", "TubeCol", "click"},
        {"Form10", "StlColReportBut", "click"},
        {"Form10", "PrintPreviewbutton", "click"},
        {"Form19", "MnuSave|MnuPrint|MnuCopyClipWd|MnuBack", "menu"},
        {"Form23", "MnuSaveStlCol|MnuPrintColumn|MnuCopyClipStl|MnuCriteria", "menu"},
    };
    return roads;
}

std::vector<std::string> Split(std::string_view names)
{
    std::vector<std::string> parts;
    std::size_t at = 0;
    while (true) {
        const std::size_t bar = names.find('|', at);
        parts.emplace_back(names.substr(at, bar - at));
        if (bar == std::string_view::npos) return parts;
        at = bar + 1;
    }
}

// The usable controls an entry may act on: each named one (every member of
// an array that shows a caption, or is a check box), menu items only where
// they can be chosen.
std::vector<const forms::Control*> Targets(forms::Form& form, const RoadStep& road)
{
    std::vector<const forms::Control*> targets;
    for (const std::string& name : Split(road.controls)) {
        std::vector<forms::Control*> named = form.Array(name);
        if (forms::Control* single = form.Find(name)) named = {single};
        for (const forms::Control* control : named) {
            const bool usable = control->Kind() == ControlKind::Menu ? forms::MenuItemAvailable(*control)
                                                                      : Usable(*control);
            const bool named_member = !control->Caption().empty() || control->Kind() == ControlKind::CheckBox;
            if (usable && (!control->InArray() || named_member)) targets.push_back(control);
        }
    }
    return targets;
}

}  // namespace

// The next step of the road on the active window, once each per stretch;
// nothing when the window has no road step left.
std::optional<Step> Walker::ChooseRoadStep()
{
    forms::FormRuntime& runtime = app_->forms();
    std::vector<forms::Form*> forms = runtime.VisibleForms();
    std::erase_if(forms, [&](const forms::Form* f) { return !runtime.TakesUserInput(*f); });
    // The active window first, then the others in a random order.
    std::shuffle(forms.begin(), forms.end(), random_);
    std::stable_partition(forms.begin(), forms.end(), [&](const forms::Form* f) { return f == runtime.ActiveForm(); });
    for (forms::Form* form : forms) {
        for (const RoadStep& road : Roads()) {
            if (form->Name() != road.form) continue;
            const std::string key = std::string(road.form) + " " + road.controls;
            if (road_done_.contains(key)) continue;
            road_done_.insert(key);
            if (road.chance < 1 && !Chance(random_, road.chance)) continue;
            const std::vector<const forms::Control*> targets = Targets(*form, road);
            if (targets.empty()) continue;
            const forms::Control& target =
                *targets[std::uniform_int_distribution<std::size_t>(0, targets.size() - 1)(random_)];
            if (road.action == std::string("choose") && target.ListCount() == 0) continue;
            Step step = On(*form, target, road.action);
            if (!road.texts.empty())
                step.text = road.texts[std::uniform_int_distribution<std::size_t>(0, road.texts.size() - 1)(random_)];
            if (road.action == std::string("choose") && std::stoi(step.text) >= target.ListCount()) step.text = "0";
            return step;
        }
    }
    return std::nullopt;
}

}  // namespace kelvorin::testing
