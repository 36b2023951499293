// Erasing loads on the criteria form: by a load's letter, or a whole group
// by a double-click on its frame.

#include <algorithm>
#include <map>

#include "entry_probe_form.h"

namespace kelvorin::testing {
namespace {

// A box as "PT(1)", or "UNIF" outside an array.
std::string Named(const forms::Control& box)
{
    // Names boxes the way the tests write them, so array boxes and single boxes share one key
    // space.
    return box.InArray() ? box.Name() + "(" + std::to_string(box.Index()) + ")" : box.Name();
}

// Runs on the probe form: SetUp fills every load and the selection status, and the helpers record
// which boxes were filled and the order in which boxes change.
class LoadEntryTest : public EntryProbeTest {
protected:
    void SetUp() override
    {
        EntryProbeTest::SetUp();
        FillLoads();
    }

    // Every point, partial and uniform load entered, the selection tested.
    void FillLoads()
    {
        // Six point loads and five partial loads, each with live, total and location boxes, then
        // the uniform pair. The status is set after the boxes; each test reads SelectionReset
        // after the erase.
        for (std::int16_t i = 0; i < 6; ++i) {
            Fill("PT", i, "100");
            Fill("LPT", i, "50");
            Fill("DIS", i, "2");
        }
        for (std::int16_t i = 0; i < 5; ++i) {
            Fill("PAR", i, "30");
            Fill("LPAR", i, "10");
            Fill("BEGP", i, "1");
            Fill("ENDP", i, "4");
        }
        Fill("UNIF", -1, "40");
        Fill("LUNIF", -1, "20");
        app.selection.selection_status_text = "OK";
    }

    void Fill(const char* name, std::int16_t index, const char* text)
    {
        forms::Control& box = Box(name, index);
        SetByCode(box, text);
        // A refilled box overwrites its entry in filled_, so a box is never listed twice.
        filled_[Named(box)] = &box;
    }

    // The filled boxes that are now empty, and whether the others kept their
    // texts.
    std::vector<std::string> EmptiedBoxes() const
    {
        // filled_ is a std::map, so the names come out sorted; the tests sort their expected lists
        // to match.
        std::vector<std::string> emptied;
        for (const auto& [name, box] : filled_) {
            if (box->Text().empty()) emptied.push_back(name);
        }
        return emptied;
    }

    // Records the order in which boxes change, each then running its rule.
    std::vector<std::string> changed;
    // Wraps each text box's change rule so that its name is logged before the old rule runs. It is
    // called once per test: a second call would wrap the wrappers and log every change twice.
    void LogChangeOrder()
    {
        for (forms::Control* box : Form(kProbe).Controls()) {
            if (box->Kind() != forms::ControlKind::TextBox) continue;
            auto rule = box->on_change;
            box->on_change = [this, rule](forms::Control& c) {
                changed.push_back(Named(c));
                rule(c);
            };
        }
    }

    // Holds "OK Calculate" back and darkens the multiply-and-insert caption by code, so a test can
    // see whether an erase releases them.
    void DisableOkCalculate()
    {
        Run([&] {
            OkCalculate().SetEnabled(false);
            MultiplyAndInsert().SetForeColor(forms::kDarkRed);
        });
    }

private:
    std::map<std::string, forms::Control*> filled_;
};

// Labl20 indices 0 to 5 erase point loads 0 to 5, and Labl21 indices 6 to 10 erase partial loads 0
// to 4. Live is emptied first, then total, then the location boxes.
TEST_F(LoadEntryTest, ALetterErasesItsOwnLoadOnly)
{
    struct Case {
        const char* letter;
        std::int16_t index;
        std::vector<std::string> emptied;  // in the order they are emptied
    } const cases[] = {
        {"Labl20", 0, {"LPT(0)", "PT(0)", "DIS(0)"}},                 // "B"
        {"Labl20", 1, {"LPT(1)", "PT(1)", "DIS(1)"}},                 // "C"
        {"Labl20", 5, {"LPT(5)", "PT(5)", "DIS(5)"}},                 // "G"
        {"Labl21", 6, {"LPAR(0)", "PAR(0)", "BEGP(0)", "ENDP(0)"}},   // "H"
        {"Labl21", 10, {"LPAR(4)", "PAR(4)", "BEGP(4)", "ENDP(4)"}},  // "L"
    };
    LogChangeOrder();
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.letter) + " " + std::to_string(c.index));
        // Each case fills everything again, since the case before it emptied a load.
        FillLoads();
        changed.clear();
        DisableOkCalculate();

        forms::user::Click(Box(c.letter, c.index));

        EXPECT_EQ(changed, c.emptied);
        std::vector<std::string> sorted = c.emptied;
        std::sort(sorted.begin(), sorted.end());
        EXPECT_EQ(EmptiedBoxes(), sorted);
        EXPECT_TRUE(OkCalculate().Enabled());
        EXPECT_TRUE(SelectionReset());
    }
}

// Every letter is clicked once first, so all point and partial loads are empty. After that each
// letter still releases "OK Calculate", but leaves the selection as it is.
TEST_F(LoadEntryTest, TheLetterOfAnEmptyLoadChangesNothingButEnablesOkCalculate)
{
    Run([&] {
        for (forms::Control* letter : Form(kProbe).Array("Labl20")) letter->RaiseClick();
        for (forms::Control* letter : Box("Labl21", 6).form().Array("Labl21")) letter->RaiseClick();
    });
    for (const char* array : {"Labl20", "Labl21"}) {
        for (forms::Control* letter : Form(kProbe).Array(array)) {
            app.selection.selection_status_text = "OK";
            DisableOkCalculate();
            forms::user::Click(*letter);
            EXPECT_TRUE(OkCalculate().Enabled()) << Named(*letter);
            EXPECT_FALSE(SelectionReset()) << Named(*letter);
        }
    }
}

TEST_F(LoadEntryTest, ErasingWhileTheProgramFillsTheFormKeepsTheSelection)
{
    // With the reset suppressed, both the letter and the frame still empty their loads, and the
    // selection stays.
    app.session.suppress_criteria_reset = -1;
    forms::user::Click(Box("Labl20", 2));
    forms::user::DblClick(Box("Frame3D4"));
    EXPECT_EQ(Box("PT", 2).Text(), "");
    EXPECT_EQ(Box("PAR", 2).Text(), "");
    EXPECT_FALSE(SelectionReset());
}

// Label35, the letter, and Frame3D5, the frame, both empty LUNIF and then UNIF. With the letter,
// the calculator boxes are emptied last, and their rules leave "OK Calculate" held back and the
// caption dark red. With the frame, the button ends enabled and the caption black either way.
TEST_F(LoadEntryTest, LetterAAndTheUniformFrameEraseTheUniformLoadAndItsCalculator)
{
    struct Case {
        bool calculatorFilled;
        bool frame;  // the frame's double-click instead of the letter
        bool okEnabled;
        forms::Color caption;
    } const cases[] = {
        {false, false, true, forms::kBlack},
        {true, false, false, forms::kDarkRed},  // the calculator boxes' rules come last
        {false, true, true, forms::kBlack},
        {true, true, true, forms::kBlack},
    };
    LogChangeOrder();
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.frame ? "frame" : "letter") + (c.calculatorFilled ? " with calculator" : ""));
        FillLoads();
        if (c.calculatorFilled) {
            for (const char* name : {"Text1", "Text2", "Tribute"}) Fill(name, -1, "12");
        }
        changed.clear();
        DisableOkCalculate();

        if (c.frame) {
            forms::user::DblClick(Box("Frame3D5"));
        } else {
            forms::user::Click(Box("Label35"));
        }

        std::vector<std::string> expected{"LUNIF", "UNIF"};
        if (c.calculatorFilled) expected.insert(expected.end(), {"Text1", "Text2", "Tribute"});
        EXPECT_EQ(changed, expected);
        EXPECT_EQ(OkCalculate().Enabled(), c.okEnabled);
        EXPECT_EQ(MultiplyAndInsert().ForeColor(), forms::OptionalColor(c.caption));
        EXPECT_TRUE(SelectionReset());
    }
}

// The expected names come from the form's own arrays, so every element counts. Frame3D4 also
// erases the PSF panel's boxes, and it does so even while the panel is closed.
TEST_F(LoadEntryTest, DoubleClickingAFrameErasesItsGroup)
{
    struct Case {
        const char* frame;
        std::vector<const char*> arrays;
    } const cases[] = {
        {"Frame3D3", {"LPT", "PT", "DIS"}},
        {"Frame3D4", {"LPAR", "PAR", "BEGP", "ENDP", "LPSF", "PSF", "TribPSF"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.frame);
        FillLoads();
        for (std::int16_t i = 0; i < 5; ++i) {
            Fill("PSF", i, "25");
            Fill("LPSF", i, "15");
            Fill("TribPSF", i, "8");
        }
        Run([&] { Box("FramePSF").SetVisible(false); });  // a closed panel is erased too
        app.selection.selection_status_text = "OK";
        DisableOkCalculate();

        forms::user::DblClick(Box(c.frame));

        std::vector<std::string> expected;
        for (const char* array : c.arrays) {
            for (forms::Control* box : Form(kProbe).Array(array)) expected.push_back(Named(*box));
        }
        std::sort(expected.begin(), expected.end());
        EXPECT_EQ(EmptiedBoxes(), expected);
        EXPECT_TRUE(OkCalculate().Enabled());
        EXPECT_TRUE(SelectionReset());
        // The panel is made visible again so the next case starts from the same form.
        Run([&] { Box("FramePSF").SetVisible(true); });
    }
}

// The letters and frames of the criteria form itself.
class CriteriaFormLoadEntryTest : public AppTest {};

// The same erasers on the real criteria form. Labl21 index 7 is partial load 1, and PT(2) shows
// that only Frame3D3 reaches past the load it names.
TEST_F(CriteriaFormLoadEntryTest, LettersAndFramesEraseTheirLoads)
{
    forms::Form& form = Form("Form1");
    Run([&] { form.Show(); });
    auto fill = [&] {
        Run([&] {
            for (std::int16_t i = 0; i < 6; ++i) form.Ctl("PT", i).SetText("100");
            for (std::int16_t i = 0; i < 5; ++i) form.Ctl("PAR", i).SetText("30");
            form.Ctl("UNIF").SetText("40");
        });
    };
    struct Case {
        const char* control;
        std::int16_t index;
        bool doubleClick;
        std::vector<std::pair<const char*, std::int16_t>> emptied;
    } const cases[] = {
        {"Labl20", 1, false, {{"PT", 1}}},
        {"Labl21", 7, false, {{"PAR", 1}}},
        {"Label35", -1, false, {{"UNIF", -1}}},
        {"Frame3D3", -1, true, {{"PT", 0}, {"PT", 5}}},
        {"Frame3D4", -1, true, {{"PAR", 0}, {"PAR", 4}}},
        {"Frame3D5", -1, true, {{"UNIF", -1}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.control);
        fill();
        if (c.doubleClick) {
            forms::user::DblClick(form.Ctl(c.control, c.index));
        } else {
            forms::user::Click(form.Ctl(c.control, c.index));
        }
        for (const auto& [box, index] : c.emptied) EXPECT_EQ(form.Ctl(box, index).Text(), "") << box << index;
        EXPECT_EQ(form.Ctl("PT", 2).Text(), c.control == std::string("Frame3D3") ? "" : "100");
    }
}

}  // namespace
}  // namespace kelvorin::testing
