/*
 * Picks the moment the member is sized for from the span type: the larger of the span and overhang
 * moments for an overhang, a uniform-load form for equal spans, and otherwise the span moment.
 */
#include "statics/design_moment.h"

#include "numbers/checked_math.h"

namespace kelvorin::statics {

using numbers::Store;

float DesignMomentFor(SpanType type, float max_moment, float overhang_moment, double span, double uniform)
{
    switch (type) {
    case SpanType::TwoSpans:
        return Store(span * span * uniform * 0.125);
    case SpanType::ThreeSpans:
        return Store(span * span * uniform * 0.1);
    case SpanType::Overhang:
        return overhang_moment > max_moment ? overhang_moment : max_moment;
    case SpanType::Simple:
    case SpanType::HipsAndValleys:
        break;
    }
    return max_moment;
}

}  // namespace kelvorin::statics
