#pragma once
// A steel beam after its check: the family of a criteria form option filled
// as the steel selection form's activation fills it, a shape named in
// Form22's StlChoice, and the reactions, span and point loads set directly,
// ready for the web and bearing checks.

#include <string>
#include <string_view>

#include "steel/shape_table.h"
#include "steel/web_bearing.h"
#include "wood/wood_check_fixture.h"

namespace kelvorin::testing {

class WebBearingTest : public WoodCheckTest {
protected:
    static constexpr std::int16_t kSteelListPosition = 9;

    void SetUp() override
    {
        WoodCheckTest::SetUp();
        Group(kSteelListPosition);
        app.session.steel_beam_flag = -1;
    }

    // The steel type option chosen, its family filled, the shape typed.
    void Shape(std::string_view option, const std::string& name)
    {
        Run([&] {
            Form1().Ctl(option).SetValue(true);
            steel::ChooseAndFillFamily(app);
            Form("Form22").Ctl("StlChoice").SetText(name);
        });
    }
    void Reactions(float r1, float r2)
    {
        app.analysis.r1 = r1;
        app.analysis.r2 = r2;
    }
    void Geometry(float span, float overhang = 0)
    {
        app.geometry.span_length = span;
        app.geometry.overhang_length = overhang;
    }
    void PointLoad(std::int16_t j, const std::string& load, const std::string& at)
    {
        Box("PT", j, load);
        Box("DIS", j, at);
    }
    // Every output set to a value no run gives, to see which ones a run writes.
    void StaleOutputs(float value)
    {
        app.steel.bearing_r1 = value;
        app.steel.bearing_r2 = value;
        app.steel.point_load_bearings.fill(value);
    }
    steel::WebBearingEnd Compute()
    {
        steel::WebBearingEnd end = steel::WebBearingEnd::Failed;
        Run([&] { end = steel::ComputeWebBearing(app); });
        return end;
    }
    void ExpectWebCalcError() { Expect("Error at web calc", platform::MsgIcon::None); }
};

}  // namespace kelvorin::testing
