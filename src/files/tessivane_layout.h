#pragma once
// The notch tool's record file ("*.TVD"): one record of the tool's inputs
// and the texts of the results on show when it was saved. Two layouts hold
// the same fields in the same order: the current one (marker 112, 319
// bytes), which is written and read, and the older one (marker 111, 279
// bytes), read only, whose project, description and location texts are 20
// bytes each, so every field after them lies 40 bytes lower.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "files/record_table.h"

namespace kelvorin::files {

inline constexpr std::int16_t kTessivaneMarker = 112;
inline constexpr std::size_t kTessivaneRecordLength = 319;
inline constexpr std::int16_t kTessivaneV111Marker = 111;
inline constexpr std::size_t kTessivaneV111RecordLength = 279;

struct TessivaneRecord {
    std::int16_t marker = 0;
    std::string date_text;
    std::string project_name_text;
    std::string description_text;
    std::string location_text;
    std::string max_v_text;
    std::string breadth_text;
    std::string depth_text;
    std::int16_t member_type_index = -1;  // list position, -1 for none
    std::int16_t species_index = -1;      // -1 also for a typed species
    std::int16_t notch_type_index = -1;
    std::string nds_year_text;
    std::string fv_text;
    std::int16_t wet_use_value = 0;   // check box value, 0 or 1
    std::int16_t no_split_value = 0;  // check box value, 0 or 1
    std::string duration_text;
    std::string rafter_depth_text;
    std::string support_breadth_text;
    std::int16_t pitch_in_degrees_flag = 0;  // 1: pitch in degrees, else rise per 12
    std::string pitch_text;
    std::string setback_text;
    std::string notch_depth_text;
    // The results as shown; never read back into the tool.
    std::string an_text;
    std::string min_span_text;
    std::string angle_text;
    std::string adj_fv_text;
    std::string critical_fv_text;
    std::string ratio_fv_text;
    std::string shear_status_text;

    friend bool operator==(const TessivaneRecord&, const TessivaneRecord&) = default;
};

using TessivaneField = Field<TessivaneRecord>;

// The current layout (marker 112).
const std::vector<TessivaneField>& TessivaneLayout();
// The older layout (marker 111).
const std::vector<TessivaneField>& TessivaneV111Layout();

// The record's bytes in the current layout.
Bytes EncodeTessivane(const TessivaneRecord& record);

// How the start of a file reads as a record.
enum class TessivaneRead { Record, NoRecord, WrongMarker };

struct TessivaneDecoded {
    TessivaneRead outcome = TessivaneRead::NoRecord;
    std::optional<TessivaneRecord> record;  // only for Record
};

// The file's first bytes as a record: marker 111 takes the older layout
// whatever follows, marker 112 the current one. Too few bytes for the
// marker's layout (or for a marker) hold no record; any other marker is a
// wrong marker.
TessivaneDecoded DecodeTessivane(const Bytes& bytes);

}  // namespace kelvorin::files
