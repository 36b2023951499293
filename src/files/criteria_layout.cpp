/*
 * Describes where each field of a beam criteria record sits in the file and which fields a file
 * with a given version marker holds. Each table entry gives a field's name, byte offset, byte
 * size, element count and the CriteriaRecord member it fills. The entries lie end to end, each
 * offset being the previous offset plus its size. CriteriaLayout and CriteriaKind build their
 * tables once, on first call. VersionTakes works from offsets alone, so its boundaries must stay
 * equal to the offsets of the matching table entries.
 */
#include "files/criteria_layout.h"

#include <string_view>

namespace kelvorin::files {
namespace {

using R = state::CriteriaRecord;

// Sizes cover whole arrays: PointTotalLoads has 24 bytes for 6 elements of 4, so the next field
// starts at 138 + 24 = 162, and NoteLines has 595 bytes for 7 lines of 85. The last entry,
// Nds2024Flag, ends at 1613 + 2 = 1615.
std::vector<CriteriaField> MakeLayout()
{
    return {
        {"Marker", 0, 2, 1, &R::marker},
        {"ProjectText", 2, 35, 1, &R::project_text},
        {"DescriptionText", 37, 30, 1, &R::description_text},
        {"BeamIdText", 67, 25, 1, &R::beam_id_text},
        {"SpanLength", 92, 4, 1, &R::span_length},
        {"LoadDurationFactor", 96, 4, 1, &R::load_duration_factor},
        {"TotalDeflectionLimit", 100, 2, 1, &R::total_deflection_limit},
        {"LiveDeflectionLimit", 102, 2, 1, &R::live_deflection_limit},
        {"SpeciesGroupIndex", 104, 2, 1, &R::species_group_index},
        {"InGradeFlag", 106, 2, 1, &R::in_grade_flag},
        {"WetUseFlag", 108, 2, 1, &R::wet_use_flag},
        {"RepetitiveFlag", 110, 2, 1, &R::repetitive_flag},
        {"Spacing12Flag", 112, 2, 1, &R::spacing12_flag},
        {"Spacing16Flag", 114, 2, 1, &R::spacing16_flag},
        {"Spacing19Flag", 116, 2, 1, &R::spacing19_flag},
        {"Spacing24Flag", 118, 2, 1, &R::spacing24_flag},
        {"SimpleSpanFlag", 120, 2, 1, &R::simple_span_flag},
        {"MultiSpanFlag", 122, 2, 1, &R::multi_span_flag},
        {"TwoSpanFlag", 124, 2, 1, &R::two_span_flag},
        {"OverhangFlag", 126, 2, 1, &R::overhang_flag},
        {"HipValleyFlag", 128, 2, 1, &R::hip_valley_flag},
        {"UniformTotalLoad", 130, 4, 1, &R::uniform_total_load},
        {"UniformLiveLoad", 134, 4, 1, &R::uniform_live_load},
        {"PointTotalLoads", 138, 24, 6, &R::point_total_loads},
        {"PointLiveLoads", 162, 24, 6, &R::point_live_loads},
        {"PointLoadDistances", 186, 24, 6, &R::point_load_distances},
        {"PartialTotalLoads", 210, 20, 5, &R::partial_total_loads},
        {"PartialLiveLoads", 230, 20, 5, &R::partial_live_loads},
        {"PartialLoadEnds", 250, 20, 5, &R::partial_load_ends},
        {"PartialLoadStarts", 270, 20, 5, &R::partial_load_starts},
        {"HipValleyLiveLoad", 290, 4, 1, &R::hip_valley_live_load},
        {"HipValleyTotalLoad", 294, 4, 1, &R::hip_valley_total_load},
        {"Tributary1", 298, 4, 1, &R::tributary1},
        {"Tributary2", 302, 4, 1, &R::tributary2},
        {"HipValleyAreaFlags", 306, 8, 4, &R::hip_valley_area_flags},
        {"HipValleyUniformTotal", 314, 4, 1, &R::hip_valley_uniform_total},
        {"HipValleyUniformLive", 318, 4, 1, &R::hip_valley_uniform_live},
        {"HeadingLine1", 322, 110, 1, &R::heading_line1},
        {"HeadingLine2", 432, 110, 1, &R::heading_line2},
        {"PreparerInitials", 542, 8, 1, &R::preparer_initials},
        {"RoofPitchAdjustFlag", 550, 2, 1, &R::roof_pitch_adjust_flag},
        {"RoofPitch", 552, 4, 1, &R::roof_pitch},
        {"UnbracedLength", 556, 4, 1, &R::unbraced_length},
        {"SteelWFlag", 560, 2, 1, &R::steel_w_flag},
        {"SteelSFlag", 562, 2, 1, &R::steel_s_flag},
        {"SteelCFlag", 564, 2, 1, &R::steel_c_flag},
        {"SteelMcFlag", 566, 2, 1, &R::steel_mc_flag},
        {"SteelTubeFlag", 568, 2, 1, &R::steel_tube_flag},
        {"SteelPlateFlag", 570, 2, 1, &R::steel_plate_flag},
        {"SteelDoublePlateFlag", 572, 2, 1, &R::steel_double_plate_flag},
        {"SelectedMemberText", 574, 100, 1, &R::selected_member_text},
        {"SelectionStatusText", 674, 8, 1, &R::selection_status_text},
        {"SelectionDate", 682, 12, 1, &R::selection_date},
        {"OverhangUnbracedLength", 694, 4, 1, &R::overhang_unbraced_length},
        {"IncisedFlag", 698, 2, 1, &R::incised_flag},
        {"Nds1997Flag", 700, 2, 1, &R::nds1997_flag},
        {"Steel50KsiFlag", 702, 2, 1, &R::steel50ksi_flag},
        {"NoteLines", 704, 595, 7, &R::note_lines},
        {"Nds2001Flag", 1299, 2, 1, &R::nds2001_flag},
        {"Nds2005Flag", 1301, 2, 1, &R::nds2005_flag},
        {"SelectedBreadthText", 1303, 20, 1, &R::selected_breadth_text},
        {"SelectedDepthText", 1323, 20, 1, &R::selected_depth_text},
        {"SelectedSpeciesText", 1343, 40, 1, &R::selected_species_text},
        {"SelectedSteelText", 1383, 40, 1, &R::selected_steel_text},
        {"CustomProductText", 1423, 60, 1, &R::custom_product_text},
        {"CustomFbText", 1483, 4, 1, &R::custom_fb_text},
        {"CustomFvText", 1487, 4, 1, &R::custom_fv_text},
        {"CustomEText", 1491, 4, 1, &R::custom_e_text},
        {"CustomFcPerpText", 1495, 4, 1, &R::custom_fc_perp_text},
        {"CustomBreadthText", 1499, 10, 1, &R::custom_breadth_text},
        {"CustomDepthText", 1509, 10, 1, &R::custom_depth_text},
        {"CustomNameText", 1519, 60, 1, &R::custom_name_text},
        {"GlulamHeaderFlag", 1579, 2, 1, &R::glulam_header_flag},
        {"GlulamFlag", 1581, 2, 1, &R::glulam_flag},
        {"SouthernPineLamFlag", 1583, 2, 1, &R::southern_pine_lam_flag},
        {"Dimension2xFlag", 1585, 2, 1, &R::dimension2x_flag},
        {"Dimension4xFlag", 1587, 2, 1, &R::dimension4x_flag},
        {"MsrValue", 1589, 2, 1, &R::msr_value},
        {"MelValue", 1591, 2, 1, &R::mel_value},
        {"Timber6xFlag", 1593, 2, 1, &R::timber6x_flag},
        {"RectangularFlag", 1595, 2, 1, &R::rectangular_flag},
        {"RoundFlag", 1597, 2, 1, &R::round_flag},
        {"RoundDiameterText", 1599, 6, 1, &R::round_diameter_text},
        {"NoSelfWeightFlag", 1605, 2, 1, &R::no_self_weight_flag},
        {"Nds2012Flag", 1607, 2, 1, &R::nds2012_flag},
        {"Nds2015Flag", 1609, 2, 1, &R::nds2015_flag},
        {"Nds2018Flag", 1611, 2, 1, &R::nds2018_flag},
        {"Nds2024Flag", 1613, 2, 1, &R::nds2024_flag},
    };
}

constexpr const char* kWrongCriteriaFile =
    "The Beam Criteria for this form could not be loaded.  Please check to see if you selected the "
    "appropriate file.\r\r"
    "Beam Criteria files have a default extension of *.CRI\r\r"
    "Custom Value files have an extension of *.VAL\r"
    "Column Data Records have an extension of *.COL\r"
    "Beam Data Records have the default extension of *.DAT\r\r"
    "You may have saved your data under a different filename or file type.";

}  // namespace

const std::vector<CriteriaField>& CriteriaLayout()
{
    static const std::vector<CriteriaField> layout = MakeLayout();
    return layout;
}

const RecordKind& CriteriaKind()
{
    // Lists the four markers the reader branches on: the three older versions and
    // state::kCriteriaMarker.
    static const RecordKind kind{"*.CRI",
                                 "Open Beam Criteria File",
                                 "Save Beam Criteria As",
                                 state::kCriteriaRecordLength,
                                 {kCriteriaVersion11, kCriteriaVersion12, kCriteriaVersion13, state::kCriteriaMarker},
                                 kWrongCriteriaFile,
                                 "The Beam Criteria could not be loaded.",
                                 platform::MsgIcon::Exclamation,
                                 "Beam Criteria was Not saved to a file."};
    return kind;
}

// The reader's Acceptable passes this to SinglesFinite, so only fields it returns true for are
// checked for finite values.
bool VersionTakes(std::int16_t marker, const CriteriaField& field)
{
    // These offsets are those of SelectedMemberText, NoteLines, SelectedBreadthText,
    // CustomProductText and NoSelfWeightFlag in the table above.
    constexpr std::size_t kVersion12Start = 574, kNotesStart = 704, kSelectedSizeStart = 1303;
    constexpr std::size_t kCustomStart = 1423, kNoSelfWeight = 1605;
    // Everything before SelectedMemberText is in every version, so a -11 file stops there. A -12
    // file adds offsets 574 to 703: the selection texts, the overhang unbraced length, and the
    // incised, 1997 and 50 ksi flags.
    if (field.offset < kVersion12Start) return true;
    if (marker == kCriteriaVersion11) return false;
    if (field.offset < kNotesStart) return true;
    if (marker == kCriteriaVersion12) return false;
    // Fields from 1303 to 1422 and the flag at 1605 come only with the current marker.
    // SelectedBreadthText at 1303 is refused for -13, while Nds2012Flag at 1607 falls in neither
    // range and is taken by -13 and the current marker alike.
    const bool version2007Only = (field.offset >= kSelectedSizeStart && field.offset < kCustomStart) ||
                                 field.offset == kNoSelfWeight;
    // The custom part belongs to the custom values form, not to this reader.
    const bool custom = field.offset >= kCustomStart && field.offset < kNoSelfWeight;
    // The custom range, 1423 to 1604, also covers the glulam, dimension, MSR, MEL, timber,
    // rectangular and round entries, so no marker takes them here.
    if (custom) return false;
    // What remains here are the notes and the edition flags at 1299, 1301 and 1607 to 1613; -13
    // files take these as well as current ones.
    return !version2007Only || marker == state::kCriteriaMarker;
}

}  // namespace kelvorin::files
