#pragma once
// The settings of every numeric entry box of the criteria form: how its
// change rule judges a text and what it does afterwards, and which keys the
// box handles. One row per box name; a row covers every member of an array.

#include <span>
#include <string_view>

namespace kelvorin::criteria {

// What the change rule does after the reset.
enum class EntryCheck {
    Refuse,     // refuse a text that fails the test
    Warn,       // warn outside the duration range, keep the text
    ResetOnly,  // any text stands
};

// When the change skips the criteria-changed reset, besides while the
// program suppresses it for every box.
enum class ResetSkip {
    SuppressOnly,
    Refill,        // while the load boxes are being refilled
    RefillOrHips,  // ... or while the span type is hips and valleys
    Always,        // the box never resets
};

enum class EntryCondition { NotNegative, Positive, NumericOnly };

enum class EmptyOrder { BeforeMessage, AfterMessage };

// The prompt state left by a change: "OK Calculate" and the colour of the
// "Multiply and Insert" caption. OkDisabledForHips disables "OK Calculate"
// only while hips and valleys is the span type, whose loads the panel's
// "OK" computed for the span it then had.
enum class PromptEffect { Unchanged, OkEnabledCaptionBlack, OkDisabledCaptionDarkRed, OkDisabled, OkDisabledForHips };

enum class InsertKey { None, Unlimited, Limited };

struct EntryRule {
    std::string_view box;
    EntryCheck check;
    ResetSkip resetSkip;
    std::span<const std::string_view> accepted;  // texts that stand as they are
    EntryCondition condition;
    EmptyOrder emptied;
    bool zeroRule;  // a text that reads 0 empties the box
    PromptEffect afterwards;
    bool returnsFocus;  // a refusal puts the focus back into the box
    InsertKey insert;
    double insertLimit;  // results at or above it are refused (Limited only)
    bool refusesComma;   // a typed comma is discarded (a pasted one always is)
    std::string_view message;
};

std::span<const EntryRule> EntryRuleTable();
// The row of a box name; nullptr for a box without entry rule.
const EntryRule* FindEntryRule(std::string_view box);

}  // namespace kelvorin::criteria
