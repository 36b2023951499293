// Standard sizes, reference design values and size factors of the member
// under test.

#include "criteria/criteria_reading.h"
#include "criteria/material_group.h"
#include "numbers/checked_math.h"
#include "wood/adjustment_factors_app.h"
#include "wood/glulam_fc_perp.h"
#include "wood/posts_timbers_fb.h"
#include "wood/size_factor.h"
#include "wood/standard_sizes.h"
#include "wood/wood_beam_check_steps.h"
#include "wood/wood_value_table.h"

namespace kelvorin::wood::check {
namespace {

using criteria::BoxValue;
using numbers::Store;

// Used only for a custom group in place of the table row: Form2's Text1 to Text4 supply Fb, Fv,
// Fc-perp and E in that order. Fc-perp goes through StoreInteger, matching its integer field,
// while the other three go through Store.
void ReadCustomValues(state::App& app)
{
    forms::Form& form2 = app.form("Form2");
    state::DesignValues& v = app.design_values;
    v.fb = Store(BoxValue(form2, "Text1"));
    v.fv = Store(BoxValue(form2, "Text2"));
    v.fc_perp = numbers::StoreInteger(BoxValue(form2, "Text3"));
    v.e = Store(BoxValue(form2, "Text4"));
}

// True when any one of the three kind flags holds -1; the result becomes the grade's
// custom_kind_flag for ChooseSizeFactorSet.
bool CustomKindChecked(const state::DesignValues& v)
{
    return v.msr_lumber_flag == -1 || v.mel_lumber_flag == -1 || v.so_pine_ref_values_flag == -1;
}

// Text of a named box on Form3; the steps below read Text1 as breadth, Text2 as depth and Text3 as
// the species passed to the size factor grade.
const std::string& Text(state::App& app, const char* box) { return app.form("Form3").Ctl(box).Text(); }

}  // namespace

// Collects the breadth and depth texts, the section's size class, whether Form1's chosen group is
// the southern pine group, and the four custom options into one SizeEntry. Only a found standard
// size is written, to both the member section and the size search; false means neither was touched
// here.
bool ApplyStandardSizes(state::App& app, const CustomMemberOptions& options)
{
    SizeEntry entry;
    entry.depth_text = Text(app, "Text2");
    entry.breadth_text = Text(app, "Text1");
    entry.size_class = app.member_section.size_class;
    entry.southern_pine_group = criteria::ChosenGroup(app.form("Form1")) == kSouthernPineGroup;
    entry.custom_timbers = options.timbers;
    entry.custom_glulam_beams = options.glulam_beams;
    entry.southern_pine_laminations = options.southern_pine_laminations;
    entry.glulam_headers = options.glulam_headers;
    const std::optional<StandardSizes> sizes = FindStandardSizes(entry);
    if (!sizes) return false;
    StoreStandardSizes(*sizes, app.member_section, app.size_search);
    return true;
}

// Either reads custom values from Form2 or takes the table row for the member's size class and
// species. On the table path, a missing INGRADE tick or a missing row ends with InGradeOff or
// NoRow before any design value is written.
ReferenceValuesStep ApplyReferenceValues(state::App& app, const CustomMemberOptions& options, bool custom_group,
                                         std::string_view species)
{
    forms::Form& form1 = app.form("Form1");
    state::DesignValues& v = app.design_values;
    const state::MemberSection& member = app.member_section;
    if (custom_group) {
        ReadCustomValues(app);
    } else {
        if (!criteria::IsOn(form1, "INGRADE")) return {ValuesEnd::InGradeOff, std::nullopt};
        const std::optional<ReferenceValues> row = LookUpWoodValues(member.size_class, species, app.nds);
        if (!row) return {ValuesEnd::NoRow, std::nullopt};
        v.fb = row->fb;
        v.fv = row->fv;
        v.fc_perp = row->fc_perp;
        v.e = row->e;
        // A posts-and-timbers Fb, when one exists for this size class, breadth, depth and species,
        // replaces the table's Fb.
        if (auto fb = PostsAndTimbersFb(member.size_class, member.breadth, member.depth, species)) v.fb = *fb;
    }
    // Runs on both paths, so custom values pass through the deep glulam Fc-perp rule just as table
    // values do.
    v.fc_perp = DeepGlulamFcPerp(member.size_class, member.depth, v.fc_perp);
    // A round member stops here with a default step and no size factor set; ApplySizeFactor takes
    // round members from the breadth alone and never uses a set.
    if (options.round) return {};

    SizeFactorGrade grade;
    grade.custom_group = custom_group;
    grade.custom_kind_flag = CustomKindChecked(v);
    grade.southern_pine_group = criteria::ChosenGroup(form1) == kSouthernPineGroup;
    grade.species = Text(app, "Text3");
    const SizeFactorChoice choice = ChooseSizeFactorSet(grade, app.nds);
    // The chosen set may also carry its own E, which then overrides the E stored above from Form2
    // or from the table.
    if (choice.e) v.e = *choice.e;
    return {ValuesEnd::Found, choice.set};
}

// Writes cf for round members from the breadth alone and ignores the set. For other members it
// writes cf and cf_smaller from the set and the sized member; when no factors are found, both keep
// their earlier values and false is returned.
bool ApplySizeFactor(state::App& app, const CustomMemberOptions& options, std::optional<SizeFactorSet> set)
{
    state::AdjustmentFactors& f = app.adjustment_factors;
    const state::MemberSection& member = app.member_section;
    if (options.round) {
        f.cf = RoundSizeFactor(member.breadth);
        return true;
    }
    SizedMember sized;
    sized.size_class = member.size_class;
    sized.breadth = member.breadth;
    sized.depth = member.depth;
    sized.depth_text = Text(app, "Text2");
    sized.custom_timber_option = options.timbers;
    const std::optional<SizeFactors> factors = LookUpSizeFactor(set, sized);
    if (!factors) return false;
    f.cf = factors->cf;
    f.cf_smaller = factors->cf_smaller;
    return true;
}

}  // namespace kelvorin::wood::check
