// The run of "OK Calculate" after its checks: the entry flags, the busy
// form and its progress, the hand-off to the next form by material group,
// the error trap, and the flags that every way out leaves at 0.

#include <cmath>
#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "files/scl_files_saved.h"
#include "ok_calculate_fixture.h"
#include "statics/hand_off_forms.h"

namespace kelvorin::testing {
namespace {

using platform::MsgAnswer;
using platform::MsgButtons;
using platform::MsgIcon;

// What the next form saw when it loaded and became active.
struct Arrival {
    int loads = 0;
    bool criteria_showing = false;
    bool busy_showing = false;
    std::int16_t suppress_criteria_reset = 0;
    std::int16_t load_box_refill_flag = 0;
    std::int16_t criteria_loaded_flag = 0;
};

class ArrivalRecorder final : public QuietObserver {
public:
    ArrivalRecorder(state::App& app, std::string form) : app_(app), form_(std::move(form)) {}
    Arrival arrival;

    void FormLoaded(forms::Form& form) override
    {
        if (form.Name() == form_) ++arrival.loads;
    }
    void FormActivated(forms::Form& form) override
    {
        if (form.Name() != form_) return;
        arrival.criteria_showing = app_.form("Form1").Visible();
        arrival.busy_showing = app_.forms().IsLoaded("Form4") && app_.form("Form4").Visible();
        arrival.suppress_criteria_reset = app_.session.suppress_criteria_reset;
        arrival.load_box_refill_flag = app_.session.load_box_refill_flag;
        arrival.criteria_loaded_flag = app_.session.criteria_loaded_flag;
    }

private:
    state::App& app_;
    std::string form_;
};

// Makes the named form's Load fail, as a run-time error in it would.
class LoadFault final : public QuietObserver {
public:
    explicit LoadFault(std::string form) : form_(std::move(form)) {}
    void FormLoaded(forms::Form& form) override
    {
        if (form.Name() != form_) return;
        form.on_load = [](forms::Form&) { throw std::runtime_error("Subscript out of range"); };
    }

private:
    std::string form_;
};

class HandOffTest : public OkCalculateTest {
public:
    void SetUp() override
    {
        OkCalculateTest::SetUp();
        SaveSclValuesFiles(app);  // not a first start
        Enter("Span", "10");
        Enter("UNIF", "100");
        Enter("LUNIF", "60");
    }

    void ExpectRunEnded()
    {
        EXPECT_EQ(app.session.suppress_criteria_reset, 0);
        EXPECT_EQ(app.session.load_box_refill_flag, 0);
        EXPECT_FALSE(Showing("Form4"));
        if (Loaded("Form4")) {
            EXPECT_EQ(Form("Form4").Ctl("Pan").FloodPercent(), 0);
        }
    }
};

TEST_F(HandOffTest, TheNextFormArrivesBeforeAnythingIsHiddenOrCleared)
{
    ArrivalRecorder recorder(app, "Form3");
    app.forms().AddObserver(&recorder);
    app.session.criteria_loaded_flag = -1;  // a criteria file was just loaded
    Calculate();
    app.forms().RemoveObserver(&recorder);
    const Arrival& arrival = recorder.arrival;
    EXPECT_EQ(arrival.loads, 1);
    EXPECT_TRUE(arrival.criteria_showing);
    EXPECT_TRUE(arrival.busy_showing);
    EXPECT_EQ(arrival.suppress_criteria_reset, -1);
    EXPECT_EQ(arrival.load_box_refill_flag, -1);
    EXPECT_EQ(arrival.criteria_loaded_flag, -1);
    // Then the criteria and busy forms go and the flags are cleared.
    EXPECT_TRUE(Showing("Form3"));
    EXPECT_FALSE(Showing("Form1"));
    EXPECT_EQ(app.forms().ActiveForm(), &Form("Form3"));
    EXPECT_EQ(app.session.criteria_loaded_flag, 0);
    ExpectRunEnded();
}

TEST_F(HandOffTest, EntryStepsCopyTheOptionsAndClearTheRoadFlags)
{
    Check("Incised", true);
    Check("NoWeight", true);
    // A grid left from the criteria before: current, with a stale cell.
    app.session.quick_pick_current_flag = -1;
    Form("Form3").Ctl("ht", 0).SetCaption("99");
    app.session.data_record_from_file_flag = -1;
    app.session.glb_multi_span_flag = -1;
    statics::NextForm(app, statics::kCustomValuesForm);  // loaded by an earlier run
    Form("Form11");
    Calculate();
    EXPECT_EQ(app.loads.incised_flag, -1);
    EXPECT_EQ(app.loads.no_self_weight_flag, -1);
    // The flag was cleared, so the selection form built its grid anew.
    EXPECT_NE(Form("Form3").Ctl("ht", 0).Caption(), "99");
    // The data record on screen, loaded from its file, stays so until a
    // fill of its own replaces it.
    EXPECT_EQ(app.session.data_record_from_file_flag, -1);
    EXPECT_EQ(app.session.glb_multi_span_flag, 0);
    EXPECT_EQ(app.session.steel_beam_flag, 0);
    EXPECT_FALSE(Loaded("Form2"));
    EXPECT_FALSE(Loaded("Form11"));
}

struct GroupCase {
    const char* what;
    std::int16_t list_position;
    std::function<void(HandOffTest&)> setup;
    const char* next_form;
    const char* caption;
    float self_weight_factor;
    const char* unbraced_text;
};

TEST_F(HandOffTest, EachMaterialGroupGoesToItsForm)
{
    const GroupCase cases[] = {
        {"Hem Fir", 0, [](HandOffTest&) {}, "Form3", " Kelvorin    Selection Form 2", 0.243f, "4"},
        {"Red Oak", 6, [](HandOffTest&) {}, "Form3", " Kelvorin    Selection Form 2", 0.243f, "4"},
        // SCL products bring their own factor: the earlier one stays.
        {"SCL", 7, [](HandOffTest&) {}, "Form2", " Kelvorin     Custom Values Form 2", 0.5f, "4"},
        {"custom values", 8, [](HandOffTest&) {}, "Form2", " Kelvorin     Custom Values Form 2", 0.243f, "4"},
        {"steel wide flange", 9, [](HandOffTest&) {}, "Form22", " Kelvorin     Steel Selection Form 2", 1.0f, "4"},
        {"steel tube", 9, [](HandOffTest& t) { t.Choose("TUbutton"); }, "Form22",
         " Kelvorin     Steel Selection Form 2", 1.0f, "0"},
        {"steel flitch plate", 9, [](HandOffTest& t) { t.Choose("PLbutton"); }, "Form22",
         " Kelvorin     Steel Selection Form 2", 1.0f, "0"},
    };
    for (const GroupCase& c : cases) {
        SCOPED_TRACE(c.what);
        Run([&] {
            for (const char* name : {"Form2", "Form3", "Form22"}) {
                if (app.forms().IsLoaded(name)) Form(name).Hide();
            }
            Criteria().Show();
        });
        ChooseGroup(c.list_position);
        c.setup(*this);
        Enter("UNIF", "100");
        Enter("LUNIF", "60");
        Enter("UBLtext", "4");
        app.loads.self_weight_factor = 0.5f;
        app.session.steel_more_page_flag = -1;
        Calculate();
        ASSERT_TRUE(Showing(c.next_form));
        EXPECT_EQ(Form(c.next_form).Caption(), c.caption);
        EXPECT_FALSE(Showing("Form1"));
        EXPECT_EQ(app.loads.self_weight_factor, c.self_weight_factor);
        EXPECT_EQ(Ctl("UBLtext").Text(), c.unbraced_text);
        EXPECT_EQ(app.session.steel_beam_flag, c.list_position == 9 ? -1 : 0);
        EXPECT_EQ(app.session.steel_more_page_flag, c.list_position == 9 ? 0 : -1);
        ExpectRunEnded();
    }
}

TEST_F(HandOffTest, ProgressOfASimpleSpanWithPointLoadsOnly)
{
    Enter("UNIF", "");
    Enter("LUNIF", "");
    Point(0, "1000", "400", "5");
    Calculate();
    EXPECT_EQ(busy.written, (std::vector<int>{10, 20, 25, 30, 35, 40, 45, 55, 95, 98, 100, 0}));
    // Painted once shown, then at every value until the hand-off.
    EXPECT_EQ(busy.refreshed, (std::vector<int>{0, 10, 20, 25, 30, 35, 40, 45, 55, 95, 98, 100}));
    EXPECT_TRUE(Handed());
    ExpectRunEnded();
}

TEST_F(HandOffTest, ProgressOfMultipleSpans)
{
    Choose("Multibutton");
    Enter("Span", "10");
    Enter("UNIF", "100");
    Enter("LUNIF", "60");
    Calculate();
    EXPECT_EQ(busy.written, (std::vector<int>{10, 100, 0}));
    EXPECT_EQ(busy.refreshed, (std::vector<int>{0, 10, 100}));
}

TEST_F(HandOffTest, AFaultIsTrappedAndTheRunStillEndsClean)
{
    // Two tip loads of 1E+38 lb at 2 ft past R2: each moment (2E+38 ft-lb)
    // and the total fit a Single, but R1 = -4E+37 lb gives backspan moments
    // beyond its range (-4E+38 at R2).
    Choose("OHbutton");
    Enter("Span", "10");
    Point(4, "1E+38", "5E+37", "2");
    Point(5, "1E+38", "5E+37", "2");
    platform.ExpectMessage({MsgAnswer::Ok, "Overflow", "Kelvorin Error: Form 1", MsgIcon::Exclamation, MsgButtons::Ok});
    Calculate();
    EXPECT_EQ(LastMessage().prompt, "Overflow");
    // The busy form was on screen up to the moments, and is gone.
    EXPECT_EQ(busy.written, (std::vector<int>{10, 20, 25, 30, 35, 55, 95, 0}));
    EXPECT_FALSE(Handed());
    EXPECT_TRUE(Showing("Form1"));
    ExpectRunEnded();
    EXPECT_TRUE(std::isfinite(app.analysis.max_moment));
    EXPECT_TRUE(std::isfinite(app.analysis.overhang_moment));
}

TEST_F(HandOffTest, TheTrapAlsoCatchesAnErrorOfTheNextFormsLoad)
{
    // The steel selection form fails as it loads: the run still ends with
    // the trap's message, the busy form gone and the flags cleared.
    LoadFault fault("Form22");
    app.forms().AddObserver(&fault);
    ChooseGroup(9);
    Enter("UNIF", "100");
    Enter("LUNIF", "60");
    platform.ExpectMessage(
        {MsgAnswer::Ok, "Subscript out of range", "Kelvorin Error: Form 1", MsgIcon::Exclamation, MsgButtons::Ok});
    Calculate();
    app.forms().RemoveObserver(&fault);
    EXPECT_FALSE(Showing("Form22"));
    EXPECT_TRUE(Showing("Form1"));
    EXPECT_FLOAT_EQ(app.analysis.design_moment, 1250);  // the statics had run
    ExpectRunEnded();
}

TEST_F(HandOffTest, RefusalsAndNoEndWithTheFlagsCleared)
{
    Enter("MaxDefl", "");
    Expect("Please enter a Maximum Allowable TOTAL Load");
    Calculate();
    ExpectRunEnded();

    // A cleared flag lets a later edit clear the member selection again.
    app.selection.selection_status_text = "OK";
    Enter("Span", "12");
    EXPECT_EQ(app.selection.selection_status_text, "");
}

}  // namespace
}  // namespace kelvorin::testing
