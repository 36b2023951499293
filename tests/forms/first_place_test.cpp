// Where a form stands when it loads. A design that sets its Left and Top
// puts it there; a design that sets neither puts it in the middle of the
// screen, (screen - size) / 2 on each axis, never above or left of the
// screen's edge. Screen 12000 x 9000 twips; a form of 4000 x 3000 lands at
// (4000, 3000); one of 4000 x 10000 at (4000, 0).

#include <optional>

#include "form_fixture.h"

namespace kelvorin::forms::testing {
namespace {

struct FirstPlace {
    const char* name;
    float width;
    float height;
    std::optional<Box> design;  // the design's Left and Top, if it sets them
    float left;
    float top;
};

void PrintTo(const FirstPlace& row, std::ostream* out) { *out << row.name; }

const FirstPlace kFirstPlaces[] = {
    {"NoPlace", 4000, 3000, std::nullopt, 4000, 3000},
    {"TallerThanTheScreen", 4000, 10000, std::nullopt, 4000, 0},
    {"WiderThanTheScreen", 13000, 3000, std::nullopt, 0, 3000},
    {"DesignPlace", 4000, 3000, Box{100, 200}, 100, 200},
    {"DesignPlaceAtTheCorner", 4000, 3000, Box{0, 0}, 0, 0},
};

class FirstPlaceTest : public FormTest, public ::testing::WithParamInterface<FirstPlace> {
protected:
    void SetUp() override
    {
        runtime.SetScreen([] { return ScreenExtent{12000, 9000}; });
        const FirstPlace row = GetParam();
        form = &runtime.Register("Probe", [row](Form& f) {
            f.SetWidth(row.width);
            f.SetHeight(row.height);
            if (row.design) f.Move(row.design->left, row.design->top);
        });
    }
    Form* form = nullptr;
};

TEST_P(FirstPlaceTest, LoadPlacesTheForm)
{
    runtime.Load(*form);
    EXPECT_EQ(form->Left(), GetParam().left);
    EXPECT_EQ(form->Top(), GetParam().top);
}

// Unloading throws away where the program moved the form: the next load
// starts again from the design.
TEST_P(FirstPlaceTest, ReloadStartsAgainFromTheDesign)
{
    runtime.Load(*form);
    form->Move(7, 9);
    form->Unload();
    runtime.Load(*form);
    EXPECT_EQ(form->Left(), GetParam().left);
    EXPECT_EQ(form->Top(), GetParam().top);
}

INSTANTIATE_TEST_SUITE_P(Designs, FirstPlaceTest, ::testing::ValuesIn(kFirstPlaces),
                         [](const ::testing::TestParamInfo<FirstPlace>& info) { return info.param.name; });

TEST_F(FormTest, WithoutAScreenAFormWithoutAPlaceStaysAtTheCorner)
{
    Form& probe = runtime.Register("Probe", [](Form& f) { f.SetWidth(4000); });
    runtime.Load(probe);
    EXPECT_EQ(probe.Left(), 0.0f);
    EXPECT_EQ(probe.Top(), 0.0f);
}

}  // namespace
}  // namespace kelvorin::forms::testing
