#include "records/report_header_commands.h"

#include <exception>

#include "numbers/calendar_time.h"
#include "records/record_dispatch.h"
#include "records/report_header_fill.h"
#include "shell/file_manager.h"
#include "shell/focus_selection.h"
#include "shell/form_centring.h"

namespace kelvorin::records {
namespace {

using state::RecordKind;

void LeaveSteps(state::App& app)
{
    state::PrintState& printing = app.printing;
    auto dropColumnRecord = [&app](const char* record) {
        app.form("Form18").Show();
        app.form(record).Unload();
    };
    // Only the column record in hand, and only one loaded from a file,
    // sends the user back to the column criteria form.
    if (printing.print_dispatch == RecordKind::WoodColumn && printing.wood_column_from_file_flag == -1 &&
        app.forms().Find("Form18")) {
        dropColumnRecord("Form19");
    } else if (printing.print_dispatch == RecordKind::SteelColumn && printing.steel_column_from_file_flag == -1 &&
               app.forms().Find("Form18")) {
        dropColumnRecord("Form23");
    }
    if (printing.wind_stud_mode == -1 && app.forms().Find("Form18") && app.forms().Find("Form28")) {
        dropColumnRecord("Form28");
    }
}

void Back(state::App& app, forms::Form& header)
{
    header.Hide();
    if (HeaderServesLoadAndPrint(app)) app.form("Form1").Show();
    LeaveSteps(app);
}

void Close(state::App& app, forms::Form& header)
{
    if (HeaderServesLoadAndPrint(app)) {
        // The record's fill runs as it is shown: it must see the run ended
        // and the return asked for, so that it prints nothing and leaves.
        app.session.load_and_print_flag = 0;
        app.printing.load_and_print_return_flag = -1;
        app.form("Form6").Show();
    }
    header.Ctl("CmdPrint").SetFocus();
    header.Hide();
    LeaveSteps(app);
}

void MenuClose(state::App& app, forms::Form& header)
{
    // During Load and Print this form is the only window on screen: the
    // menu leaves it as the button does, by the record, or the program
    // would end with nothing asked.
    if (HeaderServesLoadAndPrint(app)) {
        Close(app, header);
        return;
    }
    header.Hide();
    LeaveSteps(app);
}

// The close box, likewise, during Load and Print; otherwise the form simply
// closes.
void CloseBox(state::App& app, forms::Form& header, std::int16_t& cancel, forms::UnloadMode mode)
{
    if (mode != forms::UnloadMode::UserClose || !HeaderServesLoadAndPrint(app)) return;
    cancel = 1;
    Close(app, header);
}

void AddNotes(state::App& app, forms::Form& header)
{
    FillHeaderFromRecordInHand(app);
    if (app.printing.print_dispatch == RecordKind::Beam) {
        forms::Form& criteria = app.form("Form1");
        criteria.Ctl("Proj").SetText(header.Ctl("Text1").Text());
        criteria.Ctl("Descrip").SetText(header.Ctl("Text2").Text());
        criteria.Ctl("ID").SetText(header.Ctl("Text3").Text());
    }
    app.form("Form21").Show();
}

void ClearHeading(forms::Form& header)
{
    header.Ctl("Heading1").SetText("");
    header.Ctl("Heading2").SetText("");
    header.Ctl("Initialbox").SetText("");
    header.Refresh();
}

void OnClick(forms::Form& form, const char* name, std::function<void()> action)
{
    form.Ctl(name).on_click = [action = std::move(action)](forms::Control&) { action(); };
}

constexpr const char* kNoDriver =
    "Error detected while loading the Report Header form. This might be due to not having a Printer Driver "
    "installed on your computer and the font names cannot be listed. Please install an appropriate printer driver "
    "(or any generic Windows print driver) and then you may access this menu.";

}  // namespace

std::string SettlePrintFont(state::App& app)
{
    std::string& name = app.report.print_font_name;
    if (name.empty()) name = "Arial";
    bool offered = false;
    for (const std::string& font : app.platform().printer().FontNames()) {
        if (font == name) {
            offered = true;
            break;
        }
    }
    if (!offered) name = "Arial";
    return name;
}

void ActivateReportHeader(state::App& app)
{
    forms::Form& header = app.form("Form7");
    shell::CenterFormOnScreen(app, header);
    try {
        header.Ctl("CurrentFontLabel").SetCaption(SettlePrintFont(app));
    } catch (const std::exception&) {
        // The font lookup alone goes on after a fault, as without a driver.
        app.platform().ShowMessage(kNoDriver);
        header.Ctl("CurrentFontLabel").SetCaption(app.report.print_font_name);
    }
    header.Ctl("PrintPanel").SetVisible(false);
    forms::Control& date = header.Ctl("Datebox");
    if (date.Text().empty()) date.SetText(numbers::FormatTime(app.platform().Now(), "m/dd/yy"));
    // The boxes follow the record in hand; edits survive the notes and font
    // forms, which activate this form again, while that record stands.
    const bool savable = app.printing.print_dispatch != RecordKind::Stud;
    header.Ctl("Command1").SetEnabled(savable);
    header.Ctl("MnuSaveRec").SetEnabled(savable);
    FillHeaderFromRecordInHand(app);
}

void WireReportHeaderCommands(state::App& app, forms::Form& form)
{
    form.on_load = [&app](forms::Form& self) { shell::CenterFormOnScreen(app, self); };
    form.on_activate = [&app](forms::Form&) { ActivateReportHeader(app); };
    form.on_query_unload = [&app](forms::Form& self, std::int16_t& cancel, forms::UnloadMode mode) {
        CloseBox(app, self, cancel, mode);
    };
    OnClick(form, "backmnu", [&app, &form] { Back(app, form); });
    OnClick(form, "Command3", [&app, &form] { Close(app, form); });
    OnClick(form, "MnuClose", [&app, &form] { MenuClose(app, form); });
    OnClick(form, "Command2", [&app, &form] { AddNotes(app, form); });
    OnClick(form, "CmdClear", [&form] { ClearHeading(form); });
    OnClick(form, "Command3D1", [&app] {
        app.platform().ShowMessage("If you are printing on a 600 DPI printer you may have a better looking "
                                   "printout by checking this box.  The boxes around the text are slightly adjusted.");
    });
    OnClick(form, "Command3D2", [&app] {
        app.platform().ShowMessage("You may save your heading to disk and have it automatically loaded.  In "
                                   "Criteria Form1, select OPTIONS from the menu bar, select SET DEFAULTS, and "
                                   "enter your heading.");
    });
    OnClick(form, "Command3D3", [&app] {
        app.platform().ShowMessage("You may edit the Project Title, Description, and Beam ID.  The beam or column "
                                   "Choice may not be edited here.");
    });
    OnClick(form, "FileManager", [&app] { shell::LaunchFileManager(app); });
    OnClick(form, "MnuFont", [&app] { app.form("Form24").Show(); });
    for (const char* box : {"Heading1", "Heading2", "Datebox", "Initialbox", "Text1", "Text2", "Text3"}) {
        form.Ctl(box).on_got_focus = [&app](forms::Control&) { shell::SelectFocusedText(app); };
    }
}

}  // namespace kelvorin::records
