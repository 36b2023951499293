/*
 * Connects the entry checks to the forms. ReadCustomEntry and ReadSpeciesEntry copy control
 * captions and option states into the entry structs that the validators test. PresentRefusal shows
 * the message that NoticeOf builds for a refusal. SwitchForms then brings back the form of entry
 * and focuses the box each refusal names. The refusal kind, plus whether the member came from the
 * custom values form, decides which forms are shown or hidden, which pointers are reset and
 * whether the busy form is hidden.
 */
#include "wood/member_entry_app.h"

#include "criteria/criteria_reading.h"
#include "statics/ok_calculate_busy.h"

namespace kelvorin::wood {
namespace {

using criteria::IsOn;

// A control that Find does not return gives an empty view, so a missing label compares as empty
// text. The index defaults to -1 for a lookup without an array index.
std::string_view CaptionOf(forms::Form& form, std::string_view name, std::int16_t index = -1)
{
    const forms::Control* control = form.Find(name, index);
    return control == nullptr ? std::string_view() : std::string_view(control->Caption());
}

void ResetPointer(state::App& app, const char* form) { app.form(form).SetMousePointer(forms::MousePointer::Default); }

void Focus(state::App& app, const char* form, const char* box) { app.form(form).Ctl(box).SetFocus(); }

// The refusals of the two forms of entry: the form shown again, the busy
// form hidden, the focus in the box that holds the fault.
void ReturnToCustomValues(state::App& app, const char* box)
{
    // Resets Form3's pointer as well as Form2's, then shows only Form2; the selection form is left
    // as it is.
    ResetPointer(app, "Form3");
    ResetPointer(app, "Form2");
    app.form("Form2").Show();
    statics::HideBusyForm(app);
    // Focus comes last, after the form is shown and the busy form hidden; a null box leaves the
    // focus where it is.
    if (box != nullptr) Focus(app, "Form2", box);
}

void ReturnToSelection(state::App& app, const char* box)
{
    ResetPointer(app, "Form3");
    app.form("Form3").Show();
    statics::HideBusyForm(app);
    if (box != nullptr) Focus(app, "Form3", box);
}

// Each refusal restores the screen in its own way. HeaderBreadth neither hides the busy form nor
// resets Form3's pointer. UnknownBreadth from the selection form only moves the focus.
// RepetitiveUse sets no focus at all.
void SwitchForms(state::App& app, EntryRefusal refusal, bool custom_group)
{
    switch (refusal) {
        case EntryRefusal::CustomBreadth:
            ReturnToCustomValues(app, "Text6");
            break;
        case EntryRefusal::CustomDepth:
            ReturnToCustomValues(app, "Text7");
            break;
        case EntryRefusal::Breadth:
            ReturnToSelection(app, "Text1");
            break;
        case EntryRefusal::Species:
            ReturnToSelection(app, "Text3");
            break;
        case EntryRefusal::Depth:
            ReturnToSelection(app, "Text2");
            break;
        case EntryRefusal::HeaderBreadth:
            ResetPointer(app, "Form2");
            app.form("Form2").Show();
            Focus(app, "Form2", "Text6");
            break;
        case EntryRefusal::UnknownBreadth:
            // custom_group tells the two sources apart, because an unknown breadth can come from
            // either form.
            if (custom_group) {
                // The member came from the custom values form: back there, with
                // the selection form out of the way.
                ResetPointer(app, "Form2");
                app.form("Form2").Show();
                app.form("Form3").Hide();
                Focus(app, "Form2", "Text6");
            } else {
                Focus(app, "Form3", "Text1");
            }
            break;
        case EntryRefusal::RepetitiveUse:
            if (custom_group) {
                ReturnToCustomValues(app, nullptr);
            } else {
                ReturnToSelection(app, nullptr);
            }
            break;
    }
}

}  // namespace

CustomEntry ReadCustomEntry(forms::Form& form2)
{
    CustomEntry entry;
    entry.breadth = CaptionOf(form2, "Text6");
    entry.depth = CaptionOf(form2, "Text7");
    // Every option is read with IsOn, so the struct holds the options as the form sets them,
    // whatever combinations they allow.
    entry.two_by = IsOn(form2, "Wid2x");
    entry.four_by = IsOn(form2, "Wid4x");
    entry.timbers = IsOn(form2, "Wid6x");
    entry.glulam_beams = IsOn(form2, "WidGLB");
    entry.glulam_headers = IsOn(form2, "WidGLBHDR");
    entry.southern_pine_laminations = IsOn(form2, "SPG");
    entry.round = IsOn(form2, "Roundoption");
    // Names pair index for index with breadth_labels. The validator searches the whole array, so
    // the order does not change which texts are accepted.
    const char* const labels[] = {"Label7",  "Label22", "Label23", "Label24",
                                  "Label25", "Label26", "Label21", "Label28"};
    for (std::size_t i = 0; i < entry.breadth_labels.size(); ++i) entry.breadth_labels[i] = CaptionOf(form2, labels[i]);
    for (std::int16_t i = 0; i < 5; ++i) entry.glulam_labels[i] = CaptionOf(form2, "LabG", i);
    return entry;
}

// The Southern Pine group comes from the caller, not from Form3, and only picks which glulam depth
// list applies.
SpeciesEntry ReadSpeciesEntry(forms::Form& form3, bool southern_pine_group)
{
    SpeciesEntry entry;
    entry.breadth = CaptionOf(form3, "Text1");
    entry.depth = CaptionOf(form3, "Text2");
    entry.species = CaptionOf(form3, "Text3");
    const char* const sawn[] = {"Label5", "Label6", "Label7", "Label8", "Label9", "Label10", "Label27", "Label28"};
    for (std::size_t i = 0; i < entry.sawn_headings.size(); ++i) entry.sawn_headings[i] = CaptionOf(form3, sawn[i]);
    const char* const glulam[] = {"Label13", "Label14", "Label15", "Label16", "Label17"};
    for (std::size_t i = 0; i < entry.glulam_headings.size(); ++i) {
        entry.glulam_headings[i] = CaptionOf(form3, glulam[i]);
    }
    const char* const rows[] = {"Label1", "Label2", "Label3", "Label4", "Label11", "Label12"};
    for (std::size_t i = 0; i < entry.grade_rows.size(); ++i) entry.grade_rows[i] = CaptionOf(form3, rows[i]);
    entry.southern_pine_group = southern_pine_group;
    return entry;
}

void PresentRefusal(state::App& app, EntryRefusal refusal, bool custom_group)
{
    const RefusalNotice notice = NoticeOf(refusal);
    // The message is shown first; the forms switch only after this call returns.
    app.platform().ShowMessage(notice.text, notice.icon, platform::MsgButtons::Ok, {.beep = notice.beep});
    SwitchForms(app, refusal, custom_group);
}

}  // namespace kelvorin::wood
