#pragma once
// The steel selection form reached as a user reaches it: a steel beam on
// the criteria form and "OK Calculate". A candidate list can be written by
// hand before the form is shown (a list that stands is never rebuilt), and
// "OK Test" is a double of the steel check.

#include <array>
#include <string>

#include "statics/ok_calculate_fixture.h"
#include "steel_check_double.h"

namespace kelvorin::testing {

// The six controls of a list row.
inline constexpr std::array<const char*, 6> kListColumns{"StlPick", "StlDepLab",   "StlWidLab",
                                                         "UBLlab",  "StlSecPerct", "StlShearPerct"};

class SteelFormTest : public OkCalculateTest {
public:
    SteelCheckDouble check{app};

    void SetUp() override
    {
        OkCalculateTest::SetUp();
        app.forms().AddObserver(&check);
        ChooseGroup(9);
        Enter("Span", "20");
        Enter("UNIF", "400");
        Enter("LUNIF", "250");
        Enter("UBLtext", "6");
    }
    void TearDown() override
    {
        app.forms().RemoveObserver(&check);
        OkCalculateTest::TearDown();
    }

    forms::Form& Form22() { return Form("Form22"); }
    std::string Caption(std::string_view name, std::int16_t index = -1) { return Form22().Ctl(name, index).Caption(); }

    // Rows 0 to count - 1 written as a candidate list leaves them: "pick 3",
    // "depth 3", ... in row 3.
    void WriteList(int count)
    {
        Run([&] {
            for (std::int16_t row = 0; row < count; ++row) {
                for (const char* column : kListColumns) {
                    Form22().Ctl(column, row).SetCaption(Cell(column, row));
                }
            }
        });
    }
    static std::string Cell(std::string_view column, int row)
    {
        static const std::array<std::string, 6> kWords{"pick", "depth", "breadth", "unbraced", "section", "shear"};
        for (std::size_t c = 0; c < kListColumns.size(); ++c) {
            if (column == kListColumns[c]) return kWords[c] + " " + std::to_string(row);
        }
        return "";
    }
    // The six captions of rows 0 to 15.
    std::vector<std::string> ListCaptions()
    {
        std::vector<std::string> captions;
        for (std::int16_t row = 0; row < 16; ++row) {
            for (const char* column : kListColumns) captions.push_back(Caption(column, row));
        }
        return captions;
    }

    // "OK Calculate" with a list of that many rows standing.
    void CalculateWithList(int count)
    {
        WriteList(count);
        Calculate();
        ASSERT_TRUE(Showing("Form22"));
    }
};

}  // namespace kelvorin::testing
