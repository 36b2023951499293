// The record's header, selected member and conditions lines, and the
// overall selection status.

#include "records/beam_record_material.h"
#include "records/data_record_sections.h"
#include "records/record_text.h"

namespace kelvorin::records {
namespace {

// Empty text leaves the label's existing caption unchanged rather than clearing it.
void SetWhenGiven(RecordLabels& labels, const char* name, const char* prefix, const std::string& text)
{
    if (!text.empty()) labels.Set(name, prefix + text);
}

std::string SpacingText(forms::Form& criteria)
{
    // Spacing is shown only for repetitive use with a spacing other than Ctr0; if no spacing
    // option is on, nothing is added.
    if (!On(criteria.Ctl("Rep")) || On(criteria.Ctl("Ctr0"))) return "";
    if (On(criteria.Ctl("Ctr12"))) return " @ 12 in oc";
    if (On(criteria.Ctl("Ctr16"))) return " @ 16 in oc";
    if (On(criteria.Ctl("Ctr19"))) return " @ 19.2 in oc";
    if (On(criteria.Ctl("ctr24"))) return " @ 24 in oc";
    return "";
}

// At most one edition is in force.
std::string EditionText(const state::NdsEdition& nds)
{
    // With no edition in force the line starts with the option texts, e.g. ", Overhang".
    const std::optional<state::Nds> edition = nds.Current();
    return edition ? "NDS " + std::to_string(state::NdsYear(*edition)) : std::string();
}

std::string SteelSizeText(state::App& app, forms::Form& criteria)
{
    forms::Form& report = app.form("Form5");
    // The steel size is taken from the report form's captions, then the plate text or " in." is
    // added.
    std::string text = CaptionOr(report, "StlBreadthLabel") + " " + CaptionOr(report, "StlDepthLabel");
    if (On(criteria.Ctl("PLbutton"))) return text + std::string(kSinglePlateText);
    if (On(criteria.Ctl("DblPLbutton"))) return text + std::string(kDoublePlateText);
    return text + " in.";
}

std::string UnbalancedText(forms::Form& criteria)
{
    // Unbalanced live load is detected by the toggle buttons' captions; the span check comes
    // first, so at most one suffix is added.
    if (criteria.Ctl("UBSpan").Caption() == "Restore Span LL") return ", Unbalanced Backspan LL";
    if (criteria.Ctl("UBOH").Caption() == "Restore OH LL") return ", Unbalanced OH LL";
    return "";
}

}  // namespace

void FillHeaderLines(state::App& app, forms::Form& record)
{
    RecordLabels labels(record);
    forms::Form& criteria = app.form("Form1");
    forms::Form& header = app.form("Form7");
    SetWhenGiven(labels, "Label1", "Project: ", criteria.Ctl("Proj").Text());
    SetWhenGiven(labels, "Label2", "Beam ID: ", criteria.Ctl("ID").Text());
    SetWhenGiven(labels, "Label3", "Description: ", criteria.Ctl("Descrip").Text());
    SetWhenGiven(labels, "Label4", "Date: ", header.Ctl("Datebox").Text());
    SetWhenGiven(labels, "Label169", "Prepared by: ", header.Ctl("Initialbox").Text());
}

void FillSelectedMember(state::App& app, forms::Form& record)
{
    // Incised members get a "PT " prefix ahead of the selected member text.
    const std::string prefix = app.loads.incised_flag == -1 ? "PT " : "";
    RecordLabels(record).Set("Label5",
                             prefix + app.selection.selected_member_text + SpacingText(app.form("Form1")));
}

void FillConditions(state::App& app, forms::Form& record)
{
    forms::Form& criteria = app.form("Form1");
    const bool steel = app.session.steel_beam_flag == -1;
    std::string line = steel ? SteelSizeText(app, criteria) : EditionText(app.nds);
    // Options are appended in this fixed order, e.g. "NDS <year>, Overhang, Wet Use".
    const std::pair<const char*, const char*> options[] = {
        {"Multibutton", ", Equal Multi-Span"}, {"OHbutton", ", Overhang"}, {"IncButton", ", Increasing Load"},
        {"Rep", ", Repetitive Use"},           {"Wet", ", Wet Use"},
    };
    for (const auto& [name, text] : options) {
        if (On(criteria.Ctl(name))) line += text;
    }
    // The incised note is left off for GLB members, though the PT prefix above still applies.
    if (app.member_section.size_class != "GLB" && app.loads.incised_flag == -1) line += ", Incised";
    if (app.design_checks.ch_no_splits_flag == -1) line += ", No Splits";
    // A negative left reaction is reported as uplift.
    if (app.analysis.r1 < 0) line += ", Uplift @ R1";
    // The pitch text is used as typed, e.g. "4" gives ", DL adj: 4:12 pitch".
    if (On(criteria.Ctl("Roofbutton"))) line += ", DL adj: " + criteria.Ctl("Pitchtext").Text() + ":12 pitch";
    line += UnbalancedText(criteria);
    if (app.design_values.mel_lumber_flag == -1) line += ", MEL Lumber";
    if (app.design_values.msr_lumber_flag == -1) line += ", MSR Lumber";
    RecordLabels(record).Set("Label6", line);
}

}  // namespace kelvorin::records
