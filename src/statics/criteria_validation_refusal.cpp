/*
 * Shows a refusal with a beep and an OK button, optionally resets Form1's mouse pointer, then
 * moves the focus; Passes applies it only when the verdict holds one.
 */
#include "statics/criteria_validation_refusal.h"

namespace kelvorin::statics {

void Refuse(state::App& app, const Refusal& refusal)
{
    app.platform().ShowMessage(refusal.message, refusal.icon, platform::MsgButtons::Ok, {.beep = true});
    if (refusal.pointer_back) app.form("Form1").SetMousePointer(forms::MousePointer::Default);
    if (refusal.focus != nullptr) refusal.focus->SetFocus();
}

bool Passes(state::App& app, const Verdict& verdict)
{
    if (verdict) Refuse(app, *verdict);
    return !verdict;
}

}  // namespace kelvorin::statics
