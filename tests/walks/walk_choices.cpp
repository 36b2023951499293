// How a walk chooses what the user does next and how the user answers.
// Every visible, enabled control of a window that takes input is a
// candidate, and so are the reachable menu items, the keys, the close boxes
// and the other windows; the weights lean towards the buttons and menu
// items that carry a road on (calculate, test, select, save, print, load,
// records, columns, notches) and towards sensible figures, so that most
// walks go far along the roads before they wander off them.

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <set>

#include "forms/form_keys.h"
#include "walks/walk_picks.h"
#include "walks/walker.h"

namespace kelvorin::testing {
namespace {

using forms::ControlKind;
using platform::MsgAnswer;

struct Candidate {
    Step step;
    double weight = 0;
};

const char* const kSensibleTexts[] = {"14",   "12",  "16",  "20",   "24",    "10",    "8",   "6",   "4",   "2",
                                      "1",    "100", "150", "200",  "300",   "400",   "500", "1000", "12000", "40000",
                                      "1.25", "1.5", "0.5", "360",  "240",   "180",   "5.5", "1.6", "1200", "2600"};
const char* const kOddTexts[] = {"0",  "-3",    "1e9", "abc", "",     "1,5", "  ",   "99999", "0.001",
                                 ".",  "-",     "1/2", "3.5e", "1E+40", "12a", "\xc3\xa9", "$5",  "2..5"};

std::string Lowered(std::string text)
{
    std::erase(text, '&');
    std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return std::tolower(c); });
    return text;
}

// How much a caption draws the walk: the roads' own steps most, the ways
// out of the program least.
double Bias(const std::string& caption)
{
    const std::string text = Lowered(caption);
    if (text == "exit" || text.find("about") != std::string::npos) return 0.3;
    for (const char* road : {"ok", "calc", "test", "select", "save", "print", "load", "record", "column", "steel",
                             "report", "criteria", "form", "custom", "val", "start", "header", "exit help", "close"})
        if (text.find(road) != std::string::npos) return 3;
    if (text.empty()) return 0.2;
    return 1;
}

// The boxes a road cannot go on without: the beam's span and loads, the
// column's load and sizes, the custom values.
bool IsRoadBox(const forms::Form& form, const forms::Control& box)
{
    static const std::set<std::pair<std::string, std::string>> boxes = {
        {"Form1", "Span"},       {"Form1", "UNIF"},     {"Form1", "LUNIF"},   {"Form18", "cReacText"},
        {"Form18", "cHTtext"},   {"Form18", "cD1text"}, {"Form18", "cD2text"}, {"Form2", "Text1"},
        {"Form2", "Text2"},      {"Form2", "Text3"},    {"Form2", "Text4"},   {"Form2", "Text7"}};
    return boxes.contains({form.Name(), box.Name()});
}

// The windows off the roads (help, about, calculator, notes, diagrams) draw
// the walk less, so that it does not linger there.
double FormWeight(const forms::Form& form)
{
    static const std::set<std::string> roads = {"Form1",  "Form2",  "Form3",  "Form5",  "Form6",  "Form7",
                                                "Form8",  "Form10", "Form18", "Form19", "Form20", "Form22",
                                                "Form23", "Form28", "FormTessivane"};
    return roads.contains(form.Name()) ? 1 : 0.3;
}

// A menu's items share their weight past a few, as an array's members do.
double MenuShare(const forms::Form& form, const forms::Control& item)
{
    const auto siblings = form.ChildrenOf(item.Container());
    const auto items = std::count_if(siblings.begin(), siblings.end(), [](const forms::Control* c) {
        return c->Kind() == ControlKind::Menu && forms::MenuItemAvailable(*c);
    });
    return items > 6 ? 6.0 / static_cast<double>(items) : 1.0;
}

bool HasMenuItems(const forms::Form& form, const forms::Control& menu)
{
    const auto children = form.ChildrenOf(&menu);
    return std::any_of(children.begin(), children.end(),
                       [](const forms::Control* c) { return c->Kind() == ControlKind::Menu; });
}

// A control array's members share their weight past a few, so that a grid
// of 42 cells does not drown the button that goes on.
double ArrayShare(forms::Form& form, const forms::Control& control)
{
    if (!control.InArray()) return 1;
    const auto members = form.Array(control.Name());
    const auto usable = std::count_if(members.begin(), members.end(), [](const forms::Control* c) { return Usable(*c); });
    return usable > 4 ? 4.0 / static_cast<double>(usable) : 1.0;
}

void AddControl(std::vector<Candidate>& out, forms::Form& form, const forms::Control& control)
{
    if (control.Kind() == ControlKind::Menu) {
        if (forms::MenuItemAvailable(control) && control.Caption() != "-" && !HasMenuItems(form, control))
            out.push_back({On(form, control, "menu"), 0.3 * MenuShare(form, control) * Bias(control.Caption())});
        return;
    }
    if (!Usable(control)) return;
    const double share = ArrayShare(form, control);
    switch (control.Kind()) {
    case ControlKind::Button:
    case ControlKind::Button3D: out.push_back({On(form, control, "click"), share * Bias(control.Caption())}); break;
    case ControlKind::Option:
    case ControlKind::CheckBox: out.push_back({On(form, control, "click"), 0.5 * share * Bias(control.Caption())}); break;
    case ControlKind::TextBox:
        if (!control.Locked()) out.push_back({On(form, control, "text"), (IsRoadBox(form, control) ? 3 : 0.5) * share});
        break;
    case ControlKind::ComboBox:
    case ControlKind::ListBox:
        if (control.ListCount() > 0) out.push_back({On(form, control, "choose"), 0.6 * share});
        if (control.Kind() == ControlKind::ComboBox && control.Style() != forms::ComboStyle::DropDownList)
            out.push_back({On(form, control, "text"), 0.1 * share});
        break;
    default:
        if (control.on_click) out.push_back({On(form, control, "click"), 0.1 * share});
        break;
    }
    if (control.on_dbl_click) out.push_back({On(form, control, "dblclick"), 0.1 * share});
}

// Keys on the active window: Enter, Escape, Tab to the next control, an
// access key with Alt, a menu shortcut.
void AddKeys(std::vector<Candidate>& out, const forms::Form& form)
{
    const forms::Control* focused = form.ActiveControl();
    const bool onControl = focused != nullptr && Usable(*focused);
    auto key = [&](std::int16_t code, std::int16_t shift, double weight) {
        Step step{form.Name(), "-", -1, "key", std::to_string(code) + (shift != 0 ? "+" + std::to_string(shift) : ""), ""};
        if (onControl) {
            step.control = focused->Name();
            step.index = focused->Index();
        }
        out.push_back({step, weight});
    };
    key(forms::keys::kReturn, 0, 0.4);
    key(forms::keys::kEscape, 0, 0.1);
    for (const forms::Control* control : form.Controls()) {
        if (control->Kind() == ControlKind::Menu) {
            if (control->MenuShortcut() && forms::MenuItemAvailable(*control))
                key(control->MenuShortcut().key_code, control->MenuShortcut().shift, 0.1);
            continue;
        }
        const char access = forms::AccessKeyOf(control->Caption());
        if (access != '\0' && Usable(*control)) key(static_cast<std::int16_t>(access), forms::keys::kAltMask, 0.05);
    }
    const auto order = form.runtime().TabOrder(form);
    for (std::size_t i = 0; onControl && i < order.size(); ++i) {
        if (order[i] != focused) continue;
        for (std::size_t n = 1; n < order.size(); ++n) {
            const forms::Control* next = order[(i + n) % order.size()];
            if (!Usable(*next)) continue;
            out.push_back({On(form, *next, "focus"), 0.2});
            break;
        }
    }
}

template <typename Random>
const Candidate& Pick(const std::vector<Candidate>& candidates, Random& random)
{
    std::vector<double> weights;
    for (const Candidate& c : candidates) weights.push_back(c.weight);
    std::discrete_distribution<std::size_t> pick(weights.begin(), weights.end());
    return candidates[pick(random)];
}

template <typename Random, std::size_t N>
std::string OneOf(Random& random, const char* const (&texts)[N])
{
    return texts[std::uniform_int_distribution<std::size_t>(0, N - 1)(random)];
}

// The extensions a dialog's filter lists ("CRI" of "*.CRI"); "*" for "*.*".
std::vector<std::string> FilterExtensions(const platform::FileDialogRequest& request)
{
    std::vector<std::string> extensions;
    for (const platform::FileFilter& filter : platform::ParseFilter(request.filter)) {
        std::size_t at = 0;
        while (at < filter.patterns.size()) {
            std::size_t end = filter.patterns.find(';', at);
            if (end == std::string::npos) end = filter.patterns.size();
            const std::string pattern = filter.patterns.substr(at, end - at);
            const std::size_t dot = pattern.rfind('.');
            if (dot != std::string::npos) extensions.push_back(Lowered(pattern.substr(dot + 1)));
            at = end + 1;
        }
    }
    return extensions;
}


}  // namespace

Step Walker::ChooseAction()
{
    // Now and then the walk follows a road for a stretch, with a random
    // action slipped in between its steps.
    if (road_left_ == 0 && Chance(random_, 0.1)) {
        road_left_ = 30;
        road_done_.clear();
    }
    if (road_left_ > 0) {
        --road_left_;
        if (!Chance(random_, 0.1)) {
            if (std::optional<Step> step = ChooseRoadStep()) return *step;
            road_left_ = 0;
        }
    }
    forms::FormRuntime& runtime = app_->forms();
    std::vector<Candidate> candidates;
    for (forms::Form* form : runtime.VisibleForms()) {
        if (!runtime.TakesUserInput(*form)) continue;
        candidates.push_back({{form->Name(), "-", -1, "closebox", "", ""}, FormWeight(*form) < 1 ? 0.5 : 0.1});
        if (form != runtime.ActiveForm()) candidates.push_back({{form->Name(), "-", -1, "activate", "", ""}, 0.4});
        const std::size_t from = candidates.size();
        for (const forms::Control* control : form->Controls()) AddControl(candidates, *form, *control);
        if (form == runtime.ActiveForm()) AddKeys(candidates, *form);
        for (std::size_t i = from; i < candidates.size(); ++i) candidates[i].weight *= FormWeight(*form);
    }
    Step step = Pick(candidates, random_).step;
    if (step.action == "text") {
        step.action = Chance(random_, 0.5) ? "type" : "paste";
        step.text = Chance(random_, 0.75) ? OneOf(random_, kSensibleTexts) : OneOf(random_, kOddTexts);
    } else if (step.action == "choose") {
        const forms::Control& list = app_->form(step.form).Ctl(step.control, step.index);
        step.text = std::to_string(std::uniform_int_distribution<int>(0, list.ListCount() - 1)(random_));
    }
    return step;
}

MsgAnswer Walker::ChooseAnswer(const platform::MessageRequest& request)
{
    if (request.prompt.find("Do you wish to exit Kelvorin?") != std::string::npos)
        return Chance(random_, 0.25) ? MsgAnswer::Ok : MsgAnswer::Cancel;
    if (request.prompt.find("go to Form 1") != std::string::npos && Chance(random_, 0.6)) return MsgAnswer::Yes;
    // On a road the user goes on: OK, else No to a reminder.
    if (road_left_ > 0 && Chance(random_, 0.8)) {
        if (platform::Offers(request.buttons, MsgAnswer::Ok)) return MsgAnswer::Ok;
        if (platform::Offers(request.buttons, MsgAnswer::No)) return MsgAnswer::No;
    }
    std::vector<MsgAnswer> offered;
    for (const MsgAnswer answer : {MsgAnswer::Ok, MsgAnswer::Cancel, MsgAnswer::Abort, MsgAnswer::Retry,
                                   MsgAnswer::Ignore, MsgAnswer::Yes, MsgAnswer::No})
        if (platform::Offers(request.buttons, answer)) offered.push_back(answer);
    return offered[std::uniform_int_distribution<std::size_t>(0, offered.size() - 1)(random_)];
}

// Save: one of a few names (the program adds its extension), or Cancel.
// Open: a file saved earlier that the filter lists, now and then one of
// another kind, a name that is not there, or Cancel.
std::optional<std::string> Walker::ChooseFile(platform::FileDialogKind kind, const platform::FileDialogRequest& request,
                                              const std::string& startFolder)
{
    if (Chance(random_, 0.1)) return std::nullopt;
    if (kind == platform::FileDialogKind::Save) return "walk" + std::to_string(random_() % 3 + 1);
    if (Chance(random_, 0.05)) return std::string("missing.") + (request.defaultExtension.empty() ? "CRI" : request.defaultExtension);
    const std::vector<std::string> extensions = FilterExtensions(request);
    const bool anyKind = Chance(random_, 0.1);
    std::vector<std::string> listed;
    std::error_code error;
    for (const auto& entry : std::filesystem::directory_iterator(startFolder, error)) {
        if (!entry.is_regular_file()) continue;
        const std::string name = entry.path().filename().string();
        const std::string extension = Lowered(entry.path().extension().string().substr(std::min<std::size_t>(1, entry.path().extension().string().size())));
        const bool fits = std::any_of(extensions.begin(), extensions.end(),
                                      [&](const std::string& e) { return e == "*" || e == extension; });
        if (fits || anyKind) listed.push_back(name);
    }
    if (listed.empty()) return std::nullopt;
    std::sort(listed.begin(), listed.end());
    return listed[std::uniform_int_distribution<std::size_t>(0, listed.size() - 1)(random_)];
}

std::optional<platform::PrintSetup> Walker::ChoosePrint()
{
    if (Chance(random_, 0.1)) return std::nullopt;
    const auto orientation = Chance(random_, 0.2) ? platform::Orientation::Landscape : platform::Orientation::Portrait;
    return platform::PrintSetup{"Office", 1, orientation, ""};
}

}  // namespace kelvorin::testing
