// The member entry's lists and the member family of a breadth text: exact
// texts only, each form's options deciding what it takes, and the two
// Southern Pine glued-laminated breadths.

#include <optional>
#include <variant>

#include <gtest/gtest.h>

#include "wood/member_entry.h"

namespace kelvorin::testing {
namespace {

using wood::EntryRefusal;

// Sawn headings are the same for both groups; only the glulam headings and grade rows switch, the
// Southern Pine group listing "8-1/2x" and "10-1/2x" where the other lists "8-3/4x" and "10-3/4x".
wood::SpeciesEntry SelectionForm(std::string_view breadth, std::string_view depth, std::string_view species,
                                 bool southern_pine = false)
{
    wood::SpeciesEntry entry;
    entry.breadth = breadth;
    entry.depth = depth;
    entry.species = species;
    entry.sawn_headings = {"2x", "(2) 2x", "(3) 2x", "(4) 2x", "4x", "6x", "8x", "10x"};
    if (southern_pine) {
        entry.glulam_headings = {"3-1/8x", "5-1/8x", "6-3/4x", "8-1/2x", "10-1/2x"};
        entry.grade_rows = {"Mixed So. Pine #2", "Mixed So. Pine #1", "So. Pine #2",
                            "So. Pine #1",       "GLB 16F-V3 SP/SP",  "GLB 24F-V3 SP/SP"};
    } else {
        entry.glulam_headings = {"3-1/8x", "5-1/8x", "6-3/4x", "8-3/4x", "10-3/4x"};
        entry.grade_rows = {"HF #2", "HF #1", "DF-L #2", "DF-L #1", "GLB 16F-V2 HF/HF", "GLB 24F-V4 DF/DF"};
    }
    entry.southern_pine_group = southern_pine;
    return entry;
}

// refusal is std::nullopt when the entry is accepted, otherwise the one refusal the validator must
// return.
struct SpeciesCase {
    const char* breadth;
    const char* depth;
    const char* species;
    bool southern_pine;
    std::optional<EntryRefusal> refusal;
};

TEST(MemberEntryTest, TheSelectionFormTakesOnlyItsOwnTexts)
{
    // "3x", "12x" and "14x" are not headings yet pass with fitting depths; "So. Pine #1 SR" passes
    // with "8x" but is refused with "12x"; "8-1/2x" passes only in the Southern Pine group.
    const SpeciesCase cases[] = {
        {"2x", "12", "DF-L #2", false, std::nullopt},
        // Exact texts: case, blanks and the place of the blank count.
        {"2X", "12", "DF-L #2", false, EntryRefusal::Breadth},
        {" 2x", "12", "DF-L #2", false, EntryRefusal::Breadth},
        {"2 x", "12", "DF-L #2", false, EntryRefusal::Breadth},
        {"2x", "12", "DF-L #2 ", false, EntryRefusal::Species},
        {"2x", "10 ", "DF-L #2", false, EntryRefusal::Depth},
        // Breadths beside the headings.
        {"3x", "4", "HF #1", false, std::nullopt},
        {"3x", "16", "HF #1", false, EntryRefusal::Depth},
        {"12x", "16", "HF #1", false, std::nullopt},
        {"14x", "12", "HF #1", false, EntryRefusal::Depth},
        {"14x", "14", "HF #1", false, std::nullopt},
        {"4x", "16", "DF-L #1", false, std::nullopt},
        {"2x", "16", "DF-L #1", false, EntryRefusal::Depth},
        {"8x", "6", "DF-L #1", false, EntryRefusal::Depth},
        {"10x", "8", "DF-L #1", false, EntryRefusal::Depth},
        // Southern Pine timber grades pass with 6x, 8x and 10x only.
        {"8x", "12", "So. Pine #1 SR", true, std::nullopt},
        {"12x", "12", "So. Pine #1 SR", true, EntryRefusal::Species},
        {"5x", "12", "HF #1", false, EntryRefusal::Breadth},
        // Glued-laminated depths by group.
        {"5-1/8x", "10-1/2", "GLB 24F-V4 DF/DF", false, std::nullopt},
        {"5-1/8x", "12-3/8", "GLB 24F-V4 DF/DF", false, EntryRefusal::Depth},
        {"5-1/8x", "12-3/8", "GLB 24F-V3 SP/SP", true, std::nullopt},
        {"5-1/8x", "10-1/2", "GLB 24F-V3 SP/SP", true, EntryRefusal::Depth},
        {"8-1/2x", "13-3/4", "GLB 24F-V3 SP/SP", true, std::nullopt},
        {"8-1/2x", "13-3/4", "GLB 24F-V3 SP/SP", false, EntryRefusal::Breadth},
    };
    for (const SpeciesCase& c : cases) {
        // The three texts are joined with " | " so a failing case names its whole entry.
        SCOPED_TRACE(std::string(c.breadth) + " | " + c.depth + " | " + c.species);
        EXPECT_EQ(wood::ValidateSpeciesEntry(SelectionForm(c.breadth, c.depth, c.species, c.southern_pine)),
                  c.refusal);
    }
}

// Round is a timbers group with round ticked, and SouthernPineGlulam is the glulam beam group with
// Southern Pine laminations, as CustomForm sets them.
enum class Group { TwoBy, FourBy, Timbers, Round, Glulam, SouthernPineGlulam, Headers };

// Each flag follows from the group, so Round sets both timbers and round; for Southern Pine
// laminations the last two glulam labels become "8-1/2x" and "10-1/2x", which is why "8-3/4x" is
// refused in that group.
wood::CustomEntry CustomForm(Group group, std::string_view breadth, std::string_view depth)
{
    wood::CustomEntry entry;
    entry.breadth = breadth;
    entry.depth = depth;
    entry.two_by = group == Group::TwoBy;
    entry.four_by = group == Group::FourBy;
    entry.timbers = group == Group::Timbers || group == Group::Round;
    entry.round = group == Group::Round;
    entry.glulam_beams = group == Group::Glulam || group == Group::SouthernPineGlulam;
    entry.southern_pine_laminations = group == Group::SouthernPineGlulam;
    entry.glulam_headers = group == Group::Headers;
    entry.breadth_labels = {"6x", "2x", "(2) 2x", "(3) 2x", "(4) 2x", "4x", "8x", "10x"};
    entry.glulam_labels = {"3-1/8x", "5-1/8x", "6-3/4x", "8-3/4x", "10-3/4x"};
    if (entry.southern_pine_laminations) {
        entry.glulam_labels[3] = "8-1/2x";
        entry.glulam_labels[4] = "10-1/2x";
    }
    return entry;
}

// refusal is std::nullopt when the custom entry is accepted, otherwise the refusal expected.
struct CustomCase {
    Group group;
    const char* breadth;
    const char* depth;
    std::optional<EntryRefusal> refusal;
};

TEST(MemberEntryTest, TheCustomValuesFormTakesWhatItsBreadthGroupOffers)
{
    // In the glulam group "7x" passes while "6x" is refused; the headers group takes "7-1/4x" at
    // depth 18 but not at 19-1/2.
    const CustomCase cases[] = {
        {Group::TwoBy, "(3) 2x", "10", std::nullopt},
        // A timber label passes the breadth check in any group but the
        // glued-laminated one; the depth then needs a 2x depth.
        {Group::TwoBy, "10x", "8", std::nullopt},
        {Group::TwoBy, "10x", "9-1/2", EntryRefusal::CustomDepth},
        {Group::TwoBy, "7-1/2x", "10", EntryRefusal::CustomBreadth},
        {Group::FourBy, "4x", "16", std::nullopt},
        {Group::TwoBy, "2x", "16", EntryRefusal::CustomDepth},
        {Group::Timbers, "7-1/2x", "17-1/2", std::nullopt},
        {Group::Timbers, "14x", "20", std::nullopt},
        {Group::Timbers, "7-1/2x", "20-1/2", EntryRefusal::CustomDepth},
        {Group::Timbers, "7-1/4x", "12", EntryRefusal::CustomBreadth},
        // A round timber passes whatever its breadth text, with "Round".
        {Group::Round, "anything", "Round", std::nullopt},
        {Group::Glulam, "5-1/8x", "7-1/4", std::nullopt},
        {Group::Glulam, "5-1/8x", "12-3/8", EntryRefusal::CustomDepth},
        {Group::Glulam, "6x", "12", EntryRefusal::CustomBreadth},
        {Group::Glulam, "7x", "12", std::nullopt},
        {Group::SouthernPineGlulam, "8-1/2x", "12-3/8", std::nullopt},
        {Group::SouthernPineGlulam, "8-3/4x", "12-3/8", EntryRefusal::CustomBreadth},
        {Group::SouthernPineGlulam, "5-1/8x", "19-1/2", std::nullopt},
        {Group::SouthernPineGlulam, "5-1/8x", "21", EntryRefusal::CustomDepth},
        {Group::Headers, "7-1/4x", "18", std::nullopt},
        {Group::Headers, "7-1/4x", "19-1/2", EntryRefusal::CustomDepth},
    };
    for (const CustomCase& c : cases) {
        SCOPED_TRACE(std::string(c.breadth) + " | " + c.depth);
        // Each case builds its own form, so no flag set for one group carries into the next.
        EXPECT_EQ(wood::ValidateCustomEntry(CustomForm(c.group, c.breadth, c.depth)), c.refusal);
    }
}

// entry is built positionally: a breadth text, then the header flag (see "7x" and "3-1/8x"), then
// the round flag with its breadth value, then the Southern Pine glulam flag.
struct FamilyCase {
    wood::FamilyEntry entry;
    float breadth;
    const char* size_class;
};

TEST(MemberEntryTest, EachBreadthNamesItsFamilyAndNetBreadth)
{
    // "8-1/2x" gives 8.5 as "GLB" with the Southern Pine flag but 8.0 as "6x" without it; "7x"
    // with the header flag gives 7.0 as "GLB"; a round entry takes its breadth from the number,
    // whatever its text.
    const FamilyCase cases[] = {
        {{"2x"}, 1.5f, "2x"},
        {{"3x"}, 2.5f, "2x"},
        {{"(4) 2x"}, 6.0f, "2x"},
        {{"4x"}, 3.5f, "4x"},
        {{"14x"}, 13.5f, "6x"},
        {{"10-1/2x"}, 10.0f, "6x"},
        {{"6-3/4x"}, 6.75f, "GLB"},
        // Southern Pine glued-laminated breadths, when the grade or the
        // option says so; timbers otherwise.
        {{"8-1/2x", false, false, 0, true}, 8.5f, "GLB"},
        {{"10-1/2x", false, false, 0, true}, 10.5f, "GLB"},
        {{"8-1/2x"}, 8.0f, "6x"},
        {{"7x", true}, 7.0f, "GLB"},
        {{"whatever", false, true, 14.25}, 14.25f, "6x"},
    };
    for (const FamilyCase& c : cases) {
        SCOPED_TRACE(std::string(c.entry.breadth));
        const auto decided = wood::DecideMemberFamily(c.entry);
        // Asserting first keeps std::get from throwing std::bad_variant_access when a refusal
        // comes back.
        ASSERT_TRUE(std::holds_alternative<wood::MemberFamily>(decided));
        const auto& family = std::get<wood::MemberFamily>(decided);
        EXPECT_EQ(family.breadth, c.breadth);
        EXPECT_EQ(family.size_class, c.size_class);
        // The round flag passes through to the family unchanged.
        EXPECT_EQ(family.round, c.entry.round);
    }
    // A header breadth outside the four, and a text that names no member.
    EXPECT_EQ(std::get<EntryRefusal>(wood::DecideMemberFamily({"3-1/8x", true})), EntryRefusal::HeaderBreadth);
    // "3-1/2x" is a header breadth only, so without the header flag it names no member.
    EXPECT_EQ(std::get<EntryRefusal>(wood::DecideMemberFamily({"3-1/2x"})), EntryRefusal::UnknownBreadth);
}

TEST(MemberEntryTest, GlulamGradesBeginWithGlbAndABlank)
{
    // The blank after "GLB" is required: "GLB24F" fails although it begins with "GLB".
    EXPECT_TRUE(wood::IsGlulamGrade("GLB 24F-V3 SP/SP"));
    EXPECT_FALSE(wood::IsGlulamGrade("GLB24F"));
    EXPECT_FALSE(wood::IsGlulamGrade("So. Pine #2"));
}

}  // namespace
}  // namespace kelvorin::testing
