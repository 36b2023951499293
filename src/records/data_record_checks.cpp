// The check table: actual, critical, status and ratio of the six checks,
// the live-load rows beside it and the adjusted shear value. Every status
// and ratio comes from the member's verdict, the one the test report shows.

#include "records/data_record_sections.h"
#include "records/record_text.h"
#include "wood/member_verdict.h"

namespace kelvorin::records {
namespace {

using wood::Check;
using wood::CheckStatus;

// The span checks say "Fails"; the overhang checks use the test report's
// words, "Fail", and stay empty where the check does not apply.
const char* SpanStatus(const wood::MemberVerdict& verdict, Check check)
{
    // Anything but Fail, NotApplicable included, reads "OK".
    return verdict.Of(check) == CheckStatus::Fail ? "Fails" : "OK";
}
const char* OverhangStatus(const wood::MemberVerdict& verdict, Check check)
{
    switch (verdict.Of(check)) {
    case CheckStatus::Pass: return "OK";
    case CheckStatus::Fail: return "Fail";
    case CheckStatus::NotApplicable: break;
    }
    // NotApplicable leaves the cell empty.
    return "";
}

std::string Ratio(const wood::MemberVerdict& verdict, Check check)
{
    const wood::CheckVerdict& judged = verdict.At(check);
    // Demand over capacity, e.g. 900 over 1200 gives 0.75, then formatted as a percent.
    return Percent(Quotient(judged.demand, judged.capacity));
}

void FillSection(state::App& app, const wood::MemberVerdict& verdict, RecordLabels& labels)
{
    // The required section modulus sits beside the member's own, and the status comes from the
    // verdict, not from comparing these two.
    labels.Set("Label13", Format(app.design_checks.s_req, "####0.00"));
    labels.Set("Label14", Format(app.member_section.s, "####0.00"));
    labels.Set("Label111", SpanStatus(verdict, Check::Bending));
}

void FillShear(state::App& app, const wood::MemberVerdict& verdict, RecordLabels& labels)
{
    const wood::CheckVerdict& shear = verdict.At(Check::Shear);
    labels.Set("Label15", Format(app.design_checks.a_req, "#,##0.00"));
    labels.Set("Label16", Format(app.member_section.a, "#,##0.00"));
    // Replaces the required area just written, e.g. a demand of 120 over an area of 30 at a
    // capacity of 180 gives 20.00.
    if (verdict.shear_as_no_splits) {
        // The area a member with no splits needs: the stress the member
        // carries over its area, at the no-splits F'v.
        labels.Set("Label15",
                   Format(Quotient(static_cast<double>(shear.demand) * app.member_section.a, shear.capacity),
                          "#,##0.00"));
    }
    // The F'v that decided: twice the no-splits value for such a member.
    labels.Set("Label26", Format(shear.capacity, "####"));
    labels.Set("Label112", SpanStatus(verdict, Check::Shear));
}

void FillLiveLoadRows(state::App& app, const wood::MemberVerdict& verdict, RecordLabels& labels)
{
    const state::Deflections& defl = app.analysis.deflection;
    // A flag of -1 fills the live-load rows. Otherwise all seven cells are emptied, so no earlier
    // record's values stay.
    if (defl.defl_live_flag == -1) {
        labels.Set("Label109", Format(defl.defl_live_allow, "0.00"));
        labels.Set("Label110", "LL Defl");
        labels.Set("Label155", Ratio(verdict, Check::LiveDeflection));
        // Live-load reactions, each followed by " #".
        labels.Set("Label145", Format(app.analysis.r2_live, "####") + " #");
        labels.Set("Label64", Format(app.analysis.r1_live, "###0") + " #");
        labels.Set("Label53", "Reaction 2 LL");
        labels.Set("Label51", "Reaction 1 LL");
        return;
    }
    for (const char* name : {"Label109", "Label110", "Label155", "Label145", "Label64", "Label53", "Label51"}) {
        labels.Empty(name);
    }
}

void FillRatios(const wood::MemberVerdict& verdict, RecordLabels& labels)
{
    labels.Set("Label152", Ratio(verdict, Check::Bending));
    labels.Set("Label153", Ratio(verdict, Check::Shear));
    labels.Set("Label154", Ratio(verdict, Check::TotalDeflection));
}

void FillSpanLiveDeflection(state::App& app, const wood::MemberVerdict& verdict, RecordLabels& labels)
{
    const state::Deflections& defl = app.analysis.deflection;
    // The criteria form's LMaxDefl text is shown as typed, e.g. "L / 360".
    const std::string limit = "L / " + app.form("Form1").Ctl("LMaxDefl").Text();
    // A failing deflection uses the failing ratio form. A passing one shows values below 0.01 as
    // "<0.01".
    if (verdict.Of(Check::LiveDeflection) == CheckStatus::Fail) {
        labels.Set("Label106", Format(defl.defl_live, "0.00"));
        labels.Set("Label114", "Fails");
        labels.Set("Label45", limit);
        labels.Set("Label107", SpanRatioText(defl.defl_live_ratio, RatioForm::Failing));
    } else {
        // 0.004 counts as tiny, but exactly 0 does not.
        const bool tiny = defl.defl_live > 0 && defl.defl_live < 0.01f;
        labels.Set("Label106", tiny ? "<0.01" : Format(defl.defl_live, "0.00"));
        labels.Set("Label114", "OK");
        labels.Set("Label45", limit);
        labels.Set("Label107", SpanRatioText(defl.defl_live_ratio));
    }
    // Zero live deflection blanks the whole row just written, captions included.
    if (defl.defl_live == 0) {
        for (const char* name : {"Label106", "Label114", "Label45", "Label107", "Label43", "Label44"}) {
            labels.Empty(name);
        }
    } else {
        labels.Set("Label43", "LL Max Defl");
        labels.Set("Label44", "LL Actual Defl");
    }
}

void FillOverhangLive(state::App& app, const wood::MemberVerdict& verdict, RecordLabels& labels)
{
    const state::Deflections& defl = app.analysis.deflection;
    // Overhang live rows are filled only when the flag is -1, and otherwise emptied.
    if (defl.defl_overhang_live_flag != -1) {
        for (const char* name :
             {"Label161", "Label162", "Label163", "Label164", "Label165", "Label149", "Label148"}) {
            labels.Empty(name);
        }
        return;
    }
    labels.Set("Label161", "OH LL Defl");
    labels.Set("Label148", "OH LL Actual Defl");
    labels.Set("Label162", Format(defl.defl_overhang_live, "0.#0"));
    labels.Set("Label163", Format(defl.defl_overhang_live_allow, "0.#0"));
    // The overhang status reads "Fail", and an inapplicable check leaves the cell empty.
    labels.Set("Label164", OverhangStatus(verdict, Check::OverhangLiveDeflection));
    labels.Set("Label165", Ratio(verdict, Check::OverhangLiveDeflection));
    labels.Set("Label149", SpanRatioText(defl.defl_overhang_live_ratio));
}

void FillOverhang(state::App& app, const wood::MemberVerdict& verdict, RecordLabels& labels)
{
    // Without an overhang this list also empties the live overhang cells, so FillOverhangLive is
    // not needed and is skipped.
    if (!On(app.form("Form1").Ctl("OHbutton"))) {
        for (const char* name : {"Label146", "Label147", "Label148", "Label149", "Label156", "Label157",
                                 "Label158", "Label159", "Label160", "Label161", "Label162", "Label163",
                                 "Label164", "Label165"}) {
            labels.Empty(name);
        }
        return;
    }
    const state::Deflections& defl = app.analysis.deflection;
    labels.Set("Label156", "OH TL Defl");
    labels.Set("Label146", "OH TL Actual Defl");
    labels.Set("Label158", Format(defl.defl_overhang_total_allow, "0.#0"));
    // The same "<0.01" rule as the span live deflection: positive values under 0.01 count as tiny.
    const bool tiny = defl.defl_overhang_total > 0 && defl.defl_overhang_total < 0.01f;
    labels.Set("Label157", tiny ? "<0.01" : Format(defl.defl_overhang_total, "0.#0"));
    labels.Set("Label159", OverhangStatus(verdict, Check::OverhangTotalDeflection));
    labels.Set("Label160", Ratio(verdict, Check::OverhangTotalDeflection));
    labels.Set("Label147", SpanRatioText(defl.defl_overhang_total_ratio));
    FillOverhangLive(app, verdict, labels);
}

}  // namespace

void FillCheckTable(state::App& app, const wood::MemberVerdict& verdict, forms::Form& record)
{
    RecordLabels labels(record);
    const state::Deflections& defl = app.analysis.deflection;
    FillSection(app, verdict, labels);
    FillShear(app, verdict, labels);
    // The total deflection row is filled directly: allowable, actual and status.
    labels.Set("Label17", Format(defl.defl_total_allow, "0.00"));
    labels.Set("Label18", Format(defl.defl_total, "0.00"));
    labels.Set("Label113", SpanStatus(verdict, Check::TotalDeflection));
    FillLiveLoadRows(app, verdict, labels);
    // Ratios for the three span checks. The live-deflection ratio comes from FillLiveLoadRows, and
    // only when live deflection is flagged.
    FillRatios(verdict, labels);
    FillSpanLiveDeflection(app, verdict, labels);
    FillOverhang(app, verdict, labels);
}

}  // namespace kelvorin::records
