/*
 * Lays out the controls of the default settings form Form13 from top to bottom: the print-out
 * heading boxes, then the initials, species and font lists with the print checks, then the advice
 * label with two columns of five indexed default load boxes, then the NDS edition options in a
 * frame, and finally the Save and Close commands. Only positions, limits and fixed captions are
 * set here; no handlers are attached, and the lists, Label7 and Label5 are left empty. The edition
 * options take their names from kEditionOptions and their captions from a local array, matched by
 * index.
 */
#include <string>

#include "shell/default_settings_parts.h"

namespace kelvorin::shell {
namespace {

using forms::ControlKind;

constexpr float kBoxHeight = 315;
constexpr float kCheckHeight = 285;

// Labels default to a height of 255; wrapped notes pass a taller height.
forms::Control& AddLabel(forms::Form& form, const char* name, std::string caption, float left, float top,
                         float width, float height = 255)
{
    forms::Control& label = form.Add(ControlKind::Label, name);
    label.SetCaption(std::move(caption));
    label.SetTransparent(true);
    label.Move(left, top, width, height);
    return label;
}

// Takes -1 as the index for a box that stands alone, and 0 to 4 for the members of the two load
// box arrays.
forms::Control& AddBox(forms::Form& form, const char* name, std::int16_t index, std::int32_t maxLength,
                       float left, float top, float width)
{
    forms::Control& box = form.Add(ControlKind::TextBox, name, index);
    box.SetMaxLength(maxLength);
    box.Move(left, top, width, kBoxHeight);
    return box;
}

forms::Control& AddCheck(forms::Form& form, const char* name, std::string caption, float left, float top,
                         float width)
{
    forms::Control& check = form.Add(ControlKind::CheckBox, name);
    check.SetCaption(std::move(caption));
    check.Move(left, top, width, kCheckHeight);
    return check;
}

forms::Control& AddList(forms::Form& form, const char* name, float left, float top, float width)
{
    forms::Control& list = form.Add(ControlKind::ComboBox, name);
    list.SetStyle(forms::ComboStyle::DropDownList);
    list.Move(left, top, width, kBoxHeight);
    return list;
}

void DesignHeading(forms::Form& form)
{
    AddLabel(form, "Label1", "Optional Print-out Header: Enter your company address and phone here.", 240, 150,
             7800);
    // The two heading lines take at most 110 and 70 characters.
    AddBox(form, "DefHead1", -1, 110, 240, 450, 8880);
    AddBox(form, "DefHead2", -1, 70, 240, 810, 8880);
}

void DesignPrintouts(forms::Form& form)
{
    AddLabel(form, "Label3", "User Initials", 240, 1290, 1200);
    AddBox(form, "DefInitials", -1, 8, 1440, 1260, 1080);
    AddLabel(form, "Label2", "Default Species Group", 3240, 1290, 1800);
    AddList(form, "DefCombo", 5040, 1260, 4080);
    AddLabel(form, "Label6", "Printout font   ( Arial font is recommended )", 240, 1740, 4440);
    AddList(form, "FontCombo", 240, 2010, 4200).SetToolTip("Arial is recommended");
    AddCheck(form, "Def600", "600 dpi printout (if you have a 600 dpi printer) ", 5040, 1740, 4080);
    AddCheck(form, "Def50ksi", " 50 ksi Steel", 5040, 2040, 4080);
}

void DesignDefaultLoads(forms::Form& form)
{
    forms::Control& advice = AddLabel(form, "Label7", "", 240, 2520, 4440, 1065);
    advice.SetWordWrap(true);
    AddLabel(form, "Label8", "LL (PSF)", 1200, 3630, 960).SetAlignment(forms::Alignment::Center);
    AddLabel(form, "Label9", "TL (PSF)", 2400, 3630, 960).SetAlignment(forms::Alignment::Center);
    // The rows sit at tops 3900, 4275, 4650, 5025 and 5400, with LL boxes at left 1200 and TL
    // boxes at 2400, each under its heading label.
    for (std::int16_t i = 0; i < 5; ++i) {
        const float top = 3900 + 375 * static_cast<float>(i);
        AddBox(form, "Livedefault", i, 6, 1200, top, 960).SetAlignment(forms::Alignment::Center);
        AddBox(form, "TotalLoadDefault", i, 6, 2400, top, 960).SetAlignment(forms::Alignment::Center);
    }
}

void DesignEditions(forms::Form& form)
{
    // The frame only groups the options on the screen; they exclude each
    // other as the options of one container.
    forms::Control& frame = form.Add(ControlKind::Frame, "FrameNDS");
    frame.SetCaption("NDS Edition");
    frame.Move(5040, 2520, 4080, 1560);
    // captions is indexed with the same i as kEditionOptions, so it must hold as many entries, in
    // the same order.
    const std::array<const char*, 7> captions{"NDS 1997", "NDS 2001", "NDS 2005", "NDS 2012",
                                              "NDS 2015", "NDS 2018", "NDS 2024"};
    for (std::size_t i = 0; i < kEditionOptions.size(); ++i) {
        forms::Control& option = form.Add(ControlKind::Option, kEditionOptions[i].name);
        option.SetCaption(captions[i]);
        option.SetContainer(&frame);
        // Four options per column: i = 0 to 3 fill rows 0 to 3 at left 240, and i = 4 to 6 fill
        // rows 0 to 2 at left 2160, both inside the frame.
        const float column = static_cast<float>(i / 4);
        const float row = static_cast<float>(i % 4);
        option.Move(240 + 1920 * column, 300 + 300 * row, 1680, kCheckHeight);
    }
    forms::Control& note = AddLabel(
        form, "Label10", "To temporarily change the NDS edition, select year above, and then select Close.", 5040,
        4140, 4080, 465);
    note.SetWordWrap(true);
    AddCheck(form, "CenterFormCheckbox", "Automatically Center User Forms", 5040, 4680, 4080);
    AddCheck(form, "DefaultPrinterCheckbox", "Always Restore Default Printer", 5040, 5010, 4080);
    // The box is created but hidden, so it never shows on the form.
    AddCheck(form, "defINGRADE", "On is 91 NDS, Off is 97 NDS.", 5040, 5340, 4080).SetVisible(false);
}

void DesignCommands(forms::Form& form)
{
    forms::Control& note = AddLabel(form, "Label5", "", 240, 5880, 8880, 465);
    note.SetWordWrap(true);
    forms::Control& save = form.Add(ControlKind::Button, "CmdSave");
    save.SetCaption("Save as Defaults (keep changes)");
    save.Move(240, 6480, 4320, 495);
    forms::Control& close = form.Add(ControlKind::Button, "CmdCancel");
    close.SetCaption("Close (exit without changes)");
    close.Move(4800, 6480, 4320, 495);
    // Beside the heading caption, last in the tab order.
    forms::Control& info = form.Add(ControlKind::Button3D, "Command3D1");
    info.SetPictureName("tip");
    info.Move(8805, 120, 315, 315);
}

}  // namespace

// The parts are added in screen order; DesignCommands adds Command3D1 last, which its own comment
// ties to its place at the end of the tab order.
void DesignDefaultSettingsControls(forms::Form& form)
{
    form.SetCaption(" Kelvorin Default Settings");
    DesignHeading(form);
    DesignPrintouts(form);
    DesignDefaultLoads(form);
    DesignEditions(form);
    DesignCommands(form);
    form.SetClientSize(9360, 7200);
}

}  // namespace kelvorin::shell
