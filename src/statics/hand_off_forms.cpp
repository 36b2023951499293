/*
 * Looks up the next form by name through the application's form table.
 */
#include "statics/hand_off_forms.h"

namespace kelvorin::statics {

forms::Form& NextForm(state::App& app, const char* name) { return app.form(name); }

}  // namespace kelvorin::statics
