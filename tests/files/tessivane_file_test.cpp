// The notch tool's record file through the tool form: "&Save Notch..."
// writes the form to the byte (319 bytes, marker 112), "&Load Notch..."
// restores every input from a current or an older (279-byte, marker 111)
// file and leaves the results blank, and every file it refuses, for
// whatever reason, leaves the form and the tool's values as they were.

#include <gtest/gtest.h>

#include <cctype>
#include <functional>
#include <tuple>

#include "tessivane_fixture.h"

namespace kelvorin::testing {
namespace {

class TessivaneFile : public TessivaneTest {
protected:
    // A glu-lam tapered notch, its dn found with the rafter-seat tool in
    // degrees, with result captions as a calculation would leave them.
    void FillTheTool()
    {
        Run([&] {
            T("DateTV").SetText("12/12/26");
            T("ProjectNameTV").SetText("Harbor Street Garage");
            T("DescriptionTV").SetText("Roof beam B3 at grid C");
            T("LocationTV").SetText("North wall bearing");
        });
        Pick("MemberListBox", 2);
        Enter("MaxVtextbox", "3000");
        Enter("breadthtextbox", "5.125");
        Enter("depthtextbox", "12");
        Pick("SpecieCombo", 16);
        Pick("NDSyearList", 1);
        Enter("Fvtextbox", "265");
        Click("FormTessivane", "WetUseCheckbox");
        Pick("DurListbox", 1);
        Pick("NotchListBox", 2);
        Enter("rdTextbox", "9.25");
        Enter("tTextbox", "3.5");
        Click("FormTessivane", "RPtoDegreeCmd");
        Enter("rpTextbox", "26.57");
        Enter("eTextbox", "4");
        Enter("dnTextbox", "11");
        Run([&] {
            T("AnLabel").SetCaption("56.38");
            T("AdjFvLabel").SetCaption("190.8");
            T("CriticalfvLabel").SetCaption("6026");
            T("RatioFvLabel").SetCaption("49.79");
            T("AngleLabel").SetCaption("26.57");
            T("MinSpanLabel").SetCaption("");
            T("ShearStatusLabel").SetCaption("FAILS! Fv ratio greater than 100%");
        });
    }

    // The inputs of the filled tool, as a load must bring them back.
    void ExpectTheFilledInputs()
    {
        EXPECT_EQ(T("DateTV").Text(), "12/12/26");
        EXPECT_EQ(T("ProjectNameTV").Text(), "Harbor Street Garage");
        EXPECT_EQ(T("DescriptionTV").Text(), "Roof beam B3 at grid C");
        EXPECT_EQ(T("LocationTV").Text(), "North wall bearing");
        EXPECT_EQ(T("MemberListBox").ListIndex(), 2);
        EXPECT_EQ(T("MaxVtextbox").Text(), "3000");
        EXPECT_EQ(T("breadthtextbox").Text(), "5.125");
        EXPECT_EQ(T("depthtextbox").Text(), "12");
        EXPECT_EQ(T("SpecieCombo").ListIndex(), 16);
        EXPECT_EQ(T("SpecieCombo").Text(), "GLB 24F-v6 SP/SP");
        EXPECT_EQ(T("NDSyearList").Text(), "2015");
        EXPECT_EQ(T("Fvtextbox").Text(), "265");
        EXPECT_EQ(T("WetUseCheckbox").Value(), 1);
        EXPECT_EQ(T("NoSplitCheckbox").Value(), 0);
        EXPECT_EQ(T("DurListbox").Text(), "1.15");
        EXPECT_EQ(T("NotchListBox").ListIndex(), 2);
        EXPECT_EQ(T("NotchListBox").Text(), "Tapered Notch");
        EXPECT_EQ(T("rdTextbox").Text(), "9.25");
        EXPECT_EQ(T("tTextbox").Text(), "3.5");
        EXPECT_EQ(app.notch.degrees_flag, -1);
        EXPECT_EQ(T("RPtoDegreeCmd").Caption(), "in Degrees <>");
        EXPECT_EQ(T("rpTextbox").Text(), "26.57");
        EXPECT_EQ(T("eTextbox").Text(), "4");
        EXPECT_EQ(T("dnTextbox").Text(), "11");
    }

    void ExpectNoResults()
    {
        for (const char* label : {"AnLabel", "MinSpanLabel", "AngleLabel", "AdjFvLabel", "CriticalfvLabel",
                                  "RatioFvLabel", "ShearStatusLabel"})
            EXPECT_EQ(T(label).Caption(), "") << label;
        EXPECT_EQ(app.notch.results_ready_flag, 0);
    }
};

TEST_F(TessivaneFile, SaveWritesTheToolToTheByte)
{
    FillTheTool();
    SaveNotch("tapered.TVD");
    const Bytes bytes = Read("tapered.TVD");
    ASSERT_EQ(bytes.size(), 319u);
    EXPECT_EQ(bytes[0], 0x70);
    EXPECT_EQ(bytes[1], 0x00);

    HandBytes e(319);
    e.Int(0, 112).Text(2, "12/12/26").Text(12, "Harbor Street Garage").Text(42, "Roof beam B3 at grid C");
    e.Text(77, "North wall bearing").Text(112, "3000").Text(122, "5.125").Text(132, "12");
    e.Int(142, 2).Int(144, 16).Int(146, 2).Text(148, "2015").Text(153, "265").Int(163, 1).Int(165, 0);
    e.Text(167, "1.15").Text(177, "9.25").Text(187, "3.5").Int(197, 1).Text(199, "26.57").Text(209, "4");
    e.Text(219, "11").Text(229, "56.38").Text(249, "26.57").Text(259, "190.8").Text(269, "6026");
    e.Text(279, "49.79").Text(289, "FAILS! Fv ratio greater than 1");  // the status cut at 30
    for (std::size_t i = 0; i < bytes.size(); ++i) ASSERT_EQ(bytes[i], e.bytes[i]) << "byte " << i;

    const platform::ShownFileDialog& dialog = platform.fileDialogs().back();
    EXPECT_EQ(dialog.kind, platform::FileDialogKind::Save);
    EXPECT_EQ(dialog.request.title, "Save the Tessivane Data Record As");
    EXPECT_EQ(dialog.request.fileName, "*.TVD");
    EXPECT_EQ(dialog.request.defaultExtension, "TVD");
    EXPECT_EQ(dialog.request.filter, "All Files (*.*)|*.*|Tessivane Files (*.TVD)|*.TVD|");
    EXPECT_EQ(dialog.request.filterIndex, 2);
    EXPECT_TRUE(dialog.request.overwritePrompt);
}

TEST_F(TessivaneFile, ARecordSavedAndLoadedBringsBackEveryInputAndNoResults)
{
    FillTheTool();
    SaveNotch("round trip.TVD");
    // Another member, edition, duration, pitch mode and heading.
    Pick("MemberListBox", 1);
    Pick("NDSyearList", 3);
    Pick("DurListbox", 3);
    Click("FormTessivane", "RPtoDegreeCmd");
    Run([&] {
        T("ProjectNameTV").SetText("Another job");
        T("DateTV").SetText("1/2/27");
        T("ShearStatusLabel").SetCaption("OK");
    });
    LoadNotch("round trip.TVD");
    ExpectTheFilledInputs();
    ExpectNoResults();
    const platform::ShownFileDialog& dialog = platform.fileDialogs().back();
    EXPECT_EQ(dialog.kind, platform::FileDialogKind::Open);
    EXPECT_EQ(dialog.request.title, "Load a Tessivane Data Record");
    EXPECT_EQ(dialog.request.fileName, "*.tvd");
    EXPECT_EQ(dialog.request.filter, "All Files (*.*)|*.*|Kelvorin Files (*.tvd)|*.tvd|");
    EXPECT_EQ(dialog.request.filterIndex, 2);
}

// Loading the file the tool already shows changes no input, so no handler
// clears the results: the load clears them itself.
TEST_F(TessivaneFile, LoadingTheSameInputsAgainStillLeavesNoResults)
{
    FillTheTool();
    SaveNotch("same.TVD");
    Run([&] { T("ShearStatusLabel").SetCaption("OK"); });
    app.notch.results_ready_flag = -1;
    LoadNotch("same.TVD");
    ExpectTheFilledInputs();
    ExpectNoResults();
}

TEST_F(TessivaneFile, AnOlderFileFillsTheHeadingWithTwentyCharactersAndTheRestAsACurrentOne)
{
    TessivaneBytes older;
    older.marker = 111;
    older.project = "Twenty character job";
    older.description = "Bearing at line 4";
    older.location = "Level 2 north";
    older.member = 0;
    older.species = 3;
    older.notch = 1;
    older.year = "2012";
    older.duration = "1.25";
    older.wet = 1;
    older.e = "4";
    older.dn = "9";
    LoadNotch("older.tvd", older.File());
    EXPECT_EQ(T("ProjectNameTV").Text(), "Twenty character job");
    EXPECT_EQ(T("DescriptionTV").Text(), "Bearing at line 4");
    EXPECT_EQ(T("LocationTV").Text(), "Level 2 north");
    EXPECT_EQ(T("MemberListBox").ListIndex(), 0);
    EXPECT_EQ(T("MaxVtextbox").Text(), "2000");
    EXPECT_EQ(T("breadthtextbox").Text(), "3.5");
    EXPECT_EQ(T("depthtextbox").Text(), "11.25");
    EXPECT_EQ(T("SpecieCombo").Text(), "Hem-Fir");
    EXPECT_EQ(T("NDSyearList").Text(), "2012");
    EXPECT_EQ(T("Fvtextbox").Text(), "180");
    EXPECT_EQ(T("WetUseCheckbox").Value(), 1);
    EXPECT_EQ(T("DurListbox").Text(), "1.25");
    EXPECT_EQ(T("NotchListBox").Text(), "Compression Notch");
    EXPECT_EQ(T("eTextbox").Text(), "4");
    EXPECT_EQ(T("dnTextbox").Text(), "9");
    EXPECT_EQ(app.notch.degrees_flag, 0);
    EXPECT_EQ(T("RPtoDegreeCmd").Caption(), "to 12 Pitch <>");
    ExpectNoResults();
}

// A species typed into the combo is saved as no position: the load selects
// none and keeps the saved Fv.
TEST_F(TessivaneFile, ATypedSpeciesComesBackAsNoSelectionWithItsFv)
{
    TessivaneBytes typed;
    typed.species = -1;
    typed.fv = "150";
    LoadNotch("typed.TVD", typed.File());
    EXPECT_EQ(T("SpecieCombo").ListIndex(), -1);
    EXPECT_EQ(T("Fvtextbox").Text(), "150");
}

// Only pitch flag 1 means degrees; any other value is rise per 12.
TEST_F(TessivaneFile, PitchFlagOneIsDegreesAndAnyOtherValueRisePerTwelve)
{
    for (const auto& [flag, degrees, caption] : {std::tuple{1, -1, "in Degrees <>"}, std::tuple{0, 0, "to 12 Pitch <>"},
                                                 std::tuple{-1, 0, "to 12 Pitch <>"}, std::tuple{7, 0, "to 12 Pitch <>"}}) {
        TessivaneBytes file;
        file.degrees = static_cast<std::int16_t>(flag);
        LoadNotch("pitch.TVD", file.File());
        EXPECT_EQ(app.notch.degrees_flag, degrees) << flag;
        EXPECT_EQ(T("RPtoDegreeCmd").Caption(), caption) << flag;
    }
}

// No edition the tool offers has the shear factor: a record with the box
// ticked (from a time when an edition had it) leaves it clear, so Fv' is
// not doubled.
TEST_F(TessivaneFile, ATickedShearFactorInTheFileLeavesTheBoxClear)
{
    TessivaneBytes ticked;
    ticked.no_split = 1;
    LoadNotch("ticked.TVD", ticked.File());
    EXPECT_EQ(T("NoSplitCheckbox").Value(), 0);
    EXPECT_EQ(T("NoSplitCheckbox").Caption(), "Shear Factor = 1.0");
    EXPECT_EQ(app.notch.shear_factor, 1);
    EXPECT_EQ(T("NDSyearList").Text(), "2018");
}

// The entry check judges the focused box. A load started with the focus in
// a heading box that holds no number judges that box once for every number
// box the restore sets, unless the restore moves the focus first.
TEST_F(TessivaneFile, ALoadStartedInAHeadingBoxJudgesNoBoxItDidNotSet)
{
    Run([&] { T("ProjectNameTV").SetText("Harbor Street Garage"); });
    forms::user::Focus(T("ProjectNameTV"));
    TessivaneBytes tapered;
    tapered.notch = 2;
    tapered.rd = "9.25";
    tapered.t = "3.5";
    tapered.rp = "6";
    tapered.e = "4";
    LoadNotch("focused.TVD", tapered.File());
    EXPECT_EQ(platform.beeps(), 0);
    EXPECT_EQ(T("ProjectNameTV").SelLength(), 0);
    EXPECT_EQ(T("rpTextbox").Text(), "6");
}

TEST_F(TessivaneFile, ACancelledSaveWritesNothing)
{
    FillTheTool();
    platform.QueueFileCancel();
    platform.ExpectMessage({MsgAnswer::Ok, "The Tessivane Notch Data Record was not saved.", "Kelvorin",
                            MsgIcon::Exclamation, platform::MsgButtons::Ok});
    Click("FormTessivane", "MnuSave");
}

// A write that fails leaves the file that was there as it was.
TEST_F(TessivaneFile, AFailedSaveKeepsTheOldFile)
{
    const Bytes old = TessivaneBytes{}.File();
    Write("kept.TVD", old);
    FillTheTool();
    platform.FailFileStep(platform::FileStep::Write);
    platform.QueueFileChoice("kept.TVD");
    platform.ExpectMessage({MsgAnswer::Ok, "The Tessivane Notch Data Record was not saved.", "Kelvorin",
                            MsgIcon::Exclamation, platform::MsgButtons::Ok});
    Click("FormTessivane", "MnuSave");
    EXPECT_EQ(Read("kept.TVD"), old);
}

// Every refusal: the message, and the form and the tool's values as they
// were, whichever step of the restore the file would have failed at.
struct Refusal {
    const char* name;
    std::function<Bytes()> file;  // nothing written when empty and `missing`
    bool wrongMarker = false;
    bool missing = false;
};

Bytes With(const std::function<void(TessivaneBytes&)>& change)
{
    TessivaneBytes file;
    file.project = "Refused job";
    file.v = "4321";
    change(file);
    return file.File();
}

Bytes Cut(Bytes bytes, std::size_t length)
{
    bytes.resize(length);
    return bytes;
}

const Refusal kRefusals[] = {
    {"missing file", {}, false, true},
    {"empty file", [] { return Bytes{}; }},
    {"one byte", [] { return Bytes{0x70}; }},
    {"a current record one byte short", [] { return Cut(With([](TessivaneBytes&) {}), 318); }},
    {"a current record as long as an older one", [] { return Cut(With([](TessivaneBytes&) {}), 279); }},
    {"an older record one byte short",
     [] { return Cut(With([](TessivaneBytes& f) { f.marker = 111; f.description = "d"; f.location = "l"; }), 278); }},
    {"marker 113", [] { return With([](TessivaneBytes& f) { f.marker = 113; }); }, true},
    {"a beam criteria file", [] { return HandBytes(1615).Int(0, -2007).bytes; }, true},
    {"member type 3", [] { return With([](TessivaneBytes& f) { f.member = 3; }); }},
    {"member type -2", [] { return With([](TessivaneBytes& f) { f.member = -2; }); }},
    {"sawn species 16", [] { return With([](TessivaneBytes& f) { f.species = 16; }); }},
    {"glu-lam combination 17", [] { return With([](TessivaneBytes& f) { f.member = 2; f.species = 17; }); }},
    {"species -2", [] { return With([](TessivaneBytes& f) { f.species = -2; }); }},
    {"compression notch of a round member", [] { return With([](TessivaneBytes& f) { f.member = 1; f.notch = 1; }); }},
    {"notch type 3", [] { return With([](TessivaneBytes& f) { f.notch = 3; }); }},
    {"edition 1997", [] { return With([](TessivaneBytes& f) { f.year = "1997"; }); }},
    {"edition 2018 with a leading blank", [] { return With([](TessivaneBytes& f) { f.year = " 2018"; }); }},
    // A pick-only list takes only its own texts: a record saved with no
    // edition selected is refused too.
    {"no edition", [] { return With([](TessivaneBytes& f) { f.year = ""; }); }},
    {"duration 2.0", [] { return With([](TessivaneBytes& f) { f.duration = "2.0"; }); }},
    {"no duration", [] { return With([](TessivaneBytes& f) { f.duration = ""; }); }},
    {"wet use 2", [] { return With([](TessivaneBytes& f) { f.wet = 2; }); }},
    {"wet use -1", [] { return With([](TessivaneBytes& f) { f.wet = -1; }); }},
    {"shear factor grey", [] { return With([](TessivaneBytes& f) { f.no_split = 2; }); }},
    {"V longer than its box", [] { return With([](TessivaneBytes& f) { f.v = "1234567890"; }); }},
    {"dn longer than its box", [] { return With([](TessivaneBytes& f) { f.dn = "9.000001"; }); }},
};

class TessivaneRefusal : public TessivaneTest, public ::testing::WithParamInterface<Refusal> {};

TEST_P(TessivaneRefusal, ChangesNothing)
{
    const Refusal& c = GetParam();
    // The tool as a user left it: a loaded file, then a change of member.
    LoadNotch("before.TVD", TessivaneBytes{}.File());
    Pick("MemberListBox", 2);
    Enter("MaxVtextbox", "1500");
    if (!c.missing) Write("refused.TVD", c.file());
    const FormSnapshot before = Snapshot(Tool());
    const state::NotchState notch = app.notch;

    if (c.wrongMarker) {
        platform.QueueFileChoice("refused.TVD");
        platform.ExpectMessage(
            {MsgAnswer::Ok, std::string(kWrongMarker), "Kelvorin", MsgIcon::Exclamation, platform::MsgButtons::Ok});
        Click("FormTessivane", "MnuLoad");
    } else {
        LoadRefused("refused.TVD");
    }
    EXPECT_EQ(Snapshot(Tool()), before);
    EXPECT_TRUE(app.notch == notch);
    EXPECT_EQ(platform.beeps(), 0);
    if (c.missing) {
        EXPECT_FALSE(platform.FileExists(PathOf("refused.TVD")));
    }
}

INSTANTIATE_TEST_SUITE_P(Files, TessivaneRefusal, ::testing::ValuesIn(kRefusals),
                         [](const ::testing::TestParamInfo<Refusal>& info) {
                             std::string name;
                             for (const char ch : std::string(info.param.name))
                                 if (std::isalnum(static_cast<unsigned char>(ch))) name += ch;
                                 else if (ch == ' ' || ch == '-') name += '_';
                             return name;
                         });

TEST_F(TessivaneFile, ACancelledLoadChangesNothing)
{
    LoadNotch("before.TVD", TessivaneBytes{}.File());
    const FormSnapshot before = Snapshot(Tool());
    platform.QueueFileCancel();
    platform.ExpectMessage({MsgAnswer::Ok, std::string(kNotLoaded), "Tessivane", MsgIcon::None});
    Click("FormTessivane", "MnuLoad");
    EXPECT_EQ(Snapshot(Tool()), before);
}

TEST_F(TessivaneFile, AnUnreadableFileIsNotLoaded)
{
    Write("locked.TVD", TessivaneBytes{}.File());
    platform.FailReadsOf("locked.TVD");
    const FormSnapshot before = Snapshot(Tool());
    LoadRefused("locked.TVD");
    EXPECT_EQ(Snapshot(Tool()), before);
}

}  // namespace
}  // namespace kelvorin::testing
