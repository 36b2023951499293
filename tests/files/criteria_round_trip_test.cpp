// A criteria file saved, the form restarted with "&New" and the file
// loaded gives back every stored control, for each span type: the loads
// survive the span-type rules because the reader fills them after those
// rules ran.

#include <ostream>
#include <string>
#include <vector>

#include "files_fixture.h"

namespace kelvorin::testing {
namespace {

// The criteria form's controls the file stores, with their state.
std::map<std::string, std::string> StoredControls(forms::Form& form)
{
    // Builds a name-to-state map for the stored controls. An indexed control gets the key
    // "name(index)", so put("PT", 2) gives "PT(2)". A text box keeps its text, and any other kind
    // keeps std::to_string of IsChecked, which is "0" or "1".
    std::map<std::string, std::string> state;
    const auto put = [&](const char* name, std::int16_t index = -1) {
        forms::Control& c = form.Ctl(name, index);
        const std::string key = index < 0 ? name : std::string(name) + "(" + std::to_string(index) + ")";
        state[key] = c.Kind() == forms::ControlKind::TextBox ? c.Text() : std::to_string(c.IsChecked());
    };
    for (const char* box : {"Proj", "Descrip", "ID", "Span", "Dur", "MaxDefl", "LMaxDefl", "UNIF", "LUNIF", "Trib1",
                            "Trib2", "IncTL", "IncLL", "IncUnifTL", "IncUnifLL", "Pitchtext", "UBLtext", "CantUBLtext"})
        put(box);
    // Six point-load rows, each with the boxes PT, LPT and DIS.
    for (std::int16_t i = 0; i < 6; ++i)
        for (const char* box : {"PT", "LPT", "DIS"}) put(box, i);
    // Five partial-load rows, each with the boxes PAR, LPAR, BEGP and ENDP.
    for (std::int16_t i = 0; i < 5; ++i)
        for (const char* box : {"PAR", "LPAR", "BEGP", "ENDP"}) put(box, i);
    for (const char* check : {"INGRADE", "Wet", "Rep", "Roofbutton", "Incised", "ksi50", "NoWeight", "Ctr0", "Ctr12",
                              "Ctr16", "Ctr19", "ctr24", "SimpleSpanbutton", "OHbutton", "IncButton", "Multibutton",
                              "TwoSpan", "ThreeSpan", "WFbutton", "SFbutton", "CFbutton", "MCbutton", "TUbutton",
                              "PLbutton", "DblPLbutton"})
        put(check);
    // The four Areas controls, indices 0 to 3.
    for (std::int16_t i = 0; i < 4; ++i) put("Areas", i);
    // Combo1 is recorded by its list index rather than a checked state, so the material choice is
    // compared too.
    state["Combo1"] = std::to_string(form.Ctl("Combo1").ListIndex());
    return state;
}

// The keys whose values differ, for a readable failure.
std::string Differences(const std::map<std::string, std::string>& got, const std::map<std::string, std::string>& want)
{
    std::string text;
    // Walks only the keys of want, so extra keys in got are ignored. A key missing from got shows
    // as "(none)", and an empty result means every wanted value matched.
    for (const auto& [key, value] : want) {
        const auto found = got.find(key);
        const std::string other = found == got.end() ? "(none)" : found->second;
        if (other != value) text += key + ": got \"" + other + "\" want \"" + value + "\"\n";
    }
    return text;
}

// One span type to test: the option button, and for Multibutton the span-count button chosen after
// it.
struct SpanCase {
    const char* name;
    const char* option;
    const char* spans;  // TwoSpan or ThreeSpan for multiple spans
};

// A failing case names itself rather than dumping its bytes.
void PrintTo(const SpanCase& c, std::ostream* os) { *os << c.name; }

class CriteriaRoundTrip : public FilesTest, public ::testing::WithParamInterface<SpanCase> {};

// The span type and span count are chosen before any value is typed, so the saved values are the
// ones after those rules have run.
TEST_P(CriteriaRoundTrip, LoadRestoresEveryStoredControl)
{
    const SpanCase& c = GetParam();
    Choose(c.option);
    if (c.spans != nullptr) Choose(c.spans);
    Type("Proj", "Hillside Garage");
    Type("Descrip", "Door header");
    Type("ID", "B-7");
    Type("Dur", "1.15");
    // The hip and valley type takes tributary lengths and their loads, and computes the span
    // itself. The other types take the span and the uniform loads directly.
    const bool hips = std::string(c.option) == "IncButton";
    if (hips) {
        Type("Trib1", "6");
        Type("Trib2", "4.5");
        Type("IncTL", "55");
        Type("IncLL", "40");
        Choose("IncCalcButton");  // the span from the tributary lengths
    } else {
        Type("Span", "14.5");
        Type("UNIF", "310");
        Type("LUNIF", "200");
    }
    // Point and partial loads are entered only for the simple and overhang types, in point row 0
    // and partial row 2.
    const bool pointLoads = std::string(c.option) == "SimpleSpanbutton" || std::string(c.option) == "OHbutton";
    if (pointLoads) {
        Type("PT", "1200", 0);
        Type("LPT", "800", 0);
        Type("DIS", "3.25", 0);
        Type("PAR", "150", 2);
        Type("LPAR", "100", 2);
        Type("BEGP", "0", 2);
        Type("ENDP", "6", 2);
    }
    if (std::string(c.option) == "OHbutton") Type("CantUBLtext", "2.5");
    if (Ctl("UBLtext").Enabled()) Type("UBLtext", "8");  // an empty one comes back "0"
    // The expected state is snapshotted before saving, so the comparison covers exactly what the
    // form showed when the file was written.
    const std::map<std::string, std::string> before = StoredControls(Criteria());
    const std::string selection = app.selection.selected_member_text;

    SaveCriteria("beam.CRI");
    NewBeam();
    // Checks that "&New" really changed the stored controls. Without it, a load that restored
    // nothing would still pass the equality below.
    ASSERT_NE(StoredControls(Criteria()), before);
    LoadCriteria("beam.CRI");

    EXPECT_EQ(Differences(StoredControls(Criteria()), before), "");
    // After the load, suppress_criteria_reset is back to 0, saved_selection_flag is set, and
    // criteria_loaded_flag is -1.
    EXPECT_EQ(app.session.suppress_criteria_reset, 0);
    EXPECT_TRUE(app.selection.saved_selection_flag);
    EXPECT_EQ(app.session.criteria_loaded_flag, -1);
}

// Five cases, one per span type. The name generator makes each case appear under its name, such as
// .../Simple, instead of an index.
INSTANTIATE_TEST_SUITE_P(SpanTypes, CriteriaRoundTrip,
                         ::testing::Values(SpanCase{"Simple", "SimpleSpanbutton", nullptr},
                                           SpanCase{"Overhang", "OHbutton", nullptr},
                                           SpanCase{"HipsAndValleys", "IncButton", nullptr},
                                           SpanCase{"TwoSpans", "Multibutton", "TwoSpan"},
                                           SpanCase{"ThreeSpans", "Multibutton", "ThreeSpan"}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace kelvorin::testing
