/*
 * Opens the two diagram forms. The plain openers let any failure propagate, while the four
 * criteria-form buttons go through ShowOrSay. ShowOrSay turns an ordinary exception into a message
 * but passes forms::ProgramEnd on, so the program can still end.
 */
#include <exception>
#include <string>

#include "platform/message.h"
#include "statics/entry_diagrams.h"

namespace kelvorin::statics {
namespace {

// A quick-tip button's opener: a diagram that cannot be shown is named in
// a message, and the criteria form stays as it was.
void ShowOrSay(state::App& app, const char* formName, const char* failure)
{
    try {
        app.form(formName).Show();
    } catch (const forms::ProgramEnd&) {
        // ProgramEnd is caught first so that, even if it derives from std::exception, it is
        // rethrown rather than shown as a message.
        throw;
    } catch (const std::exception&) {
        app.platform().ShowMessage(failure);
    }
}

}  // namespace

void ShowLoadEntryDiagram(state::App& app) { app.form("Form9").Show(); }

void ShowHipsDiagram(state::App& app) { app.form("Form16").Show(); }

void InstallDiagramTipButtons(state::App& app, forms::Form& form1)
{
    struct Opener {
        const char* button;
        const char* form;
        const char* failure;
    };
    static constexpr Opener kOpeners[] = {
        {"Command3D2", "Form9", "Cannot load Simple span on line help diagram."},
        {"Command3D1", "Form9", "Cannot load overhanging on line help diagram."},
        {"Command3D10", "Form16", "Cannot load hip and valley on line help diagram."},
        {"Command3D12", "Form16", "Cannot load hip and valley on line help diagram."},
    };
    for (const Opener& opener : kOpeners) {
        // opener refers into the static array, so the captured reference stays valid after this
        // function returns; two buttons share each form.
        form1.Ctl(opener.button).on_click = [&app, &opener](forms::Control&) {
            ShowOrSay(app, opener.form, opener.failure);
        };
    }
}

}  // namespace kelvorin::statics
