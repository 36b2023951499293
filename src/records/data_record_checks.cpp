// The check table: actual, critical, status and ratio of the six checks,
// the live-load rows beside it and the adjusted shear value.

#include <cmath>

#include "records/data_record_sections.h"
#include "records/record_text.h"

namespace kelvorin::records {
namespace {

const char* Status(bool fails) { return fails ? "Fails" : "OK"; }

void FillSection(state::App& app, RecordLabels& labels)
{
    const float sReq = app.design_checks.s_req;
    const float s = app.member_section.s;
    labels.Set("Label13", Format(sReq, "####0.00"));
    labels.Set("Label14", Format(s, "####0.00"));
    labels.Set("Label111", Status(s < sReq));
}

void FillShear(state::App& app, RecordLabels& labels)
{
    const state::DesignValues& values = app.design_values;
    // The stress acts either way along the member: its magnitude counts, as
    // in the test report.
    const float fvActual = std::fabs(app.design_checks.fv_actual);
    const bool noSplits = app.design_checks.ch_no_splits_flag == -1;
    labels.Set("Label15", Format(app.design_checks.a_req, "#,##0.00"));
    labels.Set("Label16", Format(app.member_section.a, "#,##0.00"));
    if (!noSplits && values.fv_prime >= fvActual) {
        labels.Set("Label26", Format(values.fv_prime, "####"));
        labels.Set("Label112", "OK");
    } else if (noSplits && values.fv_prime_no_splits >= fvActual) {
        // The area a member with no splits needs: the required area scaled
        // by F'v over the no-splits value.
        if (values.fv_prime_no_splits == 0) throw RecordFault("division by zero");
        const double areaNoSplits = static_cast<double>(app.design_checks.a_req) * values.fv_prime /
                                    values.fv_prime_no_splits;
        labels.Set("Label15", Format(areaNoSplits, "#,##0.00"));
        labels.Set("Label26", Format(values.fv_prime_no_splits, "####"));
        labels.Set("Label112", "OK");
    } else {
        labels.Set("Label112", "Fails");
        labels.Set("Label26", Format(values.fv_prime, "####"));
    }
}

void FillLiveLoadRows(state::App& app, RecordLabels& labels)
{
    const state::Deflections& defl = app.analysis.deflection;
    if (defl.defl_live_flag == -1) {
        labels.Set("Label109", Format(defl.defl_live_allow, "0.00"));
        labels.Set("Label110", "LL Defl");
        labels.Set("Label155", Percent(Quotient(std::fabs(defl.defl_live), defl.defl_live_allow)));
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

void FillRatios(state::App& app, RecordLabels& labels)
{
    const state::DesignValues& values = app.design_values;
    const state::Deflections& defl = app.analysis.deflection;
    labels.Set("Label152", Percent(Quotient(app.design_checks.s_req, app.member_section.s)));
    const float shearCapacity =
        app.design_checks.ch_no_splits_flag == 0 ? values.fv_prime : values.fv_prime_no_splits;
    labels.Set("Label153", Percent(Quotient(std::fabs(app.design_checks.fv_actual), shearCapacity)));
    labels.Set("Label154", Percent(Quotient(std::fabs(defl.defl_total), defl.defl_total_allow)));
}

void FillSpanLiveDeflection(state::App& app, RecordLabels& labels)
{
    const state::Deflections& defl = app.analysis.deflection;
    const std::string limit = "L / " + app.form("Form1").Ctl("LMaxDefl").Text();
    if (std::fabs(defl.defl_live) > defl.defl_live_allow) {
        labels.Set("Label106", Format(defl.defl_live, "0.00"));
        labels.Set("Label114", "Fails");
        labels.Set("Label45", limit);
        labels.Set("Label107", SpanRatioText(defl.defl_live_ratio, RatioForm::Failing));
    } else {
        const bool tiny = defl.defl_live > 0 && defl.defl_live < 0.01f;
        labels.Set("Label106", tiny ? "<0.01" : Format(defl.defl_live, "0.00"));
        labels.Set("Label114", "OK");
        labels.Set("Label45", limit);
        labels.Set("Label107", SpanRatioText(defl.defl_live_ratio));
    }
    if (defl.defl_live == 0) {
        for (const char* name : {"Label106", "Label114", "Label45", "Label107", "Label43", "Label44"}) {
            labels.Empty(name);
        }
    } else {
        labels.Set("Label43", "LL Max Defl");
        labels.Set("Label44", "LL Actual Defl");
    }
}

void FillOverhangLive(state::App& app, RecordLabels& labels)
{
    const state::Deflections& defl = app.analysis.deflection;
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
    labels.Set("Label164", CaptionOr(app.form("Form5"), "OHLDeflStatus"));
    labels.Set("Label165",
               Percent(Quotient(std::fabs(defl.defl_overhang_live), defl.defl_overhang_live_allow)));
    labels.Set("Label149", SpanRatioText(defl.defl_overhang_live_ratio));
}

void FillOverhang(state::App& app, RecordLabels& labels)
{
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
    const bool tiny = defl.defl_overhang_total > 0 && defl.defl_overhang_total < 0.01f;
    labels.Set("Label157", tiny ? "<0.01" : Format(defl.defl_overhang_total, "0.#0"));
    labels.Set("Label159", CaptionOr(app.form("Form5"), "OHDeflStatus"));
    labels.Set("Label160",
               Percent(Quotient(std::fabs(defl.defl_overhang_total), defl.defl_overhang_total_allow)));
    labels.Set("Label147", SpanRatioText(defl.defl_overhang_total_ratio));
    FillOverhangLive(app, labels);
}

}  // namespace

void FillCheckTable(state::App& app, forms::Form& record)
{
    RecordLabels labels(record);
    const state::Deflections& defl = app.analysis.deflection;
    FillSection(app, labels);
    FillShear(app, labels);
    labels.Set("Label17", Format(defl.defl_total_allow, "0.00"));
    labels.Set("Label18", Format(defl.defl_total, "0.00"));
    labels.Set("Label113", Status(std::fabs(defl.defl_total) > defl.defl_total_allow));
    FillLiveLoadRows(app, labels);
    FillRatios(app, labels);
    FillSpanLiveDeflection(app, labels);
    FillOverhang(app, labels);
}

}  // namespace kelvorin::records
