// The fill of the notch report's layout from the tool form and the notch
// state, in the order the page is composed.

#include <exception>
#include <string>

#include "forms/runtime.h"
#include "notch/notch_kinds.h"
#include "notch/notch_messages.h"
#include "notch/notch_printout.h"
#include "notch/notch_tool_form.h"
#include "numbers/checked_math.h"
#include "numbers/number_format.h"

namespace kelvorin::notch {
namespace {

// Printed in Label24 for glu-lam members in place of the stored shear factor.
constexpr double kGlulamShearReductionShown = 0.72;

// An empty optional geometry box prints as "n/a" rather than a blank label.
std::string OrNotApplicable(const std::string& text) { return text.empty() ? "n/a" : text; }

// Copies the project block from the tool's text boxes, and the two report headings from
// app.report, into the page's heading labels.
void FillHeading(state::App& app, forms::Form& tool, forms::Form& page)
{
    page.Ctl("Label6").SetCaption(tool.Ctl("ProjectNameTV").Text());
    page.Ctl("Label7").SetCaption(tool.Ctl("DescriptionTV").Text());
    page.Ctl("Label8").SetCaption(tool.Ctl("LocationTV").Text());
    forms::Control& date = tool.Ctl("DateTV");
    // An empty date box is filled with today's text first, so afterwards the tool and the page
    // show the same date.
    if (date.Text().empty()) date.SetText(TodayText(app));
    page.Ctl("Label10").SetCaption(date.Text());
    page.Ctl("Label44").SetCaption(app.report.default_heading1);
    page.Ctl("Label47").SetCaption(app.report.default_heading2);
}

// Copies the member entries as text typed in the tool, not as stored numbers: sizes, type,
// species, load, edition and Fv.
void FillMember(state::App& app, forms::Form& tool, forms::Form& page)
{
    const bool round = app.notch.member_type == static_cast<std::int16_t>(MemberType::SawnRound);
    page.Ctl("Label15").SetCaption(tool.Ctl("breadthtextbox").Text());
    // A round member's breadth reads as a diameter, with " in. Diam." after it. Otherwise a 6 by
    // 10 prints "6" in Label15 and " x 10" in Label16.
    page.Ctl("Label16").SetCaption(round ? " in. Diam." : " x " + tool.Ctl("depthtextbox").Text());
    page.Ctl("Label5").SetCaption(tool.Ctl("MemberListBox").Text());
    page.Ctl("Label18").SetCaption(tool.Ctl("SpecieCombo").Text());
    page.Ctl("Label12").SetCaption(tool.Ctl("MaxVtextbox").Text());
    page.Ctl("Label14").SetCaption(tool.Ctl("NDSyearList").Text());
    page.Ctl("Label20").SetCaption(tool.Ctl("Fvtextbox").Text());
}

// A glu-lam member's Fv' carries the shear reduction Cvr in place of Ch,
// which is 1 in every edition the tool offers.
void FillFactors(state::App& app, forms::Form& tool, forms::Form& page)
{
    const state::NotchState& s = app.notch;
    page.Ctl("Label22").SetCaption(numbers::FormatNumber(numbers::Finite(s.cm), "#0.0##"));
    const bool glulam = s.member_type == static_cast<std::int16_t>(MemberType::GlulamRectangular);
    // Overwrites the layout's fixed caption "Shear Factor Ch =". A glu-lam page therefore shows
    // "Shear Reduction Cvr =" with 0.72 beside it.
    page.Ctl("Label23").SetCaption(glulam ? "Shear Reduction Cvr =" : "Shear Factor Ch =");
    page.Ctl("Label24").SetCaption(numbers::FormatNumber(glulam ? kGlulamShearReductionShown : s.shear_factor,
                                                         "#0.0##"));
    page.Ctl("Label26").SetCaption(tool.Ctl("DurListbox").Text());
}

// dn beyond d counts as d, as the calculation took it.
void FillGeometry(state::App& app, forms::Form& tool, forms::Form& page)
{
    page.Ctl("Label30").SetCaption(OrNotApplicable(tool.Ctl("rdTextbox").Text()));
    page.Ctl("Label34").SetCaption(OrNotApplicable(tool.Ctl("tTextbox").Text()));
    page.Ctl("Label36").SetCaption(OrNotApplicable(tool.Ctl("rpTextbox").Text()));
    page.Ctl("Label39").SetCaption(OrNotApplicable(tool.Ctl("eTextbox").Text()));
    const double d = numbers::Finite(app.notch.d_in), dn = numbers::Finite(app.notch.dn_in);
    page.Ctl("Label42").SetCaption(numbers::FormatNumber(dn, "#0.00"));
    // Label69 prints the notch depth d - dn. For example, d = 11.25 and dn = 9.0 give 2.25.
    page.Ctl("Label69").SetCaption(numbers::FormatNumber(numbers::Finite(d - dn), "###0.00"));
}

void FillDiagram(state::App& app, forms::Form& tool, forms::Form& page)
{
    forms::Control& diagram = page.Ctl(kLayoutDiagram);
    // The first visible image among the three, in this order, supplies the page's diagram.
    for (const char* image : {"ImageTensionNotch", "ImageCompressionNotch", "ImageTaperedNotch"}) {
        if (tool.Ctl(image).Visible()) {
            diagram.SetDrawing(tool.Ctl(image).GetDrawing());
            return;
        }
    }
    // When no image is visible, the page's diagram is cleared and a message is shown. The fill
    // still goes on to the results.
    diagram.SetDrawing({});
    app.platform().ShowMessage("Error putting diagram on data record", platform::MsgIcon::None,
                               platform::MsgButtons::Ok, {.title = kNotchTitle});
}

// The value captions follow the method of the calculation they print.
void FillResults(state::App& app, forms::Form& tool, forms::Form& page)
{
    // Results are copied from the tool's labels as they currently read, so the page matches what
    // the tool last displayed.
    const auto copy = [&](const char* to, const char* from) { page.Ctl(to).SetCaption(tool.Ctl(from).Caption()); };
    copy("Label49", "AnLabel");
    copy("Label52", "MinSpanLabel");
    copy("Label55", "AngleLabel");
    copy("Label58", "AdjFvLabel");
    copy("Label61", "CriticalfvLabel");
    copy("Label64", "RatioFvLabel");
    copy("Label28", "ShearStatusLabel");
    copy("Label68", "DnMinimum");
    // A vr_method_flag of -1 selects the allowable-shear captions (Vr', lbs, V / Vr'). Any other
    // value prints the stress captions (fv, psi, fv / Fv').
    const bool allowableShear = app.notch.vr_method_flag == -1;
    page.Ctl("Label60").SetCaption(allowableShear ? "Allowable Vr' =" : "Critical Minimum fv =");
    page.Ctl("Label62").SetCaption(allowableShear ? "lbs" : "psi");
    page.Ctl("Label63").SetCaption(allowableShear ? "Ratio V / Vr' =" : "Ratio fv / Fv' =");
}

}  // namespace

// Fills the page in its composed order. A failure partway leaves the labels of earlier steps
// already written.
bool TessivaneLoad(state::App& app)
{
    try {
        forms::Form& tool = app.form("FormTessivane");
        forms::Form& page = app.form("TessivanePrintForm");
        FillHeading(app, tool, page);
        FillMember(app, tool, page);
        FillFactors(app, tool, page);
        FillGeometry(app, tool, page);
        FillDiagram(app, tool, page);
        FillResults(app, tool, page);
        return true;
    } catch (const forms::ProgramEnd&) {
        throw;
    } catch (const std::exception&) {
        app.platform().ShowMessage("Error at TessivaneLoad calculation.", platform::MsgIcon::Exclamation);
        return false;
    }
}

}  // namespace kelvorin::notch
