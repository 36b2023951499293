#include "steel/web_bearing.h"

#include <array>
#include <cfloat>
#include <cmath>
#include <optional>

#include "criteria/criteria_reading.h"
#include "numbers/checked_math.h"
#include "steel/shape_table.h"
#include "steel/web_bearing_lengths.h"

namespace kelvorin::steel {
namespace {

using criteria::BoxValue;
using criteria::IsOn;

// The wood under a flitch plate bears at 405 psi.
constexpr double kFlitchBearingPsi = 405;
constexpr std::size_t kPointLoads = 6;

struct Bearings {
    float r1 = 0;
    float r2 = 0;
    std::array<float, kPointLoads> points{};
};

// A length as a Single, or nothing when it is not one.
std::optional<float> AsSingle(std::optional<double> value)
{
    if (!value || !std::isfinite(*value) || std::fabs(*value) > FLT_MAX) return std::nullopt;
    return static_cast<float>(*value);
}

bool InTubeRows(std::int16_t row)
{
    const FamilyRows tubes = RowsOf(SteelFamily::Tube);
    return row >= tubes.first && row <= tubes.last;
}

// The web of a found row; nothing when a cell is not a number.
std::optional<WebSection> WebOf(const state::SteelShapeTable& table, std::int16_t row)
{
    try {
        WebSection web;
        web.d = CellNumber(table, row, state::kShapeDepth);
        web.tw = CellNumber(table, row, state::kWebThickness);
        web.tf = CellNumber(table, row, state::kFlangeThickness);
        web.k = CellNumber(table, row, state::kFilletDistance);
        web.tube = InTubeRows(row);
        return web;
    } catch (const numbers::ArithmeticError&) {
        return std::nullopt;
    }
}

// The bearings of a rolled shape or tube, every one computed before any is
// kept; nothing when one is not a finite length.
std::optional<Bearings> RolledBearings(state::App& app, const WebSection& web)
{
    forms::Form& form1 = app.form("Form1");
    const YieldLevel level = IsOn(form1, "ksi50") ? YieldLevel::Ksi50 : YieldLevel::Ksi36;
    const bool overhang = IsOn(form1, "OHbutton");
    auto length = [&](double kips, ForcePlace place) { return AsSingle(BearingLength(kips, web, place, level)); };

    const auto r1 = length(app.analysis.r1 / 1000.0, ForcePlace::End);
    // With an overhang the beam runs on past R2.
    const auto r2 = length(app.analysis.r2 / 1000.0, overhang ? ForcePlace::Interior : ForcePlace::End);
    if (!r1 || !r2) return std::nullopt;
    Bearings out{*r1, *r2, {}};

    for (std::size_t j = 0; j < kPointLoads; ++j) {
        const auto box = static_cast<std::int16_t>(j);
        const double load = BoxValue(form1, "PT", box);
        if (!(load > 0)) continue;  // no load: 0
        const double x = BoxValue(form1, "DIS", box);
        const bool on_overhang = overhang && j >= 4;
        const ForcePlace place = on_overhang ? OverhangLoadPlace(x, app.geometry.overhang_length, web.d)
                                             : SpanLoadPlace(x, app.geometry.span_length, web.d);
        const auto bearing = length(load / 1000.0, place);
        if (!bearing) return std::nullopt;
        out.points[j] = *bearing;
    }
    return out;
}

void Keep(state::SteelState& steel, const Bearings& bearings)
{
    steel.bearing_r1 = bearings.r1;
    steel.bearing_r2 = bearings.r2;
    steel.point_load_bearings = bearings.points;
}

WebBearingEnd Fault(state::App& app, WebBearingEnd end)
{
    Keep(app.steel, Bearings{});
    app.platform().ShowMessage(kWebCalcError);
    return end;
}

}  // namespace

WebBearingEnd ComputeWebBearing(state::App& app)
{
    forms::Form& form1 = app.form("Form1");
    if (IsOn(form1, "PLbutton") || IsOn(form1, "DblPLbutton")) {
        // The plate bears on the wood beside it; its point loads are not
        // checked, and their last lengths stay.
        app.steel.bearing_r1 = static_cast<float>(app.analysis.r1 / kFlitchBearingPsi);
        app.steel.bearing_r2 = static_cast<float>(app.analysis.r2 / kFlitchBearingPsi);
        return WebBearingEnd::Completed;
    }
    const std::string choice = app.form("Form22").Ctl("StlChoice").Text();
    const std::optional<std::int16_t> row = FindShape(app, choice);
    if (!row) return Fault(app, WebBearingEnd::NoShape);
    const std::optional<WebSection> web = WebOf(app.steel_table, *row);
    if (!web || !(web->d > 0 && web->tw > 0 && web->tf > 0)) return Fault(app, WebBearingEnd::Failed);
    const std::optional<Bearings> bearings = RolledBearings(app, *web);
    if (!bearings) return Fault(app, WebBearingEnd::Failed);
    Keep(app.steel, *bearings);
    return WebBearingEnd::Completed;
}

}  // namespace kelvorin::steel
