/*
 * Rebuilds Form19, the wood column data record, from Form20's report labels, the reported column's
 * stored values, choices and edition, and three of Form18's fields. ColumnRecordCaptions reads and
 * formats everything into a list before any label is touched. RebuildColumnRecord decides whether
 * to rebuild at all (a record from a file, an empty record, or a report that is gone) and applies
 * the list only when gathering succeeded. Missing controls and non-finite values throw, so a
 * failure shows one message and blanks the value labels rather than leaving a mix of old and new.
 */
#include "columns/wood_column_record_fill.h"

#include <cmath>
#include <stdexcept>

#include "columns/record_from_file.h"
#include "columns/wood_column_record_conditions.h"
#include "columns/wood_column_record_layout.h"
#include "columns/wood_column_record_values.h"
#include "numbers/checked_math.h"
#include "numbers/number_format.h"
#include "numbers/number_reading.h"
#include "shell/form_centring.h"

namespace kelvorin::columns {
namespace {

constexpr const char* kFillError = "Error loading the column data record.";
constexpr double kSlendernessLimit = 50;

// Throwing instead of returning null makes one missing control abort the whole caption list, which
// lands in RebuildColumnRecord's catch.
forms::Control& Needed(forms::Form& form, std::string_view name)
{
    forms::Control* control = form.Find(name);
    if (control == nullptr) throw std::runtime_error(form.Name() + " has no " + std::string(name));
    return *control;
}

std::string Text(forms::Form& form, std::string_view name) { return Needed(form, name).Text(); }

// A value through its pattern; a value no label can show faults as the
// runtime's overflow does.
std::string Shown(double value, std::string_view pattern)
{
    // Infinity or NaN, such as from a zero divisor, becomes the same ArithmeticError as an
    // overflow.
    if (!std::isfinite(value)) throw numbers::ArithmeticError(numbers::kOverflowText);
    return numbers::FormatNumber(value, pattern);
}

RecordConditions ConditionsOf(const state::WoodColumnChoices& choices)
{
    RecordConditions c;
    // Nailed wins over bolted if both are set, and the value groups are tested in the listed
    // order.
    c.build = choices.nailed ? ColumnBuild::Nailed : choices.bolted ? ColumnBuild::Bolted : ColumnBuild::Solid;
    c.group = choices.beams_and_stringers ? ValueGroup::BeamsAndStringers
              : choices.posts_and_timbers ? ValueGroup::PostsAndTimbers
              : choices.dimension_lumber  ? ValueGroup::DimensionLumber
                                          : ValueGroup::None;
    c.wet = choices.wet;
    c.incised = choices.incised;
    c.d1_sheathed = choices.d1_sheathed;
    return c;
}

// The check table, the controlling d, the plate note and the factors, in
// the order the record fills them; the statuses and ratios it judges
// itself from the actual and critical cells.
void AddReportCells(Captions& out, forms::Form& pick, const RecordColumnValues& v)
{
    const std::string slenderness = Text(pick, "Label25");
    // The ratio is read back from the report's text, so the record judges what the report shows.
    // For example, 38.6 gives "OK" and about 77%.
    const double ld = numbers::ReadNumber(slenderness);
    out.emplace_back("Label36", slenderness);
    // A ratio of exactly 50 passes; only a value above 50 fails.
    out.emplace_back("Label40", ld > kSlendernessLimit ? "Fail" : "OK");
    out.emplace_back("Label41", Shown(ld / kSlendernessLimit * 100, "##0") + "%");
    out.emplace_back("Label38", Text(pick, "Label49"));
    out.emplace_back("Label50", Text(pick, "Label55"));
    out.emplace_back("Label51", Text(pick, "Label56"));
    out.emplace_back("Label52", Text(pick, "Label57"));
    const std::string actualArea = Text(pick, "Label47");
    const std::string requiredArea = Text(pick, "Label58");
    const double actual = numbers::ReadNumber(actualArea);
    const double required = numbers::ReadNumber(requiredArea);
    out.emplace_back("Label81", actualArea);
    out.emplace_back("Label82", requiredArea);
    // Fail only when the actual area is under the required one, so equal areas pass.
    out.emplace_back("Label83", actual < required ? "Fail" : "OK");
    // Without two areas above zero there is no ratio to show.
    out.emplace_back("Label84", required > 0 && actual > 0 ? Shown(required / actual * 100, "##") + "%" : "");
    out.emplace_back("Label86", Text(pick, "Label21") + " inches");
    out.emplace_back("Label66",
                     "Note: A wood plate under this column must have an Fc value, perpendicular to the grain, "
                     "greater than " +
                         Text(pick, "Label49") + " psi.");
    out.emplace_back("Label67", Text(pick, "Label39"));
    out.emplace_back("Label68", Shown(v.cd, "#.00"));
    out.emplace_back("Label69", Text(pick, "Label37"));
    out.emplace_back("Label70", Text(pick, "Label35"));
    // Label names repeat across forms: Label49 read from pick above is Form20's, while this entry
    // sets Form19's Label49.
    out.emplace_back("Label49", Shown(v.e, "0.0"));
    out.emplace_back("Label55", Text(pick, "Label43"));
    out.emplace_back("Label48", Shown(v.fc, "##"));
    out.emplace_back("Label54", Shown(v.fc_prime, "###"));
}

void AddDataRows(Captions& out, forms::Form& pick, const RecordColumnValues& v)
{
    out.emplace_back("Label15", Shown(v.load, "##"));
    out.emplace_back("Label17", Shown(v.height, "##.0#"));
    out.emplace_back("Label19", Shown(v.unbraced_d1, "#0.0#"));
    out.emplace_back("Label23", Shown(v.unbraced_d2, "#0.0#"));
    out.emplace_back("Label29", Text(pick, "Label47"));
    out.emplace_back("Label30", Shown(v.ke, "#0.0#"));
    out.emplace_back("Label60", Shown(v.le1, "##0"));
    out.emplace_back("Label61", Shown(v.le2, "##0"));
    out.emplace_back("Label71", Text(pick, "Label33"));
    out.emplace_back("Label75", Text(pick, "Label27"));
    out.emplace_back("Label76", Text(pick, "Label31"));
    out.emplace_back("Label77", Text(pick, "Label29"));
    out.emplace_back("Label80", Text(pick, "Label45"));
}

void AddComposedLines(Captions& out, forms::Form& pick, const state::ReportedWoodColumn& column)
{
    // The conditions come from the reported column's stored choices, not Form18's current options,
    // so the lines match the report even after those options change.
    const RecordConditions conditions = ConditionsOf(column.choices);
    const state::NdsEdition& nds = column.nds;
    out.emplace_back("Label10", SelectionLine(Text(pick, "D1selected"), Text(pick, "D2selected"),
                                              Text(pick, "SelectColumnText"), conditions.build));
    const SheathingNote note = SheathingNoteFor(conditions);
    out.emplace_back("SheathNote", note.first);
    out.emplace_back("Sheathnote2", note.second);
    out.emplace_back("Label58", WetUseRowTitle(conditions));
    out.emplace_back("Label59", FirstConditionLine(conditions, nds));
    out.emplace_back("Label12", SecondConditionLine(conditions));
}

// The selection form holds the report of a column: "OK  Select Member" is
// enabled only while one stands.
bool ReportStands(state::App& app)
{
    // Find returns null when Form20 does not exist; the OK button is tested only on a loaded
    // Form20.
    const forms::Form* pick = app.forms().Find("Form20");
    return pick != nullptr && pick->Loaded() && app.form("Form20").Ctl("CmdColReportOK").Enabled();
}

void EmptyValueLabels(forms::Form& record)
{
    // Only the labels WoodColumnValueLabels lists are blanked; headings and fixed text stay.
    for (std::string_view name : WoodColumnValueLabels()) record.Ctl(name).SetCaption("");
}

}  // namespace

Captions ColumnRecordCaptions(state::App& app)
{
    forms::Form& criteria = app.form("Form18");
    forms::Form& pick = app.form("Form20");
    const state::ReportedWoodColumn& column = app.column.reported_wood;
    const RecordColumnValues values = RecordValuesOf(column.inputs, column.results);
    Captions out;
    out.emplace_back("Label1", app.report.default_heading1);
    out.emplace_back("Label2", app.report.default_heading2);
    // These three are the only captions taken from Form18 as it stands now.
    out.emplace_back("Label3", Text(criteria, "ColumnProj"));
    out.emplace_back("Label4", Text(criteria, "ColumnDescription"));
    out.emplace_back("Label5", Text(criteria, "columnID"));
    AddReportCells(out, pick, values);
    AddDataRows(out, pick, values);
    AddComposedLines(out, pick, column);
    return out;
}

RecordFill RebuildColumnRecord(state::App& app)
{
    forms::Form& record = app.form("Form19");
    // Centring comes before every early return, so each path leaves the form centred.
    shell::CenterFormOnScreen(app, record);
    if (KeepsRecordFromFile(app, app.printing.wood_column_record_on_form, "Form20")) return RecordFill::Kept;
    // Label15 holds the load. An empty one means the record was never filled, so the user goes
    // back to Form18 and Form19 is unloaded.
    if (record.Ctl("Label15").Caption().empty()) {
        app.form("Form18").Show();
        record.Unload();
        return RecordFill::Dropped;
    }
    // The report is gone (a new calculation or pick emptied it): the record
    // keeps the column it states.
    if (!ReportStands(app)) return RecordFill::Kept;
    // The ways back to the criteria and selection forms are opened only once a report stands.
    OpenWaysBack(record);
    record.Ctl("MnuBack").SetEnabled(true);
    record.Ctl("MnuSelect").SetEnabled(true);
    Captions captions;
    try {
        // The list is complete before any label changes, so an exception leaves every label as it
        // was until the blanking below.
        captions = ColumnRecordCaptions(app);
    } catch (const std::exception&) {
        // Nothing half old and half new: the values go, the record stays
        // readable as empty.
        app.platform().ShowMessage(kFillError);
        EmptyValueLabels(record);
        return RecordFill::Failed;
    }
    for (const auto& [name, caption] : captions) record.Ctl(name).SetCaption(caption);
    // Label40 and Label83 hold the OK/Fail statuses, and their italics are cleared after each
    // fill.
    record.Ctl("Label40").SetFontItalic(false);
    record.Ctl("Label83").SetFontItalic(false);
    return RecordFill::Filled;
}

}  // namespace kelvorin::columns
