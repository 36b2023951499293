#pragma once
// The program's shared variables and tables as one value: the application
// holds them, and a copy of them can be kept and put back whole.

#include "state/accepted_criteria.h"
#include "state/beam_analysis.h"
#include "state/beam_analysis_stations.h"
#include "state/beam_loads.h"
#include "state/beam_data_record.h"
#include "state/calculator_state.h"
#include "state/column_state.h"
#include "state/criteria_record.h"
#include "state/defaults_record.h"
#include "state/manual_text.h"
#include "state/notch_state.h"
#include "state/nds_edition.h"
#include "state/print_state.h"
#include "state/report_notes.h"
#include "state/scl_state.h"
#include "state/session_state.h"
#include "state/steel_shape_table.h"
#include "state/steel_state.h"
#include "state/stud_state.h"
#include "state/wood_checks.h"
#include "state/wood_design_values.h"
#include "state/wood_member.h"
#include "state/wood_stability.h"
#include "state/wood_tables.h"

namespace kelvorin::state {

struct SharedVariables {
    SessionState session;
    SelectionState selection;
    ReportSettings report;
    NdsEdition nds;
    BeamLoads loads;
    BeamGeometry geometry;
    BeamAnalysisResults analysis;
    StationTable stations;
    AcceptedCriteria accepted_criteria;
    ManualText manual_text;
    DefaultsRecord defaults;  // the program defaults record in memory
    CalculatorState calculator;
    ReportNotes notes;
    MemberSection member_section;
    DesignValues design_values;
    AdjustmentFactors adjustment_factors;
    SizeSearchState size_search;
    StabilityState stability;
    DesignChecks design_checks;
    FbDisplayTable fb_display_table;
    SteelState steel;
    SteelShapeTable steel_table;
    SclState scl;
    ColumnState column;
    NotchState notch;
    StudState stud;
    PrintState printing;
    // The record files' records in memory: the last criteria saved or
    // loaded, the last beam data record saved or loaded.
    CriteriaRecord criteria_record;
    BeamDataRecord beam_data_record;
};

}  // namespace kelvorin::state
