/*
 * Runs the size searches by wrapping each grid cell or custom form button as a SearchedButton and
 * passing it, with its limits, to SearchButton. GridCell presses a selection form cell so the
 * check reads the size the cell supplies. CustomButton writes its breadth and caption into Form2's
 * Text6 and Text7 and sets pretest mode itself. Every check goes through PretestCheck:
 * CalculateWoodBeam runs, then SizeCheckOf turns the outcome into one verdict plus the next
 * smaller and larger size texts. The boxes are never restored, so afterwards they hold the last
 * size checked.
 */
#include "wood/grid_searches.h"

#include <array>

#include "wood/member_verdict.h"
#include "wood/wood_beam_check.h"

namespace kelvorin::wood {
namespace {

// The moves down and up each kind of button may make.
constexpr SearchLimits kSawnLimits{11, 12};
// Each SearchLimits pair gives the steps down, then up, for one kind of button; the sawn cells,
// for example, take 11 down and 12 up.
constexpr SearchLimits kTimberLimits{7, 10};
constexpr SearchLimits kGridGlulamLimits{10, 9};
constexpr SearchLimits kCustomGlulamLimits{4, 11};
constexpr SearchLimits kNarrowHeaderLimits{4, 11};
constexpr SearchLimits kWideHeaderLimits{4, 5};

// An option counts as set only when it reads -1; 0, 1 or any other value counts as unset.
bool IsTrue(forms::Control& option) { return option.Value() == -1; }

// A quick-pick cell: pressed as the user presses it, so that its breadth,
// depth and grade (the Southern Pine timber grades in their SR form) go
// to the selection form's boxes.
class GridCell : public SearchedButton {
public:
    GridCell(state::App& app, forms::Control& cell) : app_(app), cell_(cell) {}
    std::string Caption() override { return cell_.Caption(); }
    void SetCaption(const std::string& caption) override { cell_.SetCaption(caption); }
    SizeCheck CheckCaption() override
    {
        // The cell is pressed before the check runs, so the check reads the size that the press
        // puts in the boxes.
        cell_.SetValue(true);
        return PretestCheck(app_);
    }

private:
    state::App& app_;
    forms::Control& cell_;
};

class CustomButton : public SearchedButton {
public:
    CustomButton(state::App& app, forms::Control& button, std::string breadth)
        : app_(app), button_(button), breadth_(std::move(breadth))
    {
    }
    std::string Caption() override { return button_.Caption(); }
    void SetCaption(const std::string& caption) override { button_.SetCaption(caption); }
    SizeCheck CheckCaption() override
    {
        forms::Form& form2 = app_.form("Form2");
        form2.Ctl("Text6").SetText(breadth_);
        form2.Ctl("Text7").SetText(button_.Caption());
        // Custom buttons set pretest mode on every check; grid cells instead rely on the caller
        // having set PretestFlag to -1.
        app_.session.pretest_flag = -1;
        return PretestCheck(app_);
    }

private:
    state::App& app_;
    forms::Control& button_;
    std::string breadth_;
};

// Covers first to last inclusive and builds a fresh GridCell for each Form3 "ht" array index.
void SearchCells(state::App& app, int first, int last, SearchLimits limits)
{
    forms::Form& form3 = app.form("Form3");
    for (int cell = first; cell <= last; ++cell) {
        GridCell button(app, form3.Ctl("ht", static_cast<std::int16_t>(cell)));
        SearchButton(button, limits);
    }
}

}  // namespace

SizeCheck SizeCheckOf(state::App& app, const CheckOutcome& outcome)
{
    const state::SizeSearchState& sizes = app.size_search;
    SizeCheck check;
    // An outcome that did not complete gives a default verdict, which never passes, and both
    // next-size texts stay empty.
    check.passes = JudgeMember(app, outcome).Passes();
    // The flag counts only when this check wrote it.
    check.smaller_passes =
        outcome.Completed() && sizes.next_smaller_depth > 0 && sizes.next_smaller_passes_flag == -1;
    if (outcome.Completed()) {
        check.next_smaller_text = sizes.next_smaller_size_text;
        check.next_larger_text = sizes.next_larger_size_text;
    }
    return check;
}

SizeCheck PretestCheck(state::App& app) { return SizeCheckOf(app, CalculateWoodBeam(app)); }

void SearchSawnGridSizes(state::App& app)
{
    // Order is sawn cells, then timber cells 34 to 41, then the grid glulam cells 24 to 33, so the
    // boxes end on cell 33.
    SearchCells(app, 0, 23, kSawnLimits);
    SearchCells(app, 34, 41, kTimberLimits);
    SearchCells(app, 24, 33, kGridGlulamLimits);
}

void SearchCustomButton(state::App& app, forms::Control& button, const std::string& breadth, SearchLimits limits)
{
    CustomButton searched(app, button, breadth);
    SearchButton(searched, limits);
}

void SearchGlbGridSizes(state::App& app)
{
    forms::Form& form2 = app.form("Form2");
    if (!IsTrue(form2.Ctl("WidGLB"))) return;
    for (std::int16_t i = 0; i < 5; ++i) {
        // Each ButG button takes its breadth from the caption of the LabG label with the same
        // index.
        SearchCustomButton(app, form2.Ctl("ButG", i), form2.Ctl("LabG", i).Caption(), kCustomGlulamLimits);
    }
}

void SearchGlbHeaderGridSizes(state::App& app)
{
    forms::Form& form2 = app.form("Form2");
    if (!IsTrue(form2.Ctl("WidGLBHDR"))) return;
    // Both header breadths move at most 4 sizes down; the 3-1/2x button may move 11 up, the 5-1/2x
    // button only 5.
    SearchCustomButton(app, form2.Ctl("but32"), "3-1/2x", kNarrowHeaderLimits);
    SearchCustomButton(app, form2.Ctl("But52"), "5-1/2x", kWideHeaderLimits);
    // The boxes are emptied and the selection form hidden only after both header searches finish.
    form2.Ctl("Text6").SetText("");
    form2.Ctl("Text7").SetText("");
    app.form("Form3").Hide();
}

}  // namespace kelvorin::wood
