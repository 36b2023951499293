// The SCL sizes that "OK Test" accepts for a maker's product: the breadth
// must match a breadth label (or be a 1-1/2x breadth for the products that
// take one); then a size rule must list the depth for that product and
// breadth. Each rule row and each admission row below is the table as
// given; a depth a row does not list gets the depth message.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "custom/scl_accepted_sizes.h"
#include "scl/scl_series.h"
#include "entries_fixture.h"

namespace kelvorin::custom {
namespace {

// One size rule: each product listed here, with each of these breadths, accepts exactly these
// depths and no other depth text.
struct SizeRow {
    std::vector<int> products;
    std::vector<std::string> breadths;
    std::vector<std::string> depths;
};

// Products 23, 24 and 26 have no row. Products 3 and 4, and 7, 8 and 9, share rows, and the test
// name takes only the first. HasFiftySixRows fixes the count, so a row cannot drop out without a
// failure.
const std::vector<SizeRow> kSizeRows {
    SizeRow {{0}, {"1-3/4x"}, {"5-1/2", "7-1/4", "9-1/4", "9-1/2", "11-1/4", "11-7/8", "14", "16", "18"}},
    SizeRow {{0}, {"2-5/8x"}, {"5-1/2", "7-1/4", "9-1/4", "9-1/2", "11-1/4", "11-7/8", "14", "16", "18"}},
    SizeRow {{0}, {"(2) 1-3/4x", "(3) 1-3/4x", "(4) 1-3/4x"},
        {"5-1/2", "7-1/4", "9-1/4", "9-1/2", "11-1/4", "11-7/8", "14", "16", "18", "20", "22", "24"}},
    SizeRow {
        {1}, {"3-1/2x"}, {"5-1/2", "7-1/4", "9-1/4", "9-1/2", "11-1/4", "11-7/8", "14", "16", "18", "20", "22", "24"}},
    SizeRow {{1}, {"5-1/4x"},
        {"5-1/4", "5-1/2", "7-1/4", "9-1/4", "9-1/2", "11-1/4", "11-7/8", "14", "16", "18", "20", "22", "24"}},
    SizeRow {{1}, {"7x"}, {"9-1/4", "9-1/2", "11-1/4", "11-7/8", "14", "16", "18", "20", "22", "24"}},
    SizeRow {{2}, {"1-3/4x"}, {"5-1/2", "7-1/4", "9-1/4", "9-1/2", "11-1/4", "11-7/8", "14"}},
    SizeRow {{2}, {"(2) 1-3/4x", "(3) 1-3/4x", "(4) 1-3/4x"},
        {"5-1/2", "7-1/4", "9-1/4", "9-1/2", "11-1/4", "11-7/8", "14", "16", "18", "20", "22", "24"}},
    SizeRow {{3, 4}, {"2-11/16x"}, {"9-1/4", "9-1/2", "11-1/4", "11-7/8", "14", "16", "18"}},
    SizeRow {{3, 4}, {"3-1/2x"}, {"9-1/4", "9-1/2", "11-1/4", "11-7/8", "14", "16", "18"}},
    SizeRow {{3, 4}, {"5-1/4x"}, {"9-1/4", "9-1/2", "11-1/4", "11-7/8", "14", "16", "18"}},
    SizeRow {{3, 4}, {"7x"}, {"9-1/4", "9-1/2", "11-1/4", "11-7/8", "14", "16", "18"}},
    SizeRow {{5}, {"1-3/4x"}, {"5-1/2", "7-1/4", "9-1/4", "9-1/2", "11-1/4", "11-7/8", "14"}},
    SizeRow {
        {5}, {"3-1/2x"}, {"5-1/2", "7-1/4", "9-1/4", "9-1/2", "11-1/4", "11-7/8", "14", "16", "18", "20", "22", "24"}},
    SizeRow {{6}, {"1-3/4x"}, {"7-1/4", "9-1/4", "9-1/2", "11-1/4", "11-7/8", "14"}},
    SizeRow {{6}, {"(2) 1-3/4x"}, {"7-1/4", "9-1/4", "9-1/2", "11-1/4", "11-7/8", "14", "16", "18", "24"}},
    SizeRow {{7, 8, 9}, {"1-3/4x", "1-1/2x"}, {"3-1/2", "5-1/2", "7-1/4", "9-1/4", "9-1/2", "11-1/4", "11-7/8", "14"}},
    SizeRow {{7, 8, 9}, {"(2) 1-3/4x", "(3) 1-3/4x", "(4) 1-3/4x", "(2) 1-1/2x", "(3) 1-1/2x", "(4) 1-1/2x"},
        {"3-1/2", "5-1/2", "7-1/4", "9-1/4", "9-1/2", "11-1/4", "11-7/8", "14", "16", "18", "20", "22", "24"}},
    SizeRow {{10}, {"3-1/2x"}, {"4-3/8", "5-1/2", "7-1/4", "8-5/8", "9-1/4", "11-1/4"}},
    SizeRow {{11}, {"1-3/4x"}, {"9-1/4", "9-1/2", "11-1/4", "11-7/8", "14", "16"}},
    SizeRow {{11}, {"3-1/2x"}, {"9-1/4", "9-1/2", "11-1/4", "11-7/8", "14", "16"}},
    SizeRow {{11}, {"5-1/4x"}, {"9-1/4", "9-1/2", "11-1/4", "11-7/8", "14", "16"}},
    SizeRow {{12}, {"1-3/4x"}, {"9-1/4", "9-1/2", "11-1/4", "11-7/8", "14", "16"}},
    SizeRow {{12}, {"3-1/2x"}, {"9-1/4", "9-1/2", "11-1/4", "11-7/8", "14", "16"}},
    SizeRow {{12}, {"5-1/4x"}, {"9-1/4", "9-1/2", "11-1/4", "11-7/8", "14", "16"}},
    SizeRow {{13}, {"1-3/4x"}, {"9-1/2", "11-7/8", "14"}}, SizeRow {{13}, {"2-1/2x"}, {"9-1/2", "11-7/8", "14"}},
    SizeRow {{13}, {"3-1/2x"}, {"9-1/2", "11-7/8", "14", "16", "18"}},
    SizeRow {{13}, {"5-1/2x"}, {"9-1/2", "11-7/8", "14", "16", "18"}},
    SizeRow {{14}, {"1-3/4x"}, {"9-1/2", "11-7/8", "14"}}, SizeRow {{14}, {"2-1/2x"}, {"9-1/2", "11-7/8", "14"}},
    SizeRow {{14}, {"3-1/2x"}, {"9-1/2", "11-7/8", "14", "16", "18"}},
    SizeRow {{14}, {"5-1/2x"}, {"9-1/2", "11-7/8", "14", "16", "18"}},
    SizeRow {{14}, {"7x"}, {"9-1/2", "11-7/8", "14", "16", "18"}},
    SizeRow {{15}, {"3-1/2x"}, {"9-1/2", "11-7/8", "14", "16", "18"}},
    SizeRow {{15}, {"5-1/2x"}, {"9-1/2", "11-7/8", "14", "16", "18"}},
    SizeRow {{15}, {"7x"}, {"9-1/2", "11-7/8", "14", "16", "18"}},
    SizeRow {{16}, {"1-3/4x"}, {"5-1/2", "7-1/4", "9-1/4", "9-1/2", "11-1/4", "11-7/8", "14"}},
    SizeRow {{16}, {"(2) 1-3/4x", "(3) 1-3/4x", "(4) 1-3/4x"},
        {"5-1/2", "7-1/4", "9-1/4", "9-1/2", "11-1/4", "11-7/8", "14", "16", "18", "24"}},
    SizeRow {{17}, {"1-3/4x"}, {"5-1/2", "7-1/4", "9-1/4", "9-1/2", "11-1/4", "11-7/8", "14"}},
    SizeRow {{17}, {"(2) 1-3/4x", "(3) 1-3/4x", "(4) 1-3/4x"},
        {"5-1/2", "7-1/4", "9-1/4", "9-1/2", "11-1/4", "11-7/8", "14", "16", "18", "24"}},
    SizeRow {
        {18}, {"1-3/4x"}, {"3-1/2", "4-3/8", "5-1/2", "7-1/4", "9-1/4", "9-1/2", "11-1/4", "11-7/8", "14", "16", "18"}},
    SizeRow {
        {18}, {"3-1/2x"}, {"3-1/2", "4-3/8", "5-1/2", "7-1/4", "9-1/4", "9-1/2", "11-1/4", "11-7/8", "14", "16", "18"}},
    SizeRow {{19}, {"1-1/4x"}, {"9-1/2"}},
    SizeRow {{19}, {"(2) 1-1/4x", "(3) 1-1/4x", "(4) 1-1/4x"}, {"9-1/2", "11-7/8", "14", "16"}},
    SizeRow {{20}, {"1-3/4x", "1-1/2x"}, {"3-1/2", "5-1/2", "7-1/4", "9-1/4", "9-1/2", "11-1/4", "11-7/8", "14"}},
    SizeRow {{20}, {"(2) 1-3/4x", "(3) 1-3/4x", "(4) 1-3/4x", "(2) 1-1/2x", "(3) 1-1/2x", "(4) 1-1/2x"},
        {"3-1/2", "5-1/2", "7-1/4", "9-1/4", "9-1/2", "11-1/4", "11-7/8", "14", "16", "18", "20", "22", "24"}},
    SizeRow {{21}, {"1-3/4x", "1-1/2x"}, {"3-1/2", "5-1/2", "7-1/4", "9-1/4", "9-1/2", "11-1/4", "11-7/8", "14"}},
    SizeRow {{21}, {"(2) 1-3/4x", "(3) 1-3/4x", "(4) 1-3/4x", "(2) 1-1/2x", "(3) 1-1/2x", "(4) 1-1/2x"},
        {"3-1/2", "5-1/2", "7-1/4", "9-1/4", "9-1/2", "11-1/4", "11-7/8", "14", "16", "18", "20", "22", "24"}},
    SizeRow {{22}, {"3-1/2x"}, {"9-1/2", "11-7/8", "14", "16", "18"}},
    SizeRow {{22}, {"5-1/2x"}, {"9-1/2", "11-7/8", "14", "16", "18", "20", "22", "24", "26", "28", "30"}},
    SizeRow {{22}, {"7x"}, {"9-1/2", "11-7/8", "14", "16", "18", "20", "22", "24", "26", "28", "30"}},
    SizeRow {{25}, {"3-1/2x"},
        {"6", "7-1/2", "9", "9-1/4", "9-1/2", "10-1/2", "11-1/4", "11-7/8", "12", "13-1/2", "14", "15", "16", "16-1/2",
            "18", "19-1/2", "21", "22-1/2", "24"}},
    SizeRow {{25}, {"5-1/2x"},
        {"6", "7-1/2", "9", "9-1/4", "9-1/2", "10-1/2", "11-1/4", "11-7/8", "12", "13-1/2", "14", "15", "16", "16-1/2",
            "18", "19-1/2", "21", "22-1/2", "24"}},
    SizeRow {{25}, {"6-3/4x"},
        {"6", "7-1/2", "9", "9-1/4", "9-1/2", "10-1/2", "11-1/4", "11-7/8", "12", "13-1/2", "14", "15", "16", "16-1/2",
            "18", "19-1/2", "21", "22-1/2", "24"}},
    SizeRow {{25}, {"8-3/4x"},
        {"6", "7-1/2", "9", "9-1/4", "9-1/2", "10-1/2", "11-1/4", "11-7/8", "12", "13-1/2", "14", "15", "16", "16-1/2",
            "18", "19-1/2", "21", "22-1/2", "24"}}};

// Every depth any row lists.
const std::vector<std::string> kAllDepths {"3-1/2", "4-3/8", "5-1/4", "5-1/2", "6", "7-1/4", "7-1/2", "8-5/8", "9",
    "9-1/4", "9-1/2", "10-1/2", "11-1/4", "11-7/8", "12", "13-1/2", "14", "15", "16", "16-1/2", "18", "19-1/2", "20",
    "21", "22", "22-1/2", "24", "26", "28", "30"};

// Exact string comparison: "11 7/8", "11.875" or "14 " never match a row, which the edge cases
// rely on.
bool Lists(const std::vector<std::string>& list, const std::string& text)
{
    return std::find(list.begin(), list.end(), text) != list.end();
}

// The parameter is an index into kSizeRows, so every row becomes its own test.
class SizeRuleTest : public ::testing::TestWithParam<std::size_t> { };

// Tries every depth any row lists against the row's products and breadths. Depths the row lists
// must be Accepted; all others must be DepthRefused, never BreadthRefused, since each row's
// breadths are admitted for its products. For example, product 0 with "1-3/4x" and depth "20"
// gives DepthRefused, while the plied row accepts it.
TEST_P(SizeRuleTest, AcceptsExactlyItsDepths)
{
    const SizeRow& row = kSizeRows[GetParam()];
    for (int product : row.products) {
        for (const std::string& breadth : row.breadths) {
            for (const std::string& depth : kAllDepths) {
                const SclSizeVerdict expected
                    = Lists(row.depths, depth) ? SclSizeVerdict::Accepted : SclSizeVerdict::DepthRefused;
                EXPECT_EQ(AcceptSclSize(product, breadth, depth), expected)
                    << product << " " << breadth << " " << depth;
            }
        }
    }
}

// Names run from "Row1_Product0" upward: the index is made one-based and only the row's first
// product is named.
INSTANTIATE_TEST_SUITE_P(Rows, SizeRuleTest, ::testing::Range<std::size_t>(0, kSizeRows.size()),
    [](const ::testing::TestParamInfo<std::size_t>& info) {
        const SizeRow& row = kSizeRows[info.param];
        return "Row" + std::to_string(info.param + 1) + "_Product" + std::to_string(row.products.front());
    });

// Without this count, a lost or duplicated row would only change how many parameterized tests run,
// and nothing would fail.
TEST(SizeRuleTableTest, HasFiftySixRows) { EXPECT_EQ(kSizeRows.size(), 56u); }

// The inches a depth text names: "11-7/8" is 11.875, "6" is 6.
double Inches(const std::string& depth)
{
    // The whole inches lie before the hyphen; with no hyphen, substr up to npos is the whole text,
    // so "6" gives 6.
    const std::size_t hyphen = depth.find('-');
    const double whole = std::stod(depth.substr(0, hyphen));
    if (hyphen == std::string::npos) return whole;
    const std::size_t slash = depth.find('/');
    // For "11-7/8": hyphen = 2 and slash = 4, so the numerator is substr(3, 1) = "7" and the
    // denominator substr(5) = "8", giving 11 + 7/8 = 11.875. Every hyphenated depth in the rows
    // has a slash after its hyphen.
    return whole + std::stod(depth.substr(hyphen + 1, slash - hyphen - 1)) / std::stod(depth.substr(slash + 1));
}

// Every size a row accepts can be checked: the calculation's depth lookup
// finds the depth for that product and breadth, at the inches its text
// names ("5-1/4" of product 1's "5-1/4x" among them).
TEST_P(SizeRuleTest, EachAcceptedSizeIsFoundByTheDepthLookup)
{
    const SizeRow& row = kSizeRows[GetParam()];
    for (int product : row.products) {
        for (const std::string& breadth : row.breadths) {
            for (const std::string& depth : row.depths) {
                const auto found = scl::SclDepthLookup(static_cast<std::int16_t>(product), breadth, depth);
                // ASSERT stops the row at the first miss, so found is never dereferenced when
                // empty.
                ASSERT_TRUE(found.has_value()) << product << " " << breadth << " " << depth;
                // Exact double equality holds because every fraction here is in halves, quarters
                // or eighths, which doubles represent exactly (8-5/8 is 8.625).
                EXPECT_EQ(found->depth, Inches(depth)) << product << " " << breadth << " " << depth;
            }
        }
    }
}

// One product group's breadth labels; one_and_a_half marks the products that also take the 1-1/2x
// family typed by hand.
struct AdmissionRow {
    std::vector<int> products;
    std::vector<std::string> labels;
    bool one_and_a_half;
};

// The label count matters. Products 0 and 14 have five labels, and the empty breadth is refused
// for them. Every other row has fewer, so an empty breadth is admitted, as it matches a label left
// blank.
const std::vector<AdmissionRow> kAdmissionRows {
    {{0}, {"2-5/8x", "(2) 1-3/4x", "(3) 1-3/4x", "(4) 1-3/4x", "1-3/4x"}, false},
    {{1}, {"3-1/2x", "5-1/4x", "7x"}, false},
    {{2}, {"1-3/4x", "(2) 1-3/4x", "(3) 1-3/4x", "(4) 1-3/4x"}, false},
    {{3, 4}, {"2-11/16x", "3-1/2x", "5-1/4x", "7x"}, false},
    {{5}, {"1-3/4x", "3-1/2x"}, true},
    {{6}, {"1-3/4x", "(2) 1-3/4x"}, true},
    {{7, 8, 9}, {"1-3/4x", "(2) 1-3/4x", "(3) 1-3/4x", "(4) 1-3/4x"}, true},
    {{10}, {"3-1/2x"}, false},
    {{11, 12}, {"1-3/4x", "3-1/2x", "5-1/4x"}, false},
    {{13}, {"1-3/4x", "2-1/2x", "3-1/2x", "5-1/2x"}, false},
    {{14}, {"2-1/2x", "3-1/2x", "5-1/2x", "7x", "1-3/4x"}, false},
    {{15}, {"3-1/2x", "5-1/2x", "7x"}, false},
    {{16, 17}, {"1-3/4x", "(2) 1-3/4x", "(3) 1-3/4x", "(4) 1-3/4x"}, false},
    {{18}, {"1-3/4x", "3-1/2x"}, false},
    {{19}, {"1-1/4x", "(2) 1-1/4x", "(3) 1-1/4x", "(4) 1-1/4x"}, false},
    {{20, 21}, {"1-3/4x", "(2) 1-3/4x", "(3) 1-3/4x", "(4) 1-3/4x"}, true},
    {{22}, {"3-1/2x", "5-1/2x", "7x"}, false},
    {{25}, {"3-1/2x", "5-1/2x", "6-3/4x", "8-3/4x"}, false},
};

// Every breadth any label shows, the 1-1/2x family and the empty text.
const std::vector<std::string> kAllBreadths {"1-1/4x", "(2) 1-1/4x", "(3) 1-1/4x", "(4) 1-1/4x", "1-1/2x", "(2) 1-1/2x",
    "(3) 1-1/2x", "(4) 1-1/2x", "1-3/4x", "(2) 1-3/4x", "(3) 1-3/4x", "(4) 1-3/4x", "2-1/2x", "2-5/8x", "2-11/16x",
    "3-1/2x", "5-1/4x", "5-1/2x", "6-3/4x", "7x", "8-3/4x", ""};

// The single and the two- to four-ply 1-1/2x texts, matched exactly.
bool IsOneAndAHalf(const std::string& breadth)
{
    return breadth == "1-1/2x" || breadth == "(2) 1-1/2x" || breadth == "(3) 1-1/2x" || breadth == "(4) 1-1/2x";
}

class AdmissionTest : public ::testing::TestWithParam<std::size_t> { };

TEST_P(AdmissionTest, AdmitsItsLabelsAndNoOtherBreadth)
{
    const AdmissionRow& row = kAdmissionRows[GetParam()];
    for (int product : row.products) {
        for (const std::string& breadth : kAllBreadths) {
            // A breadth is admitted if a label matches, if it is a 1-1/2x breadth for a product
            // that takes them, or if it is empty when a label is left blank. Depth "1" is in no
            // rule, so an admitted breadth shows as DepthRefused and any other as BreadthRefused.
            // For example, product 5 with "(2) 1-1/2x" gives DepthRefused, and product 0 with
            // "1-1/2x" gives BreadthRefused.
            const bool admitted = Lists(row.labels, breadth) || (row.one_and_a_half && IsOneAndAHalf(breadth))
                || (breadth.empty() && row.labels.size() < 5);
            // A depth no rule lists: an admitted breadth gets the depth message.
            EXPECT_EQ(AcceptSclSize(product, breadth, "1"),
                admitted ? SclSizeVerdict::DepthRefused : SclSizeVerdict::BreadthRefused)
                << product << " '" << breadth << "'";
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Rows, AdmissionTest, ::testing::Range<std::size_t>(0, kAdmissionRows.size()),
    [](const ::testing::TestParamInfo<std::size_t>& info) {
        // Only the first product is named; the test still covers every product in the row.
        return "Product" + std::to_string(kAdmissionRows[info.param].products.front());
    });

TEST(AdmissionTableTest, UserProductsAndNoProductHaveNoLabelsOfTheirOwn)
{
    // AcceptSclSize finds no labels for no product (-1) or for 23, 24 and 26, so even "3-1/2x",
    // which other products show, is refused at the breadth. The form check below reads the shown
    // captions instead.
    for (int product : {-1, 23, 24, 26})
        EXPECT_EQ(AcceptSclSize(product, "3-1/2x", "14"), SclSizeVerdict::BreadthRefused);
}

struct EdgeCase {
    const char* name;
    int product;
    const char* breadth;
    const char* depth;
    SclSizeVerdict verdict;
};

// One-letter verdicts keep each edge case on one line.
constexpr auto A = SclSizeVerdict::Accepted;
constexpr auto B = SclSizeVerdict::BreadthRefused;
constexpr auto D = SclSizeVerdict::DepthRefused;

class EdgeCaseTest : public ::testing::TestWithParam<EdgeCase> { };

TEST_P(EdgeCaseTest, Verdict)
{
    const EdgeCase& c = GetParam();
    EXPECT_EQ(AcceptSclSize(c.product, c.breadth, c.depth), c.verdict);
}

// A breadth that does not match exactly is refused before the depth is looked at, so "1-3/4X" with
// a listed depth is B. A malformed depth under a good breadth is D. Being admitted is not enough:
// product 5 admits "1-1/2x", but no rule lists it, so 9-1/4 is D.
INSTANTIATE_TEST_SUITE_P(Sizes, EdgeCaseTest,
    ::testing::Values(EdgeCase {"VersaLam2800Single", 0, "1-3/4x", "11-7/8", A},
        EdgeCase {"VersaLam2800SingleStopsAt18", 0, "1-3/4x", "20", D},
        EdgeCase {"VersaLam2800PliedGoesTo24", 0, "(2) 1-3/4x", "20", A},
        EdgeCase {"VersaLam3100FiveQuarterDepth", 1, "5-1/4x", "5-1/4", A},
        EdgeCase {"VersaLam3100FiveQuarterDepthOnlyWithItsBreadth", 1, "3-1/2x", "5-1/4", D},
        EdgeCase {"VersaLam3100SevenStartsAt9Quarter", 1, "7x", "7-1/4", D},
        EdgeCase {"VersaLam2800OneAndAHalf", 0, "1-1/2x", "11-7/8", B},
        EdgeCase {"SolidStartPliedOneAndAHalf", 7, "(3) 1-1/2x", "3-1/2", A},
        EdgeCase {"PwOneAndAHalfMeetsNoRule", 5, "1-1/2x", "9-1/4", D},
        EdgeCase {"OnCenterOneAndAHalfMeetsNoRule", 6, "1-1/2x", "9-1/4", D},
        EdgeCase {"OnCenterStartsAt7Quarter", 6, "1-3/4x", "5-1/2", D},
        EdgeCase {"OnCenterPlied24", 6, "(2) 1-3/4x", "24", A},
        EdgeCase {"OnCenterPliedNo20", 6, "(2) 1-3/4x", "20", D},
        EdgeCase {"OnCenterPliedNo22", 6, "(2) 1-3/4x", "22", D},
        EdgeCase {"OnCenterNoThreePly", 6, "(3) 1-3/4x", "24", B},
        EdgeCase {"TimberStrand13Eight5Eighths", 10, "3-1/2x", "8-5/8", A},
        EdgeCase {"TimberStrand13Four3Eighths", 10, "3-1/2x", "4-3/8", A},
        EdgeCase {"TimberStrand13No9Half", 10, "3-1/2x", "9-1/2", D},
        EdgeCase {"TimberStrand13NoSingle", 10, "1-3/4x", "9-1/4", B},
        EdgeCase {"NordicLam20NarrowNo16", 13, "2-1/2x", "16", D},
        EdgeCase {"NordicLam20Wide16", 13, "3-1/2x", "16", A},
        EdgeCase {"XBeamSixThreeQuarters22Half", 25, "6-3/4x", "22-1/2", A},
        EdgeCase {"XBeamSixThreeQuartersNo20", 25, "6-3/4x", "20", D},
        EdgeCase {"WestFraser18SingleNo16", 17, "1-3/4x", "16", D},
        EdgeCase {"EmptyBreadthAllColumnsInUse0", 0, "", "14", B},
        EdgeCase {"EmptyBreadthAllColumnsInUse14", 14, "", "14", B},
        EdgeCase {"EmptyBreadthColumnFree", 1, "", "14", D}, EdgeCase {"EmptyDepth", 0, "1-3/4x", "", D},
        EdgeCase {"CapitalX", 0, "1-3/4X", "14", B}, EdgeCase {"BlankBeforeX", 0, "1-3/4 x", "14", B},
        EdgeCase {"LeadingBlank", 0, " 1-3/4x", "14", B}, EdgeCase {"TrailingBlank", 0, "1-3/4x ", "14", B},
        EdgeCase {"DecimalBreadth", 0, "1.75x", "14", B}, EdgeCase {"DepthBlankForHyphen", 0, "1-3/4x", "11 7/8", D},
        EdgeCase {"DecimalDepth", 0, "1-3/4x", "11.875", D}, EdgeCase {"DepthTrailingBlank", 0, "1-3/4x", "14 ", D}),
    [](const ::testing::TestParamInfo<EdgeCase>& info) { return std::string(info.param.name); });

// Product 0 is left out by starting at 1. Product 14 has all five labels in use, and 23 and 24
// have no labels, so for them the verdict is B. Every other product leaves a label blank, so the
// empty breadth passes and, meeting no rule, gets D.
TEST(EdgeCaseTest, EmptyBreadthGetsTheDepthMessageForEveryOtherProduct)
{
    for (int product = 1; product <= 25; ++product) {
        if (product == 14 || product == 23 || product == 24)
            continue;
        EXPECT_EQ(AcceptSclSize(product, "", "14"), D) << product;
    }
}

TEST(EdgeCaseTest, BothParallamsAcceptTheSameSizes)
{
    // Compares products 3 and 4 on every breadth, including the empty one, and on every depth from
    // the lists.
    for (const std::string& breadth : kAllBreadths) {
        for (const std::string& depth : kAllDepths)
            EXPECT_EQ(AcceptSclSize(3, breadth, depth), AcceptSclSize(4, breadth, depth));
    }
}

} // namespace
} // namespace kelvorin::custom

namespace kelvorin::testing {
namespace {

// Exact texts of the form check's two messages. ExpectOkMessage is called before the check, so the
// message is expected before it is shown.
constexpr const char* kBreadthMessage
    = "Please enter an SCL beam breadth that matches a button label below. This product is only available in those "
      "breadths, but a few other manufacturers (LP and Roseburg) will provide a 1-1/2x width upon request and this "
      "breadth (or multiple 1-1/2x) may be manually entered here.";
constexpr const char* kDepthMessage
    = "Please enter an SCL (LVL, PSL or LSL) beam depth that matches a button caption below or is a valid depth "
      "available from the manufacturer and in the Kelvorin database. For available database sizes, consult the "
      "literature which accompanied your manual.";

// The check on the form, against the breadth labels as they stand.
class SclSizeCheckTest : public EntriesTest {
protected:
    void SetUp() override
    {
        EntriesTest::SetUp();
        // Clearing Combo1's handler lets SetListIndex change the product without its own steps
        // running. The captions are set to product 1's three breadths plus two blanks, matching
        // product 1's admission row.
        Run([&] {
            // The product choice's own steps are not under test here.
            Ctl("Combo1").on_click = nullptr;
            const char* labels[] = {"3-1/2x", "5-1/4x", "7x", "", ""};
            for (std::int16_t i = 0; i < 5; ++i)
                Ctl("LVLab", i).SetCaption(labels[i]);
        });
    }
    // Sets the product, breadth and depth inside Run, then runs the form's size check; true means
    // the size may go on to the check.
    bool Check(int product, const std::string& breadth, const std::string& depth)
    {
        bool accepted = false;
        Run([&] {
            Ctl("Combo1").SetListIndex(static_cast<std::int16_t>(product));
            Ctl("Text6").SetText(breadth);
            Ctl("Text7").SetText(depth);
            accepted = custom::CheckSclSizeForTest(app);
        });
        return accepted;
    }
    // A refusal leaves both texts exactly as typed and Form2 in front.
    void ExpectUnchanged(const std::string& breadth, const std::string& depth)
    {
        EXPECT_EQ(Ctl("Text6").Text(), breadth);
        EXPECT_EQ(Ctl("Text7").Text(), depth);
        EXPECT_TRUE(Showing("Form2"));
    }
};

TEST_F(SclSizeCheckTest, AcceptedSizeShowsNothing)
{
    // Product 1's "5-1/4x" row lists 5-1/2, so nothing is shown and there is no beep.
    EXPECT_TRUE(Check(1, "5-1/4x", "5-1/2"));
    EXPECT_TRUE(platform.messages().empty());
    EXPECT_EQ(platform.beeps(), 0);
}

// The one breadth made 5-1/4 deep: its size rule lists "5-1/4", and the
// size goes on to the check.
TEST_F(SclSizeCheckTest, TheFiveAndAQuarterDepthOfItsBreadthIsAccepted)
{
    EXPECT_TRUE(Check(1, "5-1/4x", "5-1/4"));
    EXPECT_TRUE(platform.messages().empty());
    EXPECT_EQ(platform.beeps(), 0);
}

TEST_F(SclSizeCheckTest, RefusedBreadthBeepsNamesTheBreadthAndFocusesIt)
{
    ExpectOkMessage(kBreadthMessage);
    // The depth 14 would be listed, but the capital "X" matches no caption, so the breadth is
    // refused first: one beep, focus on Text6.
    EXPECT_FALSE(Check(1, "3-1/2X", "14"));
    EXPECT_EQ(platform.beeps(), 1);
    EXPECT_TRUE(Ctl("Text6").HasFocus());
    ExpectUnchanged("3-1/2X", "14");
}

TEST_F(SclSizeCheckTest, RefusedDepthBeepsNamesTheDepthAndFocusesIt)
{
    ExpectOkMessage(kDepthMessage);
    // The 7x breadth matches a caption, but product 1's 7x rule starts at 9-1/4, so the depth is
    // refused and Text7 gets focus.
    EXPECT_FALSE(Check(1, "7x", "7-1/4"));
    EXPECT_EQ(platform.beeps(), 1);
    EXPECT_TRUE(Ctl("Text7").HasFocus());
    ExpectUnchanged("7x", "7-1/4");
}

// The labels decide the breadth check: with no product a label's breadth
// passes it and meets no rule.
TEST_F(SclSizeCheckTest, NoProductSelected)
{
    ExpectOkMessage(kDepthMessage);
    // "5-1/4x" matches a caption, so it passes the breadth check even with no product. No rule
    // exists for -1, so the depth is refused. AcceptSclSize alone gives B here.
    EXPECT_FALSE(Check(-1, "5-1/4x", "14"));
    ExpectOkMessage(kBreadthMessage);
    EXPECT_FALSE(Check(-1, "2x", "14"));
}

TEST_F(SclSizeCheckTest, LabelsAsTheyStandDecide)
{
    Run([&] { Ctl("LVLab", 2).SetCaption(""); }); // "7x" no longer shown
    ExpectOkMessage(kBreadthMessage);
    // The table admits 7x for product 1, but once its caption is blank the form check refuses it
    // as a breadth.
    EXPECT_FALSE(Check(1, "7x", "14"));
}

} // namespace
} // namespace kelvorin::testing
