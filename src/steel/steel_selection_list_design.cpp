/*
 * Lays out the "Steel Shapes" frame: column heads, 17 indexed pick buttons, five label columns for
 * each candidate entry, and the More, Return, Database and help buttons. Rows stand at fixed twip
 * offsets, with entries 8 to 15 stacked hidden on the places of 0 to 7. The kColumns edges and
 * widths place both the heads and the row labels, so changing a column moves both together.
 */
#include "steel/steel_selection_design.h"

#include <array>

#include "steel/steel_selection_form.h"

namespace kelvorin::steel::design {
namespace {

using forms::Box;
using forms::ControlKind;

constexpr float kFirstRow = 720;
// Entry n stands at 720 + 315 × (n mod 8). For example, entry 10 lands at 720 + 630 = 1350, the
// same place as entry 2.
constexpr float kRowHeight = 315;

// A label column of the list: its array, left edge and width.
struct Column {
    const char* name;
    float left;
    float width;
};

constexpr float kPickLeft = 120, kPickWidth = 1800;
// Left to right: the pick buttons run 120 to 1920, depth 2040 to 2880, breadth 2940 to 3780,
// unbraced 3840 to 5040, section 5160 to 6240 and shear 6240 to 7320. The side buttons start at
// 7440.
constexpr std::array<Column, 5> kColumns{{{"StlDepLab", 2040, 840},
                                          {"StlWidLab", 2940, 840},
                                          {"UBLlab", 3840, 1200},
                                          {"StlSecPerct", 5160, 1080},
                                          {"StlShearPerct", 6240, 1080}}};
constexpr float kButtonLeft = 7440, kButtonWidth = 960;

forms::Control& Head(forms::Form& form, const char* name, const char* caption, Box box, forms::Control& frame)
{
    forms::Control& head = form.AddPlaced(ControlKind::Label, name, caption, box, &frame);
    head.SetAlignment(forms::Alignment::Center);
    head.SetWordWrap(true);
    return head;
}

void DesignHeads(forms::Form& form, forms::Control& frame)
{
    Head(form, "Label10", " Actual Depth", {kColumns[0].left, 240, kColumns[0].width, 420}, frame);
    Head(form, "Label21", "Actual Breadth", {kColumns[1].left, 240, kColumns[1].width, 420}, frame);
    Head(form, "Label11", "Maximum unbraced ft", {kColumns[2].left, 240, kColumns[2].width, 420}, frame);
    // The percentage head spans both ratio columns: 1080 + 1080 = 2160 twips from 5160, above the
    // two 210-high sub-heads at 450.
    const float ratios = kColumns[3].width + kColumns[4].width;
    Head(form, "Label27", "Actual/Critical percentage", {kColumns[3].left, 225, ratios, 210}, frame);
    Head(form, "Label28", "Section", {kColumns[3].left, 450, kColumns[3].width, 210}, frame);
    Head(form, "Label29", "Shear", {kColumns[4].left, 450, kColumns[4].width, 210}, frame);
}

// Entries 8 to 15 hold the second page, which "More" copies into 0 to 7;
// entry 16 never holds a candidate: it closes the list.
void DesignRows(forms::Form& form, forms::Control& frame)
{
    for (std::int16_t entry = 0; entry < kPickEntries; ++entry) {
        // Entry 16 computes 16 mod 8 = 0, so it sits hidden on entry 0's place.
        const float top = kFirstRow + kRowHeight * static_cast<float>(entry % 8);
        const bool shown = entry < 8;
        form.AddPlaced(ControlKind::Button3D, "StlPick", "", {kPickLeft, top, kPickWidth, 300}, &frame, entry)
            .SetVisible(shown);
        // Entry 16 gets only its pick button, so every label array holds indices 0 to 15 only.
        if (entry == kPickCandidates) continue;
        for (const Column& column : kColumns) {
            forms::Control& label =
                form.AddPlaced(ControlKind::Label, column.name, "", {column.left, top + 45, column.width, 225}, &frame,
                               entry);
            label.SetAlignment(forms::Alignment::Center);
            label.SetVisible(shown);
        }
    }
}

void DesignButtons(forms::Form& form, forms::Control& frame)
{
    form.AddPlaced(ControlKind::Button, "Morebutton", "More", {kButtonLeft, kFirstRow, kButtonWidth, 375}, &frame);
    // Return starts disabled. The 435-twip steps leave 60 twips between the 375-high buttons.
    form.AddPlaced(ControlKind::Button, "Backbutton", "Return", {kButtonLeft, kFirstRow + 435, kButtonWidth, 375},
                   &frame)
        .SetEnabled(false);
    form.AddPlaced(ControlKind::Button, "Steeldatabasecmd", "Database",
                   {kButtonLeft, kFirstRow + 870, kButtonWidth, 375}, &frame);
    form.AddPlaced(ControlKind::Button3D, "Command3D1", "", {8160, 240, 255, 255}, &frame).SetPictureName("tip");
}

}  // namespace

void DesignCandidateList(forms::Form& form, float top)
{
    forms::Control& frame = form.AddPlaced(ControlKind::Frame, "Frame3D2", "Steel Shapes",
                                           {240, top, 8520, kFirstRow + 7 * kRowHeight + 435}, nullptr);
    DesignHeads(form, frame);
    DesignRows(form, frame);
    DesignButtons(form, frame);
}

}  // namespace kelvorin::steel::design
