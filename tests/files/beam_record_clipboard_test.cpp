// The beam data record on the clipboard: 43 lines of tab-separated
// captions, checked against the text written out from the record's table.

#include <set>
#include <sstream>
#include <string>

#include "files/beam_record_clipboard.h"
#include "files_fixture.h"

namespace kelvorin::testing {
namespace {

// Written by hand from the table of lines, each label captioned with its
// own name but for the span, "12.0" ("\t" between cells, "\n" between
// lines, none at the end).
const char* const kExpected =
    "Label132\n"
    "Label133Missing\n"
    "\n"
    "Label1\n"
    "Label2\n"
    "Label3\n"
    "Label4\n"
    "Label169\n"
    "\n"
    "Label171\tLabel5\t\t\tLabel173\tLabel174\n"
    "\n"
    "Label139\tLabel6\n"
    "Label60\tLabel71\tLabel133\tLabel134\tLabel135\tLabel136\tLabel137\n"
    "Label138\tLabel12\t12.0\tLabel51\tLabel64\tLabel53\tLabel145\n"
    "\tLabel142\tLabel143\tLabel52\tLabel62\tLabel144\tLabel63\n"
    "\tLabel56\tLabel67\tLabel55\tLabel66\tLabel130\tLabel131\n"
    "\tLabel54\tLabel65\tLabel39\tLabel168\tLabel140\tLabel141\n"
    "\tLabel57\tLabel68\tLabel43\tLabel45\tLabel146\tLabel147\n"
    "\tLabel58\tLabel69\tLabel44\tLabel107\tLabel148\tLabel149\n"
    "Label108\tLabel9\tLabel10\tLabel11\tLabel110\tLabel156\tLabel161\n"
    "Label8\tLabel14\tLabel16\tLabel18\tLabel106\tLabel157\tLabel162\n"
    "Label7\tLabel13\tLabel15\tLabel17\tLabel109\tLabel158\tLabel163\n"
    "Label150\tLabel111\tLabel112\tLabel113\tLabel114\tLabel159\tLabel164\n"
    "Label151\tLabel152\tLabel153\tLabel154\tLabel155\tLabel160\tLabel165\n"
    "\t\tLabel19\tLabel20\tLabel21\tLabel59 (psi)\n"
    "Label50\tLabel23\tLabel25\tLabel27\tLabel29\tLabel167\n"
    "\tLabel22\tLabel24\tLabel26\tLabel28\tLabel70\n"
    "Label30\tLabel31\tLabel35\n"
    "\tLabel32\tLabel36\tLabel40\n"
    "\tLabel33\tLabel37\n"
    "\tLabel47\t\tLabel41\tLabel48\n"
    "\tLabel34\tLabel38\tLabel42\tLabel46\tLabel49\tLabel177\n"
    "\tLabel188\tLabel190\tLabel192\n"
    "\tLabel189\tLabel191\tLabel193\n"
    "\tLabel187\t\tLabel194\n"
    "Label166\tLabel72\tLabel73\tLabel117\tLabel118\tLabel170\n"
    "Label115\tLabel77\tLabel78\tLabel116\tLabel74\tLabel75\tLabel76\n"
    "Label119\tLabel79\tLabel85\tLabel125\tLabel91\tLabel96\tLabel101\n"
    "Label120\tLabel80\tLabel86\tLabel126\tLabel92\tLabel97\tLabel102\n"
    "Label121\tLabel81\tLabel87\tLabel127\tLabel93\tLabel98\tLabel103\n"
    "Label122\tLabel82\tLabel88\tLabel128\tLabel94\tLabel99\tLabel104\n"
    "Label123\tLabel83\tLabel89\tLabel129\tLabel95\tLabel100\tLabel105\n"
    "Label124\tLabel84\tLabel90";

// The fixture gives each label whose name starts with "Label" its own name as caption, gives the
// span a number and shows the form, so each copied cell tells which label it came from.
class BeamRecordClipboard : public FilesTest {
protected:
    void SetUp() override
    {
        FilesTest::SetUp();
        Run([&] {
            forms::Form& record = Form("Form6");
            for (forms::Control* c : record.Controls()) {
                // rfind with position 0 is a prefix test: only controls named "Label..." are
                // captioned, and other labels keep their captions.
                if (c->Kind() == forms::ControlKind::Label && c->Name().rfind("Label", 0) == 0) c->SetCaption(c->Name());
            }
            // A span still reading "Label61" is a form that holds no record.
            record.Ctl("Label61").SetCaption("12.0");
            record.Show();
        });
    }
    void Copy()
    {
        // The expected box uses line feeds, not carriage returns, and is queued before the click
        // so the click's message is matched against it.
        platform.ExpectMessage({MsgAnswer::Ok,
                                "Your Beam Data Record has been saved to the Windows Clipboard.\n\nBe sure to paste "
                                "data into your word processing or spreadsheet application before saving another beam "
                                "to the clipboard.\nFor instructions see Help.",
                                "Kelvorin", MsgIcon::Information});
        Click("Form6", "MnuCopyClip");
    }
};

TEST_F(BeamRecordClipboard, FortyThreeLinesOfCaptions)
{
    Copy();
    const std::string text = platform.ClipboardText();
    EXPECT_EQ(text, kExpected);

    // A multiset keeps duplicates. Its size matching the size of the set built from it proves that
    // each of the 183 captions appears exactly once.
    std::multiset<std::string> cells;
    std::istringstream lines(text);
    std::string line;
    int count = 0;
    // getline also returns the last line, which has no line feed, so 42 separators give 43 lines.
    while (std::getline(lines, line)) {
        ++count;
        std::istringstream split(line);
        std::string cell;
        // Empty cells are skipped, so only captioned cells are counted, whichever line or column
        // they fall in.
        while (std::getline(split, cell, '\t'))
            if (!cell.empty()) cells.insert(cell);
    }
    EXPECT_EQ(count, 43);
    EXPECT_EQ(cells.size(), 183u);
    EXPECT_EQ(std::set<std::string>(cells.begin(), cells.end()).size(), 183u);
    // Lines are separated by line feeds alone; any carriage return would fail here.
    EXPECT_EQ(text.find('\r'), std::string::npos);
}

TEST_F(BeamRecordClipboard, EmptyCaptionsKeepTheirTabs)
{
    // Every label is blanked, the span too, to show that empty captions still keep their lines and
    // tabs.
    Run([&] {
        for (forms::Control* c : Form("Form6").Controls())
            if (c->Kind() == forms::ControlKind::Label) c->SetCaption("");
    });
    Copy();
    const std::string text = platform.ClipboardText();
    // Still 42 line feeds: empty captions drop no lines.
    EXPECT_EQ(std::count(text.begin(), text.end(), '\n'), 42);
    // The psi line has six cells: two empty, then Label19, Label20, Label21 and Label59. With
    // every caption empty, that leaves five tabs and the " (psi)" the copy adds after Label59.
    EXPECT_NE(text.find("\n\t\t\t\t\t (psi)\n"), std::string::npos);
    EXPECT_EQ(text.back(), '\t');  // the tab before the empty Label90
}

TEST_F(BeamRecordClipboard, AFailedClipboardShowsTheErrorAndNoSuccess)
{
    // Every clipboard write now fails. Only the error box is expected, so no success box may
    // follow it.
    platform.SetClipboardFails(true);
    platform.ExpectMessage({MsgAnswer::Ok, "Error copying to clipboard.", "Kelvorin", MsgIcon::Exclamation});
    Click("Form6", "MnuCopyClip");
    // A failed write leaves nothing in the clipboard's history.
    EXPECT_TRUE(platform.clipboardHistory().empty());
}

}  // namespace
}  // namespace kelvorin::testing
