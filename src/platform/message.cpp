/*
 * Helpers for classic message boxes. JoinMessageLines joins prompt lines with carriage returns,
 * and WithLineFeeds turns those breaks into line feeds. Offers tells whether a button set includes
 * an answer, and DismissAnswer picks one answer from each set.
 */
#include "platform/message.h"

namespace kelvorin::platform {

std::string JoinMessageLines(std::span<const std::string_view> lines)
{
    std::string text;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        // The separator goes only between lines: {"a", "b"} gives "a\rb", and no lines give "".
        if (i > 0) text += '\r';
        text += lines[i];
    }
    return text;
}

bool Offers(MsgButtons buttons, MsgAnswer answer)
{
    switch (buttons) {
    case MsgButtons::Ok:
        return answer == MsgAnswer::Ok;
    case MsgButtons::OkCancel:
        return answer == MsgAnswer::Ok || answer == MsgAnswer::Cancel;
    case MsgButtons::AbortRetryIgnore:
        return answer == MsgAnswer::Abort || answer == MsgAnswer::Retry || answer == MsgAnswer::Ignore;
    case MsgButtons::YesNoCancel:
        return answer == MsgAnswer::Yes || answer == MsgAnswer::No || answer == MsgAnswer::Cancel;
    case MsgButtons::YesNo:
        return answer == MsgAnswer::Yes || answer == MsgAnswer::No;
    case MsgButtons::RetryCancel:
        return answer == MsgAnswer::Retry || answer == MsgAnswer::Cancel;
    }
    // This is reached only for a value outside the listed button sets.
    return false;
}

MsgAnswer DismissAnswer(MsgButtons buttons)
{
    // Cancel is chosen where the set has it. Otherwise YesNo gives No, AbortRetryIgnore gives
    // Abort and Ok gives Ok, each an answer its own set offers.
    switch (buttons) {
    case MsgButtons::Ok:
        return MsgAnswer::Ok;
    case MsgButtons::YesNo:
        return MsgAnswer::No;
    case MsgButtons::AbortRetryIgnore:
        return MsgAnswer::Abort;
    case MsgButtons::OkCancel:
    case MsgButtons::YesNoCancel:
    case MsgButtons::RetryCancel:
        return MsgAnswer::Cancel;
    }
    return MsgAnswer::Cancel;
}

std::string WithLineFeeds(std::string_view prompt)
{
    std::string out;
    out.reserve(prompt.size());
    for (std::size_t i = 0; i < prompt.size(); ++i) {
        // A lone "\n" passes unchanged, so "a\rb\r\nc" becomes "a\nb\nc".
        if (prompt[i] != '\r') {
            out += prompt[i];
            continue;
        }
        out += '\n';
        if (i + 1 < prompt.size() && prompt[i + 1] == '\n')
            ++i;  // "\r\n" is one break, not two
    }
    return out;
}

}  // namespace kelvorin::platform
