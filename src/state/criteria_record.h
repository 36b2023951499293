/*
 * Declares the fixed-length beam criteria record, its length and its marker. The record keeps each
 * setting as its own field, with Integer flags for the choices and fixed-size vectors for the six
 * point loads, the five partial loads, the four hip and valley area flags and the seven note
 * lines.
 */
#pragma once
// The beam criteria file's record ("*.CRI"), held in memory after a save or
// a good load: the custom values form restores its custom part from here
// during "Load and Print...". Its byte layout is the table in
// files/criteria_layout.cpp.

#include <cstdint>
#include <string>
#include <vector>

namespace kelvorin::state {

// The byte length of one record in the file.
inline constexpr std::size_t kCriteriaRecordLength = 1615;
inline constexpr std::int16_t kCriteriaMarker = -2007;  // written; -11, -12 and -13 are read too

struct CriteriaRecord {
    // A saved record holds kCriteriaMarker; a loaded record keeps whichever of the accepted
    // markers its file held.
    std::int16_t marker = 0;
    std::string project_text, description_text, beam_id_text;
    float span_length = 0, load_duration_factor = 0;
    std::int16_t total_deflection_limit = 0, live_deflection_limit = 0;
    std::int16_t species_group_index = 0;
    std::int16_t in_grade_flag = 0, wet_use_flag = 0, repetitive_flag = 0;
    std::int16_t spacing12_flag = 0, spacing16_flag = 0, spacing19_flag = 0, spacing24_flag = 0;
    std::int16_t simple_span_flag = 0, multi_span_flag = 0, two_span_flag = 0, overhang_flag = 0;
    std::int16_t hip_valley_flag = 0;
    float uniform_total_load = 0, uniform_live_load = 0;
    // Index i of the three point-load vectors describes point load i, six in all.
    std::vector<float> point_total_loads = std::vector<float>(6);
    std::vector<float> point_live_loads = std::vector<float>(6);
    std::vector<float> point_load_distances = std::vector<float>(6);
    // Index i of the four partial-load vectors describes partial load i; in the record the ends
    // come before the starts.
    std::vector<float> partial_total_loads = std::vector<float>(5);
    std::vector<float> partial_live_loads = std::vector<float>(5);
    std::vector<float> partial_load_ends = std::vector<float>(5);
    std::vector<float> partial_load_starts = std::vector<float>(5);  // an entered 0 is stored as 0.0001
    float hip_valley_live_load = 0, hip_valley_total_load = 0;
    float tributary1 = 0, tributary2 = 0;
    std::vector<std::int16_t> hip_valley_area_flags = std::vector<std::int16_t>(4);
    float hip_valley_uniform_total = 0, hip_valley_uniform_live = 0;
    std::string heading_line1, heading_line2, preparer_initials;
    std::int16_t roof_pitch_adjust_flag = 0;
    float roof_pitch = 0, unbraced_length = 0;
    std::int16_t steel_w_flag = 0, steel_s_flag = 0, steel_c_flag = 0, steel_mc_flag = 0;
    std::int16_t steel_tube_flag = 0, steel_plate_flag = 0, steel_double_plate_flag = 0;
    std::string selected_member_text, selection_status_text, selection_date;
    float overhang_unbraced_length = 0;
    // The seven NDS edition flags are spread over three groups of fields. They hold what
    // NdsEdition::Flag gives: -1 for the edition in force, else 0.
    std::int16_t incised_flag = 0, nds1997_flag = 0, steel50ksi_flag = 0;
    // Seven note lines, the same count as the beam data record keeps.
    std::vector<std::string> note_lines = std::vector<std::string>(7);
    std::int16_t nds2001_flag = 0, nds2005_flag = 0;
    std::string selected_breadth_text, selected_depth_text, selected_species_text, selected_steel_text;
    // The custom values form's part.
    std::string custom_product_text, custom_fb_text, custom_fv_text, custom_e_text, custom_fc_perp_text;
    std::string custom_breadth_text, custom_depth_text, custom_name_text;
    std::int16_t glulam_header_flag = 0, glulam_flag = 0, southern_pine_lam_flag = 0;
    std::int16_t dimension2x_flag = 0, dimension4x_flag = 0;
    std::int16_t msr_value = 0, mel_value = 0;  // check-box values 0 or 1
    std::int16_t timber6x_flag = 0, rectangular_flag = 0, round_flag = 0;
    std::string round_diameter_text;
    std::int16_t no_self_weight_flag = 0;
    // NdsEdition keeps at most one edition in force, so a record filled from it has at most one of
    // the seven edition flags at -1.
    std::int16_t nds2012_flag = 0, nds2015_flag = 0, nds2018_flag = 0, nds2024_flag = 0;
};

}  // namespace kelvorin::state
