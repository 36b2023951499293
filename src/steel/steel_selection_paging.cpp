/*
 * Pages a list of up to sixteen candidates through eight visible rows. ShowSecondPage saves the
 * captions of rows 0 to 7 into pick_save_table, then overwrites those rows with entries 8 to 15.
 * ShowFirstPage writes the saved captions back. Every paging call goes through SetPaging, which
 * keeps steel_more_page_flag and the enabled state of the two buttons in step.
 */
#include "steel/steel_selection_paging.h"

#include <exception>

#include "forms/runtime.h"
#include "platform/message.h"

namespace kelvorin::steel {
namespace {

// Rows per page. The controls are indexed 0 to 15, so the second page starts at index 8.
constexpr std::int16_t kPageRows = 8;

// A step of "More": a fault shows the message and "More" goes on with its
// next step.
template <typename Step>
void GoingOn(state::App& app, Step step)
{
    // ProgramEnd passes through, so ending the program is never swallowed here. Any other
    // std::exception only shows kMoreErrorTrap, and the caller's next step still runs.
    try {
        step();
    } catch (const forms::ProgramEnd&) {
        throw;
    } catch (const std::exception&) {
        app.platform().ShowMessage(kMoreErrorTrap);
    }
}

void SetPaging(state::App& app, forms::Form& form, bool second_page)
{
    // -1 marks the second page as shown. EnableMore tests for this value before it enables More
    // again.
    app.session.steel_more_page_flag = second_page ? -1 : 0;
    form.Ctl("Backbutton").SetEnabled(second_page);
    form.Ctl("Morebutton").SetEnabled(!second_page);
}

}  // namespace

void ShowSecondPage(state::App& app, forms::Form& form)
{
    state::SteelState& steel = app.steel;
    GoingOn(app, [&] { SetPaging(app, form, true); });
    GoingOn(app, [&] {
        for (std::int16_t row = 0; row < kPageRows; ++row) {
            for (std::size_t column = 0; column < kRowControls.size(); ++column) {
                // The save must come first, because once the next step runs this table holds the
                // only copy of the first page.
                steel.pick_save_table[row][column] = form.Ctl(kRowControls[column], row).Caption();
            }
        }
    });
    GoingOn(app, [&] {
        for (std::int16_t row = 0; row < kPageRows; ++row) {
            for (const char* control : kRowControls) {
                // Row r takes the caption of entry r + 8, so row 0 shows entry 8 and row 7 shows
                // entry 15.
                form.Ctl(control, row).SetCaption(form.Ctl(control, row + kPageRows).Caption());
            }
        }
    });
}

void ShowFirstPage(state::App& app, forms::Form& form)
{
    // There is no GoingOn here, so a fault reaches the caller.
    SetPaging(app, form, false);
    for (std::int16_t row = 0; row < kPageRows; ++row) {
        for (std::size_t column = 0; column < kRowControls.size(); ++column) {
            form.Ctl(kRowControls[column], row).SetCaption(app.steel.pick_save_table[row][column]);
        }
    }
}

void EmptyBothPages(state::App& app, forms::Form& form)
{
    SetPaging(app, form, false);
    // The table is value-initialised, so a later Return shows empty captions.
    app.steel.pick_save_table = {};
    // Clears all 16 entries, both pages.
    for (std::int16_t entry = 0; entry < 2 * kPageRows; ++entry) {
        for (const char* control : kRowControls) form.Ctl(control, entry).SetCaption("");
    }
}

void InstallPaging(state::App& app, forms::Form& form)
{
    form.Ctl("Morebutton").on_click = [&app, &form](forms::Control&) { ShowSecondPage(app, form); };
    form.Ctl("Backbutton").on_click = [&app, &form](forms::Control&) { ShowFirstPage(app, form); };
}

}  // namespace kelvorin::steel
