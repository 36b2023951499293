// The adjustment factors block: the reference row's caption, the factor
// rows under Fb, Fv, E and Fc, the stability rows, the banner over the
// values table, the Fc column and, for rolled steel shapes, the bearing
// lengths under the point loads.

#include <array>

#include "records/beam_record_material.h"
#include "records/data_record_sections.h"
#include "records/record_text.h"

namespace kelvorin::records {
namespace {

// Index into the criteria form's "group" controls. When that control is on, FillBanner names the
// source of the user's reference values.
constexpr int kCustomValuesGroup = 8;

// With no edition set, the comparison is false.
bool UnderNds1997(const state::App& app) { return app.nds.Current() == state::Nds::E1997; }

// NDS 1997, NDS 2001 or no edition.
bool Before2005(const state::App& app)
{
    const std::optional<state::Nds> edition = app.nds.Current();
    // No edition counts as before 2005, so the Kbe term is shown then too.
    return !edition || *edition < state::Nds::E2005;
}

void FillSizeFactorRow(state::App& app, RecordLabels& labels)
{
    const state::AdjustmentFactors& factors = app.adjustment_factors;
    if (app.session.steel_beam_flag == 0) {
        labels.Set("Label23", "Reference Values");
        // Label175 holds the steel F'v/Fy ratio, so a wood record clears it.
        labels.Empty("Label175");
        // A flag of -1 puts the volume factor Cv in the size row instead of CF.
        if (factors.lesser_of_cl_cv_flag == -1) {
            labels.Set("Label31", "Cv Volume");
            labels.Set("Label35", Format(factors.cv, "0.000"));
        } else {
            labels.Set("Label35", Format(factors.cf, "0.000"));
            labels.Set("Label31", "CF Size Factor");
        }
        return;
    }
    labels.Set("Label23", "Ref. Value Fy");
    // F'v / Fy: 0.40, less where a slender web lowered F'v.
    const state::DesignValues& values = app.design_values;
    // Adjusted over reference shear value, e.g. 14.4 over 36 shows 0.40.
    labels.Set("Label175", Format(Quotient(values.fv_prime, values.fv), "0.00"));
    // The TU option takes priority over the Lc flag. Each case shows 0.60 or 0.66 and names the
    // governing length.
    if (On(app.form("Form1").Ctl("TUbutton"))) {
        labels.Set("Label35", "0.60");
        labels.Set("Label31", "YP Factor");
    } else if (app.steel.steel_lc_flag == -1) {
        labels.Set("Label35", "0.66");
        labels.Set("Label31", "YP Factor, Lc");
    } else {
        labels.Set("Label35", "0.60");
        labels.Set("Label31", "YP Factor, Lu");
    }
}

std::string StabilityText(double rb, float leInches)
{
    // Le arrives in inches, so 60 in. shows as "Le = 5.00 Ft".
    const float leFeet = leInches / 12.0f;
    return "  Rb = " + Format(rb, "#0.00") + "     Le = " + Format(leFeet, "#0.00") + " Ft";
}

void ShowWoodRows(RecordLabels& labels)
{
    // Label176 holds the steel point-load note, so it is hidden and cleared before a wood record.
    labels.Hide("Label176");
    labels.Empty("Label176");
    for (const char* name : {"Label34", "Label33", "Label32", "Label47"}) labels.Show(name);
    ShowFcPerpHeadings(labels.form(), RecordMaterial::Wood);
    labels.Show("Label188");
    labels.Set("Label188", "Cl Stability");
    labels.Set("Label189", "Cl Stability @ OH");
    for (const char* name : {"Label190", "Label191", "Label192", "Label193"}) labels.Show(name);
}

void FillStability(state::App& app, RecordLabels& labels)
{
    const state::StabilityState& stability = app.stability;
    labels.Set("Label190", Format(stability.cl, "#0.0000"));
    std::string span = StabilityText(stability.rb, stability.le);
    // The Kbe term appears only for editions before 2005 or when no edition is set.
    if (Before2005(app)) span += "    Kbe = " + Format(stability.kb_e, "#0.0##");
    labels.Set("Label192", span);
    // Without an overhang the overhang stability values and caption are blanked, so nothing from
    // an earlier record stays.
    if (On(app.form("Form1").Ctl("OHbutton"))) {
        labels.Set("Label191", Format(stability.overhang_cl, "#0.0000"));
        labels.Set("Label193", StabilityText(stability.overhang_rb, stability.overhang_le));
        labels.Set("Label189", "Cl Stability @ OH");
    } else {
        labels.Empty("Label191");
        labels.Empty("Label193");
        labels.Empty("Label189");
    }
}

// The source of user reference values, or a slenderness failure. The
// banner starts empty so that no earlier record's banner stays.
void FillBanner(state::App& app, const wood::MemberVerdict& verdict, RecordLabels& labels)
{
    labels.Empty("Label194");
    if (On(app.form("Form1").Ctl("group", kCustomValuesGroup))) {
        const state::DesignValues& values = app.design_values;
        const bool soPine = values.so_pine_ref_values_flag == -1;
        const bool mel = values.mel_lumber_flag == -1;
        const bool msr = values.msr_lumber_flag == -1;
        // None or exactly one of the three flags names the banner's source. So. Pine together with
        // MEL or MSR shows an error message instead of a banner.
        if (!soPine && !mel && !msr) {
            labels.Set("Label194", "USER'S CUSTOM REF VALUES");
        } else if (soPine && !mel && !msr) {
            labels.Set("Label194", "USER'S SO. PINE REF VALUES");
        } else if (!soPine && mel && !msr) {
            labels.Set("Label194", "USER'S M.E.L. REF VALUES");
        } else if (!soPine && !mel && msr) {
            labels.Set("Label194", "USER'S M.S.R. REF VALUES");
        } else if (soPine) {
            app.platform().ShowMessage(
                "Error: Both So. Pine AND MEL/MSR machine grades have been selected. Return to the Custom "
                "Values form and check either MSR/MEL 'OR' So. Pine Custom Values");
        }
    }
    // The slenderness that fails bending in the check table.
    if (verdict.rb_over_50) {
        // Written last, so it replaces any source banner.
        labels.Set("Label194", "FAILURE: Rb > 50!");
    }
}

void FillRepetitiveRow(state::App& app, RecordLabels& labels)
{
    // Repetitive use wins over Form2's round form factor. With neither, the row shows Cr at 1.00.
    if (On(app.form("Form1").Ctl("Rep"))) {
        labels.Set("Label37", Format(app.adjustment_factors.cr, "0.00"));
        labels.Set("Label33", "Cr Repetitive");
    } else if (On(app.form("Form2").Ctl("Roundoption"))) {
        labels.Set("Label37", Format(app.adjustment_factors.cf_form, "0.00"));
        labels.Set("Label33", "Cf Form Factor");
    } else {
        labels.Set("Label37", "1.00");
        labels.Set("Label33", "Cr Repetitive");
    }
}

void FillShearStressRow(state::App& app, RecordLabels& labels)
{
    // With no splits the factor is 2.00. Otherwise it is 1.00 under NDS 1997 and N/A under other
    // editions.
    if (app.design_checks.ch_no_splits_flag == -1) {
        labels.Set("Label41", "2.00");
        labels.Set("Label48", "(No Splits)");
    } else {
        labels.Set("Label41", UnderNds1997(app) ? "1.00" : "N/A");
        labels.Empty("Label48");
    }
}

void FillWetAndIncisedRow(state::App& app, RecordLabels& labels)
{
    const state::AdjustmentFactors& f = app.adjustment_factors;
    const bool wet = On(app.form("Form1").Ctl("Wet"));
    const bool incised = app.loads.incised_flag == -1;
    const bool glulam = app.member_section.size_class == "GLB";
    auto factor = [](float value) { return Format(value, "#0.00#"); };
    // There are four cases by wet and incised. The Fc-perp cell only ever takes the wet factor, so
    // incising alone leaves it at 1.00. Dry incised shear shows 1.00 under NDS 1997.
    if (wet && !incised) {
        labels.Set("Label38", factor(f.cm_fb));
        labels.Set("Label42", factor(f.cm_fv));
        labels.Set("Label46", factor(f.cm_e));
        labels.Set("Label49", factor(f.cm_fc_perp));
        labels.Set("Label34", "Cm Wet Use");
    } else if (!wet && incised) {
        labels.Set("Label38", factor(f.ci_fb));
        labels.Set("Label42", UnderNds1997(app) ? "1.00" : factor(f.ci_fv));
        labels.Set("Label46", factor(f.ci_e));
        labels.Set("Label49", "1.00");
        // Glulam keeps the "Cm Wet Use" caption even when incised.
        labels.Set("Label34", glulam ? "Cm Wet Use" : "Ci Incised");
    } else if (wet && incised) {
        // Both factors apply and multiply, e.g. 0.85 x 0.80 = 0.68 for Fb.
        labels.Set("Label38", factor(f.cm_fb * f.ci_fb));
        labels.Set("Label42", factor(f.cm_fv * f.ci_fv));
        labels.Set("Label46", factor(f.cm_e * f.ci_e));
        labels.Set("Label49", factor(f.cm_fc_perp));
        labels.Set("Label34", glulam ? "Cm Wet Use" : "Cm Wet+Ci Incised");
    } else {
        for (const char* name : {"Label38", "Label42", "Label46", "Label49"}) labels.Set(name, "1.00");
        labels.Set("Label34", "Cm Wet Use");
    }
}

void FillWoodPath(state::App& app, const wood::MemberVerdict& verdict, RecordLabels& labels)
{
    ShowWoodRows(labels);
    FillStability(app, labels);
    FillBanner(app, verdict, labels);
    const std::string duration = Format(app.adjustment_factors.cd, "#0.00");
    // The same duration factor fills both cells.
    labels.Set("Label36", duration);
    labels.Set("Label40", duration);
    FillRepetitiveRow(app, labels);
    FillShearStressRow(app, labels);
    FillWetAndIncisedRow(app, labels);
    labels.Set("Label70", Format(app.design_values.fc_perp_prime, "####"));
    labels.Set("Label167", Format(app.design_values.fc_perp, "###"));
    // Label177 is the sixth point-load bearing cell on steel records, so a wood record clears it.
    labels.Empty("Label177");
}

void FillSteelFcColumn(state::App& app, RecordLabels& labels)
{
    const RecordMaterial material = MaterialInHand(app);
    // A flitch plate bears on wood, so the Fc column shows a fixed wood default of 405 rather than
    // a computed value.
    if (material == RecordMaterial::FlitchPlate) {
        labels.Set("Label70", "Wood Default");
        labels.Set("Label167", "405");
    } else {
        labels.Empty("Label70");
        labels.Empty("Label167");
    }
    ShowFcPerpHeadings(labels.form(), material);
}

void ClearWoodRows(RecordLabels& labels)
{
    // Steel records reuse Label34, 38, 42, 46, 49 and 177 for bearing lengths. They are emptied
    // here but not hidden, because FillPointLoadBearings may write and show them afterwards.
    for (const char* name : {"Label38", "Label42", "Label46", "Label49", "Label36", "Label40", "Label37", "Label41",
                             "Label48", "Label177", "Label34"}) {
        labels.Empty(name);
    }
    for (const char* name : {"Label33", "Label32", "Label47"}) labels.Hide(name);
    for (const char* name : {"Label188", "Label189", "Label190", "Label191", "Label192", "Label193", "Label194"}) {
        labels.Empty(name);
    }
    labels.Hide("Label176");
    labels.Empty("Label176");
}

void FillPointLoadBearings(state::App& app, RecordLabels& labels)
{
    forms::Form& criteria = app.form("Form1");
    // Only the four rolled-shape buttons get bearing lengths; flitch plates and other steel get
    // none.
    const bool rolledShape = On(criteria.Ctl("WFbutton")) || On(criteria.Ctl("SFbutton")) ||
                             On(criteria.Ctl("CFbutton")) || On(criteria.Ctl("MCbutton"));
    if (!rolledShape) return;
    struct Cell {
        const char* label;
        const char* prefix;
    };
    constexpr std::array<Cell, 6> kCells{{{"Label34", "      B = "},
                                          {"Label38", "C = "},
                                          {"Label42", "D = "},
                                          {"Label46", "E = "},
                                          {"Label49", "F = "},
                                          {"Label177", "G = "}}};
    // The six bearings map in order to cells B to G, and a zero or negative bearing leaves its
    // cell empty. The note in Label176 is shown once any bearing is positive. point_load_bearings
    // must hold at least six entries.
    for (std::size_t i = 0; i < kCells.size(); ++i) {
        const float bearing = app.steel.point_load_bearings[i];
        if (bearing <= 0) continue;
        labels.Set(kCells[i].label, kCells[i].prefix + Format(bearing, "##0.0"));
        labels.Show(kCells[i].label);
        labels.Show("Label176");
        labels.Set("Label176",
                   "At Point Loads: Provide these minimum bearing lengths in inches or provide web stiffeners.");
    }
}

}  // namespace

void FillAdjustments(state::App& app, const wood::MemberVerdict& verdict, forms::Form& record)
{
    RecordLabels labels(record);
    // The size row is filled for both materials, and the rest splits on the steel flag.
    FillSizeFactorRow(app, labels);
    if (app.session.steel_beam_flag == 0) {
        FillWoodPath(app, verdict, labels);
        return;
    }
    // The wood rows are cleared before the bearings are written, so the bearing cells are not
    // blanked afterwards.
    FillSteelFcColumn(app, labels);
    ClearWoodRows(labels);
    FillPointLoadBearings(app, labels);
}

}  // namespace kelvorin::records
