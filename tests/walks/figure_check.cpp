#include "walks/figure_check.h"

#include <algorithm>
#include <filesystem>
#include <fstream>

#include "walks/walk_picks.h"
#include "walks/walker.h"

namespace kelvorin::testing {
namespace {

using forms::ControlKind;

struct Compared {
    const char* label;
    const char* what;
};

// The member and the figures a user reads off each form.
constexpr Compared kReportFigures[] = {
    {"DisplayChoice", "member"},
    {"Label10", "reactions"},
    {"Label15", "live load reactions"},
    {"SectionReq", "required section"},
    {"DeflReq", "allowed total deflection"},
    {"DeflProp", "total deflection"},
    {"LDeflReq", "allowed live load deflection"},
    {"LDeflProp", "live load deflection"},
    {"OHDeflReq", "allowed overhang deflection"},
    {"OHDeflProp", "overhang deflection"},
    {"OHLDeflReq", "allowed overhang live load deflection"},
    {"OHLDeflProp", "overhang live load deflection"},
};
constexpr Compared kRecordFigures[] = {
    {"Label5", "member"},
    {"Label12", "span heading"},
    {"Label61", "span"},
    {"Label131", "overhang"},
    {"Label62", "R1"},
    {"Label63", "R2"},
    {"Label64", "R1 LL"},
    {"Label145", "R2 LL"},
    {"Label65", "maximum moment"},
    {"Label13", "required section"},
    {"Label17", "allowed total deflection"},
    {"Label18", "total deflection"},
    {"Label109", "allowed live load deflection"},
    {"Label106", "live load deflection"},
};

template <std::size_t N>
const char* WhatOf(const Compared (&table)[N], const std::string& label)
{
    for (const Compared& each : table)
        if (label == each.label) return each.what;
    return nullptr;
}

const char* WhatOf(const std::string& label)
{
    if (const char* what = WhatOf(kReportFigures, label)) return what;
    if (const char* what = WhatOf(kRecordFigures, label)) return what;
    return "";
}

bool IsInput(ControlKind kind)
{
    return kind == ControlKind::TextBox || kind == ControlKind::ComboBox || kind == ControlKind::ListBox ||
           kind == ControlKind::Option || kind == ControlKind::CheckBox;
}

bool SameState(const BoxState& want, const forms::Control& have)
{
    switch (want.kind) {
    case ControlKind::TextBox: return have.Text() == want.text;
    case ControlKind::ComboBox:
    case ControlKind::ListBox: return have.ListIndex() == want.list_index && have.Text() == want.text;
    case ControlKind::Option:
    case ControlKind::CheckBox: return (have.Value() != 0) == (want.value != 0);
    default: return have.Caption() == want.text;  // a button whose caption toggles a load
    }
}

std::string Shown(const BoxState& box)
{
    std::string name = box.name + (box.index >= 0 ? "(" + std::to_string(box.index) + ")" : "");
    switch (box.kind) {
    case ControlKind::Option:
    case ControlKind::CheckBox: return name + (box.value != 0 ? " on" : " off");
    default: return name + " \"" + box.text + "\"";
    }
}

// The user's action that brings a control of the fresh criteria form to
// the state it had; nothing where no action of the user does.
std::optional<Step> Retype(const BoxState& want, const forms::Control& have)
{
    Step step{"Form1", want.name, want.index, "", "", ""};
    switch (want.kind) {
    case ControlKind::TextBox:
        if (have.Locked()) return std::nullopt;
        step.action = "paste";
        step.text = want.text;
        return step;
    case ControlKind::ComboBox:
    case ControlKind::ListBox:
        if (want.list_index >= 0 && have.ListIndex() != want.list_index && want.list_index < have.ListCount()) {
            step.action = "choose";
            step.text = std::to_string(want.list_index);
            return step;
        }
        if (want.kind == ControlKind::ListBox || have.Style() == forms::ComboStyle::DropDownList) return std::nullopt;
        step.action = "paste";
        step.text = want.text;
        return step;
    case ControlKind::Option:
        if (want.value == 0) return std::nullopt;  // another option of its group turns it off
        step.action = "click";
        return step;
    case ControlKind::CheckBox: step.action = "click"; return step;
    default: return std::nullopt;
    }
}

// The option of the default settings form that puts an edition in force.
std::optional<std::string> EditionOption(const std::string& year)
{
    static const std::pair<const char*, const char*> options[] = {
        {"1997", "OptionNDS97"}, {"2001", "OptionNDS91"}, {"2005", "OptionNDS05"}, {"2012", "OptionNDS12"},
        {"2015", "OptionNDS15"}, {"2018", "OptionNDS18"}, {"2024", "OptionNDS24"}};
    for (const auto& [each, option] : options)
        if (year == each) return option;
    return std::nullopt;
}

// A fresh program for the check: its own checks run, the figure check not.
class FreshProgram {
public:
    FreshProgram() { walker_.SetFigureCheck(false); }

    bool Do(const std::vector<Step>& steps)
    {
        result.steps.insert(result.steps.end(), steps.begin(), steps.end());
        if (walker_.Replay(steps, /*loose=*/true)) return true;
        result.not_reproduced = "the fresh program failed a check: " + walker_.failure();
        return false;
    }
    bool Do(Step step) { return Do(std::vector<Step>{std::move(step)}); }
    bool Showing(const char* form) const { return walker_.Showing(form); }
    state::App& app() { return walker_.app(); }
    platform::ScriptedPlatform& platform() { return walker_.platform(); }
    bool Refuse(std::string why)
    {
        result.not_reproduced = std::move(why);
        return false;
    }

    FreshFigures result;

private:
    Walker walker_;
};

// No edition in force, whatever the caption says: the user's program read
// a defaults file saved under NDS 2001 again on "&New", which clears the
// NDS 2015 its start had put in force through the default settings form
// (the stability then warns "NDS Version not found for stability calc" and
// takes the KbE rule). The fresh program takes the same road.
bool PutNoEdition(FreshProgram& fresh)
{
    if (!fresh.app().nds.Current()) return true;
    if (!fresh.Do({{"Form1", "mnudefaultSet", -1, "menu", "", ""},
                   {"Form13", "OptionNDS91", -1, "click", "", ""},
                   {"Form13", "CmdSave", -1, "click", "", ""},
                   {"box", "-", -1, "answer", "Ok", "Your default settings were recorded and are ready for use."},
                   {"Form1", "MnuExit", -1, "menu", "", ""},
                   {"box", "-", -1, "answer", "Ok", "Do you wish to exit Kelvorin?"},
                   {"Form8", "Command1", -1, "click", "", ""},
                   {"Form1", "MnuNew", -1, "menu", "", ""},
                   {"box", "-", -1, "answer", "No", "the save reminder"}}))
        return false;
    if (fresh.app().nds.Current()) return fresh.Refuse("an edition stayed in force after \"&New\"");
    return true;
}

std::string YearInForce(FreshProgram& fresh)
{
    const std::optional<state::Nds> edition = fresh.app().nds.Current();
    return edition ? std::to_string(state::NdsYear(*edition)) : std::string();
}

bool PutEdition(FreshProgram& fresh, const AcceptedBeam& beam)
{
    if (!beam.edition_in_force) return PutNoEdition(fresh);
    const std::string& year = beam.edition;
    if (YearInForce(fresh) == year) return true;
    const std::optional<std::string> option = EditionOption(year);
    if (!option) return fresh.Refuse("no edition option for \"" + year + "\"");
    if (!fresh.Do({{"Form1", "mnudefaultSet", -1, "menu", "", ""},
                   {"Form13", *option, -1, "click", "", ""},
                   {"Form13", "CmdCancel", -1, "click", "", ""}}))
        return false;
    if (YearInForce(fresh) != year) return fresh.Refuse("the edition NDS " + year + " did not take");
    return true;
}

const BoxState* Find(const AcceptedBeam& beam, const char* name)
{
    for (const BoxState& box : beam.boxes)
        if (box.name == name) return &box;
    return nullptr;
}

// A hip or valley's "OK" turns its plan into the span and the increasing
// load; "OK Calculate" waits for it, and it is disabled once it ran. The
// user had run it where the beam shows it so, or where "OK Calculate"
// waits for it afresh. With the span's auto-calc on, it sized the load on
// the plan's diagonal, which the Span box shows rounded; the check may
// then run it the same way and turn the auto-calc back off.
enum class PanelSpan { AsShown, AutoCalculated };

bool RunHipsCalculator(FreshProgram& fresh, const AcceptedBeam& beam, PanelSpan span)
{
    const BoxState* hips = Find(beam, "IncButton");
    const BoxState* ran = Find(beam, "IncCalcButton");
    if (hips == nullptr || hips->value == 0 || ran == nullptr) return true;
    forms::Form& form1 = fresh.app().form("Form1");
    const forms::Control* button = form1.Find("IncCalcButton");
    const forms::Control* calculate = form1.Find("CmdOK");
    const forms::Control* auto_span = form1.Find("CalctheSpan");
    if (button == nullptr || calculate == nullptr || !Usable(*button)) return true;
    if (ran->usable && Usable(*calculate)) return true;
    const Step ok{"Form1", "IncCalcButton", -1, "click", "", ""};
    if (span == PanelSpan::AsShown || auto_span == nullptr || auto_span->Value() != 0) return fresh.Do(ok);
    const Step toggle{"Form1", "CalctheSpan", -1, "click", "", ""};
    return fresh.Do({toggle, ok, toggle});
}

// Whether the fresh panel wrote the uniform load the user's panel wrote.
bool PanelLoadsAgree(FreshProgram& fresh, const AcceptedBeam& beam)
{
    const BoxState* hips = Find(beam, "IncButton");
    const BoxState* uniform = Find(beam, "UNIF");
    if (hips == nullptr || hips->value == 0 || uniform == nullptr) return true;
    const forms::Control* have = fresh.app().form("Form1").Find("UNIF");
    return have != nullptr && have->Text() == uniform->text;
}

// The criteria form's boxes typed afresh, a few rounds, as a box's rules may
// change another; the beam is the same once every box a user can reach
// shows as it did.
bool TypeBeam(FreshProgram& fresh, const AcceptedBeam& beam, PanelSpan span)
{
    for (int round = 0; round < 3; ++round) {
        bool changed = false;
        for (const BoxState& want : beam.boxes) {
            if (!want.usable) continue;
            forms::Form& form1 = fresh.app().form("Form1");
            const forms::Control* have = form1.Loaded() ? form1.Find(want.name, want.index) : nullptr;
            if (have == nullptr || !Usable(*have) || SameState(want, *have)) continue;
            const std::optional<Step> step = Retype(want, *have);
            if (!step) continue;
            if (!fresh.Do(*step)) return false;
            changed = true;
        }
        if (!changed) break;
    }
    if (!RunHipsCalculator(fresh, beam, span)) return false;
    forms::Form& form1 = fresh.app().form("Form1");
    for (const BoxState& want : beam.boxes) {
        if (!want.usable) continue;
        const forms::Control* have = form1.Find(want.name, want.index);
        if (have == nullptr || !SameState(want, *have))
            return fresh.Refuse("the criteria form's " + Shown(want) + " could not be typed afresh");
    }
    return true;
}

// The member's name as the selection form takes it: a wood member's
// breadth, depth and species ("(2) 2x 12  HF #1"), a steel shape's name
// before its steel ("W 6x 20   36 ksi Wide Flange Steel").
bool TypeMember(FreshProgram& fresh, const std::string& member)
{
    if (fresh.Showing("Form3")) {
        const std::size_t species = member.find("  ");
        const std::size_t depth = member.rfind(' ', species == std::string::npos ? 0 : species - 1);
        if (species == std::string::npos || depth == std::string::npos)
            return fresh.Refuse("the member \"" + member + "\" names no breadth, depth and species");
        return fresh.Do({{"Form3", "Text1", -1, "paste", member.substr(0, depth), ""},
                         {"Form3", "Text2", -1, "paste", member.substr(depth + 1, species - depth - 1), ""},
                         {"Form3", "Text3", -1, "paste", member.substr(species + 2), ""},
                         {"Form3", "CmdOK", -1, "click", "", ""}});
    }
    if (fresh.Showing("Form22")) {
        const std::size_t ksi = member.find(" ksi ");
        const std::size_t steel = ksi == std::string::npos ? std::string::npos : member.rfind("   ", ksi);
        return fresh.Do({{"Form22", "StlChoice", -1, "paste", member.substr(0, steel), ""},
                         {"Form22", "CmdOK", -1, "click", "", ""}});
    }
    return fresh.Refuse("no selection form where the member is typed (custom values or SCL)");
}

}  // namespace

std::vector<BoxState> BoxesOf(forms::Form& form1)
{
    std::vector<BoxState> boxes;
    for (const forms::Control* control : form1.Controls()) {
        const ControlKind kind = control->Kind();
        const bool button = kind == ControlKind::Button || kind == ControlKind::Button3D;
        if (!IsInput(kind) && !button) continue;
        boxes.push_back({control->Name(), control->Index(), kind, control->Text(), control->Value(),
                         control->ListIndex(), Usable(*control)});
    }
    return boxes;
}

std::optional<Figures> ShownFigures(state::App& app, const char* name)
{
    forms::Form* form = app.forms().Find(name);
    if (form == nullptr || !form->Loaded() || !form->Visible()) return std::nullopt;
    Figures figures;
    auto take = [&](const auto& table) {
        for (const Compared& each : table) {
            const forms::Control* label = form->Find(each.label);
            figures.emplace_back(each.label, label != nullptr && label->EffectivelyVisible() ? label->Caption() : "");
        }
    };
    if (std::string(name) == "Form5") take(kReportFigures);
    else take(kRecordFigures);
    return figures;
}

std::string Fingerprint(const Figures& figures)
{
    std::string text;
    for (const auto& [label, caption] : figures) text += label + "=" + caption + "\n";
    return text;
}

std::string MemberOf(const Figures& figures)
{
    std::string member = figures.empty() ? std::string() : figures.front().second;
    // The record's member carries the incised mark before it and the
    // spacing after it.
    if (member.starts_with("PT ")) member.erase(0, 3);
    if (const std::size_t at = member.find(" @ "); at != std::string::npos && member.ends_with(" in oc"))
        member.erase(at);
    return member;
}

FreshFigures FreshCalculated(const AcceptedBeam& beam, const std::string& member, PanelSpan span)
{
    FreshProgram fresh;
    if (!fresh.Do({"Form8", "Command1", -1, "click", "", ""})) return fresh.result;
    if (!PutEdition(fresh, beam) || !TypeBeam(fresh, beam, span)) return fresh.result;
    fresh.result.panel_loads_differ = !PanelLoadsAgree(fresh, beam);
    std::vector<Step> calculate{{"Form1", "CmdOK", -1, "click", "", ""}};
    calculate.insert(calculate.end(), beam.answers.begin(), beam.answers.end());
    if (!fresh.Do(calculate)) return fresh.result;
    if (fresh.app().accepted_criteria.number == 0) {
        fresh.Refuse("\"OK Calculate\" did not accept the beam typed afresh");
        return fresh.result;
    }
    if (!TypeMember(fresh, member)) return fresh.result;
    fresh.result.report = ShownFigures(fresh.app(), "Form5");
    if (!fresh.result.report) {
        fresh.Refuse("no test report of the member in the fresh program");
        return fresh.result;
    }
    if (MemberOf(*fresh.result.report) != member) {
        fresh.Refuse("the fresh program tested \"" + MemberOf(*fresh.result.report) + "\"");
        return fresh.result;
    }
    if (fresh.Do({"Form5", "Command2", -1, "click", "", ""})) fresh.result.record = ShownFigures(fresh.app(), "Form6");
    return fresh.result;
}

FreshFigures FreshCalculated(const AcceptedBeam& beam, const std::string& member)
{
    FreshFigures as_shown = FreshCalculated(beam, member, PanelSpan::AsShown);
    if (!as_shown.panel_loads_differ) return as_shown;
    FreshFigures auto_calculated = FreshCalculated(beam, member, PanelSpan::AutoCalculated);
    return auto_calculated.panel_loads_differ ? as_shown : auto_calculated;
}

FreshFigures FreshLoaded(const std::string& name, const std::string& bytes)
{
    FreshProgram fresh;
    const std::filesystem::path path =
        std::filesystem::path(fresh.platform().HomeFolder()) / std::filesystem::path(name).filename();
    std::ofstream(path, std::ios::binary) << bytes;
    if (!fresh.Do({"Form8", "Command1", -1, "click", "", ""})) return fresh.result;
    if (!fresh.Do({{"Form1", "MnuLoadDR", -1, "menu", "", ""},
                   {"box", "-", -1, "answer", "No", "the save reminder"},
                   {"file", "-", -1, "open", path.string(), ""}}))
        return fresh.result;
    fresh.result.record = ShownFigures(fresh.app(), "Form6");
    if (!fresh.result.record) fresh.Refuse("the record file shows no record in a fresh program");
    return fresh.result;
}

std::string Differences(const Figures& shown, const Figures& fresh)
{
    std::string lines;
    for (std::size_t i = 0; i < shown.size() && i < fresh.size(); ++i) {
        if (shown[i].second == fresh[i].second) continue;
        lines += "  " + std::string(WhatOf(shown[i].first)) + " (" + shown[i].first + "): shown \"" + shown[i].second +
                 "\", afresh \"" + fresh[i].second + "\"\n";
    }
    return lines;
}

}  // namespace kelvorin::testing
