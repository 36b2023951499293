// Design values (reference and adjusted Fb, Fv, E) and the lateral
// support lines.

#include "records/data_record_sections.h"
#include "records/record_text.h"

namespace kelvorin::records {
namespace {

// Fills Label173 and Label174. When steel_beam_flag is 0, they show Lu (and, with an overhang, Lu
// at the overhang) divided by 12, e.g. an lu of 96 gives 8.
void FillLateralSupport(state::App& app, RecordLabels& labels)
{
    forms::Form& criteria = app.form("Form1");
    if (app.session.steel_beam_flag == 0) {
        const float luFeet = app.stability.lu / 12.0f;
        labels.Set("Label173", "Lu = " + Format(luFeet, "####0.0#") + " Ft");
        if (On(criteria.Ctl("OHbutton"))) {
            const float overhangLuFeet = app.stability.overhang_lu / 12.0f;
            labels.Set("Label174", "Lu @OH = " + Format(overhangLuFeet, "####0.0#") + " Ft");
        } else {
            // Emptied so an overhang value from an earlier beam does not carry over.
            labels.Empty("Label174");
        }
    } else if (On(criteria.Ctl("TUbutton"))) {
        labels.Set("Label173", "Lateral Support:");
        labels.Set("Label174", "@ Bearing Points");
    } else if (On(criteria.Ctl("PLbutton")) || On(criteria.Ctl("DblPLbutton"))) {
        labels.Set("Label173", "Top Load Only +");
        labels.Set("Label174", "Full Lat. Bracing");
    } else {
        labels.Set("Label173", "Lateral Support:");
        labels.Set("Label174", app.steel.max_unbraced_length_text + " max.");
    }
}

}  // namespace

void FillDesignValues(state::App& app, forms::Form& record)
{
    RecordLabels labels(record);
    const state::DesignValues& values = app.design_values;
    labels.Set("Label24", Format(values.fb_prime, "####"));
    labels.Set("Label25", Format(values.fb, "####"));
    // The lateral support lines write only their own labels, so placing them between Fb and Fv
    // does not affect the other values.
    FillLateralSupport(app, labels);
    labels.Set("Label27", Format(values.fv, "####"));
    labels.Set("Label28", Format(values.e_prime, "0.0"));
    labels.Set("Label29", Format(values.e, "0.0"));
}

}  // namespace kelvorin::records
