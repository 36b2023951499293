// The report header form's Save and Print for every record kind it serves,
// when the record form it was opened for was unloaded behind it, or holds
// its design captions only: each command says there is no data and asks,
// writes and prints nothing, and never loads the record form anew.

#include <ostream>
#include <vector>

#include "record_fixture.h"
#include "records/record_dispatch.h"

namespace kelvorin::testing {
namespace {

using platform::MsgAnswer;
using platform::MsgButtons;
using platform::MsgIcon;
using state::RecordKind;

constexpr const char* kNoData = "There is no data on the data record.";

struct HeaderCase {
    const char* name;
    RecordKind kind;
    const char* record_form;
    const char* command;  // a button or menu item of the report header form
};

void PrintTo(const HeaderCase& c, std::ostream* os) { *os << c.name; }

// The stud record is handed over for printing only: its save stays the
// silent refusal of before.
const HeaderCase kCases[] = {
    {"WoodColumn_SaveButton", RecordKind::WoodColumn, "Form19", "Command1"},
    {"WoodColumn_SaveRecordMenu", RecordKind::WoodColumn, "Form19", "MnuSaveRec"},
    {"WoodColumn_Print", RecordKind::WoodColumn, "Form19", "CmdPrint"},
    {"SteelColumn_SaveButton", RecordKind::SteelColumn, "Form23", "Command1"},
    {"SteelColumn_SaveRecordMenu", RecordKind::SteelColumn, "Form23", "MnuSaveRec"},
    {"SteelColumn_Print", RecordKind::SteelColumn, "Form23", "CmdPrint"},
    {"Stud_Print", RecordKind::Stud, "Form28", "CmdPrint"},
    {"Beam_SaveButton", RecordKind::Beam, "Form6", "Command1"},
    {"Beam_SaveRecordMenu", RecordKind::Beam, "Form6", "MnuSaveRec"},
    {"Beam_Print", RecordKind::Beam, "Form6", "CmdPrint"},
};

class HeaderWithoutRecord : public RecordTest, public ::testing::WithParamInterface<HeaderCase> {
protected:
    void SetUp() override
    {
        RecordTest::SetUp();
        platform.scriptedPrinter().SetPrinters({"Office"}, "Office");
        app.notes.note_lines[0] = "Bolted connection";  // a print would ask about it first
    }

    // The record form loaded as its design made it, handed over and the
    // report header form shown over it, as the record's Print and Save do.
    void OpenHeaderOverDesign(const HeaderCase& c)
    {
        Run([&] {
            Form(c.record_form);
            records::HandOverRecord(app, c.kind);
            Form("Form7").Show();
        });
        ASSERT_TRUE(Showing("Form7"));
    }

    // The command, which must show the one message and do nothing else.
    void ExpectRefused(const HeaderCase& c)
    {
        const std::size_t shownBefore = platform.messages().size();
        platform.ExpectMessage({MsgAnswer::Ok, kNoData, "Kelvorin", MsgIcon::None, MsgButtons::Ok});
        Click("Form7", c.command);
        ASSERT_EQ(platform.messages().size(), shownBefore + 1);
        EXPECT_EQ(LastMessage().prompt, kNoData);
        EXPECT_TRUE(platform.fileDialogs().empty()) << "a file was asked for";
        EXPECT_TRUE(platform.printDialogs().empty()) << "a printer was asked for";
        EXPECT_TRUE(platform.scriptedPrinter().log().empty()) << "something was printed";
        EXPECT_TRUE(Showing("Form7"));
    }
};

TEST_P(HeaderWithoutRecord, ARecordFormUnloadedBehindItIsNotLoadedAgain)
{
    const HeaderCase& c = GetParam();
    OpenHeaderOverDesign(c);
    Run([&] { Form(c.record_form).Unload(); });
    ExpectRefused(c);
    EXPECT_FALSE(Loaded(c.record_form)) << "the command loaded the record form from its design";
}

TEST_P(HeaderWithoutRecord, ARecordFormNeverFilledIsNoRecord)
{
    const HeaderCase& c = GetParam();
    OpenHeaderOverDesign(c);
    ExpectRefused(c);
}

INSTANTIATE_TEST_SUITE_P(EveryKindAndCommand, HeaderWithoutRecord, ::testing::ValuesIn(kCases),
                         [](const ::testing::TestParamInfo<HeaderCase>& info) { return info.param.name; });

}  // namespace
}  // namespace kelvorin::testing
