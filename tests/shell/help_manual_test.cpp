// The manual as the help form shows it: every topic is its runs of entries
// joined, from its label and from its menu item alike; each entry opens
// with its heading; the text is whole, CR LF throughout, and states the
// facts each topic must carry.

#include <string>
#include <vector>

#include "app_fixture.h"
#include "shell/help_form.h"
#include "shell/start_program.h"

namespace kelvorin::testing {
namespace {

// A row of kTopics: the label and menu item that open a topic, and the indexes of the manual_text
// entries the topic shows.
struct TopicCase {
    const char* label;
    const char* menu;  // empty: the topic has no menu item
    std::vector<int> entries;
};

// The topics and the entries each joins, in order.
const std::vector<TopicCase> kTopics = {
    {"Contents1", "License", {45, 46, 47, 48, 49, 50, 51, 52, 53, 54}},
    {"Contents2", "Books", {4}},
    {"Contents3", "overview", {5, 6, 7, 8}},
    {"Contents4", "navigation", {9, 10}},
    {"Contents5", "abbreviation", {25, 26, 27, 28}},
    {"Contents6", "SpecGrade", {22, 23, 24}},
    {"Contents7", "custombeams", {11, 12, 13}},
    {"Contents8", "IngradeTesting", {42, 43, 44}},
    {"Contents9", "Loads", {14, 15, 16, 17}},
    {"Contents10", "Adjust", {29, 30, 31, 32, 33, 34, 36, 37}},
    {"Contents11", "Flow", {38, 39, 40, 41}},
    {"Contentssteel", "MnuSteelBeam", {58, 59, 60, 61}},
    {"ContentsColumns", "MnuColumns", {35, 55, 56, 57}},
    {"Contents12", "PrintingReports", {18, 62, 63, 64}},
    {"Contents13", "Copymethod", {19, 20, 21, 63, 64}},
};

// Opening help at the start of each test loads the manual into app.manual_text.
class HelpManualTest : public AppTest {
protected:
    void SetUp() override
    {
        shell::StartProgram(app);
        Click("Form8", "Command2");
    }
    // Reads an entry straight from the stored manual, without going through the form.
    const std::string& Entry(int entry) const { return app.manual_text[entry]; }
    // Concatenates entries in the given order with nothing between them. {11, 12} gives entry 11
    // followed by entry 12, so a sentence split across the two reads whole.
    std::string Joined(const std::vector<int>& entries) const
    {
        std::string text;
        for (int entry : entries) text += Entry(entry);
        return text;
    }
    // The text now in the help form's topic box.
    const std::string& Shown() { return Form("Form12").Ctl("Text1").Text(); }
};

TEST_F(HelpManualTest, EachTopicShowsItsEntriesJoinedFromItsLabelAndItsMenuItem)
{
    for (const TopicCase& topic : kTopics) {
        const std::string expected = Joined(topic.entries);
        // Each topic is opened first from its label and then from its menu item, and both must
        // show the joined text.
        Click("Form12", topic.label);
        EXPECT_TRUE(Form("Form12").Ctl("Text1").Visible()) << topic.label;
        EXPECT_EQ(Shown(), expected) << topic.label;
        // Going back to contents first means the menu item opens its topic from the contents page.
        Click("Form12", "BackContents");
        Click("Form12", topic.menu);
        EXPECT_EQ(Shown(), expected) << topic.menu;
    }
}

TEST_F(HelpManualTest, EntriesFourToSixtyFourHoldTextAndTheFirstFourStayEmpty)
{
    std::size_t total = 0;
    // Entries 0 to 3 stay empty. Each entry from 4 to 64 is non-empty and shorter than 1200
    // characters.
    for (int entry = 0; entry <= 3; ++entry) EXPECT_TRUE(Entry(entry).empty()) << entry;
    for (int entry = 4; entry <= 64; ++entry) {
        EXPECT_FALSE(Entry(entry).empty()) << entry;
        // Pieces of up to about a thousand characters.
        EXPECT_LT(Entry(entry).size(), 1200u) << entry;
        total += Entry(entry).size();
    }
    // The total length of entries 4 to 64 must fall between 36000 and 44000.
    EXPECT_GT(total, 36000u);
    EXPECT_LT(total, 44000u);
}

TEST_F(HelpManualTest, LinesBreakWithCarriageReturnAndLineFeedOnly)
{
    for (int entry = 4; entry <= 64; ++entry) {
        const std::string& text = Entry(entry);
        for (std::size_t at = 0; at < text.size(); ++at) {
            // Every LF must follow a CR, and every CR must be followed by an LF. "a\r\nb" passes,
            // "a\nb" fails at the LF, and a CR at the very end fails because nothing follows it.
            const bool crBeforeLf = text[at] != '\n' || (at > 0 && text[at - 1] == '\r');
            const bool lfAfterCr = text[at] != '\r' || (at + 1 < text.size() && text[at + 1] == '\n');
            EXPECT_TRUE(crBeforeLf && lfAfterCr) << "entry " << entry << " at " << at;
        }
    }
}

TEST_F(HelpManualTest, TextHoldsNoPlaceholder)
{
    std::string manual;
    // Joins entries 4 to 64 and checks that none of the listed marker words appears.
    for (int entry = 4; entry <= 64; ++entry) manual += Entry(entry);
    for (const char* stub : {"to be written", "TODO", "TBD", "placeholder", "Lorem", "XXX"})
        EXPECT_EQ(manual.find(stub), std::string::npos) << stub;
}

// A row of kHeadings: the entry, the heading that opens it, and the headings that must follow
// later in it.
struct HeadingCase {
    int entry;
    const char* opening;  // nullptr: the entry goes on from the one before
    // Headings that must each stand on a whole line of their own, in the given order.
    std::vector<const char*> then;
};

const std::vector<HeadingCase> kHeadings = {
    {4, "RECOMMENDED BOOKS FOR KELVORIN USERS:", {}},
    {5, "OVERVIEW", {"CRITERIA FORM 1"}},
    {7, nullptr, {"SELECTION FORM2", "REPORT FORM3"}},
    {9, "NAVIGATION IN Kelvorin", {"WITHIN A FORM", "BETWEEN FORMS"}},
    {10, "BETWEEN APPLICATIONS", {"INSTANT HELP"}},
    {11, "CUSTOM BEAMS and STRUCTURAL COMPOSITE LUMBER", {}},
    {14, "DATA ENTRY OF LOADS AND LOAD LOCATIONS", {"UNIFORM LOAD"}},
    {15, nullptr, {"POINT LOADS"}},
    {16, "PARTIAL UNIFORM LOADS", {"UNIFORMLY INCREASING LOAD"}},
    {18, "PRINTING", {}},
    {19, "SETTING DEFAULTS and SAVING YOUR WORK", {}},
    {20, "DEFAULT SETTINGS", {}},
    {21, "SAVING YOUR WORK", {}},
    {22, "SPECIES, GRADES and SIZES", {"IN-GRADE SPECIES GROUPINGS", "GLU-LAMINATED BEAMS"}},
    {23, nullptr, {"BEAM SIZES for Solid Sawn Lumber"}},
    {25, "GLOSSARY - ABBREVIATIONS - SYMBOLS", {}},
    {29, "USER ADJUSTMENTS", {"SPAN", "DURATION OF LOAD"}},
    {31, "MAXIMUM DEFLECTION LIMITS", {"MAX ALLOWABLE DEFLECTION"}},
    {34, "WET USE check box", {}},
    {35, "COLUMN DESIGN", {}},
    {36, "REPETITIVE USE checkbox", {}},
    {37, "REP SPACING", {}},
    {38, "CALCULATION FLOW   Understanding Kelvorin", {"CRITERIA FORM1"}},
    {39, "SELECTION FORM2", {}},
    {41, "REPORT FORM3", {}},
    {42, "NATIONAL DESIGN SPECIFICATION® (NDS) 2005, 2012, 2015, 2018 and 2024", {}},
    {43, nullptr, {"GENERAL IMPACT ON LUMBER VALUES AND USE"}},
    {55, "Symbols and abbreviations", {}},
    {56, "STEEL COLUMN DESIGN", {}},
    {57, "STEEL COLUMN SIZES", {}},
    {58, "STEEL BEAMS", {}},
    {59, "STEEL SIZES", {"SPECIAL DESIGN CONSIDERATIONS"}},
    {61, "STEEL ABBREVIATIONS and TERMS", {"BEARING PLATE DESIGN"}},
    {63, "NEW QUICK PRINT FEATURE for SAVED CRITERIA FILES (only post 2007 files)", {}},
};

TEST_F(HelpManualTest, EachQuotedHeadingOpensItsEntryAndTheLaterOnesFollowInOrder)
{
    for (const HeadingCase& heading : kHeadings) {
        const std::string& text = Entry(heading.entry);
        std::size_t at = 0;
        if (heading.opening != nullptr) {
            // The opening heading must be the entry's first line, ending in CR LF.
            const std::string line = std::string(heading.opening) + "\r\n";
            EXPECT_EQ(text.substr(0, line.size()), line) << heading.entry;
        }
        for (const char* later : heading.then) {
            // Wrapping the heading in CR LF makes it match only a whole line. The search starts at
            // at, so the headings must come in order.
            const std::size_t found = text.find("\r\n" + std::string(later) + "\r\n", at);
            ASSERT_NE(found, std::string::npos) << heading.entry << " " << later;
            // Moving one past the match makes the next search begin after this heading. In entry
            // 7, "REPORT FORM3" must come after "SELECTION FORM2".
            at = found + 1;
        }
    }
}

TEST_F(HelpManualTest, EntriesWithoutAHeadingGoOnFromTheEntryBefore)
{
    // The split falls mid-sentence: the first piece ends inside it.
    EXPECT_EQ(Entry(12).rfind("entered as 1.8)", 0), 0u);
    // Joining 11 and 12 must rebuild the sentence that was split between them.
    EXPECT_NE(Joined({11, 12}).find("E / 1,000,000 (1,800,000 is entered as 1.8)"), std::string::npos);
    EXPECT_EQ(Entry(60).rfind("are needed (AISC K1-8)", 0), 0u);
    EXPECT_NE(Joined({59, 60}).find("stiffeners are needed"), std::string::npos);
    // The glued-laminated size table runs over: its last two rows open 24.
    EXPECT_NE(Entry(23).find("DF/DF"), std::string::npos);
    // Entry 24 must start with the SP/SP row of the table, tabs included.
    EXPECT_EQ(Entry(24).rfind("\tSP/SP:\t", 0), 0u);
    EXPECT_NE(Entry(24).find("\r\n\tGLB headers:\t"), std::string::npos);
    // Entry 8 is one sentence; the entries before a heading close with a
    // blank line, so that the next piece starts a paragraph of its own.
    EXPECT_EQ(Entry(8).find(". "), std::string::npos);
    // Each of these entries must end with a blank line, that is, CR LF twice.
    for (int entry : {17, 18, 21, 24, 28, 34, 35, 37, 44, 54, 57, 61, 62, 64})
        EXPECT_EQ(Entry(entry).substr(Entry(entry).size() - 4), "\r\n\r\n") << entry;
}

TEST_F(HelpManualTest, TheGlossaryListsItsFortyFourSymbolsInOrder)
{
    // The 44 symbols expected in the glossary, in order, after its header row.
    const std::vector<std::string> symbols = {
        "Act", "BS", "Base", "Bearing", "Camber (1-1/2 x DL)", "Cd", "CF", "Cf", "Ci", "Ch", "Cm", "Cr", "Cv", "D",
        "Dis", "DL", "E", "E(mil)", "Fb", "Fb adj", "Fc perpendicular", "Fc parallel", "Fv", "KD", "L", "LL",
        "Lu", "LVL", "M", "Max", "MC", "Min", "OH", "P", "Par Unif", "PLF", "PSF", "PSI", "R1", "R2", "S", "TL",
        "V", "WS"};
    std::vector<std::string> rows;
    // The glossary is the text of entries 25 to 28 joined together.
    const std::string glossary = Joined({25, 26, 27, 28});
    std::size_t start = 0;
    while (start < glossary.size()) {
        std::size_t end = glossary.find("\r\n", start);
        // A last line with no CR LF after it runs to the end of the text.
        if (end == std::string::npos) end = glossary.size();
        const std::string line = glossary.substr(start, end - start);
        // A row: symbol, abbreviation and description between two tabs.
        const std::size_t tab = line.find('\t');
        // Only lines with at least two tabs count as rows, and the text before the first tab is
        // kept.
        if (tab != std::string::npos && line.find('\t', tab + 1) != std::string::npos) rows.push_back(line.substr(0, tab));
        // Skips the two characters of the CR LF. After the last line, start goes past the end and
        // the loop stops.
        start = end + 2;
    }
    ASSERT_FALSE(rows.empty());
    // The header row must come first. It is removed before the rows are compared with the list.
    EXPECT_EQ(rows.front(), "SYMBOL");
    rows.erase(rows.begin());
    EXPECT_EQ(rows, symbols);
}

struct FactCase {
    std::vector<int> entries;
    const char* fact;
};

// A sample of the facts and numbers each topic states word for word.
const std::vector<FactCase> kFacts = {
    {{4}, "INTERNATIONAL BUILDING CODE (IBC), or INTERNATIONAL RESIDENTIAL CODE (IRC), current edition"},
    {{4}, "(or Code in force in user’s jurisdiction)"},
    {{4}, "SIMPLIFIED ENGINEERING FOR ARCHITECTS AND BUILDERS"},
    {{4}, "NATIONAL DESIGN SPECIFICATION ®, Design Values For Wood Construction"},
    {{4}, "(or your local Wood Products Association Design Manual)"},
    {{4}, "MANUAL OF STEEL CONSTRUCTION"},
    {{4}, "American Institute of Steel Construction, Inc."},
    {{5, 6, 7, 8}, "1 uniform, 6 point and 5 partial uniform loads"},
    {{5, 6, 7, 8}, "on the backspan 1 uniform, 4 point and 3 partial uniform loads"},
    {{5, 6, 7, 8}, "fifty-two species in No.1 and No.2 grades"},
    {{5, 6, 7, 8}, "exact breadths of 3-1/2 and 5-1/2 inches"},
    {{9, 10}, "CRITERIA FORM 1, SELECTION FORM 2, REPORT FORM 3"},
    {{9, 10}, "ALT + TAB"},
    {{11, 12, 13}, "E / 1,000,000 (1,800,000 is entered as 1.8)"},
    {{11, 12, 13}, "MEL and MSR"},
    {{14, 15, 16, 17}, "3 feet 3 inches is entered as 3.25"},
    {{14, 15, 16, 17}, "35 pounds per cubic foot"},
    {{14, 15, 16, 17}, "(19% moisture content)"},
    {{14, 15, 16, 17}, "\"Neglect beam self-weight\""},
    {{18, 62, 63, 64}, "9 point Arial"},
    {{19, 20, 21, 63, 64}, "four pairs of common live and total uniform loads"},
    {{19, 20, 21, 63, 64}, "600 DPI printing"},
    {{19, 20, 21, 63, 64}, "*.CPV"},
    {{22, 23, 24}, "Hem Fir / DF-Larch"},
    {{22, 23, 24}, "24F and 16F"},
    {{22, 23, 24}, "9-5/8 to 30-1/4"},
    {{22, 23, 24}, "5 to 36 inches in diameter"},
    {{29, 30, 31, 32, 33, 34, 36, 37}, "12 feet 3 inches is entered as 12.25"},
    {{29, 30, 31, 32, 33, 34, 36, 37}, "an increase of 15% is entered as 1.15"},
    {{29, 30, 31, 32, 33, 34, 36, 37}, "33-1/3%\tfor wind or earthquake"},
    {{29, 30, 31, 32, 33, 34, 36, 37}, "L / 360 live, L / 240 total\troof members supporting plaster"},
    {{29, 30, 31, 32, 33, 34, 36, 37}, "L/480 to L/960"},
    {{29, 30, 31, 32, 33, 34, 36, 37}, "1.5 to 2.0 for creep"},
    {{29, 30, 31, 32, 33, 34, 36, 37}, "16 inches\tby 1.3333"},
    {{29, 30, 31, 32, 33, 34, 36, 37}, "19.2 inches\tby 1.6"},
    {{38, 39, 40, 41}, "more than 150 square feet"},
    {{38, 39, 40, 41}, "NDS 4.4.1"},
    {{38, 39, 40, 41}, "Ch raised from 1.0 to 2.0"},
    {{42, 43, 44}, "June 1st, 2013"},
    {{42, 43, 44}, "six groups instead of ten"},
    {{42, 43, 44}, "American Forest & Paper Association"},
    {{35, 55, 56, 57}, "from 2x4 to 10x10"},
    {{35, 55, 56, 57}, "NDS equation 3.7-1"},
    {{35, 55, 56, 57}, "= 0.3 for visually graded and machine evaluated lumber"},
    {{35, 55, 56, 57}, "Kl/r may be at most 200"},
    {{35, 55, 56, 57}, "ASTM A500 grade B"},
    {{58, 59, 60, 61}, "0.40Fy (AISC F-F4)"},
    {{58, 59, 60, 61}, "V / (d x tw)"},
    {{58, 59, 60, 61}, "4x13 to 36x230"},
    {{58, 59, 60, 61}, "3 to 19-1/2 deep and 1/4 to 1 inch thick"},
    {{58, 59, 60, 61}, "local flange bending (AISC K1-2)"},
    {{58, 59, 60, 61}, "chapter 2-141"},
};

TEST_F(HelpManualTest, TopicsStateTheirFactsAsWritten)
{
    // Each fact must appear word for word in the joined text of its entries.
    for (const FactCase& fact : kFacts)
        EXPECT_NE(Joined(fact.entries).find(fact.fact), std::string::npos) << fact.fact;
}

TEST_F(HelpManualTest, TheLicenceIsTheProgramsOwnAgreementInTenPieces)
{
    const std::string licence = Joined({45, 46, 47, 48, 49, 50, 51, 52, 53, 54});
    // Each named section of the agreement must appear in the ten joined licence entries.
    for (const char* term : {"LICENSE AGREEMENT", "GRANT OF LICENSE", "RESTRICTIONS", "NO WARRANTY",
                             "LIMITATION OF LIABILITY", "verifying every result", "TERMINATION", "GOVERNING TERMS"})
        EXPECT_NE(licence.find(term), std::string::npos) << term;
    // It names no maker but the program's own publisher.
    for (const char* maker : {"Inc.", "Corporation", "Association", "Council", "Wiley"})
        EXPECT_EQ(licence.find(maker), std::string::npos) << maker;
}

TEST_F(HelpManualTest, EveryLoadWritesTheSameTextAgain)
{
    const std::string before = Joined({20, 21});
    Click("Form12", "MnuExit");
    // Entry 20 is changed while help is closed. Opening help again must write the same text back.
    app.manual_text[20] = "changed while help was closed";
    Click("Form8", "Command2");
    EXPECT_EQ(Joined({20, 21}), before);
}

}  // namespace
}  // namespace kelvorin::testing
