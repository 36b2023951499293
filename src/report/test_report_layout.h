#pragma once
// The controls of the test report form Form5 with their static captions,
// positions (twips) and looks, in creation order.

#include <array>

#include "forms/form.h"

namespace kelvorin::report {

// One check's column of the report grid: its heading and four panels.
struct GridColumn {
    const char* heading;
    const char* caption;
    const char* actual;
    const char* critical;
    const char* status;
    const char* ratio;
};

inline constexpr std::array<GridColumn, 6> kGridColumns{{
    {"Label2", " (S = in\u00b3) Bending", "SectionProp", "SectionReq", "SecStatus", "SecPercent"},
    {"Label3", " (A = in\u00b2) Shear", "ShearProp", "ShearReq", "ShearStatus", "HorPercent"},
    {"Label4", " Total Load Deflection", "DeflProp", "DeflReq", "DeflStatus", "DeflPercent"},
    {"Label5", " Live Load Deflection", "LDeflProp", "LDeflReq", "LDeflStatus", "LDeflPercent"},
    {"Label7", " OH Total Defl x 2", "OHDeflProp", "OHDeflReq", "OHDeflStatus", "OHDeflPercent"},
    {"Label8", " OH Live  Defl x 2", "OHLDeflProp", "OHLDeflReq", "OHLDeflStatus", "OHLDeflPercent"},
}};

// The light grey of the report panels.
inline constexpr forms::Color kPanelGrey{224, 224, 224};
// The heading of a check that does not apply.
inline constexpr forms::Color kInapplicableGrey{128, 128, 128};

void DesignReportMenus(forms::Form& form);
void DesignReportTop(forms::Form& form);
void DesignReportGrid(forms::Form& form);
void DesignReportNoteLines(forms::Form& form);

}  // namespace kelvorin::report
