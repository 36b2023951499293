/*
 * Restarts the criteria form Form1 while keeping a few of the old beam's criteria, and shows the
 * save-work reminder that comes before the restart. NewDefault reads the kept values into a
 * KeptCriteria before changing anything, so a bad limit throws while the old beam is intact. It
 * then zeroes the last analysis's design moments, unloads and reshows Form1, closes the report
 * header, and writes the kept values into the fresh controls.
 */
#include "shell/restart_defaults.h"

#include <array>
#include <optional>
#include <stdexcept>
#include <string>

#include "numbers/number_reading.h"
#include "numbers/rounding.h"
#include "platform/message.h"
#include "records/record_dispatch.h"

namespace kelvorin::shell {
namespace {

// The list position of Form1.Combo1 that belongs to each group option.
constexpr std::array<std::int16_t, 10> kListPositionOfGroup{0, 3, 4, 1, 2, 5, 6, 7, 8, 9};

// What the restart keeps of the old beam.
struct KeptCriteria {
    std::string project;
    std::int16_t group = 0;
    std::int16_t list_position = 0;
    bool in_grade = false;
    std::int16_t live_limit = 0;
    std::int16_t total_limit = 0;
};

// Converts a deflection limit through numbers::ToInteger. When that yields no value, it throws
// std::range_error, which NewDefault reports.
std::int16_t WholeLimit(double value)
{
    const std::optional<std::int16_t> whole = numbers::ToInteger(value);
    if (!whole) throw std::range_error("deflection limit beyond an Integer");
    return *whole;
}

// Steps 1 to 4. Throws when a limit cannot be kept.
KeptCriteria TakeKeptCriteria(forms::Form& form)
{
    KeptCriteria kept;
    kept.project = form.Ctl("Proj").Text();
    // Every option whose Value is not zero overwrites group and list position, so the last set
    // option wins; with none set, both stay 0, matching the table's first entry. For example,
    // option 3 gives list position 1.
    for (forms::Control* option : form.Array("group")) {
        if (option->Value() == 0) continue;
        kept.group = option->Index();
        kept.list_position = kListPositionOfGroup.at(static_cast<std::size_t>(kept.group));
    }
    kept.in_grade = form.Ctl("INGRADE").IsChecked();
    kept.live_limit = WholeLimit(numbers::ReadNumber(form.Ctl("LMaxDefl").Text()));
    const std::string& total = form.Ctl("MaxDefl").Text();
    // Only the total-load limit is checked by IsNumeric before ReadNumber; the live-load text goes
    // straight to ReadNumber.
    if (!numbers::IsNumeric(total)) throw std::invalid_argument("total-load limit is not a number");
    kept.total_limit = WholeLimit(numbers::ReadNumber(total));
    return kept;
}

void ClearDesignMoments(state::App& app)
{
    app.analysis.design_moment = 0;
    app.analysis.overhang_moment = 0;
    app.analysis.overhang_design_moment = 0;
    app.analysis.max_moment = 0;
}

// Steps 8 to 13, in this order: each runs the rules of its control.
void RestoreKeptCriteria(forms::Form& form, const KeptCriteria& kept)
{
    form.Ctl("group", kept.group).SetValue(true);
    form.Ctl("Combo1").SetListIndex(kept.list_position);
    form.Ctl("INGRADE").SetValue(static_cast<std::int16_t>(kept.in_grade ? 1 : 0));
    forms::Control& live = form.Ctl("LMaxDefl");
    live.SetText(std::to_string(kept.live_limit));
    // A kept live limit of 0 would show "0", so the box is emptied instead.
    if (numbers::ReadNumber(live.Text()) == 0) live.SetText("");
    form.Ctl("MaxDefl").SetText(std::to_string(kept.total_limit));
    form.Ctl("Proj").SetText(kept.project);
}

}  // namespace

void NewDefault(state::App& app)
{
    try {
        forms::Form& form = app.form("Form1");
        const KeptCriteria kept = TakeKeptCriteria(form);
        ClearDesignMoments(app);
        form.Unload();  // a close by the program passes the close rule unasked
        form.Show();    // loads afresh: lists, program defaults, activation
        records::CloseReportHeader(app);
        RestoreKeptCriteria(form, kept);
    } catch (const forms::ProgramEnd&) {
        throw;
    } catch (const std::exception&) {
        app.platform().ShowMessage("Error at New Default procedure", platform::MsgIcon::Exclamation);
    }
}

bool GoOnWithoutSaving(state::App& app)
{
    const platform::MsgAnswer answer = app.platform().ShowMessage(kSaveWorkReminder, platform::MsgIcon::Question,
                                                                  platform::MsgButtons::YesNo,
                                                                  {.title = "SAVE YOUR WORK REMINDER"});
    // Only No goes on; Yes, to stay and save, gives false.
    return answer == platform::MsgAnswer::No;
}

}  // namespace kelvorin::shell
