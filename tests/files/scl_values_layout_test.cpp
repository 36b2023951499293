// The SCL values records as layout tables: the header and each group run
// without a gap, and header plus groups make the record length.

#include <gtest/gtest.h>

#include "files/scl_values_files.h"

namespace kelvorin::files {
namespace {

// Walks the table expecting each field to start where the previous one ended, beginning at offset
// 0. It then checks that encoding a default Record through the table yields exactly that many
// bytes, and returns the end.
template <typename Record>
std::size_t GapFreeLength(const std::vector<Field<Record>>& table)
{
    std::size_t end = 0;
    for (const auto& field : table) {
        EXPECT_EQ(field.offset, end) << field.name;
        end = field.offset + field.size;
    }
    EXPECT_EQ(EncodeRecord(Record{}, table).size(), end);
    return end;
}

template <typename Record>
std::string Walk(const std::vector<Field<Record>>& table)
{
    std::string walk;
    for (const auto& field : table)
        walk += std::string(field.name) + " " + std::to_string(field.offset) + " " + TypeName(field) + "; ";
    return walk;
}

TEST(SclValuesLayout, HeaderAndGroupsRunGapFreeToTheRecordLength)
{
    const std::size_t header = GapFreeLength(SclHeaderLayout());
    EXPECT_EQ(header, 4u);
    // A value set is 2+2+4+2 = 10 bytes, and a custom set is 44 (adding a 4-byte Single and 30
    // text bytes): 4 + 24×10 = 244 and 4 + 2×44 = 92.
    EXPECT_EQ(header + 24 * GapFreeLength(SclValueSetLayout()), 244u);
    EXPECT_EQ(header + 2 * GapFreeLength(SclCustomSetLayout()), 92u);
    EXPECT_EQ(EncodeSclDefaults({}).size(), 244u);
    // Empty input still encodes to the full record length.
    EXPECT_EQ(EncodeSclCustom(0, {}).size(), 92u);
}

TEST(SclValuesLayout, FieldsInTheirOrder)
{
    EXPECT_EQ(Walk(SclHeaderLayout()), "Marker 0 Integer; LastProductIndex 2 Integer; ");
    EXPECT_EQ(Walk(SclValueSetLayout()), "Fb 0 Integer; Fv 2 Integer; E 4 Single; FcPerp 8 Integer; ");
    EXPECT_EQ(Walk(SclCustomSetLayout()),
              "Fb 0 Integer; Fv 2 Integer; E 4 Single; FcPerp 8 Integer; CfExponent 10 Single; "
              "NameText 14 Text(30); ");
}

}  // namespace
}  // namespace kelvorin::files
