#include <algorithm>
#include <array>
#include <optional>
#include <string>
#include <string_view>

#include "files/text_1252.h"
#include "numbers/number_reading.h"
#include "records/record_dispatch.h"
#include "shell/default_settings_parts.h"
#include "shell/defaults_file.h"

namespace kelvorin::shell {
namespace {

using state::Nds;

constexpr const char* kFontNoteText =
    "Please Note: Arial is the recommended printout font. You have selected another font that may or may not "
    "display well on your printouts.";

constexpr const char* kNotSavedText =
    "Your default file was not saved.\r\rThe default settings are kept in a file in your Kelvorin Software "
    "directory or C:\\ root directory and named Kelvorin2025.ini\r\rCheck to see if this file exists and if "
    "access to drive C is available. If you experience difficulties, call Dunmere for assistance.";

constexpr const char* kSavedText = "Your default settings were recorded and are ready for use.";

// The later editions in the order the save tests them.
constexpr std::array<Nds, 5> kSavedEditions{Nds::E2024, Nds::E2018, Nds::E2015, Nds::E2012, Nds::E2005};

// A text as a fixed-length field holds it: cut to its width, trailing
// blanks removed.
std::string FieldText(const std::string& text, std::size_t width)
{
    std::string fixed = files::ToWindows1252(text);
    if (fixed.size() > width) fixed.resize(width);
    while (!fixed.empty() && fixed.back() == ' ') fixed.pop_back();
    return files::FromWindows1252(fixed);
}

std::int16_t FlagOf(const forms::Control& control) { return control.Value() != 0 ? std::int16_t{-1} : std::int16_t{0}; }

template <typename Record>
auto& SavedEditionField(Record& record, Nds edition)
{
    switch (edition) {
    case Nds::E2005: return record.nds2005_flag;
    case Nds::E2012: return record.nds2012_flag;
    case Nds::E2015: return record.nds2015_flag;
    case Nds::E2018: return record.nds2018_flag;
    default: return record.nds2024_flag;
    }
}

void FillRecord(forms::Form& form, state::DefaultsRecord& record)
{
    record.marker = state::kDefaultsMarker;
    record.heading_line1 = FieldText(form.Ctl("DefHead1").Text(), 110);
    record.heading_line2 = FieldText(form.Ctl("DefHead2").Text(), 110);
    record.preparer_initials = FieldText(form.Ctl("DefInitials").Text(), 8);
    record.in_grade_flag = FlagOf(form.Ctl("defINGRADE"));
    record.species_group_index = form.Ctl("DefCombo").ListIndex();
    record.high_dpi_flag = FlagOf(form.Ctl("Def600"));
    record.print_font_name = FieldText(form.Ctl("FontCombo").Text(), 30);
    for (std::size_t i = 0; i < 5; ++i) {
        const auto index = static_cast<std::int16_t>(i);
        record.live_load_defaults[i] = static_cast<float>(numbers::ReadNumber(form.Ctl("Livedefault", index).Text()));
        record.total_load_defaults[i] =
            static_cast<float>(numbers::ReadNumber(form.Ctl("TotalLoadDefault", index).Text()));
    }
    record.steel50ksi_flag = FlagOf(form.Ctl("Def50ksi"));
    for (Nds edition : kSavedEditions)
        SavedEditionField(record, edition) = FlagOf(form.Ctl(EditionOptionName(edition)));
    record.center_forms_value = form.Ctl("CenterFormCheckbox").Value();
    record.restore_printer_value = form.Ctl("DefaultPrinterCheckbox").Value();
}

struct SavedChoices {
    std::string heading1, heading2, initials, font;
    std::int16_t inGrade = 0, group = -1, highDpi = 0, ksi50 = 0;
    std::int16_t centerForms = 0, restorePrinter = 0;
};

// What the form shows, taken before it is unloaded.
SavedChoices TakeChoices(forms::Form& form)
{
    SavedChoices choices;
    choices.heading1 = form.Ctl("DefHead1").Text();
    choices.heading2 = form.Ctl("DefHead2").Text();
    choices.initials = form.Ctl("DefInitials").Text();
    choices.font = form.Ctl("FontCombo").Text();
    choices.inGrade = form.Ctl("defINGRADE").Value();
    choices.group = form.Ctl("DefCombo").ListIndex();
    choices.highDpi = form.Ctl("Def600").Value();
    choices.ksi50 = form.Ctl("Def50ksi").Value();
    choices.centerForms = form.Ctl("CenterFormCheckbox").Value();
    choices.restorePrinter = form.Ctl("DefaultPrinterCheckbox").Value();
    return choices;
}

void ApplyChoices(state::App& app, const SavedChoices& choices)
{
    app.report.restore_default_printer_flag = choices.restorePrinter == 1 ? -1 : 0;
    app.session.center_forms_flag = choices.centerForms == 1 ? -1 : 0;
    forms::Form& header = app.form("Form7");
    header.Ctl("Heading1").SetText(choices.heading1);
    header.Ctl("Heading2").SetText(choices.heading2);
    app.report.default_heading1 = choices.heading1;
    app.report.default_heading2 = choices.heading2;
    header.Ctl("Initialbox").SetText(choices.initials);
    forms::Form& criteria = app.form("Form1");
    criteria.Ctl("INGRADE").SetValue(choices.inGrade);
    criteria.Ctl("Combo1").SetListIndex(choices.group);
    header.Ctl("HighDPI").SetValue(choices.highDpi);
    app.report.print_font_name = choices.font;
}

void ApplySavedEdition(state::App& app, const state::DefaultsRecord& record)
{
    app.form("Form1").Ctl("INGRADE").SetValue(std::int16_t{1});
    if (record.in_grade_flag == 0) {
        app.nds.SetFlag(Nds::E1997, -1);
        return;
    }
    app.nds.SetFlag(Nds::E1997, 0);
    for (Nds edition : kSavedEditions) {
        if (SavedEditionField(record, edition) == -1) {
            app.nds.SetFlag(edition, -1);
            return;
        }
    }
}

void ShowEditionOnCriteriaForm(state::App& app, const SavedChoices& choices)
{
    forms::Form& criteria = app.form("Form1");
    forms::Control& incised = criteria.Ctl("Incised");
    if (criteria.Ctl("Combo1").ListIndex() == 9) {
        criteria.SetCaption(" Kelvorin Criteria Form 1");
        criteria.Ctl("ksi50").SetValue(choices.ksi50);
        incised.SetVisible(false);
        incised.SetValue(std::int16_t{0});
        return;
    }
    const std::optional<Nds> edition = app.nds.Current();
    if (!edition) return;
    criteria.SetCaption(" Kelvorin Criteria Form 1  NDS " + std::to_string(state::NdsYear(*edition)));
    incised.SetVisible(true);
    incised.SetValue(std::int16_t{0});
}

// The windows that only help along the way (the diagrams, help, the report
// notes, the font choice, the calculator, About, the busy panel): none of
// them carries a road on, and closing the last of them ends the program.
constexpr std::array<std::string_view, 10> kAidWindows{"Form9",  "Form11", "Form12", "Form15", "Form16",
                                                       "Form17", "Form21", "Form24", "Form25", "Form4"};

bool CarriesARoad(const forms::Form& form)
{
    return std::find(kAidWindows.begin(), kAidWindows.end(), form.Name()) == kAidWindows.end();
}

// The group just set may have closed the road the user was on (the SCL group
// unloads the custom values form while the criteria form is hidden): the
// criteria form, which holds that group now, stays on screen wherever no
// other road is, so that neither the save nor closing an aid window after
// it ends the program.
void KeepCriteriaFormOnScreen(state::App& app, const forms::Form& settings)
{
    for (const forms::Form* shown : app.forms().VisibleForms()) {
        if (shown != &settings && CarriesARoad(*shown)) return;
    }
    app.form("Form1").Show();
}

bool IsArial(const std::string& font) { return font == "ARIAL" || font == "Arial" || font == "arial"; }

}  // namespace

void SaveDefaultSettings(state::App& app, forms::Form& form)
{
    if (!IsArial(app.report.print_font_name)) app.platform().ShowMessage(kFontNoteText, platform::MsgIcon::Exclamation);
    FillRecord(form, app.defaults);
    if (!WriteDefaultsFile(app.platform(), app.defaults)) {
        app.platform().ShowMessage(kNotSavedText, platform::MsgIcon::Exclamation);
        form.Unload();
        return;
    }
    const SavedChoices choices = TakeChoices(form);
    // The group set may unload the record the report header form has in
    // hand (a steel column record, a beam record under the steel group):
    // the header goes with it, as it goes when its road is left.
    const bool recordThere = records::HandedRecordLoaded(app);
    ApplyChoices(app, choices);
    if (recordThere && !records::HandedRecordLoaded(app)) records::CloseReportHeader(app);
    KeepCriteriaFormOnScreen(app, form);
    form.Unload();
    app.platform().ShowMessage(kSavedText);
    ApplySavedEdition(app, app.defaults);
    ShowEditionOnCriteriaForm(app, choices);
}

}  // namespace kelvorin::shell
