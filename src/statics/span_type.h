#pragma once
// The span types of the criteria form's "Load Types" options.

namespace kelvorin::statics {

enum class SpanType {
    Simple,
    Overhang,        // backspan R1-R2 and one overhang past R2
    TwoSpans,        // continuous, equal spans, uniform load only
    ThreeSpans,
    HipsAndValleys,  // one span under a load rising from R1 to R2
};

inline bool IsMultipleSpan(SpanType type) { return type == SpanType::TwoSpans || type == SpanType::ThreeSpans; }

}  // namespace kelvorin::statics
