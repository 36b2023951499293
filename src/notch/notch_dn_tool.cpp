// The dn tool: a rafter's seat cut over its wall gives dn and e; the pitch
// is entered as rise per 12 or, after RPtoDegreeCmd, in degrees.

#include <algorithm>
#include <exception>

#include "forms/runtime.h"
#include "notch/notch_geometry.h"
#include "notch/notch_messages.h"
#include "notch/rafter_seat.h"
#include "numbers/checked_math.h"
#include "numbers/number_format.h"
#include "numbers/number_reading.h"

namespace kelvorin::notch {

namespace {

double ValueOf(forms::Form& form, std::string_view box) { return numbers::ReadNumber(form.Ctl(box).Text()); }

void RunDnTool(state::App& app, forms::Form& form)
{
    state::NotchState& s = app.notch;
    s.rd_in = ValueOf(form, "rdTextbox");
    s.t_in = ValueOf(form, "tTextbox");
    s.b_in = ValueOf(form, "breadthtextbox");
    s.d_in = ValueOf(form, "depthtextbox");
    const RoofPitch pitch = PitchFromEntry(ValueOf(form, "rpTextbox"), s.degrees_flag == -1);
    s.rp_per12 = pitch.rise_per_12;
    s.angle_deg = pitch.angle_deg;

    const RafterSeat seat = RafterSeatNotch(s.rd_in, s.t_in, s.d_in, pitch);
    s.dn_in = seat.dn;
    form.Ctl("dnTextbox").SetText(numbers::FormatNumber(std::min(seat.dn, s.d_in), "##0.0#"));
    // A flat rafter has no setback: the division by tan a faults.
    if (!seat.e) throw numbers::ArithmeticError(numbers::kDivisionByZeroText);
    s.setback_e_in = *seat.e;
    form.Ctl("eTextbox").SetText(*seat.e > 0 ? numbers::FormatNumber(*seat.e, "##0.0#") : "0");
}

}  // namespace

void CalcDnFromRafterSeat(state::App& app, forms::Form& form)
{
    for (const char* box : {"tTextbox", "rpTextbox", "rdTextbox"}) {
        if (form.Ctl(box).Text().empty()) return;
    }
    try {
        RunDnTool(app, form);
    } catch (const forms::ProgramEnd&) {
        throw;
    } catch (const std::exception&) {
        TellNotchError(app, "Error at Dn (depth of notch) calculation.");
    }
}

}  // namespace kelvorin::notch
