#pragma once
// The SCL products' state: the switch the test report's back item sets and
// the working copies of the products' saved reference values, which the
// SCL values files fill at the custom values form's load and "Save" writes.

#include <array>
#include <cstdint>
#include <string>

namespace kelvorin::state {

// One maker's product: Fb, Fv and Fc-perp in psi, E in millions of psi.
struct SclValueSet {
    std::int16_t fb = 0;
    std::int16_t fv = 0;
    float e = 0;
    std::int16_t fc_perp = 0;
    friend bool operator==(const SclValueSet&, const SclValueSet&) = default;
};

// A product the user defines: the values, the size factor exponent x of
// (12/d)^x and the product's name and grade.
struct SclCustomSet {
    std::int16_t fb = 0;
    std::int16_t fv = 0;
    float e = 0;
    std::int16_t fc_perp = 0;
    float cf_exponent = 0;
    std::string name_text;
    friend bool operator==(const SclCustomSet&, const SclCustomSet&) = default;
};

// The start of both SCL values records.
struct SclRecordHeader {
    std::int16_t marker = 0;
    std::int16_t last_product_index = 0;  // the product list index saved last
    friend bool operator==(const SclRecordHeader&, const SclRecordHeader&) = default;
};

inline constexpr std::size_t kSclValueGroups = 24;
// The makers' products 0 to 22 keep their list index as their group; the
// glued-laminated beam at list index 25 has group 23.
inline constexpr std::int16_t kSclGlulamIndex = 25;
inline constexpr std::int16_t kSclGlulamGroup = 23;
// The two products the user defines, custom sets 1 and 2.
inline constexpr std::int16_t kSclCustom1Index = 23;
inline constexpr std::int16_t kSclCustom2Index = 24;

struct SclDefaultValues {
    SclRecordHeader header;
    std::array<SclValueSet, kSclValueGroups> product_values{};
    friend bool operator==(const SclDefaultValues&, const SclDefaultValues&) = default;
};

struct SclState {
    // -1 after the test report's back item; the custom values form then
    // keeps the product chosen in its list.
    std::int16_t back_from_report_flag = 0;
    // The working copies: every number 0 and every name empty until a file
    // is read or a product saved.
    SclDefaultValues default_values;
    std::array<SclCustomSet, 2> custom_sets{};  // custom SCL #1 and #2
    // True once a showing of the custom values form has chosen the product
    // saved last; its load clears it, so only the first showing chooses.
    bool last_product_chosen = false;
    // True while the custom values form restores a loaded member for "Load
    // and Print...": a showing inside the restore does not restore again.
    bool restoring_loaded_member = false;
    // The size factor exponent of the custom products, from Form2.Text8 at
    // each SCL check.
    float scl_cf_exponent = 0;
};

}  // namespace kelvorin::state
