#pragma once
// What the report of a picked wood column shows, taken from the results of
// its check: both planes' values and the plane that governs.

#include "state/app.h"

namespace kelvorin::columns {

struct ColumnPlaneValues {
    float le = 0;    // effective length, in.
    float d = 0;     // actual dimension, in.
    float fc_e = 0;  // FcE, psi
    float cf = 0;    // size factor
    float cp = 0;    // column stability factor
};

struct ColumnReportValues {
    ColumnPlaneValues d1;
    ColumnPlaneValues d2;
    bool d1_governs = false;
    float c = 0;
    float kc_e = 0;
    float kf = 0;
    float cm_for_e = 0;
    float cm_for_fc = 0;
    float ci_for_e = 0;
    float ci_for_fc = 0;
    float fc_star = 0;    // psi
    float e_prime = 0;    // psi
    float a = 0;          // in.^2
    float a_req = 0;      // in.^2
    float fc_actual = 0;  // psi
    float fc_prime = 0;   // psi
};

// The values of the last check of a picked size.
ColumnReportValues ReportValuesOf(const state::App& app);

}  // namespace kelvorin::columns
