// The printed notch report on the scripted printer: refused before a
// calculation, each label where the layout puts it and aligned by its
// measured width, the captions of the method the calculation took, the
// rules, boxes and diagram, copies, portrait, and the failures.
//
// Hand-worked notches (NDS 2018, allowable-shear method unless said):
//   Sawn tension, b 3.5, d 11.25, dn 9, Fv 180, V 2000: An = 31.5,
//     Vr' = (9 / 11.25)^2 x 180 x 0.666667 x 31.5 = 2419.2 ("2419"),
//     V / Vr' = 2000 / 2419.2 = 82.67 %; min dn 0.75 x 11.25 = 8.44;
//     the notch depth 11.25 - 9 = 2.25.
//   Glu-lam tension, b 5.125, d 12, dn 11, Fv 265, V 3000: Fv' = 265 x 0.72
//     = 190.8, An = 56.375, Vr' = (11 / 12)^2 x 190.8 x 0.666667 x 56.375
//     = 6025.6 ("6026"), ratio 49.79 %.
//   Sawn compression, e 10 > dn 9: the stress method, fv = 3 x 2000 /
//     (2 x 31.5) = 95.24 psi, fv / Fv' = 95.24 / 180 = 52.91 %.

#include "notch_print_fixture.h"

namespace kelvorin::testing {
namespace {

using platform::MsgAnswer;
using platform::MsgButtons;
using platform::MsgIcon;
using platform::PrintedKind;

// The prompt that both the Print button and the Print Notch menu show when no calculation stands,
// whether none was run or an entry changed after one.
constexpr const char* kNotReady = "Please complete the form and click 'OK Calculate' to generate a report.";

// The glu-lam tension hand case: member 2 with the other fields left at their defaults, which the
// header works to Fv' 190.8 and Vr' 6026.
NotchEntries Glulam()
{
    NotchEntries n;
    n.member = 2;
    n.b = "5.125";
    n.d = "12";
    n.dn = "11";
    n.fv = "265";
    n.v = "3000";
    return n;
}

TEST_F(NotchPrintTest, BeforeACalculationOrAfterAChangeOnlyTheMessageShows)
{
    // Pressing Print before any calculation only shows the prompt, and the print form is never
    // loaded.
    OpenTool();
    platform.ExpectMessage({MsgAnswer::Ok, kNotReady, "Kelvorin", MsgIcon::None, MsgButtons::Ok});
    ClickPrint();
    EXPECT_FALSE(Loaded("TessivanePrintForm"));

    Calculated(NotchEntries{});
    // A new V after a good calculation makes the results stale, so the menu path refuses too,
    // before any dialog or printer output.
    Enter("MaxVtextbox", "2100");
    platform.ExpectMessage({MsgAnswer::Ok, kNotReady, "Kelvorin"});
    Click("FormTessivane", "MnuPrintnotch");
    EXPECT_TRUE(platform.printDialogs().empty());
    EXPECT_TRUE(printer().log().empty());
}

TEST_F(NotchPrintTest, ATensionNotchPrintsEachLabelAtItsPlaceAlignedByItsWidth)
{
    // Set before the calculation so the report heading prints it; its 17 characters give the
    // centred position below.
    app.report.default_heading1 = "Smith Engineering";
    NotchEntries n;
    // Default entries are the sawn tension hand case, which gives the 2419 and 82.67 checked
    // below.
    Calculated(n);
    Enter("ProjectNameTV", "Garage");
    PrintCopies(1);

    struct Place {
        const char* text;
        double x, y;  // paper twips
    };
    // Each place is the layout position plus kDx and kDy. Right-aligned labels start at left +
    // width - chars x 90, and centred ones at left + (width - chars x 90) / 2. Both 15-character
    // captions end at 2424 (252 + 2172 and 504 + 1920), so both start at 1074.
    const Place places[] = {
        // Label44, centred in 612 + 8148: 17 chars = 1530, 612 + (8148 - 1530) / 2 = 3921.
        {"Smith Engineering", 3921 + kDx, 252 + kDy},
        {"Garage", 1836 + kDx, 1188 + kDy},                 // Label6, left
        {"1/15/25", 7416 + kDx, 1188 + kDy},                // Label10, the load's date
        {"3.5", 468 + 588 - 3 * kCharTwips + kDx, 3456 + kDy},  // Label15, right: 786
        {" x 11.25", 1080 + kDx, 3456 + kDy},               // Label16
        {"NDS Edition =", 1185 + 2100 - 13 * kCharTwips + kDx, 4260 + kDy},  // right: 2115
        {"2018", 3345 + (1050 - 4 * kCharTwips) / 2 + kDx, 4260 + kDy},      // centred: 3690
        {"2000", 3345 + (1050 - 4 * kCharTwips) / 2 + kDx, 4680 + kDy},
        {"Allowable Vr' =", 252 + 2172 - 15 * kCharTwips + kDx, 8316 + kDy},  // right: 1074
        {"2419", 2484 + (768 - 4 * kCharTwips) / 2 + kDx, 8316 + kDy},      // centred: 2688
        {"lbs", 3312 + kDx, 8316 + kDy},
        {"Ratio V / Vr' =", 504 + 1920 - 15 * kCharTwips + kDx, 8604 + kDy},
        {"82.67", 2484 + (768 - 5 * kCharTwips) / 2 + kDx, 8604 + kDy},
        {"9.00", 7524 + (660 - 4 * kCharTwips) / 2 + kDx, 8316 + kDy},     // Label42
        {"2.25", 7524 + (660 - 4 * kCharTwips) / 2 + kDx, 8604 + kDy},     // Label69
        {":12 pitch", 8244 + kDx, 7704 + kDy},
        {"OK  Fv ratio less than 100%", 612 + kDx, 9372 + kDy},
        // Label68, 28 chars = 2520, centred: 4428 + (4404 - 2520) / 2 = 5370.
        {"3/4d = Minimum dn = 8.44 in.", 5370 + kDx, 9372 + kDy},
        {"  Notch Status", 360 + kDx, 9000 + kDy},
    };
    for (const Place& place : places) {
        // Printed() also fails the test when a text appears zero times or more than once, so a
        // duplicated label shows up here.
        const platform::PrintedItem item = Printed(place.text);
        EXPECT_DOUBLE_EQ(item.x, place.x) << place.text;
        EXPECT_DOUBLE_EQ(item.y, place.y) << place.text;
        EXPECT_EQ(item.font.name, "Arial");
        EXPECT_EQ(item.font.size, 9);
    }
    EXPECT_TRUE(Printed("Smith Engineering").font.bold);
    EXPECT_TRUE(Printed("  Notch Status").font.italic);
    EXPECT_FALSE(Printed("lbs").font.bold);
    // These labels are read from the layout's captions, not their printed positions. The four
    // labels set to n/a carry the tapered and compression figures that a tension notch lacks.
    EXPECT_EQ(PageCaption("Label22"), "1.0");
    EXPECT_EQ(PageCaption("Label23"), "Shear Factor Ch =");
    EXPECT_EQ(PageCaption("Label24"), "1.0");
    EXPECT_EQ(PageCaption("Label49"), "31.5");
    for (const char* empty : {"Label30", "Label34", "Label36", "Label39"}) EXPECT_EQ(PageCaption(empty), "n/a");
}

TEST_F(NotchPrintTest, RulesBoxesAndTheDiagramFollowTheLabelsWithAFourDotPen)
{
    Calculated(NotchEntries{});
    PrintCopies(1);
    const auto& log = printer().log();
    std::size_t first = 0;
    while (first < log.size() && log[first].kind == PrintedKind::Text) ++first;
    // Texts come first. There is one for each of the 68 labels, and the first non-text item marks
    // where the drawing begins.
    ASSERT_EQ(first, 68u);  // every label, then the drawing
    ASSERT_GE(log.size(), first + 5);
    // The drawing opens with two horizontal rules and then two boxes, in this order.
    const platform::PrintedItem rule1 = log[first], rule2 = log[first + 1], box1 = log[first + 2],
                                box2 = log[first + 3];
    EXPECT_EQ(rule1.kind, PrintedKind::Line);
    EXPECT_DOUBLE_EQ(rule1.x, 396 + kDx);
    EXPECT_DOUBLE_EQ(rule1.y, 936 + kDy);
    EXPECT_DOUBLE_EQ(rule1.x2, 8748 + kDx);
    EXPECT_DOUBLE_EQ(rule2.y, 2448 + kDy);
    EXPECT_EQ(box1.kind, PrintedKind::Box);
    EXPECT_DOUBLE_EQ(box1.x, 396 + kDx);
    EXPECT_DOUBLE_EQ(box1.y, 3348 + kDy);
    // The box corners are the layout's left, top, width and height, 4656 x 768, shifted by the
    // same origin.
    EXPECT_DOUBLE_EQ(box1.x2, 396 + 4656 + kDx);
    EXPECT_DOUBLE_EQ(box1.y2, 3348 + 768 + kDy);
    EXPECT_DOUBLE_EQ(box2.x, 360 + kDx);
    EXPECT_DOUBLE_EQ(box2.y2, 9288 + 396 + kDy);
    // Every item from the first rule up to the closing EndDoc, including the diagram's own texts,
    // uses a pen four dots wide.
    for (std::size_t k = first; k < log.size() - 1; ++k) EXPECT_EQ(log[k].drawWidth, 4);
    // The tension notch's drawing at (5472, 2916), 2916 x 3624: its own
    // extent, so one to one. Its support box stands at (500, 1800).
    EXPECT_EQ(log[first + 4].kind, PrintedKind::Box);
    // The diagram prints one to one, so its support box lands at image origin + its own offset +
    // shift: 5472 + 500 + 1290 = 7262 and 2916 + 1800 + 630 = 5346.
    EXPECT_DOUBLE_EQ(log[first + 4].x, 5472 + 500 + kDx);
    EXPECT_DOUBLE_EQ(log[first + 4].y, 2916 + 1800 + kDy);
    EXPECT_EQ(Printed("Tension Notch").font.size, 9);
    EXPECT_EQ(Printed("dn").kind, PrintedKind::Text);
    // The page is closed with EndDoc as the last logged item.
    EXPECT_EQ(log.back().kind, PrintedKind::EndDoc);
}

TEST_F(NotchPrintTest, EachCopyIsItsOwnDocumentPrintedPortrait)
{
    Calculated(NotchEntries{});
    // Landscape is requested, yet the printer stays portrait. Three copies give three separate
    // documents with no NewPage items, and a single print dialog that is not setup-only.
    PrintCopies(3, platform::Orientation::Landscape);
    EXPECT_EQ(Count(PrintedKind::EndDoc), 3);
    EXPECT_EQ(Count(PrintedKind::NewPage), 0);
    int statuses = 0;
    for (const auto& item : Items(PrintedKind::Text)) statuses += item.text == "OK  Fv ratio less than 100%";
    EXPECT_EQ(statuses, 3);
    EXPECT_EQ(printer().orientation(), platform::Orientation::Portrait);
    ASSERT_EQ(platform.printDialogs().size(), 1u);
    EXPECT_FALSE(platform.printDialogs()[0].setupOnly);
}

TEST_F(NotchPrintTest, AGlulamNotchPrintsItsShearReductionInPlaceOfCh)
{
    Calculated(Glulam());
    // The screen must already show 6026 before printing, so the printed Label61 is checked against
    // the same figure.
    ASSERT_EQ(Caption("CriticalfvLabel"), "6026");
    PrintCopies(1);
    EXPECT_EQ(PageCaption("Label23"), "Shear Reduction Cvr =");
    EXPECT_EQ(PageCaption("Label24"), "0.72");
    // Label58 is the adjusted Fv' = 265 x 0.72.
    EXPECT_EQ(PageCaption("Label58"), "190.8");
    EXPECT_EQ(PageCaption("Label61"), "6026");
    EXPECT_EQ(PageCaption("Label64"), "49.79");
    EXPECT_EQ(PageCaption("Label5"), " Glu-Lam, Rectangular");

    // A sawn member after it takes Ch again.
    Calculated(NotchEntries{});
    // Recalculating a sawn member and printing again puts Ch back, so the Cvr captions from the
    // glu-lam run do not stay on the page.
    PrintCopies(1);
    EXPECT_EQ(PageCaption("Label23"), "Shear Factor Ch =");
    EXPECT_EQ(PageCaption("Label24"), "1.0");
}

TEST_F(NotchPrintTest, TheStressMethodPrintsFvCaptions)
{
    NotchEntries n;
    // A compression notch with e = 10 greater than dn = 9 switches to the stress method. The
    // captions then speak of fv in psi, and Label39 shows e.
    n.notch = 1;
    n.e = "10";
    Calculated(n);
    PrintCopies(1);
    EXPECT_EQ(PageCaption("Label60"), "Critical Minimum fv =");
    EXPECT_EQ(PageCaption("Label62"), "psi");
    EXPECT_EQ(PageCaption("Label63"), "Ratio fv / Fv' =");
    EXPECT_EQ(PageCaption("Label61"), "95.24");
    EXPECT_EQ(PageCaption("Label64"), "52.91");
    EXPECT_EQ(PageCaption("Label39"), "10");
    EXPECT_EQ(Printed("Compression Notch").kind, PrintedKind::Text);
}

TEST_F(NotchPrintTest, ARoundMemberPrintsItsDiameter)
{
    NotchEntries n;
    // A round member with d = 10 and dn = 7.5: An is the circle less its segment, 63.18538,
    // printed as 63.19, and the notch depth is 10 - 7.5 = 2.50.
    n.member = 1;
    n.d = "10";
    n.dn = "7.5";
    Calculated(n);
    PrintCopies(1);
    EXPECT_EQ(PageCaption("Label15"), "10");
    EXPECT_EQ(PageCaption("Label16"), " in. Diam.");
    EXPECT_EQ(PageCaption("Label49"), "63.19");
    EXPECT_EQ(PageCaption("Label69"), "2.50");
}

TEST_F(NotchPrintTest, ADnBeyondTheDepthPrintsAsTheDepth)
{
    NotchEntries n;
    // dn = 12 exceeds d = 11.25. After the message the run uses dn = d, so the page shows dn 11.25
    // and a notch depth of 0.00.
    n.dn = "12";
    EnterNotch(n);
    platform.ExpectMessage({MsgAnswer::Ok, "Beam is full depth at the critical shear point.", "Tessivane"});
    Calculate();
    ASSERT_TRUE(ResultsReady());
    PrintCopies(1);
    EXPECT_EQ(PageCaption("Label42"), "11.25");
    EXPECT_EQ(PageCaption("Label69"), "0.00");
}

TEST_F(NotchPrintTest, ATaperedNotchPrintsItsRafterSeatAndThePitchUnitOfItsMode)
{
    NotchEntries n;
    // A tapered notch fills the four rafter-seat labels that read n/a for a tension notch.
    n.notch = 2;
    n.dn = "7.9";  // as the dn tool left it
    EnterNotch(n);
    Calculate();
    ASSERT_TRUE(ResultsReady());
    PrintCopies(1);
    EXPECT_EQ(PageCaption("Label30"), "5.5");
    EXPECT_EQ(PageCaption("Label34"), "3.5");
    EXPECT_EQ(PageCaption("Label36"), "6");
    EXPECT_EQ(PageCaption("Label39"), "6.7");
    EXPECT_EQ(PageCaption("Label37"), ":12 pitch");
    EXPECT_EQ(Printed("Tapered Notch").kind, PrintedKind::Text);

    // In degree mode rp takes an angle: 26.565 degrees is the slope of 6:12. dn is entered again
    // before recalculating, and the unit label reads degrees while Label36 keeps the text as
    // typed.
    Click("FormTessivane", "RPtoDegreeCmd");
    Enter("rpTextbox", "26.565");
    Enter("dnTextbox", "7.9");
    Calculate();
    ASSERT_TRUE(ResultsReady());
    PrintCopies(1);
    EXPECT_EQ(PageCaption("Label37"), "degrees");
    EXPECT_EQ(PageCaption("Label36"), "26.565");
}

TEST_F(NotchPrintTest, ACancelledDialogPrintsNothingAndKeepsTheFilledDate)
{
    Calculated(NotchEntries{});
    // The date box is emptied. The print path fills it with the load's date before the dialog, and
    // a cancelled dialog neither prints nor clears that date.
    Enter("DateTV", "");
    platform.QueuePrintChoice(std::nullopt);
    platform.ExpectMessage({MsgAnswer::Ok, "Report could not be printed.", "Kelvorin", MsgIcon::Exclamation});
    ClickPrint();
    EXPECT_TRUE(printer().log().empty());
    EXPECT_EQ(Tool("DateTV").Text(), "1/15/25");
    EXPECT_EQ(PageCaption("Label10"), "1/15/25");
}

TEST_F(NotchPrintTest, AFillErrorEndsThePrintBeforeTheDialog)
{
    Calculated(NotchEntries{});
    // An infinite cm makes filling the page fail, so the print ends with the message before any
    // dialog opens.
    app.notch.cm = std::numeric_limits<double>::infinity();
    platform.ExpectMessage(
        {MsgAnswer::Ok, "Error at TessivaneLoad calculation.", "Kelvorin", MsgIcon::Exclamation});
    ClickPrint();
    EXPECT_TRUE(platform.printDialogs().empty());
    EXPECT_TRUE(printer().log().empty());
}

TEST_F(NotchPrintTest, WithNoDiagramOnShowThePagePrintsWithoutOne)
{
    Calculated(NotchEntries{});
    // With all three diagram images hidden, the page still prints its 68 labels, two rules and two
    // boxes as one document. No diagram items or texts appear.
    Run([&] {
        for (const char* image : {"ImageTensionNotch", "ImageCompressionNotch", "ImageTaperedNotch"})
            Tool(image).SetVisible(false);
    });
    platform.ExpectMessage({MsgAnswer::Ok, "Error putting diagram on data record", "Tessivane", MsgIcon::None});
    PrintCopies(1);
    EXPECT_EQ(Count(PrintedKind::Text), 68);
    EXPECT_EQ(Count(PrintedKind::Line), 2);
    EXPECT_EQ(Count(PrintedKind::Box), 2);
    EXPECT_EQ(Count(PrintedKind::EndDoc), 1);
}

TEST_F(NotchPrintTest, AFailedLabelIsSkippedAndAFailedRuleEndsThePageButNotTheDocument)
{
    Calculated(NotchEntries{});
    // The third label call and the second line call fail. The failed label is skipped and printing
    // goes on, while the failed rule ends the page before the boxes and diagram, yet EndDoc still
    // follows.
    printer().FailStep(platform::PrinterStep::Print, 3);
    printer().FailStep(platform::PrinterStep::Line, 2);
    platform.ExpectMessage({MsgAnswer::Ok, "Error printing Draw-Lable Procedure.", "Kelvorin", MsgIcon::Exclamation});
    platform.ExpectMessage({MsgAnswer::Ok, "Error printing.", "Kelvorin", MsgIcon::Exclamation});
    PrintCopies(1);
    EXPECT_EQ(Count(PrintedKind::Text), 67);  // the third label skipped, no diagram
    EXPECT_EQ(Count(PrintedKind::Line), 1);
    EXPECT_EQ(Count(PrintedKind::Box), 0);
    EXPECT_EQ(Count(PrintedKind::EndDoc), 1);
}

TEST_F(NotchPrintTest, TheLayoutHoldsSixtyEightLabelsInArialNineOnItsClientArea)
{
    forms::Form& page = Page();
    // This client area, 9540 x 10395, is the size from which the fixture derives the origin shift.
    EXPECT_EQ(page.ScaleWidth(), 9540);
    EXPECT_EQ(page.ScaleHeight(), 10395);
    int labels = 0;
    for (const forms::Control* control : page.Controls()) {
        if (control->Kind() != forms::ControlKind::Label) continue;
        ++labels;
        EXPECT_EQ(control->GetFont().name, "Arial");
        EXPECT_EQ(control->GetFont().size, 9);
    }
    EXPECT_EQ(labels, 68);
    // The page is printed from a form that is never shown.
    EXPECT_FALSE(page.Visible());
}

}  // namespace
}  // namespace kelvorin::testing
