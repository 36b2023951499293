/*
 * Gives the stud column record its byte layout, its file kind and the names that link layout
 * fields to the stud panel's controls. Layout and kind are built once on first use and returned by
 * reference. ControlOfStudField answers the control for a field name, or an empty view for a field
 * with no control.
 */
#include "files/stud_column_layout.h"

#include <array>
#include <utility>

namespace kelvorin::files {
namespace {

using R = StudColumnRecord;

// Fields are packed with no gaps: WindStartCText is 6 bytes at 140, so WindEndAText starts at 146,
// and NoteLines at 264 with 595 bytes ends the record at byte 859.
std::vector<StudColumnField> MakeLayout()
{
    return {
        {"Marker", 0, 2, 1, &R::marker},
        {"ProjectText", 2, 35, 1, &R::project},
        {"DescriptionText", 37, 30, 1, &R::description},
        {"ColumnIdText", 67, 25, 1, &R::column_id},
        {"AxialPlfText", 92, 8, 1, &R::axial_plf},
        {"WindLoadAText", 100, 8, 1, &R::wind_a},
        {"WindLoadBText", 108, 8, 1, &R::wind_b},
        {"WindLoadCText", 116, 8, 1, &R::wind_c},
        {"WindStartAText", 124, 8, 1, &R::beg_a},
        {"WindStartBText", 132, 8, 1, &R::beg_b},
        {"WindStartCText", 140, 6, 1, &R::beg_c},
        {"WindEndAText", 146, 8, 1, &R::end_a},
        {"WindEndBText", 154, 8, 1, &R::end_b},
        {"WindEndCText", 162, 8, 1, &R::end_c},
        {"StudHeightText", 170, 8, 1, &R::stud_height},
        {"BreadthIndex", 178, 2, 1, &R::breadth_index},
        {"DepthIndex", 180, 2, 1, &R::depth_index},
        {"StudSpacingText", 182, 8, 1, &R::spacing},
        {"SpeciesGradeText", 190, 30, 1, &R::species},
        {"FbText", 220, 6, 1, &R::fb},
        {"FcText", 226, 6, 1, &R::fc},
        {"EText", 232, 6, 1, &R::e},
        {"AxialPointText", 238, 8, 1, &R::axial_point},
        {"AxialDurationText", 246, 8, 1, &R::axial_duration},
        {"WindDurationText", 254, 8, 1, &R::wind_duration},
        {"RepetitiveValue", 262, 1, 1, &R::repetitive},
        {"IbcRepetitiveValue", 263, 1, 1, &R::ibc_repetitive},
        {"NoteLines", 264, 595, 7, &R::note_lines},
    };
}

// 26 pairs, one per layout field except Marker and NoteLines; each control named here appears once
// in the stud column file's restore groups.
constexpr std::array<std::pair<std::string_view, std::string_view>, 26> kControls{{
    {"ProjectText", "ColumnProj"},
    {"DescriptionText", "ColumnDescription"},
    {"ColumnIdText", "columnID"},
    {"AxialPlfText", "AxialPLFtextbox"},
    {"WindLoadAText", "WindA"},
    {"WindLoadBText", "WindB"},
    {"WindLoadCText", "WindC"},
    {"WindStartAText", "BegA"},
    {"WindStartBText", "BegB"},
    {"WindStartCText", "BegC"},
    {"WindEndAText", "EndA"},
    {"WindEndBText", "EndB"},
    {"WindEndCText", "EndC"},
    {"StudHeightText", "WindStudHt"},
    {"BreadthIndex", "BreadthCombo"},
    {"DepthIndex", "DepthCombo"},
    {"StudSpacingText", "WindStudSpacing"},
    {"SpeciesGradeText", "WindStudCombo"},
    {"FbText", "WindStudFb"},
    {"FcText", "WindStudFc"},
    {"EText", "WindStudE"},
    {"AxialPointText", "AxialPointTextbox"},
    {"AxialDurationText", "AxialDurTextbox"},
    {"WindDurationText", "DurWindTextbox"},
    {"RepetitiveValue", "RepWindStud"},
    {"IbcRepetitiveValue", "RepIBCCheck"},
}};

// Uses \r for line breaks, as the steel column text does.
constexpr const char* kWrongStudColumnFile =
    "The file you have selected does not contain a Kelvorin Stud Column Record.  Please check to see if you "
    "selected the appropriate file.\r\r"
    "Wind Loaded Stud Column Records have a default extension of *.WSC\r\r"
    "Standard Wood Column Records have a default extension of *.COL\r\r"
    "Steel Column Records have a default extension of *.SCO\r\r"
    "Custom Value files have an extension of *.VAL\r"
    "Beam Data Records have an extension of *.DAT\r"
    "Beam Criteria files have an extension of *.CRI";

}  // namespace

const std::vector<StudColumnField>& StudColumnLayout()
{
    // Built on the first call only and shared by every caller.
    static const std::vector<StudColumnField> layout = MakeLayout();
    return layout;
}

const RecordKind& StudColumnKind()
{
    static const RecordKind kind{"*.Wsc",
                                 "Open Stud Column Record",
                                 "Save Stud Column Record As",
                                 kStudColumnRecordLength,
                                 {kStudColumnMarker},
                                 kWrongStudColumnFile,
                                 "The wind loaded stud column could not be loaded.",
                                 platform::MsgIcon::Exclamation,
                                 "The Stud Column Record was Not saved to a file."};
    return kind;
}

std::string_view ControlOfStudField(std::string_view field)
{
    // Matches exact names only; "Marker" or a misspelled name gives an empty view, which callers
    // treat as no control.
    for (const auto& [name, control] : kControls)
        if (name == field) return control;
    return {};
}

}  // namespace kelvorin::files
