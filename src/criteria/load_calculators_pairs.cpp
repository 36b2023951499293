// The default load pairs and the step of the "PSF" and "PLF" buttons
// through them.

#include <cstddef>

#include "criteria/load_calculators.h"
#include "numbers/number_text.h"

namespace kelvorin::criteria {
namespace {

bool Matches(const LoadPair& pair, std::string_view live, std::string_view total)
{
    const bool liveMatches = live == pair.live;
    const bool totalMatches = total == pair.total;
    return (liveMatches && total.empty()) || (totalMatches && live.empty()) || (liveMatches && totalMatches);
}

bool NoValue(std::string_view text) { return text.empty() || text == "0"; }

}  // namespace

LoadPairs DefaultLoadPairs(state::App& app)
{
    LoadPairs pairs;
    // Loading the settings form here would run its load, which sets the
    // edition; the record gives the same texts its load would write.
    const forms::Form* settings = app.forms().Find("Form13");
    const bool fromForm = settings != nullptr && settings->Loaded();
    for (std::size_t i = 0; i < pairs.size(); ++i) {
        const auto box = static_cast<std::int16_t>(i);
        if (fromForm) {
            forms::Form& form = app.form("Form13");
            pairs[i] = {form.Ctl("Livedefault", box).Text(), form.Ctl("TotalLoadDefault", box).Text()};
        } else {
            pairs[i] = {numbers::SingleText(app.defaults.live_load_defaults[i]),
                        numbers::SingleText(app.defaults.total_load_defaults[i])};
        }
    }
    return pairs;
}

PairStep NextPairStep(const LoadPairs& pairs, std::string_view live, std::string_view total)
{
    using Kind = PairStep::Kind;
    if ((live.empty() && total.empty()) || (live == "0" && total == "0")) return {Kind::WritePair, 0};
    for (std::size_t i = 0; i < pairs.size(); ++i) {
        if (!Matches(pairs[i], live, total)) continue;
        if (i + 1 == pairs.size()) return {Kind::EmptyBoth, 0};
        return {Kind::WritePair, static_cast<int>(i + 1)};
    }
    return {Kind::Keep, 0};
}

bool PairUnset(const LoadPair& pair) { return NoValue(pair.total) && NoValue(pair.live); }

}  // namespace kelvorin::criteria
