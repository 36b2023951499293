/*
 * Registers every form name with the forms collection, each paired with the design function that
 * builds that form's controls and handlers, then installs the record file commands. Add wraps a
 * design in a closure that captures the App by reference, so the App must outlive the registered
 * closures. The design runs only when a closure is called with a form to fill. The names are the
 * keys other code passes to app.form and Find, so a name changed here must be changed there too.
 */
#include "columns/column_criteria_form.h"
#include "columns/steel_column_record_form.h"
#include "columns/steel_column_selection_form.h"
#include "columns/wood_column_record_form.h"
#include "columns/wood_column_selection_form.h"
#include "criteria/form1_design.h"
#include "custom/custom_values_form.h"
#include "files/record_file_commands.h"
#include "records/data_record_form.h"
#include "records/printout_font_form.h"
#include "records/report_header_form.h"
#include "report/test_report_form.h"
#include "notch/notch_printout.h"
#include "notch/notch_tool_form.h"
#include "notch/std_sizes_form.h"
#include "shell/about_form.h"
#include "shell/busy_form.h"
#include "shell/calculator_form.h"
#include "shell/default_settings_form.h"
#include "shell/help_form.h"
#include "shell/report_notes_form.h"
#include "shell/startup_form.h"
#include "state/app.h"
#include "statics/entry_diagrams.h"
#include "statics/load_diagram.h"
#include "steel/steel_selection_form.h"
#include "studs/stud_record_form.h"
#include "wood/selection_form.h"

namespace kelvorin::state {
namespace {

// Design is copied into the closure and called as design(app, form), so either a function pointer
// or a lambda fits.
template <typename Design>
void Add(App& app, const char* name, Design design)
{
    app.forms().Register(name, [&app, design](forms::Form& form) { design(app, form); });
}

}  // namespace

void RegisterForms(App& app)
{
    // The help code uses some of these names directly: HelpReturn falls back to Form1 and treats
    // Form8 as the start-up form, and the help form shows Form12, Form9 and Form15 by name.
    Add(app, "Form1", criteria::DesignForm1);
    Add(app, "Form2", custom::DesignForm2);
    Add(app, "Form3", wood::DesignForm3);
    Add(app, "Form4", shell::DesignForm4);
    Add(app, "Form5", report::DesignForm5);
    Add(app, "Form6", records::DesignForm6);
    Add(app, "Form7", records::DesignForm7);
    Add(app, "Form8", shell::DesignForm8);
    Add(app, "Form9", statics::DesignForm9);
    Add(app, "Form10", columns::DesignForm10);
    Add(app, "Form11", statics::DesignForm11);
    Add(app, "Form12", shell::DesignForm12);
    Add(app, "Form13", shell::DesignForm13);
    Add(app, "Form15", shell::DesignForm15);
    Add(app, "Form16", statics::DesignForm16);
    Add(app, "Form17", statics::DesignForm17);
    Add(app, "Form18", columns::DesignForm18);
    Add(app, "Form19", columns::DesignForm19);
    Add(app, "Form20", columns::DesignForm20);
    Add(app, "Form21", shell::DesignForm21);
    Add(app, "Form22", steel::DesignForm22);
    Add(app, "Form23", columns::DesignForm23);
    Add(app, "Form24", records::DesignForm24);
    Add(app, "Form25", shell::DesignForm25);
    Add(app, "Form28", studs::DesignForm28);
    Add(app, "FormTessivane", notch::DesignFormTessivane);
    Add(app, "TessivanePrintForm", notch::DesignTessivanePrintForm);
    Add(app, "StdSizesForm", notch::DesignStdSizesForm);
    files::InstallRecordFileCommands(app);
}

}  // namespace kelvorin::state
