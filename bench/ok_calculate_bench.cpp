// "OK Calculate" as the user runs it: the criteria form's checks, the load
// rewrites, the statics under the busy form and the hand-off, on a simple
// span and on an overhanging beam with every point and partial load.

#include <benchmark/benchmark.h>

#include <string>

#include "platform/scripted_platform.h"
#include "state/app.h"
#include "statics/ok_calculate.h"

namespace {

using kelvorin::forms::Form;

void Set(Form& form1, const char* box, std::int16_t index, const std::string& text)
{
    form1.Ctl(box, index).SetText(text);
}

void SimpleSpan(Form& form1)
{
    Set(form1, "Span", -1, "18");
    Set(form1, "UNIF", -1, "240");
    Set(form1, "LUNIF", -1, "160");
    Set(form1, "PT", 0, "1200");
    Set(form1, "LPT", 0, "800");
    Set(form1, "DIS", 0, "6");
}

// Four point and three partial loads on the backspan, two of each past R2.
void LoadedOverhang(Form& form1)
{
    form1.Ctl("OHbutton").SetValue(true);
    Set(form1, "Span", -1, "16");
    Set(form1, "UNIF", -1, "200");
    Set(form1, "LUNIF", -1, "120");
    for (std::int16_t k = 0; k < 4; ++k) {
        Set(form1, "PT", k, std::to_string(500 + 100 * k));
        Set(form1, "LPT", k, "300");
        Set(form1, "DIS", k, std::to_string(2 + 3 * k));
    }
    Set(form1, "PT", 4, "800");
    Set(form1, "LPT", 4, "500");
    Set(form1, "DIS", 4, "2");
    Set(form1, "PT", 5, "600");
    Set(form1, "LPT", 5, "400");
    Set(form1, "DIS", 5, "4");
    for (std::int16_t j = 0; j < 5; ++j) {
        Set(form1, "PAR", j, std::to_string(100 + 20 * j));
        Set(form1, "LPAR", j, "60");
        Set(form1, "BEGP", j, j < 3 ? std::to_string(1 + 5 * j) : std::to_string(j - 3));
        Set(form1, "ENDP", j, j < 3 ? std::to_string(4 + 5 * j) : std::to_string(2 + 2 * (j - 3)));
    }
}

// Neither beam asks or cautions, and without slope or spacing the boxes
// stay as typed, so each run starts from the same criteria.
void RunOkCalculate(benchmark::State& state, void (*criteria)(Form&))
{
    kelvorin::platform::ScriptedPlatform platform;
    kelvorin::state::App app(platform);
    app.forms().Run([&] {
        Form& form1 = app.form("Form1");
        form1.Show();
        criteria(form1);
    });
    for (auto _ : state) {
        app.forms().Run([&] { kelvorin::statics::RunOkCalculate(app); });
        benchmark::DoNotOptimize(app.analysis.design_moment);
    }
    if (platform.messages().size() != 0) state.SkipWithError("a message box was shown");
}

void BM_OkCalculateSimpleSpan(benchmark::State& state) { RunOkCalculate(state, SimpleSpan); }
void BM_OkCalculateLoadedOverhang(benchmark::State& state) { RunOkCalculate(state, LoadedOverhang); }

}  // namespace

BENCHMARK(BM_OkCalculateSimpleSpan);
BENCHMARK(BM_OkCalculateLoadedOverhang);
