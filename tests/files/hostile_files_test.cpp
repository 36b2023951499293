// Damaged and foreign files: each ends in a complete load, or in the
// reader's message with every form and shared variable it touches as it
// was before.

#include <chrono>
#include <filesystem>
#include <functional>
#include <limits>
#include <string>

#include "files/stud_column_file.h"
#include "files_fixture.h"
#include "studs/stud_panel.h"

namespace kelvorin::testing {
namespace {

// How a case must end. Loaded expects the reader's own success messages. WrongFile and Failure
// expect the reader's two refusal messages and leave every watched form and the shared state as
// they were.
enum class Ends { Loaded, WrongFile, Failure };

// One hostile file: a trace name, a generator for its bytes, how it must end, and whether the path
// is a folder or an unreadable file instead.
struct Hostile {
    const char* name;
    std::function<Bytes()> file;  // nothing written when it returns no bytes and `folder` is set
    Ends ends;
    // When set, a directory is created at the chosen path and `file` is never called.
    bool folder = false;
    // The good bytes are written, then the platform fails every read of that path, so the reader
    // must end in Failure.
    bool unreadable = false;
};

// Written with Single into float fields, where a reader must refuse them as no number.
constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();
constexpr float kInf = std::numeric_limits<float>::infinity();

// A criteria record that loads: 1615 bytes, marker -2007 at offset 0, span 14.0 at 92.
Bytes GoodCriteria()
{
    // HandBytes starts as spaces; Zero clears the ranges read as numbers, so they read as zeros
    // instead of space bytes.
    HandBytes f(1615);
    f.Zero(92, 230).Zero(550, 24).Zero(694, 10).Zero(1299, 4).Zero(1579, 20).Zero(1605, 10);
    f.Int(0, -2007).Text(2, "Good").Single(92, 14).Single(96, 1).Int(100, 240).Int(102, 360).Int(106, -1);
    f.Int(120, -1).Int(1611, -1);
    return f.bytes;
}

// A 66-byte custom values record: -1 at 0, four Singles at 2, 6, 10 and 14, a name text at 18, -1
// at 50.
Bytes GoodValues()
{
    HandBytes f(66);
    f.Zero(0, 18).Zero(48, 18);
    f.Int(0, -1).Single(2, 1000).Single(6, 150).Single(10, 500).Single(14, 1.6F).Text(18, "My fir").Int(50, -1);
    return f.bytes;
}

// A 4811-byte data record with marker 556; the zeroed two bytes at 4567 are the steel flag the
// odd-flag case sets to 7.
Bytes GoodDataRecord()
{
    HandBytes f(4811);
    f.Int(0, 556).Text(2, "Good job").Text(1202, "14 ft").Zero(4567, 2).Zero(4799, 12);
    return f.bytes;
}

// Wood column record, marker 777; the steel reader refuses this marker.
Bytes GoodWoodColumn()
{
    HandBytes f(1514);
    f.Int(0, 777).Text(2, "Good job").Text(517, "12000");
    return f.bytes;
}

// Steel column record, marker 888; the wood and stud readers refuse this marker.
Bytes GoodSteelColumn()
{
    HandBytes f(1156);
    f.Int(0, 888).Text(2, "Good job").Text(133, "5 x 5 x 1/2   ASTM A500 Grade B").Text(413, "60,000");
    return f.bytes;
}

// Stud column record, marker 889. It holds number texts, list positions 0 at 178 and 180, and
// one-character check fields "1" at 262 and "0" at 263.
Bytes GoodStudColumn()
{
    HandBytes f(859);
    f.Int(0, 889).Text(2, "Good job").Text(100, "20").Text(146, "10").Text(170, "10").Int(178, 0).Int(180, 0)
        .Text(182, "16").Text(190, "DF-L #2").Text(220, "900").Text(226, "1350").Text(232, "1.6").Text(262, "1")
        .Text(263, "0");
    return f.bytes;
}

// Post values record, 38 bytes: two Ints, the E value as a Single at 4 and a name at 8.
Bytes GoodPostValues()
{
    HandBytes f(38);
    f.Int(0, 100).Int(2, 900).Single(4, 1.4F).Text(8, "My post");
    return f.bytes;
}

// Tessivane record, 319 bytes, marker 112. It holds list positions at 142 and 144, the edition
// text "2018" at 148 and a check value at 163.
Bytes GoodTessivane()
{
    HandBytes f(319);
    f.Int(0, 112).Text(2, "1/15/25").Text(12, "Good job").Text(112, "2000").Text(122, "3.5").Text(132, "11.25");
    f.Int(142, 0).Int(144, 3).Int(146, 0).Text(148, "2018").Text(153, "180").Int(163, 0).Int(165, 0);
    f.Text(167, "1.0").Int(197, 0).Text(219, "9").Text(289, "OK");
    return f.bytes;
}

// The same record in the older layout: 20-byte heading texts, every field
// after them 40 bytes lower.
Bytes GoodOlderTessivane()
{
    // 279 bytes with marker 111, which is 319 minus 40; every offset past the heading texts is the
    // current one minus 40.
    HandBytes f(279);
    f.Int(0, 111).Text(2, "1/15/25").Text(12, "Good job").Text(72, "2000").Text(82, "3.5").Text(92, "11.25");
    f.Int(102, 0).Int(104, 3).Int(106, 0).Text(108, "2018").Text(113, "180").Int(123, 0).Int(125, 0);
    f.Text(127, "1.0").Int(157, 0).Text(179, "9").Text(249, "OK");
    return f.bytes;
}

// Edits a copy of a record. The HandBytes takes over the bytes so its setters can be used, with
// offsets that must lie inside the record.
Bytes With(Bytes bytes, const std::function<void(HandBytes&)>& change)
{
    HandBytes f(0);
    f.bytes = std::move(bytes);
    change(f);
    return f.bytes;
}

// Truncates the record. A length larger than the record would pad it with zeros instead.
Bytes Cut(Bytes bytes, std::size_t length)
{
    bytes.resize(length);
    return bytes;
}

// The explicit length keeps the leading NUL, which the constructor taking only a const char* would
// stop at.
std::string Controls() { return std::string("\0\t\r\n\x1B", 5); }

// The cases every reader shares, around its own good record.
std::vector<Hostile> CommonCases(const std::function<Bytes()>& good, std::size_t textOffset,
                                 const std::vector<std::function<Bytes()>>& otherKinds)
{
    // Every generator calls good() afresh, so no case shares bytes with another. Files too short
    // for a record count as the wrong file, not a failure.
    std::vector<Hostile> cases{
        {"empty", [] { return Bytes{}; }, Ends::WrongFile},
        {"one byte", [good] { return Cut(good(), 1); }, Ends::WrongFile},
        {"one byte short", [good] { auto g = good(); return Cut(g, g.size() - 1); }, Ends::WrongFile},
        {"junk after the record",
         [good] {
             Bytes g = good();
             // 64 << 20 adds 67,108,864 bytes of 0xA5. The case must still load within Check's
             // 5-second bound, so the reader has to take only the record's length.
             g.resize(g.size() + (64U << 20), 0xA5);
             return g;
         },
         Ends::Loaded},
        {"control characters in a text",
         [good, textOffset] { return With(good(), [&](HandBytes& f) { f.Text(textOffset, "a" + Controls() + "b"); }); },
         Ends::Loaded},
        {"8-bit characters in a text",
         [good, textOffset] {
             return With(good(), [&](HandBytes& f) {
                 // Twenty bytes from 0x80 up in steps of 6, the last being 0x80 + 19 * 6 = 0xF2.
                 for (std::size_t i = 0; i < 20; ++i) f.bytes[textOffset + i] = static_cast<std::uint8_t>(0x80 + i * 6);
             });
         },
         Ends::Loaded},
        {"a folder", [] { return Bytes{}; }, Ends::WrongFile, true},
        {"an unreadable file", good, Ends::Failure, false, true},
    };
    // Each other reader's good record must be refused by its marker.
    for (const auto& other : otherKinds) cases.push_back({"another kind's file", other, Ends::WrongFile});
    return cases;
}

class HostileFiles : public FilesTest {
protected:
    // Counts the files made, so every case gets a path of its own.
    int files_ = 0;

    // Runs the case through the reader's command; returns the time it took.
    void Check(const Hostile& c, const char* form, const char* command, const char* wrongFile, const char* failure,
               const std::function<void()>& expectLoaded, const std::vector<const char*>& forms,
               bool wrongFileBeeps = true)
    {
        // Opens the reader by clicking `command` on `form`, then checks it as the overload below
        // does.
        Check(c, [&] { Click(form, command); }, wrongFile, failure, expectLoaded, forms, wrongFileBeeps);
    }
    // The same through a reader no control reaches.
    void Check(const Hostile& c, const std::function<void()>& open, const char* wrongFile, const char* failure,
               const std::function<void()>& expectLoaded, const std::vector<const char*>& forms,
               bool wrongFileBeeps = true)
    {
        SCOPED_TRACE(c.name);
        // A fresh name each time: an unreadable path stays unreadable.
        const std::string name = "hostile" + std::to_string(++files_) + (c.folder ? "" : ".bin");
        if (c.folder) {
            std::filesystem::create_directories(PathOf(name));
        } else {
            Write(name, c.file());
            if (c.unreadable) platform.FailReadsOf(name);
        }
        // Snapshots are taken before the file choice is queued, so a refusal can be compared
        // against the forms as they were.
        std::vector<FormSnapshot> before;
        for (const char* f : forms) before.push_back(Snapshot(Form(f)));
        const std::string shared = SharedState();
        const int beeps = platform.beeps();

        platform.QueueFileChoice(name);
        // Only the message for the expected end is queued; any other message would find no
        // matching answer.
        switch (c.ends) {
        case Ends::Loaded: expectLoaded(); break;
        case Ends::WrongFile: platform.ExpectMessage({MsgAnswer::Ok, std::string(wrongFile)}); break;
        case Ends::Failure: platform.ExpectMessage({MsgAnswer::Ok, std::string(failure)}); break;
        }
        // The timing bounds the 64 MiB junk case, where reading the whole file would be slow.
        const auto start = std::chrono::steady_clock::now();
        open();
        EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(5));
        // No answer left means the file choice and every expected message were consumed.
        EXPECT_EQ(platform.PendingAnswers(), 0u);
        // A complete load may change forms and shared state, so the unchanged-state checks apply
        // only to refusals.
        if (c.ends == Ends::Loaded) return;
        // A WrongFile refusal adds one beep unless the reader refuses silently; a Failure adds
        // none.
        EXPECT_EQ(platform.beeps(), beeps + (c.ends == Ends::WrongFile && wrongFileBeeps ? 1 : 0));
        for (std::size_t i = 0; i < forms.size(); ++i) EXPECT_EQ(Snapshot(Form(forms[i])), before[i]) << forms[i];
        EXPECT_EQ(SharedState(), shared);
    }
};

TEST_F(HostileFiles, CriteriaReader)
{
    // Texts start at offset 2; the values and data record files stand for other kinds.
    std::vector<Hostile> cases = CommonCases(GoodCriteria, 2, {GoodValues, GoodDataRecord});
    // Three Single fields times three bad values make nine Failure cases.
    for (const auto& [where, offset] : {std::pair{"span", 92}, std::pair{"point load", 142}, std::pair{"pitch", 552}}) {
        for (const float bad : {kNaN, kInf, -kInf}) {
            const std::size_t at = static_cast<std::size_t>(offset);
            cases.push_back({where, [at, bad] { return With(GoodCriteria(), [&](HandBytes& f) { f.Single(at, bad); }); },
                             Ends::Failure});
        }
    }
    // The overhang unbraced length is not read by a version -11 file.
    cases.push_back({"NaN in a field version -11 does not read",
                     [] { return With(GoodCriteria(), [](HandBytes& f) { f.Int(0, -11).Single(694, kNaN); }); },
                     Ends::Loaded});
    // The Int at 104 is a list position; 10 and -1 must both fail the load.
    for (const std::int16_t position : {std::int16_t{10}, std::int16_t{-1}}) {
        cases.push_back({"list position",
                         [position] { return With(GoodCriteria(), [&](HandBytes& f) { f.Int(104, position); }); },
                         Ends::Failure});
    }
    for (const Hostile& c : cases) {
        // The -11 case is found by its name. Its file shows no edition message, so that message is
        // not expected.
        const bool version11 = std::string(c.name).find("-11") != std::string::npos;
        // The criteria load may touch both Form1 and Form7, so both must stay unchanged on
        // refusal.
        Check(c, "Form1", "MnuLoadBeam", "The Beam Criteria for this form could not be loaded.",
              "The Beam Criteria could not be loaded.",
              [&] {
                  if (!version11) platform.ExpectMessage({MsgAnswer::Ok, "This criteria was saved under"});
                  platform.ExpectMessage({MsgAnswer::Ok, "Your SAVED CRITERIA Has Been Loaded..."});
              },
              {"Form1", "Form7"});
    }
}

TEST_F(HostileFiles, CustomValuesReader)
{
    // The name text starts at 18; the bad Singles go into the first and fourth values, at 2 and
    // 14.
    std::vector<Hostile> cases = CommonCases(GoodValues, 18, {GoodCriteria, GoodDataRecord});
    for (const std::size_t offset : {std::size_t{2}, std::size_t{14}}) {
        for (const float bad : {kNaN, kInf, -kInf}) {
            cases.push_back({"bad value", [offset, bad] { return With(GoodValues(), [&](HandBytes& f) { f.Single(offset, bad); }); },
                             Ends::Failure});
        }
    }
    // Form2 is shown first because the load command is on it.
    Run([&] { Form("Form2").Show(); });
    for (const Hostile& c : cases) {
        Check(c, "Form2", "LoadVal", "The selected file does not contain Kelvorin Custom Values.",
              "The Custom Values could not be loaded.",
              [&] { platform.ExpectMessage({MsgAnswer::Ok, "Courtesy Alert:", "Kelvorin Courtesy Alert"}); },
              {"Form1", "Form2"});
    }
}

TEST_F(HostileFiles, DataRecordReader)
{
    std::vector<Hostile> cases = CommonCases(GoodDataRecord, 2, {GoodCriteria, GoodValues});
    // The older marker 555 is accepted as a data record.
    cases.push_back({"old marker", [] { return With(GoodDataRecord(), [](HandBytes& f) { f.Int(0, 555); }); }, Ends::Loaded});
    // A steel flag other than the written values still loads.
    cases.push_back({"odd steel flag", [] { return With(GoodDataRecord(), [](HandBytes& f) { f.Int(4567, 7); }); }, Ends::Loaded});
    Run([&] { Form("Form6").Show(); });
    for (const Hostile& c : cases) {
        // A data record load shows no message of its own, so expectLoaded queues nothing.
        Check(c, "Form6", "MnuOpenData", "The file you have selected does not contain a Kelvorin Data Record.",
              "A Data Record could not be loaded.", [] {}, {"Form6"});
    }
}

TEST_F(HostileFiles, WoodColumnReader)
{
    std::vector<Hostile> cases = CommonCases(GoodWoodColumn, 2, {GoodCriteria, GoodValues, GoodDataRecord});
    cases.push_back({"the steel column marker", [] { return With(GoodWoodColumn(), [](HandBytes& f) { f.Int(0, 888); }); },
                     Ends::WrongFile});
    // Clears every byte after the marker (1514 - 2 = 1512), so every text is all NULs and the load
    // must still succeed.
    cases.push_back({"NUL bytes in every text", [] { return With(GoodWoodColumn(), [](HandBytes& f) { f.Zero(2, 1512); }); },
                     Ends::Loaded});
    // The record form as a load leaves it: a record from a file on it, its
    // "&Goto" items disabled.
    app.printing.wood_column_record_on_form = true;
    Run([&] {
        forms::Form& record = Form("Form19");
        record.Ctl("MnuBack").SetEnabled(false);
        record.Ctl("MnuSelect").SetEnabled(false);
        record.Show();
    });
    for (const Hostile& c : cases) {
        // Reset each case, so a refusal shows that the flag was not set by this case.
        app.printing.wood_column_from_file_flag = 0;
        Check(c, "Form19", "MnuLoad", "The file you have selected does not contain a Kelvorin Column Record.",
              "The column could not be loaded.",
              [&] { platform.ExpectMessage({MsgAnswer::Ok, "The column data you have loaded is text"}); }, {"Form19"});
        if (c.ends != Ends::Loaded) {
            EXPECT_EQ(app.printing.wood_column_from_file_flag, 0);
        }
    }
}

TEST_F(HostileFiles, SteelColumnReader)
{
    std::vector<Hostile> cases = CommonCases(GoodSteelColumn, 2, {GoodCriteria, GoodValues, GoodDataRecord});
    // A whole wood record is refused, not just its marker spliced into a steel record.
    cases.push_back({"a wood column record", [] { return GoodWoodColumn(); }, Ends::WrongFile});
    cases.push_back({"the wood column marker", [] { return With(GoodSteelColumn(), [](HandBytes& f) { f.Int(0, 777); }); },
                     Ends::WrongFile});
    // Clears every byte after the marker (1156 - 2 = 1154).
    cases.push_back({"NUL bytes in every text", [] { return With(GoodSteelColumn(), [](HandBytes& f) { f.Zero(2, 1154); }); },
                     Ends::Loaded});
    // The record form as a load leaves it: a record from a file on it, its
    // "&Goto" items disabled.
    app.printing.steel_column_record_on_form = true;
    Run([&] {
        forms::Form& record = Form("Form23");
        record.Ctl("MnuCriteria").SetEnabled(false);
        record.Ctl("MnuSelection").SetEnabled(false);
        record.Show();
    });
    for (const Hostile& c : cases) {
        app.printing.steel_column_from_file_flag = 0;
        Check(c, "Form23", "MnuLoadStlColumn",
              "The file you have selected does not contain a Kelvorin Steel Column Record.",
              "The steel column could not be loaded.",
              [&] { platform.ExpectMessage({MsgAnswer::Ok, "The steel column data you have loaded is text"}); },
              {"Form23"});
        if (c.ends != Ends::Loaded) {
            EXPECT_EQ(app.printing.steel_column_from_file_flag, 0);
        }
        // A steel load, even a complete one, never sets the wood column flag.
        EXPECT_EQ(app.printing.wood_column_from_file_flag, 0);
    }
}

TEST_F(HostileFiles, StudColumnReader)
{
    // The wood and steel column records are also foreign to the stud reader.
    std::vector<Hostile> cases =
        CommonCases(GoodStudColumn, 2, {GoodCriteria, GoodValues, GoodDataRecord, GoodWoodColumn, GoodSteelColumn});
    cases.push_back({"the steel column marker", [] { return With(GoodStudColumn(), [](HandBytes& f) { f.Int(0, 888); }); },
                     Ends::WrongFile});
    // Fields the panel cannot take refuse the whole record.
    for (const auto& [at, digit] : {std::pair{262, "2"}, std::pair{262, " "}, std::pair{263, "x"}}) {
        cases.push_back({"a check field that is no digit",
                         [at, digit] { return With(GoodStudColumn(), [&](HandBytes& f) { f.Text(at, digit); }); },
                         Ends::Failure});
    }
    // Values past the end of the list and negative values, down to the lowest Int16, must all
    // fail.
    for (const auto& [at, index] : {std::pair{178, 6}, std::pair{180, 3}, std::pair{178, -32768}, std::pair{180, -2}}) {
        cases.push_back({"a list position the list lacks",
                         [at, index] { return With(GoodStudColumn(), [&](HandBytes& f) { f.Int(at, index); }); },
                         Ends::Failure});
    }
    // (NUL bytes in a number box load too, each refused by its box's rule.)
    cases.push_back({"NUL bytes in the heading texts and the notes",
                     [] { return With(GoodStudColumn(), [](HandBytes& f) { f.Zero(2, 90).Zero(264, 595); }); },
                     Ends::Loaded});
    Run([&] {
        Form("Form18").Show();
        // The panel must be showing for the stud reader to fill it.
        studs::ShowStudPanel(app);
    });
    for (const Hostile& c : cases) {
        // No control opens this reader, so OpenStudColumnRecord is called directly inside Run.
        Check(c, [&] { Run([&] { files::OpenStudColumnRecord(app); }); },
              "The file you have selected does not contain a Kelvorin Stud Column Record.",
              "The wind loaded stud column could not be loaded.",
              [&] { platform.ExpectMessage({MsgAnswer::Ok, "The stud column data you have loaded may printed"}); },
              {"Form18"});
    }
}

TEST_F(HostileFiles, ColumnPostValuesReader)
{
    std::vector<Hostile> cases = CommonCases(GoodPostValues, 8, {GoodCriteria, GoodValues, GoodDataRecord});
    for (const float bad : {kNaN, kInf, -kInf}) {
        // A bad E in the post values ends as the wrong-file message, not the failure message.
        cases.push_back({"E no number", [bad] { return With(GoodPostValues(), [&](HandBytes& f) { f.Single(4, bad); }); },
                         Ends::WrongFile});
    }
    Run([&] { Form("Form18").Show(); });
    for (const Hostile& c : cases) {
        // The post values refusal comes without a beep.
        Check(c, "Form18", "Loadpostbutton", "Cannot load the selected values.",
              "User cancelled or Error loading custom post values.", [] {}, {"Form18"}, false);
    }
}

TEST_F(HostileFiles, TessivaneReader)
{
    std::vector<Hostile> cases = CommonCases(GoodTessivane, 12, {GoodCriteria, GoodValues, GoodDataRecord});
    // Too few bytes for a record, or no file, is no record: the notch
    // tool's failure message, without a beep; only a foreign marker gets
    // the wrong-file warning.
    for (Hostile& c : cases) {
        // Empty, one-byte and one-byte-short files and the folder become Failure; only the foreign
        // markers keep WrongFile.
        if (c.ends == Ends::WrongFile && std::string(c.name) != "another kind's file") c.ends = Ends::Failure;
    }
    cases.push_back({"the older layout", GoodOlderTessivane, Ends::Loaded});
    cases.push_back({"the older layout with a current record's tail",
                     [] {
                         Bytes b = GoodOlderTessivane();
                         // Padded with 0xA5 to the current length; marker 111 still selects the
                         // older layout, so the length does not decide it.
                         b.resize(319, 0xA5);
                         return b;
                     },
                     Ends::Loaded});
    cases.push_back({"the older layout one byte short", [] { return Cut(GoodOlderTessivane(), 278); }, Ends::Failure});
    // Marker 112 with only 279 bytes is too short for the current layout, even though the older
    // layout is 279 bytes.
    cases.push_back({"a current record as long as an older one", [] { return Cut(GoodTessivane(), 279); },
                     Ends::Failure});
    // Clears 2 to 147, 153 to 166 and 177 to 318, which keeps the edition at 148 and the field at
    // 167.
    cases.push_back({"NUL bytes in every text but the edition and duration",
                     [] { return With(GoodTessivane(), [](HandBytes& f) { f.Zero(2, 146).Zero(153, 14).Zero(177, 142); }); },
                     Ends::Loaded});
    cases.push_back({"NUL bytes in the edition",
                     [] { return With(GoodTessivane(), [](HandBytes& f) { f.Zero(148, 5); }); }, Ends::Failure});
    // Three member types, sixteen sawn species.
    for (const auto& [offset, beyond] : {std::pair{142, 3}, std::pair{144, 16}}) {
        for (const int position : {beyond, -2, 0x7FFF}) {
            const auto at = static_cast<std::size_t>(offset);
            const auto value = static_cast<std::int16_t>(position);
            cases.push_back({"a list position beyond its list",
                             [at, value] { return With(GoodTessivane(), [&](HandBytes& f) { f.Int(at, value); }); },
                             Ends::Failure});
        }
    }
    cases.push_back({"an edition the list lacks",
                     [] { return With(GoodTessivane(), [](HandBytes& f) { f.Text(148, "2005"); }); }, Ends::Failure});
    // The check value at 163 accepts 0; here 2 must fail the load.
    cases.push_back({"a check value of 2",
                     [] { return With(GoodTessivane(), [](HandBytes& f) { f.Int(163, 2); }); }, Ends::Failure});
    // Ten characters fill the box from 112 up to the next field at 122 with text that is no
    // number.
    cases.push_back({"a number longer than its box",
                     [] { return With(GoodTessivane(), [](HandBytes& f) { f.Text(112, "1e400e400e"); }); },
                     Ends::Failure});
    Run([&] { Form("FormTessivane").Show(); });
    for (const Hostile& c : cases) {
        // Copied before each case, so a refusal can be shown to leave the notch state equal to it.
        const state::NotchState notch = app.notch;
        Check(c, "FormTessivane", "MnuLoad", "Could not load the Tessivane Data record.",
              "The Tessivane Data was not Loaded.", [] {}, {"FormTessivane"}, false);
        if (c.ends != Ends::Loaded) {
            EXPECT_TRUE(app.notch == notch) << c.name;
        }
    }
}

}  // namespace
}  // namespace kelvorin::testing
