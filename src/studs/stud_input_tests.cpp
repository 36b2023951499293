/*
 * Runs the stud check's input tests in a fixed order on the texts read from the panel and reports
 * into the shared StudCheckRun. Each group of tests is a table of Refusal entries that PassAll
 * scans; the first test that holds records its message and focus box through Refuse and stops the
 * run. Between the groups, the spacing factor and the repetitive flags are written into the
 * results, and an empty start of wind load A is set to 0. The two duration factors are checked
 * last, and each writes its default back into its box when it refuses.
 */
#include "studs/stud_input_tests.h"

#include <array>
#include <functional>

#include "numbers/checked_math.h"
#include "numbers/number_reading.h"
#include "studs/stud_run_steps.h"
#include "studs/stud_tables.h"

namespace kelvorin::studs {
namespace {

using numbers::ReadNumber;

// A test that ends the run when it holds.
struct Refusal {
    // This returns true when the inputs must be refused. The message is what Refuse records, and
    // focus names the control that gets the focus.
    std::function<bool(const StudInputs&)> holds;
    const char* message;
    const char* focus;
};

// Texts are compared by the value they read as, so "0" and "0.00" both count as zero.
bool Zero(const std::string& text) { return ReadNumber(text) == 0; }
bool EmptyOrZero(const std::string& text) { return text.empty() || Zero(text); }
bool Outside(const BaseValueRange& range, const std::string& text) { return !range.Holds(ReadNumber(text)); }

// The first that holds ends the run; true when none did.
template <std::size_t N>
bool PassAll(const std::array<Refusal, N>& tests, const StudInputs& in, StudCheckRun& run)
{
    // Table order is the priority: only the first test that holds is reported, and the tests after
    // it are not evaluated.
    for (const Refusal& test : tests) {
        if (test.holds(in)) {
            Refuse(run, test.message, test.focus);
            return false;
        }
    }
    return true;
}

const std::array<Refusal, 1> kHeightTest{{
    {[](const StudInputs& in) { return Zero(in.height); },
     "Please enter a stud height in decimal feet. Example: 10.75 = 10 ft - 9 in.", "WindStudHt"},
}};

// The axial load needs only one of the point box or the per-foot box to be nonzero. Wind load A
// and its end must both be nonzero.
const std::array<Refusal, 3> kLoadTests{{
    {[](const StudInputs& in) { return Zero(in.axial_point) && Zero(in.axial_plf); },
     "Please enter a load for the Axial Point Load or Axial PLF.", "AxialPLFtextbox"},
    {[](const StudInputs& in) { return Zero(in.wind[0]); },
     "Please enter a load for Wind Load A. Wind loads B and C are optional.", "WindA"},
    {[](const StudInputs& in) { return Zero(in.end[0]); }, "Please enter an end distance for Wind Load A.", "EndA"},
}};

// A band counts as given only when its load reads above 0. Its start and end are then required to
// be non-empty, so a typed "0" start passes.
bool Given(const std::string& wind) { return ReadNumber(wind) > 0; }

// The zero tests of Fb, Fc and E come before their range tests, so a 0 gets the "please enter"
// message and not the out-of-range one. The B and C location tests run before any base value is
// looked at.
const std::array<Refusal, 11> kValueTests{{
    {[](const StudInputs& in) { return Given(in.wind[1]) && in.beg[1].empty(); },
     "Please enter a Beginning location for Wind Load B.", "BegB"},
    {[](const StudInputs& in) { return Given(in.wind[1]) && in.end[1].empty(); },
     "Please enter an End location for Wind Load B.", "EndB"},
    {[](const StudInputs& in) { return Given(in.wind[2]) && in.beg[2].empty(); },
     "Please enter a Beginning location for Wind Load C.", "BegC"},
    {[](const StudInputs& in) { return Given(in.wind[2]) && in.end[2].empty(); },
     "Please enter an End location for Wind Load C.", "EndC"},
    {[](const StudInputs& in) { return Zero(in.fb); }, "Please enter an Fb Base Value.", "WindStudFb"},
    {[](const StudInputs& in) { return Zero(in.fc); }, "Please enter an Fc Base Value.", "WindStudFc"},
    {[](const StudInputs& in) { return Zero(in.e); }, "Please enter an E Base Value.", "WindStudE"},
    {[](const StudInputs& in) { return in.species.empty(); },
     "For your documentation, please enter a custom Species and Grade name or select one from the drop down list.",
     "WindStudCombo"},
    {[](const StudInputs& in) { return Outside(kFbRange, in.fb); },
     "The base value entered for the Fb is out of range. Please enter an Fb between 200 and 3100", "WindStudFb"},
    {[](const StudInputs& in) { return Outside(kFcRange, in.fc); },
     "The base value entered for the Fc is out of range. Please enter an Fc between 250 and 2300", "WindStudFc"},
    {[](const StudInputs& in) { return Outside(kERange, in.e); },
     "The base value entered for the E is out of range. Please enter an E between 0.5 and 2.0 (value divided by "
     "1,000,000)",
     "WindStudE"},
}};

// An empty or zero duration factor: the message, the default back in the
// box, the focus there.
bool PassDuration(const std::string& text, const char* box, const char* fallback, const char* message,
                  StudCheckRun& run)
{
    // Unlike Refuse, this path writes the default text into the box before it records the focus
    // step and the outcome. The box therefore holds the default after the refused run.
    if (!EmptyOrZero(text)) return true;
    Say(run, message);
    SetBoxText(run, box, fallback);
    run.panel.push_back({StudPanelStep::Kind::Focus, box, {}});
    run.outcome = {StudCheckEnd::Refused, message, box};
    return false;
}

// The spacing: empty or 0 becomes "12", loads per foot of wall. Rewriting
// the box runs its rule, which leaves both repetitive options unticked, so
// they read unticked here.
void ReadSpacingAndOptions(const StudInputs& in, state::StudColumnResults& results, StudCheckRun& run)
{
    bool repetitive = in.repetitive;
    bool ibc = in.ibc;
    // An empty or 0 spacing is not a refusal: after the message the run goes on with 12 in. and a
    // factor of 1.0.
    if (EmptyOrZero(in.spacing)) {
        SetBoxText(run, "WindStudSpacing", "12");
        results.stud_spacing_factor = 1.0f;
        Say(run, "The minimum stud spacing is 12 inches o.c. for PSF of 1 sq ft, without repetitive use factor.");
        repetitive = false;
        ibc = false;
    } else {
        // The factor is the spacing over 12 in.: 16 gives 1.3333 and 24 gives 2.0.
        results.stud_spacing_factor = numbers::Store(ReadNumber(in.spacing) / 12);
    }
    // A ticked option is stored as -1 and an unticked one as 0.
    results.stud_repetitive_flag = repetitive ? -1 : 0;
    results.stud_ibc_repetitive_flag = ibc ? -1 : 0;
}

}  // namespace

bool PassStudInputTests(const StudInputs& in, state::StudColumnResults& results, StudCheckRun& run)
{
    // The height is tested first, and the spacing is written before the load tests. A run refused
    // for a missing load still leaves the spacing box at 12 and the factor and flags in the
    // results.
    if (!PassAll(kHeightTest, in, run)) return false;
    ReadSpacingAndOptions(in, results, run);
    if (!PassAll(kLoadTests, in, run)) return false;
    // Only the box is rewritten here; in.beg[0] stays empty for the rest of these tests.
    if (in.beg[0].empty()) SetBoxText(run, "BegA", "0");
    if (!PassAll(kValueTests, in, run)) return false;
    // The && stops after the axial duration, so a refused axial factor leaves the wind duration
    // unchecked and unchanged.
    return PassDuration(in.axial_duration, "AxialDurTextbox", "1.0",
                        "The default value for NO duration of load factor is 1.0. Other values are 1.15 for Snow, "
                        "1.25 for No Snow, and 1.6 for wind.",
                        run) &&
           PassDuration(in.wind_duration, "DurWindTextbox", "1.6",
                        "The default value for NO duration of load factor is 1.0. Wind load on studs qualifies for "
                        "a duration of load factor of 1.6.",
                        run);
}

}  // namespace kelvorin::studs
