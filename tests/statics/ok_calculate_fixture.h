#pragma once
// The criteria form on screen as "&Start" leaves it, driven as a user
// drives it: typing into boxes, choosing options, clicking "OK Calculate".
// The busy form's progress writes and refreshes are recorded.

#include <string>
#include <string_view>
#include <vector>

#include "forms/observer.h"
#include "forms/user_input.h"
#include "platform/message.h"
#include "shell/app_fixture.h"

namespace kelvorin::testing {

// An observer that notices nothing; tests override what they watch.
class QuietObserver : public forms::FormObserver {
public:
    void FormLoaded(forms::Form&) override {}
    void FormUnloading(forms::Form&) override {}
    void FormShown(forms::Form&) override {}
    void FormHidden(forms::Form&) override {}
    void FormChanged(forms::Form&) override {}
    void FormActivated(forms::Form&) override {}
    void FormRefresh(forms::Form&) override {}
    void ControlAdded(forms::Control&) override {}
    void ControlChanged(forms::Control&, forms::Prop) override {}
    void FocusChanged(forms::Control*) override {}
    void ProgramEnded() override {}
};

// What the busy form showed: each progress value written, and the value
// the panel held at each refresh.
class BusyRecorder final : public QuietObserver {
public:
    std::vector<int> written;
    std::vector<int> refreshed;

    void ControlChanged(forms::Control& control, forms::Prop prop) override
    {
        if (control.form().Name() == "Form4" && control.Name() == "Pan" && prop == forms::Prop::Flood) {
            written.push_back(control.FloodPercent());
        }
    }
    void FormRefresh(forms::Form& form) override
    {
        if (form.Name() == "Form4") refreshed.push_back(form.Ctl("Pan").FloodPercent());
    }
};

// The helpers are public, so that tables of cases can use them.
class OkCalculateTest : public AppTest {
public:
    BusyRecorder busy;

    void SetUp() override
    {
        Run([&] { Form("Form1").Show(); });
        app.forms().AddObserver(&busy);
    }
    void TearDown() override
    {
        app.forms().RemoveObserver(&busy);
        AppTest::TearDown();
    }

    forms::Form& Criteria() { return Form("Form1"); }
    forms::Control& Ctl(std::string_view name, std::int16_t index = -1) { return Criteria().Ctl(name, index); }

    // Replaces the box's text as a user does: select it all, paste or delete.
    void Enter(std::string_view name, std::int16_t index, const std::string& text)
    {
        forms::Control& box = Ctl(name, index);
        forms::user::Select(box, 0, static_cast<std::int32_t>(box.Text().size()));
        if (text.empty()) {
            forms::user::DeleteForward(box);
        } else {
            forms::user::Paste(box, text);
        }
    }
    void Enter(std::string_view name, const std::string& text) { Enter(name, -1, text); }
    void Choose(std::string_view option) { forms::user::Click(Ctl(option)); }
    void Check(std::string_view box, bool on)
    {
        if (Ctl(box).IsChecked() != on) forms::user::Click(Ctl(box));
    }
    void ChooseGroup(std::int16_t list_position) { forms::user::ChooseItem(Ctl("Combo1"), list_position); }

    // A point load (total, live, distance) or a partial load (total, live,
    // start, end) into its slot.
    void Point(std::int16_t slot, const std::string& total, const std::string& live, const std::string& at)
    {
        Enter("PT", slot, total);
        Enter("LPT", slot, live);
        Enter("DIS", slot, at);
    }
    void Partial(std::int16_t slot, const std::string& total, const std::string& live, const std::string& start,
                 const std::string& end)
    {
        Enter("PAR", slot, total);
        Enter("LPAR", slot, live);
        Enter("BEGP", slot, start);
        Enter("ENDP", slot, end);
    }

    void Calculate() { forms::user::Click(Ctl("CmdOK")); }

    // A message that must come, with its answer.
    void Expect(const std::string& text, platform::MsgIcon icon = platform::MsgIcon::None,
                platform::MsgAnswer answer = platform::MsgAnswer::Ok)
    {
        platform::ExpectedMessage expected;
        expected.answer = answer;
        expected.promptContains = text;
        expected.title = "Kelvorin";
        expected.icon = icon;
        platform.ExpectMessage(expected);
    }

    // The beam went through to the next form.
    bool Handed() { return Showing("Form3") || Showing("Form2") || Showing("Form22"); }
};

}  // namespace kelvorin::testing
