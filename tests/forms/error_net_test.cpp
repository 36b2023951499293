// The last net for errors: an error that escapes a user event is reported
// once by the outermost Run, naming the form, the object and the event; the
// event ends there and the program goes on. Nested events and values set from
// code leave the error to the caller that traps it; the program's end still
// ends the program.

#include <functional>
#include <stdexcept>

#include "form_fixture.h"

namespace kelvorin::forms::testing {
namespace {

// The error every throwing handler raises; its message must follow the header line of each report.
struct Fault : std::runtime_error {
    Fault() : std::runtime_error("Division by zero") {}
};

[[noreturn]] void Throw() { throw Fault(); }

class ErrorNetTest : public FormTest {
protected:
    std::vector<std::string> reports;
    Form* form5 = nullptr;

    void SetUp() override
    {
        // Each report is kept and logged with whether an event was still running. The tests expect
        // "report in event", so the outermost Run reports before it leaves the event.
        runtime.SetErrorReport([this](const std::string& message) {
            reports.push_back(message);
            Record(runtime.InEvent() ? "report in event" : "report outside");
        });
        form5 = &runtime.Register("Form5", [](Form& f) {
            f.Add(ControlKind::TextBox, "Text1");
            f.Add(ControlKind::TextBox, "Text2");
            f.Add(ControlKind::Button, "Command1");
            // A second Command1 with index 3; only this indexed one is reported with its index, as
            // Command1(3).
            f.Add(ControlKind::Button, "Command1", 3);
            f.Add(ControlKind::Button, "Command2");
            f.Add(ControlKind::Label, "Label1");
            Control& combo = f.Add(ControlKind::ComboBox, "Combo1");
            combo.SetStyle(ComboStyle::DropDownList);
            combo.AddItem("A");
            combo.AddItem("B");
        });
        // Form6 has no controls and is only shown to take activation from Form5.
        runtime.Register("Form6", [](Form&) {});
        runtime.Run([&] { form5->Show(); });
        log.clear();
    }
    Control& Ctl(const char* name, std::int16_t index = -1) { return form5->Ctl(name, index); }
};

TEST_F(ErrorNetTest, EachUserEventIsNamedInTheOneMessage)
{
    const auto throwing = [](Control&) { Throw(); };
    struct Case {
        const char* message;
        std::function<void()> arm;
        std::function<void()> act;
    };
    // Each case arms one throwing handler, then raises it as a user would. Exactly one report must
    // follow, naming form, object and event, and the program must neither end nor stay in an
    // event.
    const std::vector<Case> cases{
        {"Unexpected error in Form5, Command1 Click.\rDivision by zero",
         [&] { Ctl("Command1").on_click = throwing; }, [&] { user::Click(Ctl("Command1")); }},
        {"Unexpected error in Form5, Command1(3) Click.\rDivision by zero",
         [&] { Ctl("Command1", 3).on_click = throwing; }, [&] { user::Click(Ctl("Command1", 3)); }},
        {"Unexpected error in Form5, Label1 DblClick.\rDivision by zero",
         [&] { Ctl("Label1").on_dbl_click = throwing; }, [&] { user::DblClick(Ctl("Label1")); }},
        {"Unexpected error in Form5, Text1 KeyDown.\rDivision by zero",
         [&] { Ctl("Text1").on_key_down = [](Control&, std::int16_t&, std::int16_t) { Throw(); }; },
         [&] { user::Key(Ctl("Text1"), keys::kInsert); }},
        {"Unexpected error in Form5, Text1 KeyPress.\rDivision by zero",
         [&] { Ctl("Text1").on_key_press = [](Control&, std::int16_t&) { Throw(); }; },
         [&] { user::TypeChar(Ctl("Text1"), '7'); }},
        {"Unexpected error in Form5, Text1 Change.\rDivision by zero", [&] { Ctl("Text1").on_change = throwing; },
         [&] { user::Paste(Ctl("Text1"), "7"); }},
        {"Unexpected error in Form5, Text2 GotFocus.\rDivision by zero",
         [&] { Ctl("Text2").on_got_focus = throwing; }, [&] { user::Focus(Ctl("Text2")); }},
        {"Unexpected error in Form5, Combo1 Click.\rDivision by zero", [&] { Ctl("Combo1").on_click = throwing; },
         [&] { user::ChooseItem(Ctl("Combo1"), 1); }},
        {"Unexpected error in Form5, Form QueryUnload.\rDivision by zero",
         [&] { form5->on_query_unload = [](Form&, std::int16_t&, UnloadMode) { Throw(); }; },
         [&] { user::CloseBox(*form5); }},
        {"Unexpected error in Form5, Command2 Click.",  // no text of its own
         [&] { Ctl("Command2").on_click = [](Control&) { throw 42; }; }, [&] { user::Click(Ctl("Command2")); }},
        {"Unexpected error in Form5, Form Activate.\rDivision by zero",
         [&] {
             // Showing Form6 first makes activating Form5 afterwards a real change of active form.
             runtime.Run([&] { runtime.Get("Form6").Show(); });
             form5->on_activate = [](Form&) { Throw(); };
         },
         [&] { user::ActivateWindow(*form5); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.message);
        // Cleared per case, so each case must add exactly one report of its own.
        reports.clear();
        c.arm();
        c.act();
        EXPECT_EQ(reports, std::vector<std::string>{c.message});
        EXPECT_FALSE(runtime.Ended());
        EXPECT_FALSE(runtime.InEvent());
    }
}

TEST_F(ErrorNetTest, TheEventEndsTheFormsStayAsTheyAreAndTheNextEventRuns)
{
    // The changes made before the throw stay; the Record after it never runs.
    Ctl("Command1").on_click = [this](Control& button) {
        Ctl("Text1").SetText("typed before the fault");
        button.SetCaption("changed");
        Throw();
        Record("after the fault");
    };
    Ctl("Command2").on_click = [this](Control&) { Record("next event"); };

    // The report is made inside the event and nothing else is logged. Form5 stays loaded, visible
    // and active, keeping the text and caption set before the fault.
    user::Click(Ctl("Command1"));
    EXPECT_EQ(reports.size(), 1u);
    EXPECT_EQ(Joined(), "report in event") << "nothing of the event runs after the fault";
    EXPECT_FALSE(runtime.Ended());
    EXPECT_TRUE(form5->Loaded() && form5->Visible());
    EXPECT_EQ(runtime.ActiveForm(), form5);
    EXPECT_EQ(Ctl("Text1").Text(), "typed before the fault");
    EXPECT_EQ(Ctl("Command1").Caption(), "changed");

    // The next user event runs normally and adds no report.
    user::Click(Ctl("Command2"));
    EXPECT_EQ(log.back(), "next event");
    EXPECT_EQ(reports.size(), 1u);
}

TEST_F(ErrorNetTest, ANestedEventOrAValueSetFromCodeLeavesTheErrorToItsCaller)
{
    Ctl("Command1", 3).on_click = [](Control&) { Throw(); };
    Ctl("Text2").on_change = [](Control&) { Throw(); };
    // Inside a running event, a nested user click and a SetText that runs a change rule both let
    // Fault reach this handler's catch, so no report is made.
    Ctl("Command1").on_click = [this](Control&) {
        try {
            user::Click(Ctl("Command1", 3));  // a nested event
        } catch (const Fault&) {
            Record("nested trapped");
        }
        try {
            Ctl("Text2").SetText("x");  // its change rule runs here
        } catch (const Fault&) {
            Record("change trapped");
        }
        Record("caller goes on");
    };
    user::Click(Ctl("Command1"));
    EXPECT_TRUE(reports.empty());
    EXPECT_EQ(Joined(), "nested trapped change trapped caller goes on");

    // Untrapped, it reaches the outermost event, which names itself.
    Ctl("Command2").on_click = [this](Control&) {
        // Not caught here, the fault ends Command2's click as well, and the report names Command2
        // rather than Command1(3).
        user::Click(Ctl("Command1", 3));
        Record("caller goes on");
    };
    log.clear();
    user::Click(Ctl("Command2"));
    EXPECT_EQ(reports, std::vector<std::string>{"Unexpected error in Form5, Command2 Click.\rDivision by zero"});
    EXPECT_EQ(Joined(), "report in event");
}

TEST_F(ErrorNetTest, TheProgramsEndStillEndsTheProgramFromAnyDepth)
{
    // End called from a nested event stops everything: nothing after it runs at any depth, and
    // nothing is reported.
    Ctl("Command1", 3).on_click = [this](Control&) { runtime.End(); };
    Ctl("Command1").on_click = [this](Control&) {
        user::Click(Ctl("Command1", 3));
        Record("after the end");
    };
    user::Click(Ctl("Command1"));
    EXPECT_TRUE(runtime.Ended());
    EXPECT_TRUE(reports.empty());
    EXPECT_TRUE(log.empty());
}

TEST(ErrorNetWithoutReport, TheErrorPassesOnAsBefore)
{
    // This runtime has no report handler, so the error leaves user::Click, yet the event state is
    // still reset.
    FormRuntime runtime;
    Form& form = runtime.Register("Form5", [](Form& f) { f.Add(ControlKind::Button, "Command1"); });
    runtime.Run([&] { form.Show(); });
    form.Ctl("Command1").on_click = [](Control&) { Throw(); };
    EXPECT_THROW(user::Click(form.Ctl("Command1")), Fault);
    EXPECT_FALSE(runtime.InEvent());
    EXPECT_FALSE(runtime.Ended());
}

}  // namespace
}  // namespace kelvorin::forms::testing
