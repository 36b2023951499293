/*
 * Adds a steel shape's self weight to the reactions of the applied loads. TReac reads its inputs
 * from the app and then computes R1 and R2 through TotalR1 and TotalR2, each in a trap of its own.
 * The self weight's shares follow the span type, and hips and valleys rebuild both reactions from
 * their loads.
 */
#include "statics/total_reactions.h"

#include "criteria/criteria_reading.h"
#include "numbers/checked_math.h"

namespace kelvorin::statics {

using criteria::BoxValue;
using criteria::SpanTypeOf;
using numbers::Divide;
using numbers::Store;

namespace {

// The self weight's share at R1 and at R2 for the types that add it.
struct SelfWeightShares {
    double r1 = 0;
    double r2 = 0;
};

SelfWeightShares SharesOf(const TotalReactionInput& input)
{
    const double ws = input.self_weight;
    const double l = input.span;
    const double a = input.overhang;
    switch (input.span_type) {
    case SpanType::Overhang:
        // The self weight spans L + a, so moments about R2 give these shares. With L = 20, a = 5
        // and ws = 10, R1 = 10 × 375 / 40 = 93.75 and R2 = 10 × 625 / 40 = 156.25, together 250 =
        // 10 × 25.
        return {Divide((l * l - a * a) * ws, 2 * l), Divide((l + a) * (l + a) * ws, 2 * l)};
    case SpanType::TwoSpans:
        return {0.375 * ws * l, 1.25 * ws * l};
    case SpanType::ThreeSpans:
        return {0.4 * ws * l, 1.1 * ws * l};
    case SpanType::Simple:
    case SpanType::HipsAndValleys:
        break;
    }
    // Simple spans and hips and valleys share the self weight equally.
    return {ws * l / 2, ws * l / 2};
}

double HipsShare(const TotalReactionInput& input, double part_of_w)
{
    const double l = input.span;
    // The applied-load reactions are not used here. The ordinary uniform load and self weight
    // split half and half, and W is split by its given share.
    return input.inc_uniform * l / 2 + part_of_w * input.increasing_load_w + input.self_weight * l / 2;
}

}  // namespace

float TotalR1(const TotalReactionInput& input)
{
    if (input.span_type == SpanType::HipsAndValleys) return Store(HipsShare(input, 1.0 / 3.0));
    return Store(input.r1_total + SharesOf(input).r1);
}

float TotalR2(const TotalReactionInput& input)
{
    if (input.span_type == SpanType::HipsAndValleys) return Store(HipsShare(input, 2.0 / 3.0));
    return Store(input.r2_total + SharesOf(input).r2);
}

TotalReactionInput ReadTotalReactionInput(state::App& app, float self_weight)
{
    TotalReactionInput input;
    input.span_type = SpanTypeOf(app);
    input.self_weight = self_weight;
    input.span = app.geometry.span_length;
    input.overhang = app.geometry.overhang_length;
    input.r1_total = app.analysis.r1_total;
    input.r2_total = app.analysis.r2_total;
    input.increasing_load_w = app.loads.increasing_load_w;
    // Read straight from the criteria form's box, not from the shared load state.
    input.inc_uniform = BoxValue(app.form("Form1"), "IncUnifTL");
    return input;
}

bool TReac(state::App& app, float self_weight)
{
    const TotalReactionInput input = ReadTotalReactionInput(app, self_weight);
    bool completed = true;
    // Each reaction is a step of its own: a fault shows the message and the
    // routine goes on with the next.
    auto step = [&](float& reaction, float (*compute)(const TotalReactionInput&)) {
        try {
            reaction = compute(input);
        } catch (const numbers::ArithmeticError&) {
            // A failed reaction is set to 0 so that no stale value stays in the shared state.
            reaction = 0;
            completed = false;
            app.platform().ShowMessage("Error at TReac sub procedure");
        }
    };
    step(app.analysis.r1, TotalR1);
    step(app.analysis.r2, TotalR2);
    return completed;
}

}  // namespace kelvorin::statics
