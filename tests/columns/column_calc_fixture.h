/*
 * Provides two column criteria builders and a fixture that owns a scripted platform and an App
 * built on it. SetUp silences platform failures and, inside Run, makes sure Form18 holds the type
 * and value group option frames, three check boxes and eight text boxes. It also makes sure Form20
 * holds five indexed ColDep buttons, a label and three text boxes. Helpers then set options, ticks
 * and texts on these forms through Run and read the ColDep captions back. Have reuses a control
 * the form already has and adds one only when it is missing.
 */
#pragma once
// Column criteria as the sizing search and the pick check take them, and an
// application whose criteria form and wood column selection form hold the
// controls they read (added here where a form's design does not hold them).

#include <string>
#include <string_view>

#include <gtest/gtest.h>

#include "columns/wood_column_evaluation.h"
#include "platform/scripted_platform.h"
#include "state/app.h"

namespace kelvorin::testing {

using columns::ColumnCriteria;
using columns::ColumnType;
using state::Nds;

// Douglas Fir-Larch #2 dimension lumber (Fc 1350 psi, E 1.6), 8 ft in both
// planes, Ke 1, Cd 1, dry, NDS 2018, nailed.
inline ColumnCriteria DimensionColumn(ColumnType type = ColumnType::Nailed)
{
    // Designated initializers name the fields in declaration order, and any field not named keeps
    // its default; the reaction p is 0.
    return {.type = type, .edition = Nds::E2018, .p = 0, .d1 = 8, .d2 = 8, .fc = 1350, .e = 1.6f, .cd = 1, .ke = 1};
}

// Douglas Fir-Larch #1 post and timber (Fc 1000 psi, E 1.6), 10 ft in both
// planes, Ke 1, Cd 1, dry, NDS 2018.
inline ColumnCriteria TimberColumn()
{
    // Same as DimensionColumn except for the solid 6x type, the 10 ft lengths and Fc 1000.
    return {.type = ColumnType::Solid6x, .edition = Nds::E2018, .p = 0, .d1 = 10, .d2 = 10, .fc = 1000, .e = 1.6f,
            .cd = 1, .ke = 1};
}

class ColumnCalcFormsTest : public ::testing::Test {
public:
    void SetUp() override
    {
        // The handler ignores every failure text it is given.
        platform.SetFailureHandler([](const std::string&) {});
        Run([&] {
            forms::Form& form18 = app.form("Form18");
            // Returns the frame so the options below can be placed inside it as their container.
            forms::Control& types = Have(form18, forms::ControlKind::Frame, "ColumnTypeFrame");
            for (const char* option : {"cSolid4xbutton", "CNailedButton", "CBoltedButton", "CSolidButton"}) {
                Have(form18, forms::ControlKind::Option, option, &types);
            }
            forms::Control& groups = Have(form18, forms::ControlKind::Frame, "ValueGroupFrame");
            for (const char* option : {"FramingButton", "StringerButton", "TimberButton"}) {
                Have(form18, forms::ControlKind::Option, option, &groups);
            }
            for (const char* box : {"cWetButton", "ColIncised", "ResetKf"}) {
                Have(form18, forms::ControlKind::CheckBox, box);
            }
            for (const char* box : {"cReacText", "cHTtext", "cD1text", "cD2text", "cFcText", "cEtext", "cDurText",
                                    "cModeText"}) {
                Have(form18, forms::ControlKind::TextBox, box);
            }
            forms::Form& form20 = app.form("Form20");
            // Indices 0 to 4 form one indexed ColDep group, which DepthCaption reads by index.
            for (std::int16_t i = 0; i < 5; ++i) Have(form20, forms::ControlKind::Button, "ColDep", nullptr, i);
            Have(form20, forms::ControlKind::Label, "NoneWorkLabel");
            for (const char* box : {"D1selected", "D2selected", "SelectColumnText"}) {
                Have(form20, forms::ControlKind::TextBox, box);
            }
        });
    }

    // Every form read or write in these tests goes through Run on the App's forms.
    template <typename F>
    void Run(F&& work)
    {
        app.forms().Run(std::forward<F>(work));
    }

    forms::Form& Form18() { return app.form("Form18"); }
    forms::Form& Form20() { return app.form("Form20"); }

    void Choose(const char* option)
    {
        // Option buttons take a bool value, while Tick writes the int16 value 1 that the check
        // boxes hold.
        Run([&] { Form18().Ctl(option).SetValue(true); });
    }
    void Tick(const char* box)
    {
        Run([&] { Form18().Ctl(box).SetValue(std::int16_t{1}); });
    }
    void Type18(const char* box, const std::string& text)
    {
        Run([&] { Form18().Ctl(box).SetText(text); });
    }
    void Type20(const char* box, const std::string& text)
    {
        Run([&] { Form20().Ctl(box).SetText(text); });
    }
    std::string DepthCaption(std::int16_t button) { return Form20().Ctl("ColDep", button).Caption(); }

    // Declared before app, so the platform is built first and destroyed last, outliving the App
    // that is built with it.
    platform::ScriptedPlatform platform;
    state::App app{platform};

private:
    // An index of -1 asks for a plain, non-indexed control. A control that already exists is
    // returned as it is: its kind is not checked and it is not moved into the container.
    static forms::Control& Have(forms::Form& form, forms::ControlKind kind, std::string_view name,
                                forms::Control* container = nullptr, std::int16_t index = -1)
    {
        if (forms::Control* control = form.Find(name, index)) return *control;
        forms::Control& control = form.Add(kind, std::string{name}, index);
        if (container != nullptr) control.SetContainer(container);
        return control;
    }
};

}  // namespace kelvorin::testing
