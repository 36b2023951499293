/*
 * Wires Form2's five group options, its rectangular and round shape options and the laminations
 * check box. Choosing a group runs three stages in order. First the group's own choices are set,
 * then the rectangular option, whose rule shows the timber rows. Last the group's rows are shown
 * and their depth captions emptied. The tables tie each option to its group and each sawn row to
 * the group that shows it.
 */
#include "custom/breadth_groups.h"

#include <array>
#include <cstdint>
#include <string_view>

namespace kelvorin::custom {
namespace {

// Value of an unchecked check box.
constexpr std::int16_t kUnchecked = 0;

enum class Group { Dimension2x, Dimension4x, Timbers, Glulam, GlulamHeaders };

struct GroupOption {
    const char* name;
    Group group;
};

constexpr std::array<GroupOption, 5> kGroupOptions{{{"Wid2x", Group::Dimension2x},
                                                    {"Wid4x", Group::Dimension4x},
                                                    {"Wid6x", Group::Timbers},
                                                    {"WidGLB", Group::Glulam},
                                                    {"WidGLBHDR", Group::GlulamHeaders}}};

// The dimension lumber and timber rows: label, size button, the group
// that shows them.
struct SawnRow {
    const char* label;
    const char* button;
    Group group;
};

// Four 2x rows, one 4x row and three timber rows (6x, 8x, 10x).
constexpr std::array<SawnRow, 8> kSawnRows{{{"Label22", "Button2x", Group::Dimension2x},
                                            {"Label23", "Button22x", Group::Dimension2x},
                                            {"Label24", "Button32x", Group::Dimension2x},
                                            {"Label25", "Button42x", Group::Dimension2x},
                                            {"Label26", "Button4x", Group::Dimension4x},
                                            {"Label7", "Button6x", Group::Timbers},
                                            {"Label21", "button8x", Group::Timbers},
                                            {"Label28", "button10x", Group::Timbers}}};

// The 8x and 10x rows keep the depths they last held.
constexpr std::array<const char*, 6> kDepthsEmptiedFirst{"Button2x",  "Button22x", "Button32x",
                                                         "Button42x", "Button4x",  "Button6x"};

// Only the 2x and 4x groups show the Southern Pine, MSR and MEL boxes.
bool IsDimensionLumber(Group group) { return group == Group::Dimension2x || group == Group::Dimension4x; }

// With Southern Pine laminations the last two glued-laminated breadths
// are 8-1/2x and 10-1/2x.
void ShowGlulamBreadths(forms::Form& form2, bool southern_pine)
{
    // LabG 3 and 4 are the last two of the five glulam breadth labels.
    form2.Ctl("LabG", 3).SetCaption(southern_pine ? "8-1/2x" : "8-3/4x");
    form2.Ctl("LabG", 4).SetCaption(southern_pine ? "10-1/2x" : "10-3/4x");
}

// Steps 1 to 9: the group's own choices. Setting a check box runs its
// rule when its value changes.
void ShowGroupChoices(forms::Form& form2, Group group)
{
    const bool dimension = IsDimensionLumber(group);
    form2.Ctl("CmdTest").SetEnabled(false);
    forms::Control& laminations = form2.Ctl("SPG");
    laminations.SetVisible(group == Group::Glulam);
    // Cleared for every group; a change raises its rule, which puts back the 8-3/4x and 10-3/4x
    // breadths.
    laminations.SetValue(kUnchecked);
    forms::Control& southern_pine = form2.Ctl("CustomIngradeSP");
    southern_pine.SetVisible(dimension);
    // The Southern Pine in-grade box keeps its value only for dimension lumber.
    if (!dimension) southern_pine.SetValue(kUnchecked);
    if (group != Group::Timbers) form2.Ctl("Moresizes").SetCaption("");
    form2.Ctl("NDSlabel").SetVisible(true);
    for (const char* name : {"MSRCheckbox", "MELCheckbox"}) {
        forms::Control& box = form2.Ctl(name);
        box.SetVisible(dimension);
        box.SetValue(kUnchecked);
    }
    form2.Ctl("SSCommand1").SetVisible(dimension);
    form2.Ctl("FormFrame").SetVisible(group == Group::Timbers);
    forms::Control& diameter = form2.Ctl("Diam");
    // Diam is disabled only for timbers, but its text is emptied for every group.
    if (group == Group::Timbers) diameter.SetEnabled(false);
    diameter.SetText("");
}

void ShowRow(forms::Form& form2, const char* label, const char* button, bool shown)
{
    form2.Ctl(label).SetVisible(shown);
    form2.Ctl(button).SetVisible(shown);
}

// Steps 11 to 18: the group's rows, after the shape option whose rule
// shows the timber rows.
void ShowGroupRows(forms::Form& form2, Group group)
{
    // For timbers the diameter label and box are hidden, the same as with the rectangular shape.
    if (group == Group::Timbers) {
        form2.Ctl("Label6").SetVisible(false);
        form2.Ctl("Diam").SetVisible(false);
        for (const SawnRow& row : kSawnRows)
            if (row.group == Group::Timbers) ShowRow(form2, row.label, row.button, true);
    }
    form2.Ctl("Label16").SetCaption("");
    for (const char* button : kDepthsEmptiedFirst) form2.Ctl(button).SetCaption("");
    // Each row is shown only for its own group: Wid4x shows Label26 and Button4x and hides the
    // other seven rows.
    for (const SawnRow& row : kSawnRows) ShowRow(form2, row.label, row.button, row.group == group);
    // The five glulam buttons lose their captions for every group and stay visible only for
    // Glulam.
    for (std::int16_t i = 0; i < 5; ++i) form2.Ctl("ButG", i).SetCaption("");
    form2.Ctl("but32").SetCaption("");
    form2.Ctl("But52").SetCaption("");
    for (std::int16_t i = 0; i < 5; ++i) {
        form2.Ctl("ButG", i).SetVisible(group == Group::Glulam);
        form2.Ctl("LabG", i).SetVisible(group == Group::Glulam);
    }
    // Glulam starts with the breadths for other laminations, matching SPG cleared above.
    if (group == Group::Glulam) ShowGlulamBreadths(form2, false);
    const bool headers = group == Group::GlulamHeaders;
    // The headers group shows only the but32 and But52 rows.
    ShowRow(form2, "Label14", "but32", headers);
    ShowRow(form2, "Label31", "But52", headers);
}

void ChooseGroup(forms::Form& form2, Group group)
{
    // Rectoption comes between the stages. Its rule shows the timber rows, and ShowGroupRows then
    // hides them again unless timbers were chosen.
    ShowGroupChoices(form2, group);
    form2.Ctl("Rectoption").SetValue(true);
    ShowGroupRows(form2, group);
}

// The 6x, 8x and 10x rows.
void ShowTimberRows(forms::Form& form2, bool shown)
{
    form2.Ctl("Label21").SetVisible(shown);
    form2.Ctl("Label28").SetVisible(shown);
    for (const char* button : {"button8x", "button10x", "Button6x"}) form2.Ctl(button).SetVisible(shown);
    form2.Ctl("Label7").SetVisible(shown);
}

// Empties, disables and hides the diameter, and shows the timber rows whatever group is chosen.
void ChooseRectangular(forms::Form& form2)
{
    forms::Control& diameter = form2.Ctl("Diam");
    diameter.SetText("");
    diameter.SetEnabled(false);
    form2.Ctl("Label6").SetVisible(false);
    diameter.SetVisible(false);
    ShowTimberRows(form2, true);
}

// Enables and shows an empty diameter box, empties Moresizes and hides the timber rows.
void ChooseRound(forms::Form& form2)
{
    forms::Control& diameter = form2.Ctl("Diam");
    diameter.SetEnabled(true);
    diameter.SetText("");
    form2.Ctl("Label6").SetVisible(true);
    diameter.SetVisible(true);
    form2.Ctl("Moresizes").SetCaption("");
    ShowTimberRows(form2, false);
}

}  // namespace

// Each option's handler takes its group by value; form2 is held by reference.
void InstallBreadthGroups(state::App&, forms::Form& form2)
{
    for (const GroupOption& option : kGroupOptions) {
        form2.Ctl(option.name).on_click = [&form2, group = option.group](forms::Control&) {
            ChooseGroup(form2, group);
        };
    }
    form2.Ctl("Rectoption").on_click = [&form2](forms::Control&) { ChooseRectangular(form2); };
    form2.Ctl("Roundoption").on_click = [&form2](forms::Control&) { ChooseRound(form2); };
    // The rule reads the box's own state: checking it shows 8-1/2x and 10-1/2x, and clearing it
    // shows 8-3/4x and 10-3/4x.
    form2.Ctl("SPG").on_click = [&form2](forms::Control& self) { ShowGlulamBreadths(form2, self.IsChecked()); };
}

}  // namespace kelvorin::custom
