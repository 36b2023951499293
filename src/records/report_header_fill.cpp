#include "records/report_header_fill.h"

#include <string>
#include <vector>

#include "records/record_beam_held.h"
#include "records/record_text.h"

namespace kelvorin::records {
namespace {

using state::RecordKind;

// Where each record kind keeps its header: the record form and the labels
// of the selection, the two heading lines, project, description and ID.
struct HeaderSource {
    const char* form;
    const char* selection;
    const char* heading1;
    const char* heading2;
    const char* project;
    const char* description;
    const char* id;
};

constexpr HeaderSource kWoodColumn{"Form19", "Label10", "Label1", "Label2", "Label3", "Label4", "Label5"};
constexpr HeaderSource kSteelColumn{"Form23", "Label10", "Label1", "Label2", "Label3", "Label4", "Label5"};
constexpr HeaderSource kStud{"Form28", "Label13", "Label1", "Label2", "Label4", "Label5", "Label6"};
// A beam record loaded from a file holds the saved description in Label2
// and the saved ID in Label3.
constexpr HeaderSource kBeamFromFile{"Form6", "Label5", "Label132", "Label133Missing", "Label1", "Label2", "Label3"};

// What the boxes take, in the order of the fill; empty where a form is not
// loaded (referring to it would load its design).
struct HeaderTexts {
    enum class Kind { Column, BeamFromFile, BeamCalculated } kind;
    std::vector<std::string> texts;  // selection, heading 1 and 2, project, description, ID
};

std::string CaptionIfLoaded(state::App& app, const char* form, const char* label)
{
    return app.forms().IsLoaded(form) ? CaptionOr(app.form(form), label) : std::string();
}

std::vector<std::string> FromRecord(state::App& app, const HeaderSource& s)
{
    std::vector<std::string> texts;
    for (const char* label : {s.selection, s.heading1, s.heading2, s.project, s.description, s.id}) {
        texts.push_back(CaptionIfLoaded(app, s.form, label));
    }
    return texts;
}

std::vector<std::string> FromCalculation(state::App& app)
{
    forms::Form& criteria = app.form("Form1");
    return {CaptionIfLoaded(app, "Form5", "DisplayChoice"), app.report.default_heading1,
            app.report.default_heading2,                    criteria.Ctl("Proj").Text(),
            criteria.Ctl("Descrip").Text(),                 criteria.Ctl("ID").Text()};
}

HeaderTexts TextsInHand(state::App& app)
{
    using Kind = HeaderTexts::Kind;
    switch (app.printing.print_dispatch) {
    case RecordKind::WoodColumn: return {Kind::Column, FromRecord(app, kWoodColumn)};
    case RecordKind::SteelColumn: return {Kind::Column, FromRecord(app, kSteelColumn)};
    case RecordKind::Stud: return {Kind::Column, FromRecord(app, kStud)};
    case RecordKind::Beam: break;
    }
    if (app.session.data_record_from_file_flag == -1) return {Kind::BeamFromFile, FromRecord(app, kBeamFromFile)};
    return {Kind::BeamCalculated, FromCalculation(app)};
}

void SetDiagramBox(forms::Form& header, bool checked, bool enabled, bool shown)
{
    forms::Control& box = header.Ctl("LoadDiagram");
    box.SetValue(static_cast<std::int16_t>(checked ? 1 : 0));
    box.SetEnabled(enabled);
    box.SetVisible(shown);
}

void Fill(state::App& app, forms::Form& header, const HeaderTexts& in)
{
    const std::vector<std::string>& t = in.texts;
    header.Ctl("PrintBeamSelect").SetCaption(t[0]);
    header.Ctl("Heading1").SetText(t[1]);
    header.Ctl("Heading2").SetText(t[2]);
    header.Ctl("Text1").SetText(t[3]);
    header.Ctl("Text2").SetText(t[4]);
    header.Ctl("Text3").SetText(t[5]);
    switch (in.kind) {
    case HeaderTexts::Kind::Column:
        SetDiagramBox(header, false, header.Ctl("LoadDiagram").Enabled(), false);
        header.Ctl("Label9").SetCaption("Column ID");
        return;
    case HeaderTexts::Kind::BeamFromFile: SetDiagramBox(header, false, false, true); break;
    case HeaderTexts::Kind::BeamCalculated: {
        const bool own = CriteriaFormHoldsRecordBeam(app);
        SetDiagramBox(header, own, own, true);
        break;
    }
    }
    header.Ctl("Label9").SetCaption("Beam ID");
}

// Which record the boxes were filled for. A calculated beam is its member
// under its acceptance: the criteria form's project, description and ID,
// which " &Add Notes" writes back, leave the user's edits standing.
std::vector<std::string> KeyOf(state::App& app, const HeaderTexts& in)
{
    if (in.kind != HeaderTexts::Kind::BeamCalculated) {
        std::vector<std::string> key = in.texts;
        key.push_back(in.kind == HeaderTexts::Kind::Column ? "column" : "beam from file");
        return key;
    }
    return {"calculated beam", in.texts[0], std::to_string(app.session.data_record_criteria)};
}

}  // namespace

void FillHeaderFromRecordInHand(state::App& app)
{
    state::PrintState& printing = app.printing;
    const HeaderTexts in = TextsInHand(app);
    std::vector<std::string> key = KeyOf(app, in);
    if (!printing.header_stale && key == printing.header_filled_from) return;
    Fill(app, app.form("Form7"), in);
    printing.header_filled_from = std::move(key);
    printing.header_stale = false;
}

}  // namespace kelvorin::records
