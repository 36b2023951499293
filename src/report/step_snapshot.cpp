/*
 * Holds a by-value copy of everything a size step can change before its check. That is six size
 * texts from Form3 and Form2, the shared result structs, the multi-span flag and the four step
 * buttons' enabled states. The constructor takes the copy and Restore writes it all back. A step
 * must therefore build the snapshot before it writes any size text or button.
 */
#include "report/step_snapshot.h"

#include <array>

namespace kelvorin::report {
namespace {

// The order of these names is the index order of buttons_, used the same way in both directions.
constexpr std::array<const char*, 4> kStepButtons{"CmdNextSize", "CmdNextSizeDn", "CmdNextWidth", "CmdNextWidthDn"};

}  // namespace

// The whole state structs are copied, so Restore also drops anything the check wrote into them.
StepSnapshot::StepSnapshot(state::App& app)
    : loads_(app.loads),
      analysis_(app.analysis),
      member_section_(app.member_section),
      design_values_(app.design_values),
      adjustment_factors_(app.adjustment_factors),
      size_search_(app.size_search),
      stability_(app.stability),
      design_checks_(app.design_checks),
      glb_multi_span_flag_(app.session.glb_multi_span_flag)
{
    forms::Form& form3 = app.form("Form3");
    form3_text1_ = form3.Ctl("Text1").Text();
    form3_text2_ = form3.Ctl("Text2").Text();
    form3_text3_ = form3.Ctl("Text3").Text();
    forms::Form& form2 = app.form("Form2");
    form2_text6_ = form2.Ctl("Text6").Text();
    form2_text7_ = form2.Ctl("Text7").Text();
    form2_diam_ = form2.Ctl("Diam").Text();
    forms::Form& form5 = app.form("Form5");
    for (std::size_t i = 0; i < kStepButtons.size(); ++i) buttons_[i] = form5.Ctl(kStepButtons[i]).Enabled();
}

void StepSnapshot::Restore(state::App& app) const
{
    forms::Form& form3 = app.form("Form3");
    form3.Ctl("Text1").SetText(form3_text1_);
    form3.Ctl("Text2").SetText(form3_text2_);
    form3.Ctl("Text3").SetText(form3_text3_);
    forms::Form& form2 = app.form("Form2");
    form2.Ctl("Text6").SetText(form2_text6_);
    form2.Ctl("Text7").SetText(form2_text7_);
    form2.Ctl("Diam").SetText(form2_diam_);
    app.loads = loads_;
    app.analysis = analysis_;
    app.member_section = member_section_;
    app.design_values = design_values_;
    app.adjustment_factors = adjustment_factors_;
    app.size_search = size_search_;
    app.stability = stability_;
    app.design_checks = design_checks_;
    app.session.glb_multi_span_flag = glb_multi_span_flag_;
    forms::Form& form5 = app.form("Form5");
    // The buttons go back by the same index order they were saved in.
    for (std::size_t i = 0; i < kStepButtons.size(); ++i) form5.Ctl(kStepButtons[i]).SetEnabled(buttons_[i]);
}

}  // namespace kelvorin::report
