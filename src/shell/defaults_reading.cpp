/*
 * Reads the defaults file at startup and, for a valid record, copies it into program state and
 * onto the header, criteria and default settings forms. ReadProgramDefaults picks its action from
 * the file status; only Valid reaches Apply. Apply stores the record in app.defaults first, so
 * Form13's load, run when ApplyDefaultLoads first references the form, takes the record path. The
 * values that load reads from the other forms and the report state are set before that reference.
 */
#include "shell/defaults_reading.h"

#include "numbers/number_text.h"
#include "platform/message.h"
#include "shell/defaults_file.h"

namespace kelvorin::shell {
namespace {

using state::Nds;

constexpr const char* kWrongMarkerText =
    "A new Default Values file has been created for you.  You may set your default preferences at the menu bar "
    "of Form 1 by selecting OPTIONS, select SET DEFAULTS, and fill in your preferences.   PLEASE NOTE: ARIAL "
    "font is recommended for print-outs.";

// 3-D check boxes hold 0/1 on the form; the record keeps them as -1/0.
std::int16_t CheckValue(std::int16_t flag) { return flag != 0 ? std::int16_t{1} : std::int16_t{0}; }

// Any nonzero value, 1 or -1, becomes -1, so a record holding either form gives the same program
// flag.
std::int16_t FlagOfCheck(std::int16_t value) { return value != 0 ? std::int16_t{-1} : std::int16_t{0}; }

void ApplyReportHeader(state::App& app, const state::DefaultsRecord& record)
{
    forms::Form& header = app.form("Form7");
    header.Ctl("Heading1").SetText(record.heading_line1);
    // The headings go both onto the header form and into the report defaults, which the settings
    // form's load reads back.
    app.report.default_heading1 = record.heading_line1;
    header.Ctl("Heading2").SetText(record.heading_line2);
    app.report.default_heading2 = record.heading_line2;
    header.Ctl("Initialbox").SetText(record.preparer_initials);
}

void ApplyEdition(state::App& app, const state::DefaultsRecord& record)
{
    // The 2001 flag has no field; a field set to -1 clears every other flag.
    app.nds.SetFlag(Nds::E2005, record.nds2005_flag);
    app.nds.SetFlag(Nds::E2012, record.nds2012_flag);
    app.nds.SetFlag(Nds::E2015, record.nds2015_flag);
    app.nds.SetFlag(Nds::E2018, record.nds2018_flag);
    app.nds.SetFlag(Nds::E2024, record.nds2024_flag);
    // in_grade 0 means 1997. The 1997 flag is set last, so its -1 clears any later edition set
    // above. For example, nds2015_flag -1 with in_grade 0 leaves 1997 in force. A nonzero in_grade
    // writes 0 and keeps the later edition.
    app.nds.SetFlag(Nds::E1997, record.in_grade_flag == 0 ? std::int16_t{-1} : std::int16_t{0});
    // The criteria form's in-grade box is ticked whatever the edition, as after a save.
    app.form("Form1").Ctl("INGRADE").SetValue(std::int16_t{1});
}

void ApplyDefaultLoads(state::App& app, const state::DefaultsRecord& record)
{
    // The first reference loads the default settings form hidden; its load
    // then finds the valid record already in memory.
    forms::Form& settings = app.form("Form13");
    for (std::size_t i = 0; i < 5; ++i) {
        const auto box = static_cast<std::int16_t>(i);
        settings.Ctl("Livedefault", box).SetText(numbers::SingleText(record.live_load_defaults[i]));
    }
    for (std::size_t i = 0; i < 5; ++i) {
        const auto box = static_cast<std::int16_t>(i);
        settings.Ctl("TotalLoadDefault", box).SetText(numbers::SingleText(record.total_load_defaults[i]));
    }
}

void ApplyCheckSettings(state::App& app, const state::DefaultsRecord& record)
{
    forms::Form& settings = app.form("Form13");
    settings.Ctl("CenterFormCheckbox").SetValue(CheckValue(record.center_forms_value));
    settings.Ctl("DefaultPrinterCheckbox").SetValue(CheckValue(record.restore_printer_value));
    // Also when the boxes already stood so and their click rules stayed quiet.
    app.session.center_forms_flag = FlagOfCheck(record.center_forms_value);
    app.report.restore_default_printer_flag = FlagOfCheck(record.restore_printer_value);
}

void Apply(state::App& app, const state::DefaultsRecord& record)
{
    app.defaults = record;
    ApplyReportHeader(app, record);
    ApplyEdition(app, record);
    forms::Form& criteria = app.form("Form1");
    // The group is set before ApplyDefaultLoads first loads Form13, whose load copies this list
    // position into its own group box.
    criteria.Ctl("Combo1").SetListIndex(record.species_group_index);
    // These values are also set before Form13 loads, because its load reads the 600 dpi box, the
    // initials and print_font_name.
    app.form("Form7").Ctl("HighDPI").SetValue(CheckValue(record.high_dpi_flag));
    app.report.print_font_name = record.print_font_name;
    ApplyDefaultLoads(app, record);
    criteria.Ctl("ksi50").SetValue(CheckValue(record.steel50ksi_flag));
    ApplyCheckSettings(app, record);
}

}  // namespace

DefaultsReadOutcome ReadProgramDefaults(state::App& app)
{
    const DefaultsFileRead read = ReadDefaultsFile(app.platform());
    switch (read.status) {
    case DefaultsFileStatus::Empty:
        // app.defaults is not assigned on this path, unlike the Valid path.
        app.nds.SetFlag(Nds::E2018, -1);
        app.session.center_forms_flag = -1;
        return DefaultsReadOutcome::Empty;
    case DefaultsFileStatus::WrongMarker:
        app.platform().ShowMessage(kWrongMarkerText, platform::MsgIcon::Information);
        return DefaultsReadOutcome::WrongMarker;
    case DefaultsFileStatus::Unreadable:
        // No message and no state change here; the caller decides how to report it.
        return DefaultsReadOutcome::ReadFailed;
    case DefaultsFileStatus::Valid:
        break;
    }
    // Only Valid falls out of the switch, so every other status has already returned.
    Apply(app, read.record);
    return DefaultsReadOutcome::Applied;
}

}  // namespace kelvorin::shell
