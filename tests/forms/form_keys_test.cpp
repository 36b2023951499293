// The keys a form answers itself: access keys (Alt with the letter or digit
// after "&"), Enter for the default button, and menu shortcuts, which run
// before KeyDown and only while the item and its menus can be chosen.

#include "form_fixture.h"
#include "forms/form_keys.h"

namespace kelvorin::forms::testing {
namespace {

using keys::kAltMask;
using keys::kCtrlMask;

// A form as a user meets it: a text box with a KeyDown rule, a label that
// introduces a box, buttons, an option, a check box, a multi-line box and a
// menu bar with a drop-down menu and a command on the bar itself.
class FormKeysTest : public FormTest, public QuietObserver {
protected:
    Form* form = nullptr;
    std::vector<std::string> dropped;

    void SetUp() override
    {
        form = &runtime.Register("F", [this](Form& f) { Design(f); });
        runtime.AddObserver(this);
        runtime.Run([&] { form->Show(); });
        log.clear();
    }
    void TearDown() override { runtime.RemoveObserver(this); }

    void Design(Form& f)
    {
        Control& job = f.Add(ControlKind::TextBox, "Job");
        job.on_key_down = [this](Control&, std::int16_t& keyCode, std::int16_t shift) {
            Record("KeyDown" + std::to_string(keyCode) + "/" + std::to_string(shift));
            if (keyCode == 'K' && shift == kAltMask) keyCode = 0;  // the box's own rule for Alt+K
        };
        f.Add(ControlKind::Label, "SpanLabel").SetCaption("&Span");
        f.Add(ControlKind::TextBox, "Span");
        Button(f, "Calc", "OK &Calculate");
        Button(f, "Test", "OK &Test");
        Button(f, "Second", "&2nd Try");
        Button(f, "Hidden", "&Hidden").SetVisible(false);
        Button(f, "Off", "&Off").SetEnabled(false);
        Control& option = f.Add(ControlKind::Option, "Round");
        option.SetCaption("&Round");
        option.on_click = [this](Control&) { Record("Round"); };
        Control& check = f.Add(ControlKind::CheckBox, "Wet");
        check.SetCaption("&Wet Use");
        check.on_click = [this](Control& c) { Record("Wet" + std::to_string(c.Value())); };
        Control& notes = f.Add(ControlKind::TextBox, "Notes");
        notes.SetMultiLine(true);
        notes.on_key_down = [this](Control&, std::int16_t& keyCode, std::int16_t) {
            Record("NotesKeyDown" + std::to_string(keyCode));
        };

        Control& file = Menu(f, "MnuFile", "&File", nullptr);
        Menu(f, "MnuNew", "&New", &file).SetShortcut(Shortcut::Ctrl('N'));
        Menu(f, "MnuRecord", "&DataRecord", &file).SetShortcut(Shortcut::F(4));
        Menu(f, "MnuHelp", "&Help", nullptr);
    }
    Control& Button(Form& f, const char* name, const char* caption)
    {
        Control& button = f.Add(ControlKind::Button, name);
        button.SetCaption(caption);
        button.on_click = [this, name](Control&) { Record(name); };
        return button;
    }
    Control& Menu(Form& f, const char* name, const char* caption, Control* parent)
    {
        Control& item = f.AddMenu(name, caption, parent);
        item.on_click = [this, name](Control&) { Record(name); };
        return item;
    }
    Control& Ctl(const char* name) { return form->Ctl(name); }

    // Only the drop-downs matter here.
    void MenuDroppedDown(Control& menu) override { dropped.push_back(menu.Name()); }
};

TEST(AccessKeyOf, TheCharacterAfterASingleAmpersand)
{
    EXPECT_EQ(AccessKeyOf("&File"), 'F');
    EXPECT_EQ(AccessKeyOf("E&xit Kelvorin"), 'X');
    EXPECT_EQ(AccessKeyOf("Criteria Form&1"), '1');
    EXPECT_EQ(AccessKeyOf("Load && Span"), '\0');
    EXPECT_EQ(AccessKeyOf("Load && &Span"), 'S');
    EXPECT_EQ(AccessKeyOf("end&"), '\0');
    EXPECT_EQ(AccessKeyOf("OK  Select Member"), '\0');
}

TEST(ShortcutText, AsTheMenuShowsIt)
{
    EXPECT_EQ(ShortcutText(Shortcut::Ctrl('N')), "Ctrl+N");
    EXPECT_EQ(ShortcutText(Shortcut::F(4)), "F4");
    EXPECT_EQ(ShortcutText(Shortcut::F(12)), "F12");
    EXPECT_EQ(ShortcutText({}), "");
}

// Alt with a letter or digit, the focus in the "Job" box that holds "Job".
TEST_F(FormKeysTest, AltKeysTable)
{
    struct Case {
        char key;
        const char* ran;      // what the handlers saw after the box's KeyDown
        const char* focused;  // where the focus is afterwards
    };
    const Case cases[] = {
        {'C', "Calc", "Calc"},      // a button is clicked
        {'T', "Test", "Test"},      // the next one
        {'2', "Second", "Second"},  // a digit
        {'R', "Round", "Round"},    // an option is chosen
        {'W', "Wet1", "Wet"},       // a check box toggles
        {'S', "", "Span"},          // a label hands the focus on
        {'N', "", "Job"},           // "&New" is inside a menu: nothing
        {'H', "MnuHelp", "Job"},    // a command on the menu bar runs
        {'F', "MnuFile", "Job"},    // a menu clicks and drops down
        {'Z', "", "Job"},           // no such access key: nothing
        {'Q', "", "Job"},
        {'O', "", "Job"},           // a disabled button takes none
        {'K', "", "Job"},           // the box's own KeyDown rule keeps the key
    };
    for (const Case& c : cases) {
        runtime.Run([&] {
            Ctl("Job").SetText("Job");
            Ctl("Round").SetValue(false);
            Ctl("Wet").SetValue(static_cast<std::int16_t>(0));
            Ctl("Job").SetFocus();
        });
        log.clear();
        user::Key(Ctl("Job"), c.key, kAltMask);
        const std::string keyDown = "KeyDown" + std::to_string(c.key) + "/4";
        std::string expected = keyDown + (*c.ran != '\0' ? std::string(" ") + c.ran : "");
        EXPECT_EQ(Joined(), expected) << c.key;
        EXPECT_EQ(form->ActiveControl()->Name(), c.focused) << c.key;
        EXPECT_EQ(Ctl("Job").Text(), "Job") << c.key;
    }
    EXPECT_EQ(dropped, std::vector<std::string>{"MnuFile"});
}

TEST_F(FormKeysTest, HiddenControlsAndCtrlAltTakeNoAccessKey)
{
    user::Key(Ctl("Job"), 'H', kAltMask);  // "&Hidden" is hidden: the menu's "&Help" takes it
    EXPECT_EQ(Joined(), "KeyDown72/4 MnuHelp");
    log.clear();
    user::Key(Ctl("Job"), 'C', kAltMask | kCtrlMask);  // AltGr: not an access key
    EXPECT_EQ(Joined(), "KeyDown67/6");
    log.clear();
    runtime.Run([&] { Ctl("MnuHelp").SetEnabled(false); });
    user::Key(Ctl("Job"), 'H', kAltMask);
    EXPECT_EQ(Joined(), "KeyDown72/4");
}

// Enter: the focused command button clicks itself, else the default button
// is pressed, without KeyDown; not from a multi-line box, not a default
// button that is hidden or disabled, nothing special without one.
TEST_F(FormKeysTest, EnterTable)
{
    struct Case {
        const char* focus;
        const char* default_button;  // "" none
        bool usable;                 // the default button visible and enabled
        const char* seen;
    };
    const Case cases[] = {
        {"Job", "Test", true, "Test"},
        {"Calc", "Test", true, "Calc"},
        {"Test", "Test", true, "Test"},
        {"Notes", "Test", true, "NotesKeyDown13"},
        {"Job", "Test", false, "KeyDown13/0"},
        {"Job", "", true, "KeyDown13/0"},
        {"Calc", "", true, "Calc"},
    };
    for (const Case& c : cases) {
        runtime.Run([&] {
            form->SetDefaultButton(*c.default_button != '\0' ? &Ctl(c.default_button) : nullptr);
            Ctl("Test").SetEnabled(c.usable);
            Ctl("Notes").SetText("");
            Ctl(c.focus).SetFocus();
        });
        log.clear();
        user::Key(Ctl(c.focus), keys::kReturn);
        EXPECT_EQ(Joined(), c.seen) << c.focus << " " << c.default_button << " " << c.usable;
        // The multi-line box takes its line break.
        if (std::string(c.focus) == "Notes") {
            EXPECT_EQ(Ctl("Notes").Text(), "\r\n");
        }
    }
    runtime.Run([&] {
        form->SetDefaultButton(&Ctl("Test"));
        Ctl("Test").SetVisible(false);
    });
    log.clear();
    user::Key(Ctl("Job"), keys::kReturn);
    EXPECT_EQ(Joined(), "KeyDown13/0");
}

TEST_F(FormKeysTest, TheDefaultButtonGoesWithTheUnload)
{
    runtime.Run([&] { form->SetDefaultButton(&Ctl("Test")); });
    runtime.Run([&] { form->Unload(); });
    EXPECT_EQ(form->DefaultButton(), nullptr);
}

// A shortcut runs its item before KeyDown; while the item or a menu above it
// is disabled or hidden the key is an ordinary key.
TEST_F(FormKeysTest, ShortcutsTable)
{
    struct Case {
        std::int16_t key;
        std::int16_t shift;
        const char* off;  // the item made unavailable first, or ""
        bool hidden;      // hidden rather than disabled
        const char* seen;
    };
    const Case cases[] = {
        {'N', kCtrlMask, "", false, "MnuNew"},
        {keys::kF4, 0, "", false, "MnuRecord"},
        {'N', kCtrlMask | keys::kShiftMask, "", false, "KeyDown78/3"},
        {keys::kF4, kCtrlMask, "", false, "KeyDown115/2"},
        {'N', kCtrlMask, "MnuNew", false, "KeyDown78/2"},
        {'N', kCtrlMask, "MnuNew", true, "KeyDown78/2"},
        {'N', kCtrlMask, "MnuFile", false, "KeyDown78/2"},
        {keys::kF4, 0, "MnuFile", true, "KeyDown115/0"},
    };
    for (const Case& c : cases) {
        runtime.Run([&] {
            for (const char* name : {"MnuFile", "MnuNew", "MnuRecord"}) {
                Ctl(name).SetEnabled(true);
                Ctl(name).SetVisible(true);
            }
            if (*c.off != '\0') c.hidden ? Ctl(c.off).SetVisible(false) : Ctl(c.off).SetEnabled(false);
        });
        log.clear();
        user::Key(Ctl("Job"), c.key, c.shift);
        EXPECT_EQ(Joined(), c.seen) << c.key << "/" << c.shift << " " << c.off;
    }
}

// A form with the focus on none of its controls still answers its keys.
TEST(FormKeysWithoutFocus, TheFormTakesShortcutsAndAccessKeys)
{
    FormRuntime runtime;
    std::string ran;
    Form& form = runtime.Register("F", [&](Form& f) {
        f.AddMenu("MnuHelp", "&Help").on_click = [&](Control&) { ran += "help "; };
        f.AddMenu("MnuBack", "<- &Back", nullptr, Shortcut::F(3)).on_click = [&](Control&) { ran += "back "; };
        f.Add(ControlKind::Label, "Title").SetCaption("Kelvorin");
    });
    runtime.Run([&] { form.Show(); });
    user::FormKey(form, 'H', keys::kAltMask);
    user::FormKey(form, keys::kF3);
    user::FormKey(form, 'X', keys::kAltMask);
    EXPECT_EQ(ran, "help back ");
}

}  // namespace
}  // namespace kelvorin::forms::testing
