/*
 * Wires the comma rule into a number box as two handlers sharing one refusal: a paste handler that
 * refuses any text holding a comma, and, unless the key is Judged, a key-press handler that zeroes
 * a typed comma.
 */
#include "shell/comma_rule.h"

#include <string>

#include "forms/types.h"
#include "platform/message.h"

namespace kelvorin::shell {
namespace {

void Tell(state::App& app, const CommaRefusal& refusal)
{
    platform::MessageStyle style;
    // The title is set only when one is given; otherwise the style's default title stays.
    if (!refusal.title.empty()) style.title = std::string(refusal.title);
    app.platform().ShowMessage(std::string(refusal.message), platform::MsgIcon::Exclamation, platform::MsgButtons::Ok,
                               style);
}

}  // namespace

void WireCommaRule(state::App& app, forms::Control& box, CommaKey key, CommaRefusal refusal)
{
    box.on_paste = [&app, refusal](forms::Control&, const std::string& text, bool& refuse) {
        if (text.find(',') == std::string::npos) return;
        // The whole pasted text is refused, not trimmed, so the box keeps its earlier text.
        refuse = true;
        Tell(app, refusal);
    };
    // A Judged box keeps the paste rule but gets no key handler, so a typed comma reaches its
    // change rule.
    if (key == CommaKey::Judged) return;
    box.on_key_press = [&app, refusal](forms::Control&, std::int16_t& keyAscii) {
        if (keyAscii != forms::keys::kComma) return;
        keyAscii = 0;
        Tell(app, refusal);
    };
}

}  // namespace kelvorin::shell
