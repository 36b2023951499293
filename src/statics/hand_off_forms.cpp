#include "statics/hand_off_forms.h"

#include <string>
#include <string_view>

namespace kelvorin::statics {
namespace {

std::string CaptionOf(std::string_view name)
{
    if (name == kSelectionForm) return " Kelvorin    Selection Form 2";
    if (name == kCustomValuesForm) return " Kelvorin     Custom Values Form 2";
    return " Kelvorin     Steel Selection Form 2";
}

}  // namespace

forms::Form& NextForm(state::App& app, const char* name)
{
    if (app.forms().Find(name) == nullptr) {
        app.forms().Register(name, [caption = CaptionOf(name)](forms::Form& form) {
            form.SetCaption(caption);
            form.SetClientSize(9600, 7200);
        });
    }
    return app.form(name);
}

}  // namespace kelvorin::statics
