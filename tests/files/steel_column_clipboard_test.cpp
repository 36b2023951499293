// The steel column data record on the clipboard: 24 lines of tab-separated
// captions, line feeds only and none at the end, the wood record's first 19
// lines then the check table; the third piece ends inside line 23 after
// Label40 and its tab.

#include <algorithm>
#include <string>

#include "files/column_record_clipboard.h"
#include "files_fixture.h"

namespace kelvorin::testing {
namespace {

// Written by hand from the table of lines, each label captioned with its
// own name; a value and its unit share a cell.
const std::string kFirst22 =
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
    "\t\tLabel35\tLabel37\tLabel44\n"
    "Label32\tLabel33\tLabel36\tLabel50\tLabel81\n"
    "\tLabel34\tLabel39\tLabel38\tLabel82\n";
const std::string kLast2 =
    "\tLabel42\tLabel40\tLabel51\tLabel83\n"
    "\tLabel43\tLabel41\tLabel52\tLabel84";

constexpr const char* kCopied =
    "Your Steel Column data record has been saved to the Windows Clipboard.\n\nBe sure to paste data into your word "
    "processing or spreadsheet application before saving another column to the clipboard.\nFor instructions see Help.";

class SteelColumnClipboard : public FilesTest {
protected:
    void CaptionEveryLabel()
    {
        Run([&] {
            for (forms::Control* c : Form("Form23").Controls())
                if (c->Kind() == forms::ControlKind::Label) c->SetCaption(c->Name());
        });
    }
    void Copy()
    {
        Run([&] { app.printing.record_files.copy_steel_column_to_clipboard(app); });
    }
};

TEST_F(SteelColumnClipboard, TwentyFourLinesOfCaptions)
{
    CaptionEveryLabel();
    platform.ExpectMessage({MsgAnswer::Ok, kCopied, "Kelvorin", MsgIcon::Information, platform::MsgButtons::Ok});
    Copy();
    const std::string text = platform.ClipboardText();
    EXPECT_EQ(text, kFirst22 + kLast2);
    EXPECT_EQ(std::count(text.begin(), text.end(), '\n'), 23);
    EXPECT_EQ(text.find('\r'), std::string::npos);
    EXPECT_EQ(std::count(text.begin(), text.end(), 'L'), 65);  // each caption once
}

TEST_F(SteelColumnClipboard, EmptyValuesKeepTheirCellsAndTheLastTab)
{
    CaptionEveryLabel();
    Run([&] {
        Form("Form23").Ctl("Label60").SetCaption("");
        Form("Form23").Ctl("Label84").SetCaption("");
    });
    platform.ExpectMessage({MsgAnswer::Ok, "Your Steel Column data record"});
    Copy();
    const std::string text = platform.ClipboardText();
    EXPECT_NE(text.find("\tLabel28\tLabel64\tLabel72\t"), std::string::npos);
    EXPECT_TRUE(text.ends_with("\tLabel52\t"));
}

TEST_F(SteelColumnClipboard, TheLastPieceBeginsAtTheStressStatus)
{
    CaptionEveryLabel();
    // A table whose stress status cannot be read: the fourth piece is left
    // out, the third ends with Label40 and its tab.
    files::ClipboardLines lines = files::SteelColumnClipboardLines();
    ASSERT_EQ(lines.size(), 24u);
    lines[22][3] = "NoSuchLabel";
    files::ColumnClipboard copy = files::SteelColumnClipboard();
    copy.lines = &lines;
    platform.ExpectMessage({MsgAnswer::Ok, "Error copying to steel column clipboard.", "Kelvorin", MsgIcon::Exclamation});
    std::string text;
    Run([&] { text = files::ColumnClipboardText(app, copy); });
    EXPECT_EQ(text, kFirst22 + "\tLabel42\tLabel40\t");
}

}  // namespace
}  // namespace kelvorin::testing
