/*
 * Fills Form28's labels again from the stud panel of Form18 and from app.stud.results, the figures
 * of the last stud check. RebuildStudRecord builds a Rebuild over Form28 and runs it. Run centres
 * the form, then goes through the header, loads, data, values, factors, repetition, result grid
 * and statuses in that order. Each label is written inside its own Act step. An exception from
 * reading a box, from formatting or from Finite marks the rebuild Failed, shows kStudRecordError
 * and leaves only that label as it was. Statuses, ratios and the Status line all come from one
 * StudVerdict, judged when the Rebuild is made.
 */
#include "studs/stud_record_fill.h"

#include <array>
#include <cmath>
#include <exception>
#include <functional>
#include <string_view>

#include "numbers/checked_math.h"
#include "numbers/number_format.h"
#include "numbers/number_reading.h"
#include "numbers/number_text.h"
#include "shell/form_centring.h"
#include "studs/stud_verdict.h"

namespace kelvorin::studs {
namespace {

using numbers::FormatNumber;

// Fore colour of a status that fails. A passing status is set back to black on every rebuild, so a
// later passing check clears the red.
constexpr forms::Color kFailing{192, 0, 0};

// A figure of the record in double precision: beyond the range of a double
// it is the runtime's overflow, never an infinite text.
double Finite(double value)
{
    // Infinity and NaN both throw. Act catches the error, so the label keeps its old caption and
    // the rebuild ends as Failed.
    if (!std::isfinite(value)) throw numbers::ArithmeticError(numbers::kOverflowText);
    return value;
}

// Returns a reference to the text of a Form18 control, looked up by name on each call.
const std::string& PanelText(state::App& app, std::string_view box) { return app.form("Form18").Ctl(box).Text(); }

// Parsed with the app's number reader. Anything that reader throws on unreadable text is caught by
// the calling step.
double PanelValue(state::App& app, std::string_view box) { return numbers::ReadNumber(PanelText(app, box)); }

// A panel box shown as typed; "--" when it holds nothing.
std::string TextOrDashes(const std::string& text) { return text.empty() ? "--" : text; }

// False when no edition is in force, so that case shows Kbe as 0.439, like the 1997 and 2001
// editions.
bool ModernEdition(const state::App& app)
{
    const std::optional<state::Nds> edition = app.nds.Current();
    return edition && *edition != state::Nds::E1997 && *edition != state::Nds::E2001;
}

// The check stores this flag as -1 when repetitive use applies; any other value counts as not
// repetitive.
bool Repetitive(const state::App& app) { return app.stud.results.stud_repetitive_flag == -1; }

// One wind row of the loads block: the panel box holding the PSF, the label that shows it as
// typed, and the label for the load per stud.
struct WindRow {
    const char* box;
    const char* load;
    const char* perStud;
};
constexpr std::array<WindRow, 3> kWindRows{{
    {"WindA", "Label31", "Label34"},
    {"WindB", "Label32", "Label35"},
    {"WindC", "Label33", "Label36"},
}};

// A panel box copied as typed into a record label.
struct Copy {
    const char* label;
    const char* box;
};
// The Beg and End distances of the three wind rows. The End of row A goes to Label131, not to a
// Label46.
constexpr std::array<Copy, 6> kLoadEnds{{
    {"Label43", "BegA"},
    {"Label44", "BegB"},
    {"Label45", "BegC"},
    {"Label131", "EndA"},
    {"Label47", "EndB"},
    {"Label48", "EndC"},
}};

// The four checks in the order of the result grid: actual, status, ratio.
struct GridColumn {
    StudCheck check;
    const char* status;
    const char* ratio;
};
// Ordered as the result grid's columns: Le/d, Axial psi, Bend psi, Interaction.
constexpr std::array<GridColumn, 4> kGrid{{
    {StudCheck::Slenderness, "Label100", "Label104"},
    {StudCheck::Axial, "Label101", "Label105"},
    {StudCheck::Bending, "Label102", "Label106"},
    {StudCheck::Interaction, "Label103", "Label107"},
}};

// Works on one pass only. r_ refers to the live results, while verdict_ is judged once in the
// constructor, so every status and ratio of a run agrees with the same judgement.
class Rebuild {
public:
    Rebuild(state::App& app, forms::Form& record)
        : app_(app), record_(record), r_(app.stud.results), verdict_(JudgeStud(app.stud.results))
    {
    }

    // Centring is its own step, so a failure there still lets every label be filled.
    StudRecordFill Run()
    {
        Act([&] { shell::CenterFormOnScreen(app_, record_); });
        Header();
        Set("Label13", [&] { return StudSelectionLine(app_); });
        Set("Label11", [&] { return StudConditionsLine(app_); });
        Loads();
        Data();
        Values();
        Factors();
        Repetition();
        // These value-grid cells are reset to "--" on each rebuild, whatever they held before.
        for (const char* label : {"Label127", "Label130", "Label134", "Label135"}) Fixed(label, "--");
        Results();
        Statuses();
        Set("Label49", [&] { return std::string(verdict_.Adequate() ? "Status: Adequate" : "Status: Not Adequate"); });
        // "N/A" under the newer editions, where BucklingConstantsFor scales Kbe instead of using
        // the fixed 0.439.
        Set("Label136", [&] { return std::string(ModernEdition(app_) ? "N/A" : "0.439"); });
        return failed_ ? StudRecordFill::Failed : StudRecordFill::Filled;
    }

private:
    // One step: any error shows the record's message and the rebuild goes on.
    void Act(const std::function<void()>& step)
    {
        // Only std::exception and its subclasses are caught. Any other throw leaves the rebuild.
        try {
            step();
        } catch (const std::exception&) {
            failed_ = true;
            app_.platform().ShowMessage(kStudRecordError);
        }
    }

    void Set(const char* label, const std::function<std::string()>& caption)
    {
        // The caption is built before SetCaption, so a caption that throws leaves the label's
        // earlier text in place.
        Act([&] {
            std::string text = caption();
            record_.Ctl(label).SetCaption(std::move(text));
        });
    }

    void Fixed(const char* label, const char* caption)
    {
        // The pointer is captured by value. Set runs the lambda at once, inside Act, so the
        // by-reference captures elsewhere never outlive the call.
        Set(label, [caption] { return std::string(caption); });
    }

    void Number(const char* label, float value, std::string_view pattern)
    {
        // The float result is captured by value and formatted with the pattern only when the step
        // runs.
        Set(label, [value, pattern] { return FormatNumber(value, pattern); });
    }

    void Header()
    {
        Set("Label1", [&] { return app_.report.default_heading1; });
        Set("Label2", [&] { return app_.report.default_heading2; });
        Set("Label4", [&] { return PanelText(app_, "ColumnProj"); });
        Set("Label5", [&] { return PanelText(app_, "ColumnDescription"); });
        Set("Label6", [&] { return PanelText(app_, "columnID"); });
    }

    void Loads()
    {
        Set("Label24", [&] { return PanelText(app_, "WindStudHt"); });
        // Shown from the panel's typed PLF rather than from the results.
        Set("Label21", [&] { return FormatNumber(PanelValue(app_, "AxialPLFtextbox"), "###0"); });
        Number("Label53", r_.stud_uniform_axial_load, "###0");
        Number("Label57", r_.stud_point_load, "###0");
        // The same point load fills both the LBS column and the Load per Stud column.
        Number("Label80", r_.stud_point_load, "###0");
        Number("Label145", r_.stud_p, "###0");
        for (const WindRow& row : kWindRows) {
            // Tested once per row. An empty wind box gives "--" in both of that row's labels, and
            // no number is read.
            const bool given = !PanelText(app_, row.box).empty();
            Set(row.load, [&] { return given ? PanelText(app_, row.box) : std::string("--"); });
            Set(row.perStud, [&] {
                if (!given) return std::string("--");
                // PSF times the spacing in feet. For example, 16 in. o.c. and 20 PSF give 16 / 12
                // * 20 = 26.67, shown to one decimal.
                const double perStud = Finite(PanelValue(app_, "WindStudSpacing") / 12 * PanelValue(app_, row.box));
                return FormatNumber(perStud, "##0.0");
            });
        }
        // An empty End or Beg box shows as "--".
        for (const Copy& end : kLoadEnds) Set(end.label, [&] { return TextOrDashes(PanelText(app_, end.box)); });
    }

    void Data()
    {
        for (const char* label : {"Label60", "Label69"})
            Set(label, [&] { return FormatNumber(Finite(PanelValue(app_, "WindStudHt") * 12), "###0"); });
        Number("Label65", r_.stud_s, "##0.00");
        Number("Label83", r_.stud_m_max, "###0");
        Number("Label63", r_.stud_a, "##0.00");
    }

    void Values()
    {
        Set("Label116", [&] { return PanelText(app_, "WindStudFb"); });
        Set("Label117", [&] { return PanelText(app_, "WindStudFc"); });
        Set("Label118", [&] { return PanelText(app_, "WindStudE"); });
        Number("Label119", r_.stud_fb_prime, "###0");
        Number("Label120", r_.stud_fc_prime, "###0");
        Set("Label121", [&] { return PanelText(app_, "WindStudE"); });
        // The size factors are shown as single-precision text, with no pattern.
        Set("Label122", [&] { return numbers::SingleText(r_.stud_cf_for_fb); });
        Set("Label123", [&] { return numbers::SingleText(r_.stud_cf_for_fc); });
        Fixed("Label124", "--");
        Number("Label126", r_.stud_cd_axial, "##0.00");
        Number("Label125", r_.stud_cd_wind, "##0.00");
        // Fixed at 1.0 on every rebuild. The record's Label18 states full lateral bracing.
        Fixed("Label128", "1.0");
        Number("Label129", r_.stud_cp, "##0.0##");
    }

    void Factors()
    {
        Number("Label76", r_.stud_fce, "###0");
        Number("Label138", r_.stud_fbe, "###0");
        Number("Label79", r_.stud_rb, "###0.0#");
    }

    void Repetition()
    {
        // IBC applies only when both the repetitive flag and the IBC flag are -1.
        const bool ibc = Repetitive(app_) && r_.stud_ibc_repetitive_flag == -1;
        // Cr is "1.0" without repetitive use, "1.15" with it, and the check's stud_cr when the IBC
        // increase also applies.
        Set("Label133", [&] {
            if (!Repetitive(app_)) return std::string("1.0");
            return ibc ? numbers::SingleText(r_.stud_cr) : std::string("1.15");
        });
        // The IBC compliance note is shown only in the IBC case, and is hidden again on a later
        // rebuild without it.
        Act([&] { record_.Ctl("Label140").SetVisible(ibc); });
    }

    // Per stud in Single, as the check stores its stresses.
    float PerArea(float value) const { return numbers::Store(numbers::Divide(value, r_.stud_a)); }

    void Results()
    {
        Number("Label92", r_.stud_le_over_d, "###0");
        // Actual axial stress P / A. For example, 2000 lbs over 8.25 in² gives 242.4, shown as
        // 242.
        Set("Label93", [&] { return FormatNumber(PerArea(r_.stud_p), "###0"); });
        Number("Label98", r_.stud_fbe, "###0");
        Set("Label95", [&] {
            // Without a formed interaction value the cell shows "--" rather than a number.
            if (!verdict_.At(StudCheck::Interaction).formed) return std::string("--");
            return FormatNumber(r_.stud_interaction, "#0.00");
        });
        Fixed("Label96", "50");
        // Allowable axial stress, P_allow over the same area.
        Set("Label97", [&] { return FormatNumber(PerArea(r_.stud_p_allow), "###0"); });
        Number("Label94", r_.stud_fb_actual, "###0");
    }

    // Each status is the check's own test and each ratio its unrounded
    // demand over its capacity: the record never judges its rounded texts.
    void Statuses()
    {
        // All four statuses are written before any ratio. The caption and the colour of one status
        // share a single step.
        for (const GridColumn& column : kGrid) {
            const StudCheckVerdict& judged = verdict_.At(column.check);
            Act([&] {
                forms::Control& status = record_.Ctl(column.status);
                status.SetCaption(judged.passes ? "Ok" : "Fails");
                status.SetForeColor(judged.passes ? forms::kBlack : kFailing);
            });
        }
        for (const GridColumn& column : kGrid) {
            const StudCheckVerdict& judged = verdict_.At(column.check);
            Set(column.ratio, [&] {
                // A check with no formed demand and capacity gets "--" as its ratio, while its
                // status is still written.
                if (!judged.formed) return std::string("--");
                // Unrounded demand over capacity. For example, 800 over 1000 gives 80, shown as
                // "80 %". An overflowing percentage becomes the step's error.
                const double percent = Finite(numbers::Divide(judged.demand, judged.capacity) * 100);
                return FormatNumber(percent, "###0") + " %";
            });
        }
    }

    state::App& app_;
    forms::Form& record_;
    // An alias of app.stud.results, not a copy: the labels show the results as they are when each
    // step runs.
    const state::StudColumnResults& r_;
    const StudVerdict verdict_;
    // Once set by any step, this stays true for the rest of the run.
    bool failed_ = false;
};

}  // namespace

std::string StudSelectionLine(state::App& app)
{
    // One more blank before the species with repetitive use.
    const std::string blanks = Repetitive(app) ? "   " : "  ";
    return PanelText(app, "BreadthCombo") + " " + PanelText(app, "DepthCombo") + blanks +
           PanelText(app, "WindStudCombo") + "   @ " + PanelText(app, "WindStudSpacing") + " in. o.c.";
}

std::string StudConditionsLine(const state::App& app)
{
    std::string line;
    // The "NDS year, " prefix appears only when an edition is in force.
    if (const std::optional<state::Nds> edition = app.nds.Current())
        line = "NDS " + std::to_string(state::NdsYear(*edition)) + ", ";
    if (Repetitive(app)) line += "Repetitive Use, ";
    const state::StudColumnResults& r = app.stud.results;
    // Both duration factors are formatted with "##0.0#". For example, 1.6 and 1.0 give "1.6" and
    // "1.0".
    return line + "Wind Duration of Load = " + FormatNumber(r.stud_cd_wind, "##0.0#") +
           ", Axial Duration of Load = " + FormatNumber(r.stud_cd_axial, "##0.0#");
}

StudRecordFill RebuildStudRecord(state::App& app)
{
    // Form28 is looked up by name, and a new Rebuild is made for each call.
    forms::Form& record = app.form("Form28");
    return Rebuild(app, record).Run();
}

}  // namespace kelvorin::studs
