/*
 * Holds the ordered table of column criteria checks that CheckColumnCriteria walks when the form
 * is submitted. Each entry pairs a material filter, a refusal test on Form18's boxes, its message
 * and the box to focus. The loop skips wood-only entries when the Wood option is off, stops at the
 * first refused entry and hands it to Report. Later entries can therefore assume the boxes tested
 * earlier are filled and nonzero.
 */
#include "columns/column_criteria_checks.h"

#include <array>
#include <string>

#include "columns/column_form_reading.h"
#include "columns/column_height_rule.h"
#include "platform/message.h"

namespace kelvorin::columns {
namespace {

// Stud grades sit at list indexes 3, 7, 11 and so on up to 47, the fourth name of each group of
// four, so twelve indexes qualify.
constexpr std::int16_t kFirstStudGrade = 3;
constexpr std::int16_t kLastStudGrade = 47;
constexpr std::int16_t kGradesPerSpecies = 4;
constexpr double kStudGradeHeightLimit = 10;  // ft
// Fc passes from 220 up to but not including 2500: 220 stands and 2500 is refused.
constexpr double kLowestFc = 220, kFcLimit = 2500;  // psi
// E is entered in millions, so 1.6 means 1,600,000; 0.5 passes and 2.5 is refused.
constexpr double kLowestE = 0.5, kELimit = 2.5;    // millions of psi

enum class Material { Both, WoodOnly };

struct CriteriaCheck {
    Material material;
    // Returns true when the form's current entries fail this check.
    bool (*refused)(forms::Form&);
    std::string message;
    std::string_view focus;  // empty: the stud grade warning, which leaves the focus
};

bool IsEmpty(forms::Form& f, std::string_view box) { return f.Ctl(box).Text().empty(); }
// Refuses an empty box, and also a filled box whose value reads as zero.
bool IsEmptyOrZero(forms::Form& f, std::string_view box) { return IsEmpty(f, box) || ValueOf(f, box) == 0; }

// A D1 of exactly "0" means a fully sheathed face: the check box says so
// (its click writes "0" again and tells the user) and the check passes.
bool D1Missing(forms::Form& f)
{
    // The tick comes before the emptiness test and stays set even if a later check fails, so
    // reaching this check with "0" always marks D1 Fully Braced.
    if (f.Ctl("cD1text").Text() == "0") f.Ctl("ResetKf").SetValue(std::int16_t{1});
    return IsEmpty(f, "cD1text");
}

bool StudGradeTooTall(forms::Form& f)
{
    // Refused only for a height above 10 ft with Dimension Lumber and a stud grade; exactly 10
    // passes, as does any height under Post and Timber.
    return ValueOf(f, "cHTtext") > kStudGradeHeightLimit && IsOn(f, "FramingButton") && IsStudGradeChosen(f);
}

const std::array<CriteriaCheck, 15>& Checks()
{
    using enum Material;
    // Built once on the first call. The order matters: the height comparisons against D1 and D2
    // follow the checks that those boxes are filled, and the stud grade test follows the species
    // check.
    static const std::array<CriteriaCheck, 15> checks{{
        {Both, [](forms::Form& f) { return IsEmptyOrZero(f, "cReacText"); },
         "Please enter a reaction weight on the column.", "cReacText"},
        {Both, [](forms::Form& f) { return IsEmptyOrZero(f, "cHTtext"); },
         "Please enter an actual column height in feet (and decimal fraction, if any).", "cHTtext"},
        // Ke 0 ("0", "0.", ".") would make every effective length 0 and rate
        // any column by Fc* alone: refused as an empty box is.
        {Both, [](forms::Form& f) { return IsEmptyOrZero(f, "cModeText"); },
         "Please enter a valid numeric Buckling Mode Value.  The default is 1.0.  For other appropriate values "
         "please click the on line help button (small raised gray square), next to Ke Buckling Mode.",
         "cModeText"},
        {Both, D1Missing,
         "Please enter a valid numeric value for the unbraced length of the column in plane D1.  If D1 is braced "
         "throughout its length, please enter a zero.",
         "cD1text"},
        {Both, [](forms::Form& f) { return ValueOf(f, "cHTtext") < ValueOf(f, "cD1text"); },
         HeightBelowUnbracedMessage("D1"), "cD1text"},
        {WoodOnly, [](forms::Form& f) { return IsEmpty(f, "cD2text"); },
         "Please enter a valid numeric value for the unbraced length of D2.  If D2 is braced throughout its length "
         "enter a zero.",
         "cD2text"},
        {WoodOnly, [](forms::Form& f) { return ValueOf(f, "cD1text") == 0 && ValueOf(f, "cD2text") == 0; },
         "Please enter at least one unbraced length of the column in plane D1 or D2.", "cD1text"},
        {WoodOnly, [](forms::Form& f) { return IsEmptyOrZero(f, "cDurText"); },
         "Please enter a valid numeric value for the duration of load.  The default is 1.0", "cDurText"},
        {WoodOnly, [](forms::Form& f) { return ValueOf(f, "cHTtext") < ValueOf(f, "cD2text"); },
         HeightBelowUnbracedMessage("D2"), "cD2text"},
        {WoodOnly, [](forms::Form& f) { return IsEmptyOrZero(f, "cFcText"); },
         "Please enter a base value for the column Fc parallel to grain value.", "cFcText"},
        {WoodOnly,
         [](forms::Form& f) {
             const double fc = ValueOf(f, "cFcText");
             return fc < kLowestFc || fc >= kFcLimit;
         },
         "Please enter a base value between 220 and 2500 for the column Fc parallel to grain value.", "cFcText"},
        {WoodOnly, [](forms::Form& f) { return IsEmptyOrZero(f, "cEtext"); },
         "Please enter a base value for the column E value.", "cEtext"},
        {WoodOnly,
         [](forms::Form& f) {
             const double e = ValueOf(f, "cEtext");
             return e < kLowestE || e >= kELimit;
         },
         "Please enter a base value between 0.5 and 2.5 for the column E value. Kelvorin automatically multiplies "
         "the number entered by 1,000,000.",
         "cEtext"},
        {WoodOnly, [](forms::Form& f) { return IsEmpty(f, "ColSpeciesCombo"); },
         "Please enter a species and grade for your documentation.", "ColSpeciesCombo"},
        {WoodOnly, StudGradeTooTall,
         "Attention:  Stud Grade is only applicable to members less than 10 feet in height. Please revise your "
         "grade selection or column height.",
         ""},
    }};
    return checks;
}

void Report(state::App& app, forms::Form& form18, const CriteriaCheck& check)
{
    // The stud grade warning has no focus box, so it shows an exclamation icon without a beep and
    // leaves the focus where it is.
    if (check.focus.empty()) {
        app.platform().ShowMessage(check.message, platform::MsgIcon::Exclamation);
        return;
    }
    // Every other failure beeps with a plain OK message and then moves the focus to the box that
    // needs changing.
    app.platform().ShowMessage(check.message, platform::MsgIcon::None, platform::MsgButtons::Ok, {.beep = true});
    form18.Ctl(check.focus).SetFocus();
}

}  // namespace

bool IsStudGradeChosen(forms::Form& form18)
{
    // Example: index 7 gives 7 % 4 == 3 and is a stud grade; index 8 is not, nor is 51, which lies
    // past the last one, nor any negative index.
    const std::int16_t chosen = form18.Ctl("ColSpeciesCombo").ListIndex();
    return chosen >= kFirstStudGrade && chosen <= kLastStudGrade && chosen % kGradesPerSpecies == kFirstStudGrade % kGradesPerSpecies;
}

bool CheckColumnCriteria(state::App& app, forms::Form& form18)
{
    const bool wood = IsOn(form18, "WoodButton");
    for (const CriteriaCheck& check : Checks()) {
        // On steel, a D1 of 0 passes, since the check that needs D1 or D2 to be nonzero is wood
        // only.
        if (check.material == Material::WoodOnly && !wood) continue;
        if (!check.refused(form18)) continue;
        Report(app, form18, check);
        return false;
    }
    return true;
}

}  // namespace kelvorin::columns
