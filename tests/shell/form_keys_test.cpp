// Every menu shortcut of every form that has one, and Enter on the forms
// with a default button and on one without, as the designs set them. The
// items' own commands are replaced by a recorder: what is checked is which
// item the key runs, and that a disabled item or menu runs nothing.

#include <gtest/gtest.h>

#include "app_fixture.h"
#include "forms/form_keys.h"

namespace kelvorin::testing {
namespace {

using forms::keys::kCtrlMask;

// The form shown as it stands after its design and load, without its
// activation (which fills it from a calculation this test does not make).
forms::Form& ShowBare(state::App& app, const char* name)
{
    forms::Form& form = app.form(name);
    app.forms().Run([&] {
        form.on_activate = nullptr;
        form.on_deactivate = nullptr;
        form.Show();
    });
    return form;
}

// The key as the user presses it on the form: on its focused control, or
// on the form itself when no control has the focus.
void Press(forms::Form& form, std::int16_t keyCode, std::int16_t shift)
{
    if (forms::Control* focused = form.ActiveControl()) {
        forms::user::Key(*focused, keyCode, shift);
    } else {
        forms::user::FormKey(form, keyCode, shift);
    }
}

struct ShortcutCase {
    const char* form;
    const char* item;
    std::int16_t key;
    std::int16_t shift;
};

std::ostream& operator<<(std::ostream& out, const ShortcutCase& c) { return out << c.form << "." << c.item; }

class MenuShortcutTest : public AppTest, public ::testing::WithParamInterface<ShortcutCase> {};

TEST_P(MenuShortcutTest, RunsItsItemOnlyWhileItAndItsMenuAreEnabled)
{
    const ShortcutCase& c = GetParam();
    forms::Form& form = ShowBare(app, c.form);
    forms::Control& item = form.Ctl(c.item);
    int runs = 0;
    Run([&] {
        item.on_click = [&runs](forms::Control&) { ++runs; };
        item.SetEnabled(true);  // the data record item waits for a calculation
    });

    Press(form, c.key, c.shift);
    EXPECT_EQ(runs, 1) << "enabled";

    Run([&] { item.SetEnabled(false); });
    Press(form, c.key, c.shift);
    EXPECT_EQ(runs, 1) << "item disabled";

    Run([&] {
        item.SetEnabled(true);
        item.Container()->SetEnabled(false);
    });
    Press(form, c.key, c.shift);
    EXPECT_EQ(runs, 1) << "menu disabled";
}

constexpr std::int16_t F(int number) { return static_cast<std::int16_t>(forms::keys::kF1 + number - 1); }

INSTANTIATE_TEST_SUITE_P(
    EveryForm, MenuShortcutTest,
    ::testing::Values(ShortcutCase{"Form1", "MnuNew", 'N', kCtrlMask},
                      ShortcutCase{"Form1", "MnuSaveBeam", 'S', kCtrlMask},
                      ShortcutCase{"Form1", "MnuLoadBeam", 'L', kCtrlMask},
                      ShortcutCase{"Form1", "LoadandPrint", 'P', kCtrlMask},
                      ShortcutCase{"Form1", "MnuLoadDR", 'R', kCtrlMask},
                      ShortcutCase{"Form1", "FileManager", 'M', kCtrlMask},
                      ShortcutCase{"Form1", "MnuDataRecord", F(4), 0},
                      ShortcutCase{"Form2", "MnuSaveCustom", 'S', kCtrlMask},
                      ShortcutCase{"Form2", "MnuLoadCustom", 'L', kCtrlMask},
                      ShortcutCase{"Form2", "FileManager", 'M', kCtrlMask},
                      ShortcutCase{"Form2", "MnuCriteria", F(1), 0},
                      ShortcutCase{"Form3", "MnuCriteria", F(1), 0},
                      ShortcutCase{"Form5", "MnuNew", 'N', kCtrlMask},
                      ShortcutCase{"Form5", "MnuCriteria", F(1), 0},
                      ShortcutCase{"Form5", "MnuBack", F(2), 0},
                      ShortcutCase{"Form5", "MnuDataRecord", F(4), 0},
                      ShortcutCase{"Form6", "MnuNew", 'N', kCtrlMask},
                      ShortcutCase{"Form6", "MnuOpenData", 'L', kCtrlMask},
                      ShortcutCase{"Form6", "MnuSaveData", 'S', kCtrlMask},
                      ShortcutCase{"Form6", "MnuCopyClip", 'C', kCtrlMask},
                      ShortcutCase{"Form6", "MnuPrint", 'P', kCtrlMask},
                      ShortcutCase{"Form6", "MnuCriteria", F(1), 0},
                      ShortcutCase{"Form6", "MnuBack", F(3), 0}),
    [](const ::testing::TestParamInfo<ShortcutCase>& info) {
        return std::string(info.param.form) + "_" + info.param.item;
    });

// No other menu item of the forms with a menu bar carries a shortcut.
TEST_F(AppTest, NoOtherMenuItemHasAShortcut)
{
    const std::vector<std::pair<std::string, std::string>> withShortcut{
        {"Form1", "MnuNew"},       {"Form1", "MnuSaveBeam"},   {"Form1", "MnuLoadBeam"},   {"Form1", "LoadandPrint"},
        {"Form1", "MnuLoadDR"},    {"Form1", "FileManager"},   {"Form1", "MnuDataRecord"}, {"Form2", "MnuSaveCustom"},
        {"Form2", "MnuLoadCustom"}, {"Form2", "FileManager"},  {"Form2", "MnuCriteria"},   {"Form3", "MnuCriteria"},  {"Form5", "MnuNew"},        {"Form5", "MnuCriteria"},
        {"Form5", "MnuBack"},      {"Form5", "MnuDataRecord"}, {"Form6", "MnuNew"},        {"Form6", "MnuOpenData"},
        {"Form6", "MnuSaveData"},  {"Form6", "MnuCopyClip"},   {"Form6", "MnuPrint"},      {"Form6", "MnuCriteria"},
        {"Form6", "MnuBack"}};
    int counted = 0;
    for (const char* name : {"Form1", "Form2", "Form3", "Form5", "Form6", "Form7", "Form12"}) {
        for (forms::Control* control : Form(name).Controls()) {
            if (!control->MenuShortcut()) continue;
            ++counted;
            const std::pair<std::string, std::string> key{name, control->Name()};
            EXPECT_NE(std::find(withShortcut.begin(), withShortcut.end(), key), withShortcut.end())
                << key.first << "." << key.second;
        }
    }
    EXPECT_EQ(counted, static_cast<int>(withShortcut.size()));
}

// Enter presses the focused command button, else the form's default button;
// a form without one gives Enter no meaning of its own.
struct EnterCase {
    const char* form;
    const char* focus;
    const char* pressed;  // "" nothing
};

std::ostream& operator<<(std::ostream& out, const EnterCase& c) { return out << c.form << "." << c.focus; }

class EnterKeyTest : public AppTest, public ::testing::WithParamInterface<EnterCase> {};

TEST_P(EnterKeyTest, PressesTheDefaultButton)
{
    const EnterCase& c = GetParam();
    forms::Form& form = ShowBare(app, c.form);
    std::string pressed;
    Run([&] {
        for (forms::Control* control : form.Controls()) {
            if (forms::IsCommandButton(*control)) {
                control->on_click = [&pressed](forms::Control& self) { pressed += self.Name(); };
            }
        }
        form.Ctl(c.focus).SetFocus();
    });
    ASSERT_EQ(form.ActiveControl(), &form.Ctl(c.focus));
    forms::user::Key(form.Ctl(c.focus), forms::keys::kReturn);
    EXPECT_EQ(pressed, c.pressed);
}

INSTANTIATE_TEST_SUITE_P(
    EveryForm, EnterKeyTest,
    ::testing::Values(EnterCase{"Form5", "Command2", "Command2"},     // "OK  Select Member", the default
                      EnterCase{"Form5", "CmdNextSize", "CmdNextSize"},  // another button presses itself
                      EnterCase{"Form21", "Text3", "Command1"},       // "Done" from a note box
                      EnterCase{"Form21", "Command2", "Command2"},     // "Cancel" focused
                      EnterCase{"Form1", "Span", ""},                 // the criteria form has none
                      EnterCase{"Form3", "Text1", ""}),               // nor the selection form
    [](const ::testing::TestParamInfo<EnterCase>& info) {
        return std::string(info.param.form) + "_" + info.param.focus;
    });

TEST_F(AppTest, TheDesignsNameTheirDefaultButtons)
{
    EXPECT_EQ(Form("Form5").DefaultButton(), &Form("Form5").Ctl("Command2"));
    EXPECT_EQ(Form("Form21").DefaultButton(), &Form("Form21").Ctl("Command1"));
    for (const char* none : {"Form1", "Form2", "Form3", "Form6", "Form7", "Form13", "Form22", "Form25"}) {
        EXPECT_EQ(Form(none).DefaultButton(), nullptr) << none;
    }
}

}  // namespace
}  // namespace kelvorin::testing
