/*
 * Builds both notch record layouts from one table and picks between them by marker. Each Row keeps
 * a field's name, its member and its place in both layouts; LayoutOf projects the table one way or
 * the other, so the two layouts cannot disagree on field order or members. Encoding uses only the
 * current layout; decoding reads the marker from the first two bytes, checks the length and marker
 * for the layout that marker chose, and only then decodes.
 */
#include "files/tessivane_layout.h"

#include <utility>

namespace kelvorin::files {
namespace {

using R = TessivaneRecord;

// One row per field: its place and width in the current layout and in the
// older one.
struct Row {
    const char* name;
    std::size_t offset;
    std::size_t size;
    // These differ from offset and size only from the project text onward; only the project,
    // description and location widths change, to 20 bytes each.
    std::size_t v111_offset;
    std::size_t v111_size;
    TessivaneField::Member member;
};

const std::vector<Row>& Rows()
{
    // The fields are packed end to end, each offset being the previous offset plus its width,
    // ending at 289 + 30 = 319 in the current layout and 249 + 30 = 279 in the older one. Example
    // of the shift: MaxVText lies at 112 now and at 72 in the older layout, 10 + 15 + 15 = 40
    // bytes lower.
    static const std::vector<Row> rows{
        {"Marker", 0, 2, 0, 2, &R::marker},
        {"DateText", 2, 10, 2, 10, &R::date_text},
        {"ProjectNameText", 12, 30, 12, 20, &R::project_name_text},
        {"DescriptionText", 42, 35, 32, 20, &R::description_text},
        {"LocationText", 77, 35, 52, 20, &R::location_text},
        {"MaxVText", 112, 10, 72, 10, &R::max_v_text},
        {"BreadthText", 122, 10, 82, 10, &R::breadth_text},
        {"DepthText", 132, 10, 92, 10, &R::depth_text},
        {"MemberTypeIndex", 142, 2, 102, 2, &R::member_type_index},
        {"SpeciesIndex", 144, 2, 104, 2, &R::species_index},
        {"NotchTypeIndex", 146, 2, 106, 2, &R::notch_type_index},
        {"NdsYearText", 148, 5, 108, 5, &R::nds_year_text},
        {"FvText", 153, 10, 113, 10, &R::fv_text},
        {"WetUseValue", 163, 2, 123, 2, &R::wet_use_value},
        {"NoSplitValue", 165, 2, 125, 2, &R::no_split_value},
        {"DurationText", 167, 10, 127, 10, &R::duration_text},
        {"RafterDepthText", 177, 10, 137, 10, &R::rafter_depth_text},
        {"SupportBreadthText", 187, 10, 147, 10, &R::support_breadth_text},
        {"PitchInDegreesFlag", 197, 2, 157, 2, &R::pitch_in_degrees_flag},
        {"PitchText", 199, 10, 159, 10, &R::pitch_text},
        {"SetbackText", 209, 10, 169, 10, &R::setback_text},
        {"NotchDepthText", 219, 10, 179, 10, &R::notch_depth_text},
        {"AnText", 229, 10, 189, 10, &R::an_text},
        {"MinSpanText", 239, 10, 199, 10, &R::min_span_text},
        {"AngleText", 249, 10, 209, 10, &R::angle_text},
        {"AdjFvText", 259, 10, 219, 10, &R::adj_fv_text},
        {"CriticalFvText", 269, 10, 229, 10, &R::critical_fv_text},
        {"RatioFvText", 279, 10, 239, 10, &R::ratio_fv_text},
        {"ShearStatusText", 289, 30, 249, 30, &R::shear_status_text},
    };
    return rows;
}

template <typename Place>
std::vector<TessivaneField> LayoutOf(Place place)
{
    std::vector<TessivaneField> layout;
    for (const Row& row : Rows()) {
        const auto [offset, size] = place(row);
        layout.push_back({row.name, offset, size, 1, row.member});
    }
    return layout;
}

std::optional<TessivaneRecord> Decoded(const Bytes& bytes, std::size_t length, std::int16_t marker,
                                       const std::vector<TessivaneField>& layout)
{
    // CheckRecord gets the length of the chosen layout and that one marker alone; anything but Ok
    // gives no record, which DecodeTessivane turns into NoRecord.
    ReadCheck check = CheckRecord(bytes, length, {marker});
    if (check.outcome != CheckOutcome::Ok) return std::nullopt;
    return DecodeRecord(std::move(*check.reader), layout);
}

}  // namespace

const std::vector<TessivaneField>& TessivaneLayout()
{
    static const std::vector<TessivaneField> layout =
        LayoutOf([](const Row& row) { return std::pair{row.offset, row.size}; });
    return layout;
}

const std::vector<TessivaneField>& TessivaneV111Layout()
{
    static const std::vector<TessivaneField> layout =
        LayoutOf([](const Row& row) { return std::pair{row.v111_offset, row.v111_size}; });
    return layout;
}

Bytes EncodeTessivane(const TessivaneRecord& record)
{
    TessivaneRecord current = record;
    // Forcing the marker means a record read from a marker 111 file is written back as 112 in the
    // current layout, whatever marker the caller's copy holds.
    current.marker = kTessivaneMarker;  // the older layout is never written
    return EncodeRecord(current, TessivaneLayout());
}

TessivaneDecoded DecodeTessivane(const Bytes& bytes)
{
    TessivaneDecoded decoded;
    if (bytes.size() < 2) return decoded;
    // The marker is little-endian: first bytes 112 then 0 give 112, and 111 then 0 give 111.
    const auto marker = static_cast<std::int16_t>(bytes[0] | (bytes[1] << 8));
    if (marker == kTessivaneV111Marker) {
        decoded.record = Decoded(bytes, kTessivaneV111RecordLength, marker, TessivaneV111Layout());
    } else if (marker == kTessivaneMarker) {
        decoded.record = Decoded(bytes, kTessivaneRecordLength, marker, TessivaneLayout());
    } else {
        decoded.outcome = TessivaneRead::WrongMarker;
        return decoded;
    }
    decoded.outcome = decoded.record ? TessivaneRead::Record : TessivaneRead::NoRecord;
    return decoded;
}

}  // namespace kelvorin::files
