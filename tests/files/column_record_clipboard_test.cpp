// The wood column data record on the clipboard: 28 lines of tab-separated
// captions, line feeds only and none at the end, the sheathing note never
// part of it; a piece that cannot be read is left out with its message.

#include <string>

#include "files/column_record_clipboard.h"
#include "files_fixture.h"

namespace kelvorin::testing {
namespace {

// Written by hand from the table of lines, each label captioned with its
// own name; a value and its unit share a cell.
const char* const kExpected =
    "Label1\n"
    "Label2\n"
    "\n"
    "Label8\n"
    "\n"
    "Label3\n"
    "Label4\n"
    "Label5\n"
    "Label6\t\tLabel7\n"
    "\n"
    "Label9\tLabel10\n"
    "Label11\tLabel59\n"
    "\tLabel12\n"
    "\n"
    "Label13\tLabel14\tLabel15Label21\tLabel26\tLabel29Label62\tLabel63\tLabel71\n"
    "\tLabel16\tLabel17Label22\tLabel28\tLabel60Label64\tLabel72\tLabel75\n"
    "\tLabel18\tLabel19Label24\tLabel31\tLabel61Label65\tLabel73\tLabel76\n"
    "\tLabel20\tLabel23Label25\tLabel27\tLabel30\tLabel74\tLabel77\n"
    "\n"
    "Label32\t\tLabel85\tLabel86\n"
    "\t\t\t\t\t\tLabel46\tLabel47\n"
    "\t\t\t\t\tLabel45\tLabel48\tLabel49\n"
    "\t\tLabel35\tLabel37\tLabel44\tLabel53\tLabel54\tLabel55\n"
    "\tLabel33\tLabel36\tLabel38\tLabel81\tLabel56\tLabel67\n"
    "\tLabel34\tLabel39\tLabel50\tLabel82\tLabel57\tLabel68\n"
    "\tLabel42\tLabel40\tLabel51\tLabel83\tLabel58\tLabel69\tLabel70\n"
    "\tLabel43\tLabel41\tLabel52\tLabel84\tLabel79\tLabel80\n"
    "Label66";

constexpr const char* kCopied =
    "Your Wood Column data record has been saved to the Windows Clipboard.\n\nBe sure to paste data into your word "
    "processing or spreadsheet application before saving another column to the clipboard.\nFor instructions see Help.";

class WoodColumnClipboard : public FilesTest {
protected:
    void CaptionEveryLabel()
    {
        Run([&] {
            for (forms::Control* c : Form("Form19").Controls())
                if (c->Kind() == forms::ControlKind::Label) c->SetCaption(c->Name());
        });
    }
    void Copy()
    {
        Run([&] { app.printing.record_files.copy_wood_column_to_clipboard(app); });
    }
};

TEST_F(WoodColumnClipboard, TwentyEightLinesOfCaptions)
{
    CaptionEveryLabel();
    platform.ExpectMessage({MsgAnswer::Ok, kCopied, "Kelvorin", MsgIcon::Information, platform::MsgButtons::Ok});
    Copy();
    const std::string text = platform.ClipboardText();
    EXPECT_EQ(text, kExpected);
    EXPECT_EQ(std::count(text.begin(), text.end(), '\n'), 27);
    EXPECT_EQ(text.find('\r'), std::string::npos);
    EXPECT_EQ(text.find("Sheath"), std::string::npos);
}

TEST_F(WoodColumnClipboard, EmptyValuesKeepTheirCellsAndTheUnit)
{
    CaptionEveryLabel();
    Run([&] {
        forms::Form& record = Form("Form19");
        record.Ctl("Label17").SetCaption("");
        record.Ctl("Label66").SetCaption("");
        record.Ctl("SheathNote").SetCaption("ATTENTION");
    });
    platform.ExpectMessage({MsgAnswer::Ok, "Your Wood Column data record"});
    Copy();
    const std::string text = platform.ClipboardText();
    EXPECT_NE(text.find("\n\tLabel16\tLabel22\tLabel28\t"), std::string::npos);
    EXPECT_EQ(text.back(), '\n');  // the empty bearing note ends the text
    EXPECT_EQ(text.find("ATTENTION"), std::string::npos);
}

// A clipboard that refuses the text keeps what it held: each column record
// shows its error box alone, no "has been saved" to send the user pasting
// the old text.
TEST_F(WoodColumnClipboard, EitherRecordOnAFailedClipboardShowsTheErrorAndNoSuccess)
{
    struct Refused {
        const char* error;
        bool (*copy)(state::App&);
    };
    ASSERT_TRUE(platform.SetClipboardText("a beam copied before"));
    platform.SetClipboardFails(true);
    for (const Refused& c : {Refused{"Error copying to wood column clipboard.", files::CopyWoodColumnToClipboard},
                             Refused{"Error copying to steel column clipboard.", files::CopySteelColumnToClipboard}}) {
        SCOPED_TRACE(c.error);
        platform.ExpectMessage({MsgAnswer::Ok, c.error, "Kelvorin", MsgIcon::Exclamation});
        bool copied = true;
        Run([&] { copied = c.copy(app); });
        EXPECT_FALSE(copied);
        EXPECT_EQ(platform.ClipboardText(), "a beam copied before");
        EXPECT_EQ(LastMessage().prompt, c.error);
    }
}

// A piece whose label cannot be read is left out; the separators before it
// belong to the piece before.
TEST_F(WoodColumnClipboard, APieceThatFailsIsLeftOutWithItsMessage)
{
    CaptionEveryLabel();
    const files::ClipboardLines lines{{"Label1"}, {"", "Label2", "Missing", "Label4"}, {"Label3"}};
    const files::ColumnClipboard copy{"Form19", &lines, {{1, 0}, {2, 2}, {3, 0}}, "Broken piece.", "Copied."};
    platform.ExpectMessage({MsgAnswer::Ok, "Broken piece.", "Kelvorin", MsgIcon::Exclamation});
    std::string text;
    Run([&] { text = files::ColumnClipboardText(app, copy); });
    EXPECT_EQ(text, "Label1\n\tLabel2\tLabel3");
}

}  // namespace
}  // namespace kelvorin::testing
