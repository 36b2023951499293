#pragma once
// The wood column selection form shown on a fresh application, with the
// helpers its tests share: the pick boxes typed as a user types them, the
// report's captions and the state of "OK  Select Member".

#include <string>
#include <vector>

#include "columns/wood_column_selection_form.h"
#include "columns/wood_column_selection_parts.h"
#include "shell/app_fixture.h"

namespace kelvorin::testing {

class ColumnPickTest : public AppTest {
protected:
    forms::Form& Form20() { return Form("Form20"); }
    forms::Control& Pick(const char* name, std::int16_t index = -1) { return Form20().Ctl(name, index); }

    void ShowPick()
    {
        Run([&] { Form20().Show(); });
    }

    // The box emptied by code, then typed into as a user types.
    void Type(const char* box, const std::string& text)
    {
        Run([&] { Pick(box).SetText(""); });
        if (!text.empty()) forms::user::Type(Pick(box), text);
    }

    // A pick typed into the three boxes.
    void TypePick(const std::string& d1, const std::string& d2, const std::string& species)
    {
        Type("D1selected", d1);
        Type("D2selected", d2);
        Type("SelectColumnText", species);
    }

    void UpdateReport() { forms::user::Click(Pick("ColPickCmdOK")); }

    // An option of the column criteria form chosen, a check box ticked or
    // cleared, from code as the form's own rules set them.
    void Option(const char* option)
    {
        Run([&] { Form("Form18").Ctl(option).SetValue(true); });
    }
    void Tick(const char* box, bool ticked)
    {
        Run([&] { Form("Form18").Ctl(box).SetValue(static_cast<std::int16_t>(ticked ? 1 : 0)); });
    }

    // Every report label with a caption, as a report that stands has them.
    void FillReportWith(const std::string& text)
    {
        Run([&] {
            for (const char* label : columns::kColumnReportLabels) Pick(label).SetCaption(text);
        });
    }

    std::vector<std::string> ReportCaptions()
    {
        std::vector<std::string> captions;
        for (const char* label : columns::kColumnReportLabels) captions.push_back(Pick(label).Caption());
        return captions;
    }
    bool ReportBlank()
    {
        for (const std::string& caption : ReportCaptions())
            if (!caption.empty()) return false;
        return true;
    }

    // "OK  Select Member" and the record menu move together; a test that
    // finds them apart fails here.
    bool RecordReachable()
    {
        const bool button = Pick("CmdColReportOK").Enabled();
        EXPECT_EQ(button, Pick("MnuColData").Enabled()) << "the record button and menu disagree";
        return button;
    }
    // As a completed "Update Report" leaves it: the record reachable, the
    // column of the report taken for it.
    void MakeRecordReachable()
    {
        Run([&] {
            columns::EnableColumnRecord(Form20(), true);
            columns::TakeReportedColumn(app);
        });
    }
    bool UpdateBold() { return Pick("ColPickCmdOK").GetFont().bold; }
};

}  // namespace kelvorin::testing
