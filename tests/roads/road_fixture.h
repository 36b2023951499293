#pragma once
// The beam roads walked as a user walks them, on a program that a test may
// start afresh at any time over the same platform (the same files): the
// criteria form, "OK Calculate", the selection, custom values or steel
// form, "OK Test", the test report and "OK  Select Member"; the files a
// user saves and loads on the way; and the data record's own ends (Copy to
// Clipboard, Save Data Record, Print), each checked against the report
// that was shown just before.
//
// Message boxes the road is known to show are scripted with their answers;
// any other box is recorded as a failure (and dismissed), so a row's
// failures() name every message nobody expected.

#include <algorithm>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include <gtest/gtest.h>

#include "files/scl_files_saved.h"
#include "files/text_1252.h"
#include "forms/user_input.h"
#include "platform/scripted_platform.h"
#include "shared/design_captions.h"
#include "state/app.h"

namespace kelvorin::testing {

using platform::MsgAnswer;

// The beam roads, each ending in the test report of one member.
enum class Road { Sawn, Glulam, CustomWood, SclVersaLam, SclParallam, CustomScl, SteelW, Flitch };

inline const char* RoadName(Road road)
{
    switch (road) {
        case Road::Sawn: return "Sawn";
        case Road::Glulam: return "Glulam";
        case Road::CustomWood: return "CustomWood";
        case Road::SclVersaLam: return "SclVersaLam";
        case Road::SclParallam: return "SclParallam";
        case Road::CustomScl: return "CustomScl";
        case Road::SteelW: return "SteelW";
        case Road::Flitch: return "Flitch";
    }
    return "";
}

inline bool IsSteel(Road road) { return road == Road::SteelW || road == Road::Flitch; }
inline bool IsScl(Road road)
{
    return road == Road::SclVersaLam || road == Road::SclParallam || road == Road::CustomScl;
}
// Loading a criteria file of the wood groups names the edition it was
// saved under; SCL and steel files do not.
inline bool NamesEdition(Road road) { return !IsSteel(road) && !IsScl(road); }

enum class SpanType { Simple, Overhang, TwoSpans };

// A beam as typed on the criteria form. The default: 12 ft simple span,
// 300 plf total of which 200 plf live; a steel beam unbraced over 6 ft.
struct Beam {
    SpanType span = SpanType::Simple;
    std::string length = "12";
    std::string total = "300";
    std::string live = "200";
    std::string overhang = "4";  // ft, the overhang's load from R2 to its end
    std::string pitch;           // "Rafter Pitch DL Adjust" with this pitch
    std::string unbraced = "6";  // steel: the span's unbraced length
    std::string overhang_unbraced;
    std::string caution;      // the caution "OK Calculate" shows for this beam
    std::string duration;     // "Duration of Load", when not the default
    std::string steel_family = "WFbutton";  // the steel road's shape family
};

// What the test report showed for the member: the record must say the same.
struct Shown {
    std::string member;      // Form5.DisplayChoice
    std::string total_defl;  // Form5.DeflProp, inches
    std::string live_defl;   // Form5.LDeflProp, inches
};

// Captions as a record file keeps them: its fixed-width texts come back
// without their trailing spaces.
inline std::map<std::string, std::string> WithoutTrailingSpaces(std::map<std::string, std::string> captions)
{
    static const std::string hidden = " (hidden)";
    for (auto& [name, text] : captions) {
        const bool shown = !text.ends_with(hidden);
        if (!shown) text.erase(text.size() - hidden.size());
        text.erase(text.find_last_not_of(' ') + 1);
        if (!shown) text += hidden;
    }
    return captions;
}

class RoadFixture : public ::testing::Test {
protected:
    platform::ScriptedPlatform platform;
    std::unique_ptr<state::App> program;

    void SetUp() override
    {
        // Every box nobody scripted is a failure the row reports, not an
        // exception that would end the walk half way.
        platform.SetFailureHandler([](const std::string&) {});
        platform.scriptedPrinter().SetPrinters({"Office"}, "Office");
        NewProgram();
    }
    void TearDown() override
    {
        EXPECT_EQ(platform.PendingAnswers(), 0u) << "a scripted answer was not used";
        program.reset();
    }

    // A fresh program on the same platform and files, its criteria form on
    // screen as "&Start" leaves it; the SCL values files exist, as they do
    // for any user who has saved once.
    void NewProgram()
    {
        program.reset();
        program = std::make_unique<state::App>(platform);
        SaveSclValuesFiles(app());
        Run([&] { Form("Form1").Show(); });
    }

    state::App& app() { return *program; }
    forms::Form& Form(std::string_view name) { return app().form(name); }
    forms::Control& Ctl(std::string_view form, std::string_view name, std::int16_t index = -1)
    {
        return Form(form).Ctl(name, index);
    }
    bool Showing(std::string_view name)
    {
        const forms::Form* form = app().forms().Find(name);
        return form != nullptr && form->Loaded() && form->Visible();
    }
    template <typename Fn>
    void Run(Fn&& fn)
    {
        app().forms().Run(std::forward<Fn>(fn));
    }
    void Click(std::string_view form, std::string_view name, std::int16_t index = -1)
    {
        forms::user::Click(Ctl(form, name, index));
    }
    void Expect(const std::string& text, MsgAnswer answer = MsgAnswer::Ok)
    {
        platform.ExpectMessage({answer, text});
    }
    // The box's text replaced as a user replaces it: select all, paste (a
    // whole word such as "Any" passes the entry rules only whole).
    void Enter(std::string_view form, std::string_view name, const std::string& text, std::int16_t index = -1)
    {
        forms::Control& box = Ctl(form, name, index);
        forms::user::Focus(box);
        forms::user::Select(box, 0, static_cast<std::int32_t>(box.Text().size()));
        if (text.empty()) {
            forms::user::DeleteForward(box);
        } else {
            forms::user::Paste(box, text);
        }
    }
    std::string Caption(std::string_view form, std::string_view name, std::int16_t index = -1)
    {
        return Ctl(form, name, index).Caption();
    }
    std::vector<std::string> Failures() const { return platform.failures(); }

    // The road ---------------------------------------------------------------

    // The beam on the criteria form, as a user enters it: the group (and
    // steel family), the span type, then the span and loads, which the
    // span type's choice empties, the pitch and the unbraced lengths.
    void EnterBeam(Road road, const Beam& beam = {})
    {
        static constexpr std::int16_t kHemFir = 0, kScl = 7, kCustom = 8, kSteel = 9;
        std::int16_t group = kHemFir;
        if (road == Road::CustomWood) group = kCustom;
        if (road == Road::SclVersaLam || road == Road::SclParallam || road == Road::CustomScl) group = kScl;
        if (IsSteel(road)) group = kSteel;
        forms::Control& list = Ctl("Form1", "Combo1");
        if (list.ListIndex() != group) forms::user::ChooseItem(list, group);
        if (road == Road::SteelW) Click("Form1", beam.steel_family);
        if (road == Road::Flitch) Click("Form1", "PLbutton");
        if (beam.span == SpanType::Overhang) Click("Form1", "OHbutton");
        if (beam.span == SpanType::TwoSpans) {
            Click("Form1", "Multibutton");
            Click("Form1", "TwoSpan");
        }
        Enter("Form1", "Span", beam.length);
        Enter("Form1", "UNIF", beam.total);
        Enter("Form1", "LUNIF", beam.live);
        if (beam.span == SpanType::Overhang) {
            // The overhang's uniform load: a partial load from R2 to its end.
            Enter("Form1", "PAR", beam.total, 3);
            Enter("Form1", "LPAR", beam.live, 3);
            Enter("Form1", "BEGP", "0", 3);
            Enter("Form1", "ENDP", beam.overhang, 3);
        }
        if (!beam.duration.empty()) Enter("Form1", "Dur", beam.duration);
        if (!beam.pitch.empty()) {
            if (!Ctl("Form1", "Roofbutton").IsChecked()) Click("Form1", "Roofbutton");
            Enter("Form1", "Pitchtext", beam.pitch);
        }
        if (!IsSteel(road)) return;
        if (Ctl("Form1", "UBLtext").Enabled()) Enter("Form1", "UBLtext", beam.unbraced);
        if (!beam.overhang_unbraced.empty()) Enter("Form1", "CantUBLtext", beam.overhang_unbraced);
    }

    void Calculate(const Beam& beam = {})
    {
        if (!beam.caution.empty()) Expect(beam.caution);
        Click("Form1", "CmdOK");
    }

    // On the form "OK Calculate" showed: a size as the form offers it, then
    // "OK Test".
    void PickAndTest(Road road)
    {
        switch (road) {
            case Road::Sawn: return PickCell(0, 24);
            case Road::Glulam: return PickCell(24, 34);
            case Road::CustomWood: return CustomWoodSize();
            case Road::SclVersaLam: return SclSize(0);
            case Road::SclParallam: return SclSize(3);
            case Road::CustomScl: return CustomSclSize();
            case Road::SteelW:
            case Road::Flitch: return SteelSize();
        }
    }

    // The first grid cell in [first, last) that proposes a depth.
    void PickCell(int first, int last)
    {
        ASSERT_TRUE(Showing("Form3")) << "the selection form is not showing";
        for (int cell = first; cell < last; ++cell) {
            forms::Control& button = Ctl("Form3", "ht", static_cast<std::int16_t>(cell));
            if (button.Caption().empty()) continue;
            forms::user::Click(button);
            Click("Form3", "CmdOK");
            return;
        }
        FAIL() << "no grid cell proposes a depth";
    }

    // Fb 1200, Fv 180, Fc-perp 625, E 1.6 for 2x members; the first size
    // button "OK Calc" captioned.
    void CustomWoodSize()
    {
        ASSERT_TRUE(Showing("Form2")) << "the custom values form is not showing";
        Enter("Form2", "Text1", "1200");
        Enter("Form2", "Text2", "180");
        Enter("Form2", "Text3", "625");
        Enter("Form2", "Text4", "1.6");
        Enter("Form2", "Text5", "Custom 1200f");
        Click("Form2", "Wid2x");
        Click("Form2", "CmdEnterValues");
        for (const char* button : {"Button2x", "Button22x", "Button32x", "Button42x"}) {
            if (Caption("Form2", button).empty()) continue;
            Click("Form2", button);
            Click("Form2", "CmdTest");
            return;
        }
        FAIL() << "no size button has a depth";
    }

    // A built-in product, its maker's values loaded with "Load", "OK Calc",
    // the first size button with a depth.
    void SclSize(std::int16_t product)
    {
        ASSERT_TRUE(Showing("Form2")) << "the custom values form is not showing";
        forms::user::ChooseItem(Ctl("Form2", "Combo1"), product);
        if (!Ctl("Form2", "Text1").Text().empty()) Expect("Your previous values will replaced");
        Click("Form2", "LVLLoadDefault");
        Click("Form2", "CmdEnterValues");
        ClickFirstSclButton();
    }

    // "Custom SCL #1" with its name and values typed: Fb 2600, Fv 285,
    // Fc-perp 750, E 1.9, size factor exponent 0.136; "OK Calc" puts the
    // "(2) 1-3/4x" breadth in its box, the user types the depth.
    void CustomSclSize()
    {
        ASSERT_TRUE(Showing("Form2")) << "the custom values form is not showing";
        forms::user::ChooseItem(Ctl("Form2", "Combo1"), 23);
        Enter("Form2", "Text5", "Acme 1.9E LVL");
        Enter("Form2", "Text1", "2600");
        Enter("Form2", "Text2", "285");
        Enter("Form2", "Text3", "750");
        Enter("Form2", "Text4", "1.9");
        Enter("Form2", "Text8", "0.136");
        Click("Form2", "CmdEnterValues");
        Enter("Form2", "Text7", "14");
        Click("Form2", "CmdTest");
    }

    void ClickFirstSclButton()
    {
        for (std::int16_t i = 0; i < 5; ++i) {
            if (Caption("Form2", "LVLbut", i).empty()) continue;
            Click("Form2", "LVLbut", i);
            Click("Form2", "CmdTest");
            return;
        }
        FAIL() << "no SCL size button has a depth";
    }

    // The first candidate of the steel list.
    void SteelSize()
    {
        ASSERT_TRUE(Showing("Form22")) << "the steel selection form is not showing";
        ASSERT_FALSE(Caption("Form22", "StlPick", 0).empty()) << "the steel list is empty";
        Click("Form22", "StlPick", 0);
        Click("Form22", "CmdOK");
    }

    // The test report as it stands.
    Shown Report()
    {
        return {Caption("Form5", "DisplayChoice"), Caption("Form5", "DeflProp"), Caption("Form5", "LDeflProp")};
    }

    Shown WalkToReport(Road road, const Beam& beam = {})
    {
        EnterBeam(road, beam);
        Calculate(beam);
        PickAndTest(road);
        EXPECT_TRUE(Showing("Form5")) << RoadName(road) << ": the test report is not showing";
        return Report();
    }

    void SelectMember() { Click("Form5", "Command2"); }

    Shown WalkToRecord(Road road, const Beam& beam = {})
    {
        const Shown shown = WalkToReport(road, beam);
        SelectMember();
        return shown;
    }

    // Back to the criteria form from the data record.
    void RecordToCriteria()
    {
        if (app().session.data_record_from_file_flag == -1) Expect("was loaded from a disk file");
        Click("Form6", "MnuCriteria");
    }

    // Files -----------------------------------------------------------------

    void SaveCriteria(const std::string& name)
    {
        platform.QueueFileChoice(name);
        Expect("Beam Criteria saved to disk as");
        Click("Form1", "MnuSaveBeam");
    }
    // A wood beam's file names the edition it was saved under first.
    void LoadCriteria(const std::string& name, bool editionMessage = true)
    {
        platform.QueueFileChoice(name);
        if (editionMessage) Expect("This criteria was saved under");
        Expect("Your SAVED CRITERIA Has Been Loaded...");
        Click("Form1", "MnuLoadBeam");
    }
    // "&New", No at the save reminder.
    void NewBeam()
    {
        Expect("", MsgAnswer::No);
        Click("Form1", "MnuNew");
    }
    // "Load Data&Record...", No at the save reminder.
    void LoadDataRecord(const std::string& name)
    {
        Expect("", MsgAnswer::No);
        platform.QueueFileChoice(name);
        Click("Form1", "MnuLoadDR");
    }

    // A program of its own walks the road, saves its criteria from the
    // criteria form and, when named, its data record.
    void SaveRoadFiles(Road road, const std::string& criteria, const std::string& record = "")
    {
        NewProgram();
        WalkToRecord(road);
        if (!record.empty()) SaveRecord(record);
        RecordToCriteria();
        SaveCriteria(criteria);
    }

    // The data record's ends ------------------------------------------------

    // The record on screen says what the report showed, with nothing of its
    // design left and its way back open.
    void ExpectRecordShows(const Shown& shown)
    {
        ASSERT_TRUE(Showing("Form6")) << "the data record is not showing";
        forms::Form& record = Form("Form6");
        std::string design;
        for (forms::Control* control : record.Controls()) {
            if (control->Kind() == forms::ControlKind::Label && IsDesignCaption(control->Caption())) {
                design += " " + control->Name();
            }
        }
        EXPECT_EQ(design, "") << "labels showing their design captions";
        EXPECT_EQ(record.Ctl("Label5").Caption(), shown.member);
        EXPECT_EQ(Inches(record.Ctl("Label18").Caption()), Inches(shown.total_defl)) << "total load deflection";
        EXPECT_EQ(Inches(record.Ctl("Label106").Caption()), Inches(shown.live_defl)) << "live load deflection";
        EXPECT_TRUE(record.Ctl("backmnu").Enabled()) << "\"<- Back\" is greyed";
    }

    // Print from the record's File menu: the report header form's print.
    void PrintRecord(const Shown& shown)
    {
        const std::size_t pages = Documents();
        platform.QueuePrintChoice(platform::PrintSetup{"Office", 1, platform::Orientation::Portrait, ""});
        Click("Form6", "MnuPrint");
        ASSERT_TRUE(Showing("Form7")) << "Print did not reach the report header form";
        const std::size_t printed_before = platform.scriptedPrinter().PrintedTexts().size();
        Click("Form7", "CmdPrint");
        EXPECT_EQ(Documents(), pages + 1) << "no data record was printed";
        ExpectPrinted(shown, printed_before);
    }
    void ExpectPrinted(const Shown& shown, std::size_t from = 0)
    {
        const std::vector<std::string> texts = platform.scriptedPrinter().PrintedTexts();
        std::string page;
        for (std::size_t i = from; i < texts.size(); ++i) page += texts[i] + "\n";
        EXPECT_FALSE(HoldsDesignCaption(page)) << "the printout holds design captions";
        EXPECT_NE(page.find(shown.member), std::string::npos) << "the printout does not name " << shown.member;
    }
    std::size_t Documents()
    {
        const auto& log = platform.scriptedPrinter().log();
        return static_cast<std::size_t>(std::count_if(log.begin(), log.end(), [](const platform::PrintedItem& item) {
            return item.kind == platform::PrintedKind::EndDoc;
        }));
    }

    // "Save Data Record..." on the record's File menu, then the report
    // header form's "Save Data Record", No to the criteria question; the
    // header form closed again.
    void SaveRecord(const std::string& name)
    {
        Click("Form6", "MnuSaveData");
        ASSERT_TRUE(Showing("Form7")) << "Save did not reach the report header form";
        platform.QueueFileChoice(name);
        Expect("The Data Record has been saved as");
        Expect("Would you like to now go to Form 1 to save the Criteria for this beam?", MsgAnswer::No);
        Click("Form7", "Command1");
        Click("Form7", "Command3");
    }
    void ExpectSaved(const std::string& name, const std::string& member)
    {
        const std::optional<platform::Bytes> bytes = platform.ReadFile(platform.PathOf(name));
        ASSERT_TRUE(bytes.has_value()) << name << " was not written";
        const std::string text = files::FromWindows1252(std::string(bytes->begin(), bytes->end()));
        EXPECT_FALSE(HoldsDesignCaption(text)) << name << " holds the record's design captions";
        EXPECT_NE(text.find(member), std::string::npos) << name << " does not name " << member;
    }

    void CopyRecord(const Shown& shown)
    {
        Expect("Your Beam Data Record has been saved to the Windows Clipboard.");
        Click("Form6", "MnuCopyClip");
        const std::string text = platform.ClipboardText();
        EXPECT_FALSE(HoldsDesignCaption(text)) << "the clipboard holds design captions";
        EXPECT_NE(text.find(shown.member), std::string::npos) << "the clipboard does not name " << shown.member;
    }

    // Copy to Clipboard, Save Data Record and Print, each on the record
    // checked just before (the header form of Save and Print brings the
    // record back to the front, which runs its fill again), each checked.
    void ExpectEveryEnd(const Shown& shown)
    {
        ExpectRecordShows(shown);
        CopyRecord(shown);
        ExpectRecordShows(shown);
        SaveRecord("road.Dat");
        ExpectSaved("road.Dat", shown.member);
        ExpectRecordShows(shown);
        PrintRecord(shown);
        EXPECT_EQ(Failures(), std::vector<std::string>{}) << "messages nobody expected";
    }

    // Every label's and panel's caption of a form, by name and index; a
    // hidden text with " (hidden)" after it (an empty one shows nothing
    // either way).
    std::map<std::string, std::string> Captions(std::string_view form)
    {
        std::map<std::string, std::string> captions;
        for (forms::Control* control : Form(form).Controls()) {
            if (control->Kind() != forms::ControlKind::Label && control->Kind() != forms::ControlKind::Panel) continue;
            std::string key = control->Name();
            if (control->Index() >= 0) key += "(" + std::to_string(control->Index()) + ")";
            const std::string& text = control->Caption();
            captions[key] = text + (control->Visible() || text.empty() ? "" : " (hidden)");
        }
        return captions;
    }
    // The captions that differ, one line each, for a readable failure.
    static std::string Differences(const std::map<std::string, std::string>& got,
                                   const std::map<std::string, std::string>& want)
    {
        std::string text;
        for (const auto& [key, value] : want) {
            const auto found = got.find(key);
            const std::string other = found == got.end() ? "(none)" : found->second;
            if (other != value) text += key + ": \"" + other + "\" where it was \"" + value + "\"\n";
        }
        return text;
    }

    // A figure in inches as the report and the record write it.
    static double Inches(const std::string& text)
    {
        try {
            return std::stod(text);
        } catch (const std::exception&) {
            return -1;
        }
    }

    // The selection form's cell whose caption is the depth, in the column
    // of the breadth and the row of the grade.
    void PickDepth(const std::string& breadth, const std::string& depth, const std::string& grade)
    {
        for (forms::Control* cell : Form("Form3").Array("ht")) {
            if (cell->Caption() != depth) continue;
            forms::user::Click(*cell);
            if (Ctl("Form3", "Text1").Text() == breadth && Ctl("Form3", "Text3").Text() == grade) return;
        }
        FAIL() << "no cell proposes " << breadth << " " << depth << " " << grade;
    }
};

}  // namespace kelvorin::testing
