// The notch tool's record layouts: the current one (319 bytes, marker 112)
// to the byte against a record built by hand at the offsets of its table,
// the older one (279 bytes, marker 111) with its three 20-byte texts and
// every later field 40 bytes lower, and how the start of a file is taken.

#include <gtest/gtest.h>

#include "files/tessivane_layout.h"
#include "files_fixture.h"

namespace kelvorin::testing {
namespace {

using files::TessivaneRead;
using files::TessivaneRecord;

// One field of the record: its name, its offset in the current layout and in the older one, and
// its width in the current layout. The older widths are not listed, but they follow from the
// offsets, because each field must start where the one before it ends. For example,
// DescriptionText at 32 and LocationText at 52 give a width of 20.
struct Place {
    const char* name;
    std::size_t offset;      // current layout
    std::size_t v111_offset;  // older layout
    std::size_t size;        // current layout
};

// clang-format off
constexpr Place kPlaces[] = {
    {"Marker", 0, 0, 2}, {"DateText", 2, 2, 10}, {"ProjectNameText", 12, 12, 30},
    {"DescriptionText", 42, 32, 35}, {"LocationText", 77, 52, 35}, {"MaxVText", 112, 72, 10},
    {"BreadthText", 122, 82, 10}, {"DepthText", 132, 92, 10}, {"MemberTypeIndex", 142, 102, 2},
    {"SpeciesIndex", 144, 104, 2}, {"NotchTypeIndex", 146, 106, 2}, {"NdsYearText", 148, 108, 5},
    {"FvText", 153, 113, 10}, {"WetUseValue", 163, 123, 2}, {"NoSplitValue", 165, 125, 2},
    {"DurationText", 167, 127, 10}, {"RafterDepthText", 177, 137, 10}, {"SupportBreadthText", 187, 147, 10},
    {"PitchInDegreesFlag", 197, 157, 2}, {"PitchText", 199, 159, 10}, {"SetbackText", 209, 169, 10},
    {"NotchDepthText", 219, 179, 10}, {"AnText", 229, 189, 10}, {"MinSpanText", 239, 199, 10},
    {"AngleText", 249, 209, 10}, {"AdjFvText", 259, 219, 10}, {"CriticalFvText", 269, 229, 10},
    {"RatioFvText", 279, 239, 10}, {"ShearStatusText", 289, 249, 30},
};
// clang-format on

// A glu-lam tension notch with its results, as the tool would save it.
TessivaneRecord Sample()
{
    // The description (22 characters) fits its 35-byte current field but not the 20 bytes of the
    // older layout. The older-layout tests below count on that cut.
    TessivaneRecord r;
    r.marker = 112;
    r.date_text = "12/12/26";
    r.project_name_text = "Harbor Street Garage";
    r.description_text = "Roof beam B3 at grid C";
    r.location_text = "North wall bearing";
    r.max_v_text = "3000";
    r.breadth_text = "5.125";
    r.depth_text = "12";
    r.member_type_index = 2;
    r.species_index = 16;
    r.notch_type_index = 0;
    r.nds_year_text = "2018";
    r.fv_text = "265";
    r.wet_use_value = 1;
    r.no_split_value = 0;
    r.duration_text = "1.15";
    r.rafter_depth_text = "9.25";
    r.support_breadth_text = "3.5";
    r.pitch_in_degrees_flag = 1;
    r.pitch_text = "26.57";
    r.setback_text = "";
    // The setback and min-span texts are empty here, so SampleBytes writes nothing at their
    // offsets (209 and 239).
    r.notch_depth_text = "11";
    r.an_text = "56.38";
    r.min_span_text = "";
    r.angle_text = "26.57";
    r.adj_fv_text = "190.8";
    r.critical_fv_text = "6026";
    r.ratio_fv_text = "49.79";
    r.shear_status_text = "OK";
    return r;
}

// The sample at the given offsets, by hand.
Bytes SampleBytes(std::size_t length, std::int16_t marker, bool older)
{
    // Project, description and location shrink from 30, 35 and 35 bytes to 20 each, which is 10 +
    // 15 + 15 = 40 bytes. Every field from MaxVText on therefore sits 40 bytes lower, for example
    // 112 - 40 = 72.
    const std::size_t lower = older ? 40 : 0;
    HandBytes f(length);
    f.Int(0, marker).Text(2, "12/12/26").Text(12, "Harbor Street Garage");
    // 20 bytes each in the older layout: the description is cut.
    f.Text(older ? 32 : 42, older ? "Roof beam B3 at grid" : "Roof beam B3 at grid C");
    // The location is 18 characters, so it fits the older 20-byte field uncut.
    f.Text(older ? 52 : 77, "North wall bearing");
    f.Text(112 - lower, "3000").Text(122 - lower, "5.125").Text(132 - lower, "12");
    f.Int(142 - lower, 2).Int(144 - lower, 16).Int(146 - lower, 0);
    f.Text(148 - lower, "2018").Text(153 - lower, "265").Int(163 - lower, 1).Int(165 - lower, 0);
    f.Text(167 - lower, "1.15").Text(177 - lower, "9.25").Text(187 - lower, "3.5").Int(197 - lower, 1);
    // Offset 209 (setback) is skipped, matching the empty text in Sample.
    f.Text(199 - lower, "26.57").Text(219 - lower, "11").Text(229 - lower, "56.38");
    // Offset 239 (min span) is skipped for the same reason.
    f.Text(249 - lower, "26.57").Text(259 - lower, "190.8").Text(269 - lower, "6026").Text(279 - lower, "49.79");
    f.Text(289 - lower, "OK");
    return f.bytes;
}

// Checks each layout entry's name, offset and width against kPlaces. It also checks that every
// field begins exactly where the previous one ends, so the two layouts must total 319 and 279
// bytes with no gap or overlap.
TEST(TessivaneLayout, BothLayoutsRunWithoutGapsToTheirLengths)
{
    const auto& current = files::TessivaneLayout();
    const auto& older = files::TessivaneV111Layout();
    ASSERT_EQ(current.size(), std::size(kPlaces));
    ASSERT_EQ(older.size(), std::size(kPlaces));
    std::size_t end = 0;
    std::size_t olderEnd = 0;
    for (std::size_t i = 0; i < std::size(kPlaces); ++i) {
        const Place& p = kPlaces[i];
        SCOPED_TRACE(p.name);
        EXPECT_STREQ(current[i].name, p.name);
        EXPECT_STREQ(older[i].name, p.name);
        EXPECT_EQ(current[i].offset, p.offset);
        EXPECT_EQ(current[i].size, p.size);
        EXPECT_EQ(older[i].offset, p.v111_offset);
        // At the first field, end is 0, so the marker must start the record.
        EXPECT_EQ(current[i].offset, end);
        EXPECT_EQ(older[i].offset, olderEnd);
        end = current[i].offset + current[i].size;
        olderEnd = older[i].offset + older[i].size;
    }
    EXPECT_EQ(end, 319u);
    EXPECT_EQ(olderEnd, 279u);
    // Positions 2, 3 and 4 are ProjectNameText, DescriptionText and LocationText in kPlaces order.
    for (const std::size_t text : {2u, 3u, 4u}) EXPECT_EQ(older[text].size, 20u) << older[text].name;
    // Position 8 is MemberTypeIndex and position 28 is ShearStatusText.
    EXPECT_EQ(files::TypeName(current[8]), "Integer");
    EXPECT_EQ(files::TypeName(current[28]), "Text(30)");
}

TEST(TessivaneLayout, TheRecordIsWrittenToTheByte)
{
    const Bytes bytes = files::EncodeTessivane(Sample());
    ASSERT_EQ(bytes.size(), 319u);
    // The marker 112 (0x70) is stored low byte first.
    EXPECT_EQ(bytes[0], 0x70);
    EXPECT_EQ(bytes[1], 0x00);
    const Bytes expected = SampleBytes(319, 112, false);
    for (std::size_t i = 0; i < bytes.size(); ++i) ASSERT_EQ(bytes[i], expected[i]) << "byte " << i;
}

// Even a record marked 111 is encoded in the current 319-byte layout with marker 112.
TEST(TessivaneLayout, TheOlderLayoutIsNeverWritten)
{
    TessivaneRecord older = Sample();
    older.marker = 111;
    const Bytes bytes = files::EncodeTessivane(older);
    ASSERT_EQ(bytes.size(), 319u);
    EXPECT_EQ(bytes[0], 0x70);
}

// Over-long texts are cut to their field widths rather than spilling into the next field. A text
// that exactly fills its field is kept whole.
TEST(TessivaneLayout, TextsAreCutToTheirWidths)
{
    TessivaneRecord r = Sample();
    r.shear_status_text = "FAILS! Fv ratio greater than 100%";  // 33 characters
    r.project_name_text = std::string(31, 'p');
    r.nds_year_text = "2018 ";
    const Bytes bytes = files::EncodeTessivane(r);
    // 319 - 289 = 30 bytes, so the 33-character status keeps only its first 30.
    EXPECT_EQ(std::string(bytes.begin() + 289, bytes.end()), "FAILS! Fv ratio greater than 1");
    EXPECT_EQ(std::string(bytes.begin() + 12, bytes.begin() + 42), std::string(30, 'p'));
    // Byte 42 starts the description, so the 31st 'p' did not overwrite it.
    EXPECT_EQ(bytes[42], 'R');
    // "2018 " is exactly the 5-byte width, so its trailing blank is kept.
    EXPECT_EQ(std::string(bytes.begin() + 148, bytes.begin() + 153), "2018 ");
}

TEST(TessivaneLayout, ACurrentRecordReadsBack)
{
    // Decoding the hand-built bytes must give back every field of Sample.
    const files::TessivaneDecoded decoded = files::DecodeTessivane(SampleBytes(319, 112, false));
    ASSERT_EQ(decoded.outcome, TessivaneRead::Record);
    EXPECT_EQ(*decoded.record, Sample());
}

TEST(TessivaneLayout, AnOlderRecordReadsItsTwentyByteTextsAndTheRestFortyBytesLower)
{
    // The decoded record keeps marker 111. Only the description differs from Sample, cut to its
    // first 20 characters.
    const files::TessivaneDecoded decoded = files::DecodeTessivane(SampleBytes(279, 111, true));
    ASSERT_EQ(decoded.outcome, TessivaneRead::Record);
    TessivaneRecord expected = Sample();
    expected.marker = 111;
    expected.description_text = "Roof beam B3 at grid";
    expected.location_text = "North wall bearing";
    EXPECT_EQ(*decoded.record, expected);
}

// Marker 111 decides the layout whatever the length: a longer file is read
// as the older layout from its start.
TEST(TessivaneLayout, MarkerOneElevenTakesTheOlderLayoutWhateverTheLength)
{
    // 40 filler bytes make the file 319 bytes long. It is still read at the older offsets: the
    // status at 249 comes back as "OK" and the filler is ignored.
    Bytes bytes = SampleBytes(279, 111, true);
    bytes.resize(319, 'x');
    const files::TessivaneDecoded decoded = files::DecodeTessivane(bytes);
    ASSERT_EQ(decoded.outcome, TessivaneRead::Record);
    EXPECT_EQ(decoded.record->shear_status_text, "OK");
    EXPECT_EQ(decoded.record->max_v_text, "3000");
}

// A file too short for its marker's layout gives NoRecord. A marker other than 111 or 112 gives
// WrongMarker, even when the file is too short for either layout. A single byte holds no whole
// marker and so gives NoRecord.
TEST(TessivaneLayout, TooFewBytesHoldNoRecordAndAForeignMarkerIsWrong)
{
    struct Case {
        const char* name;
        Bytes bytes;
        TessivaneRead outcome;
    };
    Bytes shortCurrent = SampleBytes(319, 112, false);
    shortCurrent.pop_back();
    // 279 bytes of a current record: long enough for the older layout only.
    Bytes currentAsLongAsOlder = SampleBytes(319, 112, false);
    // Marker 112 needs all 319 bytes, so 279 bytes are refused even though they would be long
    // enough for the older layout.
    currentAsLongAsOlder.resize(279);
    Bytes shortOlder = SampleBytes(279, 111, true);
    shortOlder.pop_back();
    const Case cases[] = {
        {"empty", {}, TessivaneRead::NoRecord},
        {"one byte", {0x70}, TessivaneRead::NoRecord},
        {"a current record one byte short", shortCurrent, TessivaneRead::NoRecord},
        {"a current record of 279 bytes", currentAsLongAsOlder, TessivaneRead::NoRecord},
        {"an older record one byte short", shortOlder, TessivaneRead::NoRecord},
        {"marker 113", HandBytes(319).Int(0, 113).bytes, TessivaneRead::WrongMarker},
        {"marker -112", HandBytes(319).Int(0, -112).bytes, TessivaneRead::WrongMarker},
        {"a short file of another marker", {0x29, 0xF8, 0x20}, TessivaneRead::WrongMarker},
    };
    // Neither failure outcome may come with a record.
    for (const Case& c : cases) {
        const files::TessivaneDecoded decoded = files::DecodeTessivane(c.bytes);
        EXPECT_EQ(decoded.outcome, c.outcome) << c.name;
        EXPECT_FALSE(decoded.record) << c.name;
    }
}

}  // namespace
}  // namespace kelvorin::testing
