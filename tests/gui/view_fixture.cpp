/*
 * Builds the sample form that the view tests show: Design sets the caption, calls one helper per
 * group of controls, then sizes and places the form and hooks its query-unload. Every handler
 * wired here appends a short tag to the fixture's log through Record, so a test can compare
 * Joined() with the exact sequence of events the view caused. Positions and sizes are in twips,
 * and at the fixture's scale 15 twips make one pixel, so the 6000 by 4500 client area is 400 by
 * 300 pixels on screen.
 */
#include "view_fixture.h"

namespace kelvorin::gui::testing {

using forms::ControlKind;

void ViewTest::Design(forms::Form& f)
{
    f.SetCaption("Sample Form");
    DesignMenus(f);
    DesignEntry(f);
    DesignGroup(f);
    DesignLists(f);
    DesignDrawn(f);
    f.SetClientSize(6000, 4500);
    f.Move(1500, 1200);
    f.on_query_unload = [this](forms::Form&, std::int16_t& cancel, forms::UnloadMode mode) {
        Record("query" + std::to_string(static_cast<int>(mode)));
        // A ticked Keep box cancels the unload, which keeps the form open when its close box is
        // used; the mode is logged as a number, and the close-box test expects 0 for a close by
        // the user.
        if (Ctl("Keep").Value() == 1) cancel = 1;
    };
}

void ViewTest::DesignMenus(forms::Form& f)
{
    forms::Control& file = f.Add(ControlKind::Menu, "MnuFile");
    file.SetCaption("&File");
    // Each item is put under File by SetContainer and logs its own name when clicked, so the log
    // shows which item ran.
    const auto item = [&](const char* name, const char* caption) -> forms::Control& {
        forms::Control& c = f.Add(ControlKind::Menu, name);
        c.SetCaption(caption);
        c.SetContainer(&file);
        c.on_click = [this, name](forms::Control&) { Record(name); };
        return c;
    };
    item("MnuNew", "&New");
    item("MnuSep", "-");
    // Wide Print starts checked, so a test can see whether triggering it through Qt leaves the
    // model's mark in place.
    item("MnuWide", "&Wide Print").SetChecked(true);
    forms::Control& help = f.Add(ControlKind::Menu, "MnuHelp");
    help.SetCaption("&Help");
    // Help has no items under it and has its own click, so it works as a command on the menu bar
    // and not as a dropdown.
    help.on_click = [this](forms::Control&) { Record("MnuHelp"); };
}

void ViewTest::DesignEntry(forms::Form& f)
{
    forms::Control& title = f.Add(ControlKind::Label, "Title");
    // The & before S gives the label the access key Alt+S; the key tests expect that key to hand
    // the focus on to Box.
    title.SetCaption("&Span Length");
    title.SetFont({"Arial", 12.0f, true, false, false});
    title.SetForeColor(forms::kDarkRed);
    title.SetAlignment(forms::Alignment::Center);
    title.Move(120, 120, 2400, 300);
    title.on_click = [this](forms::Control&) { Record("Title.Click"); };

    forms::Control& box = f.Add(ControlKind::TextBox, "Box");
    // MaxLength 5 cuts typed and pasted text at five characters: typing "1234567" leaves "12345",
    // and a longer paste is cut the same way.
    box.SetMaxLength(5);
    box.SetBackColor(forms::kLightYellow);
    box.Move(120, 480, 1200, 315);
    // The whole text is logged at each change, so typing "12" shows as change[1] change[12], one
    // entry per character.
    box.on_change = [this](forms::Control& c) { Record("change[" + c.Text() + "]"); };

    forms::Control& calc = f.Add(ControlKind::Button, "Calc");
    // The & before C gives the button the access key Alt+C.
    calc.SetCaption("OK &Calculate");
    calc.SetToolTip("Runs the statics.");
    calc.Move(1440, 480, 1080, 375);
    calc.on_click = [this](forms::Control&) { Record("Calc.Click"); };

    forms::Control& keep = f.Add(ControlKind::CheckBox, "Keep");
    keep.SetCaption("Keep open");
    keep.Move(120, 960, 1800, 255);
    // The value is logged after the click has changed it, so Keep1 means the box has just been
    // ticked.
    keep.on_click = [this](forms::Control& c) { Record("Keep" + std::to_string(c.Value())); };

    forms::Control& notes = f.Add(ControlKind::TextBox, "Notes");
    notes.SetMultiLine(true);
    notes.SetScrollBars(forms::ScrollBars::Vertical);
    // The model keeps CRLF line breaks; the view shows this text as two lines.
    notes.SetText("one\r\ntwo");
    notes.Move(120, 1320, 2400, 600);
}

void ViewTest::DesignGroup(forms::Form& f)
{
    forms::Control& frame = f.Add(ControlKind::Frame, "Group");
    frame.SetCaption("Load Types");
    frame.Move(2700, 120, 3000, 1200);
    for (std::int16_t i = 0; i < 2; ++i) {
        forms::Control& option = f.Add(ControlKind::Option, "Opt", i);
        option.SetCaption(i == 0 ? "Simple Span" : "Overhanging (OH)");
        option.SetContainer(&frame);
        option.Move(120, 300 + 360 * i, 2400, 255);
        // The index is logged so that a click on either of the two options can be told apart.
        option.on_click = [this](forms::Control& c) { Record("Opt" + std::to_string(c.Index())); };
    }
    // The first option is chosen from the start, so a click on the second must move the choice.
    f.Ctl("Opt", 0).SetValue(true);
}

void ViewTest::DesignLists(forms::Form& f)
{
    forms::Control& combo = f.Add(ControlKind::ComboBox, "Combo");
    combo.SetStyle(forms::ComboStyle::DropDownList);
    for (const char* item : {"Hem Fir / DF-Larch", "Southern Pine", "Steel Beams"}) combo.AddItem(item);
    combo.SetListIndex(0);
    combo.Move(2700, 1440, 3000, 315);
    // The click logs the chosen text, so moving the choice with the Down key shows as
    // Combo[Southern Pine].
    combo.on_click = [this](forms::Control& c) { Record("Combo[" + c.Text() + "]"); };

    forms::Control& list = f.Add(ControlKind::ListBox, "List");
    for (const char* item : {"2x", "3x", "4x"}) list.AddItem(item);
    list.Move(2700, 1860, 1200, 800);
    list.on_click = [this](forms::Control& c) { Record("List[" + c.Text() + "]"); };
    list.on_dbl_click = [this](forms::Control&) { Record("List.DblClick"); };
}

void ViewTest::DesignDrawn(forms::Form& f)
{
    forms::Control& status = f.Add(ControlKind::Panel, "Status");
    status.SetCaption("Selection:  None");
    status.SetBorderStyle(1);
    status.Move(120, 2040, 2400, 300);

    forms::Control& bar = f.Add(ControlKind::Panel, "Bar");
    bar.SetShowsFlood(true);
    bar.SetFloodPercent(40);
    bar.SetForeColor(forms::kDarkBlue);
    bar.SetBackColor(forms::kWhite);
    bar.Move(120, 2460, 2400, 300);

    forms::Control& picture = f.Add(ControlKind::Picture, "Pic");
    picture.SetBorderStyle(1);
    picture.Move(4080, 1860, 1620, 1200);
    forms::Control& logo = f.Add(ControlKind::Image, "Logo");
    logo.SetPictureName("logo");
    logo.SetContainer(&picture);
    logo.Move(60, 60, 900, 900);

    forms::Control& tip = f.Add(ControlKind::Button3D, "Tip");
    tip.SetPictureName("tip");
    tip.SetToolTip("Click for Quick-Tip");
    tip.Move(2160, 960, 300, 300);

    // A line is placed by its two ends instead of by Move; this one runs across the form at a
    // height of 3300 twips.
    f.Add(ControlKind::Line, "Rule").SetLineEnds(120, 3300, 5700, 3300);
    forms::Control& shape = f.Add(ControlKind::Shape, "Ring");
    shape.SetShape(forms::ShapeKind::Oval);
    shape.SetBorderWidth(2);
    shape.Move(120, 3480, 1200, 600);
}

}  // namespace kelvorin::gui::testing
