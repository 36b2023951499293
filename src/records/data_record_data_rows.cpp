// The "Data" block: span and lengths, self weight, reactions, moment,
// shears, the deflection limit and ratio reached, the dead-load deflection
// with its creep factor, the recommended camber and the bearing rows.

#include <cmath>

#include "records/beam_record_material.h"
#include "records/data_record_sections.h"
#include "records/record_text.h"

namespace kelvorin::records {
namespace {

// Deflections whose magnitude is below this threshold print as "<0.01 in." instead of a number.
constexpr float kSmallDeflection = 0.01f;  // in

// Returns 1 unless multi-span is on with two or three spans chosen; multi-span with neither also
// gives 1.
int EqualSpanCount(forms::Form& criteria)
{
    if (!On(criteria.Ctl("Multibutton"))) return 1;
    if (On(criteria.Ctl("TwoSpan"))) return 2;
    if (On(criteria.Ctl("ThreeSpan"))) return 3;
    return 1;
}

void FillLengths(state::App& app, forms::Form& criteria, RecordLabels& labels)
{
    const float span = app.geometry.span_length;
    const float overhang = app.geometry.overhang_length;
    labels.Set("Label61", Format(span, "####.0#"));
    // An overhanging beam shows its overhang and total length, e.g. a span of 12 and an overhang
    // of 3 give "15.0 ft".
    if (On(criteria.Ctl("OHbutton"))) {
        const float total = span + overhang;
        labels.Set("Label131", Format(overhang, "###0.0#") + " ft");
        labels.Set("Label141", Format(total, "####.0#") + " ft");
        labels.Set("Label130", "Overhang Length");
        labels.Set("Label140", "Total Beam Length");
    } else {
        // These are cleared so that lines from an earlier overhanging beam do not stay on the
        // record.
        for (const char* name : {"Label131", "Label141", "Label130", "Label140"}) labels.Empty(name);
    }
    const int spans = EqualSpanCount(criteria);
    // For equal multi-span beams this overwrites the total with spans × span, e.g. 3 × 14 = "42.0
    // ft".
    if (spans > 1) {
        const float total = static_cast<float>(spans) * span;
        labels.Set("Label141", Format(total, "####.0#") + " ft");
        labels.Set("Label140", "Total Beam Length");
    }
}

std::string DeadLoadDeflectionText(state::App& app, forms::Form& criteria)
{
    const state::Deflections& defl = app.analysis.deflection;
    if (On(criteria.Ctl("OHbutton"))) {
        // The larger magnitude wins and keeps its sign, e.g. an overhang value of -0.30 against a
        // span value of 0.20 gives -0.30.
        const float d = std::fabs(defl.defl_overhang_dead) > std::fabs(defl.defl_dead) ? defl.defl_overhang_dead
                                                                                      : defl.defl_dead;
        // The window is symmetric, so a small upward deflection also prints as "<0.01 in.".
        if (d > -kSmallDeflection && d < kSmallDeflection) return "<0.01 in.";
        return Format(d, "#0.00") + " in.";
    }
    // Without an overhang, only small positive values get the "<0.01" text.
    if (defl.defl_dead > 0 && defl.defl_dead < kSmallDeflection) return "<0.01 in.";
    return Format(defl.defl_dead, "#0.00") + " in";
}

void FillDeadLoadDeflection(state::App& app, forms::Form& criteria, RecordLabels& labels)
{
    labels.Set("Label135", DeadLoadDeflectionText(app, criteria));
    // Exact comparisons: a creep factor other than 1.0, 1.5 or 2.0 leaves Label134 with whatever
    // caption it had.
    const float creep = app.analysis.deflection.creep_factor;
    if (creep == 1.0f) labels.Set("Label134", "(1.0) DL Defl=");
    if (creep == 1.5f) labels.Set("Label134", "(1.5) DL Defl=");
    if (creep == 2.0f) labels.Set("Label134", "(2.0) DL Defl=");
}

void FillCamber(state::App& app, forms::Form& criteria, RecordLabels& labels)
{
    // No camber is recommended for overhang, multi-span or group option 7 beams.
    const bool noCamber = On(criteria.Ctl("OHbutton")) || On(criteria.Ctl("Multibutton")) ||
                          On(criteria.Ctl("group", 7));
    const bool steel = app.session.steel_beam_flag == -1;
    // A glulam camber needs a wood beam: a steel beam after a glulam member
    // keeps the wood member's size class.
    const bool cambered = (app.member_section.size_class == "GLB" && !steel) ||
                          (On(criteria.Ctl("WFbutton")) && steel);
    if (noCamber || !cambered) {
        labels.Empty("Label136");
        labels.Empty("Label137");
        return;
    }
    // The camber is 1.5 times the dead-load deflection, e.g. 0.40 in gives "0.60 in"; values
    // between 0 and 0.01 print as "<0.01 in.".
    const double camber = 1.5 * static_cast<double>(app.analysis.deflection.defl_dead);
    labels.Set("Label137", camber > 0 && camber < 0.01 ? "<0.01 in." : Format(camber, "0.#0") + " in");
    labels.Set("Label136", "Recom Camber=");
}

void FillForces(state::App& app, forms::Form& criteria, RecordLabels& labels)
{
    const state::BeamAnalysisResults& results = app.analysis;
    labels.Set("Label62", Format(results.r1, "###0") + " #");
    labels.Set("Label63", Format(results.r2, "####") + " #");
    // The larger of the span moment and the overhang design moment is reported.
    const float moment = results.m >= results.overhang_design_moment ? results.m : results.overhang_design_moment;
    labels.Set("Label65", Format(moment, "####"));
    // A reduced shear is reported only for a wood beam with the reduce option checked; otherwise
    // "N/A " is shown.
    const bool reduced = app.session.steel_beam_flag == 0 && On(criteria.Ctl("Reducechk"));
    labels.Set("Label168", reduced ? Format(results.v_reduced, "####") + " #" : "N/A ");
    labels.Set("Label66", Format(results.v, "####") + " #");
}

void FillWeights(state::App& app, forms::Form& criteria, RecordLabels& labels)
{
    const int spans = EqualSpanCount(criteria);
    // Self weight is per span, so two spans of 150 show 300.
    const float weight = static_cast<float>(spans) * app.loads.self_weight_total;
    labels.Set("Label67", Format(weight, "###0"));
    labels.Set("Label12", spans == 2 ? "2 Spans, each at" : spans == 3 ? "3 Spans, each at" : "Beam Span");
}

// A wood member needs R / Fc' of bearing area; the steel check gave a
// flitch plate's wood area or a rolled shape's length.
void FillBearing(state::App& app, RecordLabels& labels)
{
    const RecordMaterial material = MaterialInHand(app);
    const state::BeamAnalysisResults& results = app.analysis;
    float r1 = app.steel.bearing_r1;
    float r2 = app.steel.bearing_r2;
    // Wood bearing is recomputed as reaction / Fc⊥', e.g. 3000 / 600 = 5.0; other materials keep
    // the steel check's values.
    if (material == RecordMaterial::Wood) {
        r1 = Quotient(results.r1, app.design_values.fc_perp_prime);
        r2 = Quotient(results.r2, app.design_values.fc_perp_prime);
    }
    labels.Set("Label60", BearingCaption(material));
    labels.Set("Label71", "R1= " + Format(r1, "##0.0") + BearingUnit(material));
    labels.Set("Label133", "R2= " + Format(r2, "##0.0") + BearingUnit(material));
}

}  // namespace

void FillDataRows(state::App& app, forms::Form& record)
{
    RecordLabels labels(record);
    forms::Form& criteria = app.form("Form1");
    FillLengths(app, criteria, labels);
    const float selfWeight = app.member_section.self_weight;
    // A zero self weight prints as a bare "0" and skips the format.
    labels.Set("Label143", selfWeight == 0 ? "0" : Format(selfWeight, "#0.0#"));
    labels.Set("Label187", "");
    FillDeadLoadDeflection(app, criteria, labels);
    FillCamber(app, criteria, labels);
    FillForces(app, criteria, labels);
    FillWeights(app, criteria, labels);
    // The limit is the criteria text as typed, e.g. "240" gives "L / 240".
    labels.Set("Label68", "L / " + criteria.Ctl("MaxDefl").Text());
    labels.Set("Label69", SpanRatioText(app.analysis.deflection.defl_total_ratio));
    FillBearing(app, labels);
}

}  // namespace kelvorin::records
