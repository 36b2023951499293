#pragma once
// The steel selection form reached as a user reaches it: a steel beam on
// the criteria form and "OK Calculate". A candidate list can be written by
// hand before the form is shown (a list that stands is never rebuilt), and
// "OK Test" is a double of the steel check that either completes (the form
// hidden, the report shown) or fails with the check's message.

#include <array>
#include <string>

#include "statics/ok_calculate_fixture.h"

namespace kelvorin::testing {

// The six controls of a list row.
inline constexpr std::array<const char*, 6> kListColumns{"StlPick", "StlDepLab",   "StlWidLab",
                                                         "UBLlab",  "StlSecPerct", "StlShearPerct"};

inline constexpr const char* kNoMatchMessage =
    "Your Steel selection does not match any sizes in the Kelvorin database for this steel shape";

// Stands in for "OK Test" on every loaded Form22: it records the size it
// was given and completes for the sizes it knows.
class SteelCheckDouble final : public QuietObserver {
public:
    explicit SteelCheckDouble(state::App& app) : app_(app) {}

    std::vector<std::string> tested;
    std::vector<std::string> known{"W 12x 26"};

    void FormLoaded(forms::Form& form) override
    {
        if (form.Name() != "Form22") return;
        form.Ctl("CmdOK").on_click = [this, &form](forms::Control&) { Test(form); };
    }

private:
    void Test(forms::Form& form22)
    {
        const std::string size = form22.Ctl("StlChoice").Text();
        tested.push_back(size);
        if (std::find(known.begin(), known.end(), size) == known.end()) {
            app_.platform().ShowMessage(std::string(kNoMatchMessage) + " ...");
            return;
        }
        app_.selection.selected_steel_text = size;
        app_.steel.steel_breadth_text = "6-1/2";
        app_.steel.steel_depth_text = "12-1/4";
        form22.Hide();
        app_.form("Form5").Show();
    }

    state::App& app_;
};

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
