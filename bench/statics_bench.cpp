// The beam statics and the deflection routine on their plain inputs: a
// simple span, an overhanging beam with every point and partial load, and
// one deflection of an overhanging beam.

#include <benchmark/benchmark.h>

#include "state/beam_analysis.h"
#include "state/beam_analysis_stations.h"
#include "state/beam_loads.h"
#include "statics/beam_statics.h"
#include "statics/deflection.h"

namespace {

using kelvorin::statics::BeamInput;
using kelvorin::statics::SpanType;

BeamInput SimpleSpan()
{
    BeamInput input;
    input.span = 18;
    input.boxes.uniform = 240;
    input.boxes.uniform_live = 160;
    input.boxes.points[0] = {1200, 800, 6};
    input.boxes.partials[0] = {150, 100, 2, 9};
    return input;
}

// Four point and three partial loads on the backspan, two of each past R2.
BeamInput LoadedOverhang()
{
    BeamInput input;
    input.span_type = SpanType::Overhang;
    input.span = 16;
    input.boxes.uniform = 200;
    input.boxes.uniform_live = 120;
    for (int k = 0; k < 4; ++k) input.boxes.points[k] = {500.0 + 100 * k, 300, 2.0 + 3 * k};
    input.boxes.points[4] = {800, 500, 2};
    input.boxes.points[5] = {600, 400, 4};
    for (int j = 0; j < 3; ++j) input.boxes.partials[j] = {100.0 + 20 * j, 60, 1.0 + 5 * j, 4.0 + 5 * j};
    input.boxes.partials[3] = {150, 90, 0, 2};
    input.boxes.partials[4] = {120, 80, 1, 4};
    return input;
}

void RunStatics(benchmark::State& state, const BeamInput& input)
{
    kelvorin::state::BeamLoads loads;
    kelvorin::state::BeamAnalysisResults results;
    kelvorin::state::StationTable stations;
    for (auto _ : state) {
        kelvorin::statics::AnalyseBeam(input, {loads, results, stations}, [](int) {});
        benchmark::DoNotOptimize(results.design_moment);
        benchmark::ClobberMemory();
    }
}

void BM_StaticsSimpleSpan(benchmark::State& state) { RunStatics(state, SimpleSpan()); }
void BM_StaticsOverhangAllLoads(benchmark::State& state) { RunStatics(state, LoadedOverhang()); }

void BM_DeflectionOverhangAllLoads(benchmark::State& state)
{
    const BeamInput beam = LoadedOverhang();
    kelvorin::statics::DeflectionInput input;
    input.span_type = SpanType::Overhang;
    input.span = 16;
    input.overhang = 4;
    input.uniform = 200;
    input.uniform_live = 120;
    input.member = {12.5f, 1.8f, 1200, false};
    input.boxes = beam.boxes;
    input.total_limit = 240;
    input.live_limit = 360;
    kelvorin::state::Deflections out;
    for (auto _ : state) {
        kelvorin::statics::ComputeDeflection(input, out);
        benchmark::DoNotOptimize(out.defl_total);
    }
}

BENCHMARK(BM_StaticsSimpleSpan);
BENCHMARK(BM_StaticsOverhangAllLoads);
BENCHMARK(BM_DeflectionOverhangAllLoads);

}  // namespace
