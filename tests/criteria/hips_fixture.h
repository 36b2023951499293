#pragma once
// The criteria form in the hips-and-valleys span type, and a user who fills
// the panel's boxes.

#include <algorithm>
#include <initializer_list>
#include <string>
#include <string_view>

#include "criteria/form1_fixture.h"
#include "numbers/number_reading.h"

namespace kelvorin::testing {

class HipsTest : public Form1Test {
protected:
    void SetUp() override
    {
        Form1Test::SetUp();
        forms::user::Click(Ctl("IncButton"));
    }

public:
    using Form1Test::Ctl;

    // The user selects the box's text and types over it in one change.
    void Enter(std::string_view name, const std::string& text, std::int16_t index = -1)
    {
        forms::Control& box = Ctl(name, index);
        forms::user::Select(box, 0, static_cast<std::int32_t>(box.Text().size()));
        forms::user::Paste(box, text);
    }
    // The worked example: a 12 x 16 ft plan, areas 0 and 1 (preset), 20 psf.
    void EnterExample()
    {
        Enter("Trib1", "12");
        Enter("Trib2", "16");
        Enter("IncTL", "20");
    }
    void CheckAreas(std::initializer_list<std::int16_t> checked)
    {
        for (std::int16_t i = 0; i < 4; ++i) {
            const bool wanted = std::find(checked.begin(), checked.end(), i) != checked.end();
            if (Ctl("Areas", i).IsChecked() != wanted) forms::user::Click(Ctl("Areas", i));
        }
    }
    // The slope adjustment on at the given pitch.
    void AdjustForPitch(const std::string& pitch)
    {
        if (!Ctl("Roofbutton").IsChecked()) forms::user::Click(Ctl("Roofbutton"));
        Enter("Pitchtext", pitch);
    }
    void PressOk() { forms::user::Click(Ctl("IncCalcButton")); }
    double Read(std::string_view name) { return numbers::ReadNumber(Ctl(name).Text()); }
    bool Focused(std::string_view name, std::int16_t index = -1) { return app.forms().ActiveControl() == &Ctl(name, index); }
};

}  // namespace kelvorin::testing
