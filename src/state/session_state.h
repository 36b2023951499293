#pragma once
// Program-wide switches of one session.

#include <cstdint>
#include <optional>
#include <string>

#include "numbers/calendar_time.h"

namespace kelvorin::state {

struct SessionState {
    // Set by "&Start"; empty until a design session has begun.
    std::optional<numbers::CalendarTime> session_start;
    // The form that opened the help form, shown again by "E&xit Help".
    std::string help_caller_name;
    // -1 when forms are centred on the screen, else 0.
    std::int16_t center_forms_flag = 0;
    // -1 while "Load and Print..." runs on by itself.
    std::int16_t load_and_print_flag = 0;
    // -1 while the program fills the criteria boxes itself: no box resets
    // the member selection.
    std::int16_t suppress_criteria_reset = 0;
    // -1 while the criteria form's activation or "OK Calculate" rewrites
    // the load boxes.
    std::int16_t load_box_refill_flag = 0;
    // Not 0 after "OK Calculate" multiplied the loads by the spacing factor,
    // until the criteria form's next activation divides them back.
    std::int16_t spacing_multiplied_flag = 0;
    // The factor the load boxes were multiplied by, 0 when none: the one the
    // activation divides them back by.
    double spacing_factor_applied = 0;
    std::int16_t criteria_loaded_flag = 0;
    std::int16_t criteria_saving_flag = 0;  // -1 while the criteria file writer fills its record
    std::int16_t new_beam_declined_flag = 0;
    std::int16_t report_shown_flag = 0;
    // True while the criteria form holds the criteria the last "OK
    // Calculate" accepted (criteria/accepted_criteria.h).
    bool criteria_accepted = false;
    // True once the test report's last fill completed; its status is empty
    // while it has not.
    bool report_fill_completed = false;
    // Member checks run so far: each writes the shared results a report
    // and a data record are filled from. The last one was a size search's
    // (the selection grid, the steel list, the SCL sizes) or a member's
    // test, under the acceptance that stood then (0: none stood).
    std::uint32_t member_checks_run = 0;
    bool last_check_searched = false;
    std::uint32_t last_check_acceptance = 0;
    // False while the last check that started stopped on a refusal or a
    // fault: the results are then no test of the member named.
    bool last_check_completed = true;
    // What the test report's last completed fill read: the acceptance its
    // member was tested under (0: none stood) and the check that tested it.
    std::uint32_t report_acceptance = 0;
    std::uint32_t report_member_check = 0;
    // True while the report hands itself on to the data record in
    // Load-and-Print mode, so that a return to it does not hand on again.
    bool report_advancing = false;
    std::int16_t pretest_flag = 0;
    // Where the deflection-limit cycle stands (0 to 4).
    std::int16_t deflection_limit_step = 2;
    std::int16_t quick_pick_current_flag = 0;     // -1: the selection form's grid is current
    std::int16_t steel_beam_flag = 0;             // -1: "OK Calculate" ran for a steel beam
    std::int16_t data_record_from_file_flag = 0;  // -1: the data record came from a file
    // The accepted criteria (their number) a calculated data record was
    // last filled from; 0 when none.
    std::uint32_t data_record_criteria = 0;
    std::int16_t glb_multi_span_flag = 0;         // -1: a glued-laminated member over multiple spans
    std::int16_t steel_more_page_flag = 0;        // -1: the steel selection shows its second page
    // The default extension the last record file save set on the file
    // dialog; an Open dialog keeps it ("" until a record was saved).
    std::string file_dialog_default_extension;
};

// The member chosen for test and its status ("OK", "Fail" or empty).
struct SelectionState {
    std::string selected_member_text;
    std::string selection_status_text;
    std::string selected_breadth_text;  // breadth of the last tested wood member
    std::string selected_depth_text;    // depth of the last tested wood member
    std::string selected_species_text;  // species and grade of the last tested wood member
    std::string selected_steel_text;    // steel size of the last steel test
    std::string saved_selection_date;   // date of the selection a criteria file brought back
    // True after a criteria file was loaded, until a member is tested or
    // selected.
    bool saved_selection_flag = false;
};

// The heading of every printout and the printout settings, kept in the
// program defaults.
struct ReportSettings {
    std::string default_heading1;
    std::string default_heading2;
    std::string print_font_name;  // blank means "Arial"
    std::int16_t restore_default_printer_flag = 0;
};

}  // namespace kelvorin::state
