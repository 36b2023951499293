// The minimum remaining depth and the dn and e statuses beside their boxes.

#include "notch/notch_geometry.h"
#include "notch/notch_kinds.h"
#include "notch/notch_minimum_depth.h"
#include "notch/notch_verdict.h"
#include "numbers/number_reading.h"

namespace kelvorin::notch {

namespace {

// The colour of a failing status; a passing one is set back to black.
constexpr forms::Color kEntryFailColor{192, 0, 0};

double ValueOf(forms::Form& form, std::string_view box) { return numbers::ReadNumber(form.Ctl(box).Text()); }

void ShowStatus(forms::Control& label, const char* text, bool fails)
{
    label.SetCaption(text);
    label.SetForeColor(fails ? kEntryFailColor : forms::kBlack);
}

}  // namespace

void SetMinimumDepth(state::App& app, forms::Form& form)
{
    const double d = ValueOf(form, "depthtextbox");
    // The negated test also holds for NaN as well as zero and negatives, so any depth that is not
    // positive blanks the minimum.
    if (!(d > 0)) {
        form.Ctl("DnMinimum").SetCaption("");
        return;
    }
    const auto member = MemberTypeAt(form.Ctl("MemberListBox").ListIndex());
    const auto notch = NotchTypeAt(form.Ctl("NotchListBox").ListIndex());
    // With no member or notch chosen, the caption and dn_min_in keep their earlier values.
    if (!member || !notch) return;
    const MinimumDepth minimum = MinimumRemainingDepth(d, *notch, *member);
    form.Ctl("DnMinimum").SetCaption(MinimumDepthCaption(minimum));
    // Kept for ShowDnStatus, which compares dn against it, so this must run first for the dn
    // status to follow a new depth.
    app.notch.dn_min_in = minimum.dn_min;
}

void ShowDnStatus(state::App& app, forms::Form& form)
{
    forms::Control& label = form.Ctl("DNadequateLabel");
    // An empty box blanks the status rather than reading as 0 and failing the minimum.
    if (form.Ctl("dnTextbox").Text().empty()) {
        label.SetCaption("");
        return;
    }
    const double dn = ValueOf(form, "dnTextbox");
    // The order matters: below the minimum fails even when dn equals d, e.g. with dn_min 3 and d =
    // dn = 2 it shows "< Min N.G.!".
    if (dn < app.notch.dn_min_in) {
        ShowStatus(label, "< Min N.G.!", true);
    } else if (ValueOf(form, "depthtextbox") == dn) {
        ShowStatus(label, "dn = d", false);
    } else {
        ShowStatus(label, "> Min  OK", false);
    }
}

void ShowSetbackStatus(forms::Form& form)
{
    forms::Control& label = form.Ctl("eAdequateLabel");
    const bool taperedGlulam = NotchTypeAt(form.Ctl("NotchListBox").ListIndex()) == NotchType::Tapered &&
                               MemberTypeAt(form.Ctl("MemberListBox").ListIndex()) == MemberType::GlulamRectangular;
    // Only a tapered notch in a rectangular glulam member has a setback check; any other pair, or
    // no selection, blanks the label.
    if (!taperedGlulam) {
        label.SetCaption("");
    } else if (SetbackWithin3d(ValueOf(form, "eTextbox"), ValueOf(form, "depthtextbox"))) {
        ShowStatus(label, "< 3d  OK", false);
    } else {
        ShowStatus(label, "> 3d  N.G.!", true);
    }
}

}  // namespace kelvorin::notch
