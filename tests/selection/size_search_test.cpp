// The search of one button against a scripted check: a series of standard
// depths, each passing or failing, with the next smaller check's opinion.

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "wood/size_search.h"

namespace kelvorin::testing {
namespace {

using wood::SearchLimits;
using wood::SizeCheck;

struct Depth {
    bool passes;
    bool smaller_passes;   // what the next smaller check says (an estimate)
    bool refused = false;  // the check stopped: no results of its own
};

class ScriptedButton : public wood::SearchedButton {
public:
    ScriptedButton(std::vector<std::string> series, std::map<std::string, Depth> depths, std::string start)
        : series_(std::move(series)), depths_(std::move(depths)), caption_(std::move(start))
    {
    }
    std::string Caption() override { return caption_; }
    void SetCaption(const std::string& caption) override { caption_ = caption; }
    SizeCheck CheckCaption() override
    {
        checked.push_back(caption_);
        const Depth& depth = depths_.at(caption_);
        SizeCheck check;
        if (depth.refused) return check;  // counts as failing, names no neighbour
        check.passes = depth.passes;
        const std::size_t at = Position(caption_);
        if (at > 0) check.next_smaller_text = series_[at - 1];
        if (at + 1 < series_.size()) check.next_larger_text = series_[at + 1];
        check.smaller_passes = at > 0 && depth.smaller_passes;
        return check;
    }

    std::vector<std::string> checked;

private:
    std::size_t Position(const std::string& text) const
    {
        for (std::size_t i = 0; i < series_.size(); ++i) {
            if (series_[i] == text) return i;
        }
        throw std::logic_error("not a standard depth: " + text);
    }

    std::vector<std::string> series_;
    std::map<std::string, Depth> depths_;
    std::string caption_;
};

const std::vector<std::string> kSeries{"4", "6", "8", "10", "12", "14", "16"};

// Depths from `first_passing` up pass; the next smaller check agrees
// (its estimate is right).
std::map<std::string, Depth> PassingFrom(const std::string& first_passing)
{
    std::map<std::string, Depth> depths;
    bool passing = false;
    for (const std::string& d : kSeries) {
        const bool was_passing = passing;
        passing = passing || d == first_passing;
        depths[d] = {passing, was_passing};
    }
    return depths;
}

std::string Search(ScriptedButton& button, SearchLimits limits)
{
    wood::SearchButton(button, limits);
    return button.Caption();
}

TEST(SizeSearchTest, AnEmptyCaptionIsNotChecked)
{
    ScriptedButton button(kSeries, PassingFrom("8"), "");
    EXPECT_EQ(Search(button, {11, 12}), "");
    EXPECT_TRUE(button.checked.empty());
}

TEST(SizeSearchTest, AStartThatPassesWithAFailingSmallerStays)
{
    ScriptedButton button(kSeries, PassingFrom("10"), "10");
    EXPECT_EQ(Search(button, {11, 12}), "10");
    EXPECT_EQ(button.checked, (std::vector<std::string>{"10"}));
}

TEST(SizeSearchTest, MovesDownWhileTheSmallerPassesAndChecksTheLastMove)
{
    ScriptedButton button(kSeries, PassingFrom("8"), "14");
    EXPECT_EQ(Search(button, {11, 12}), "8");
    EXPECT_EQ(button.checked, (std::vector<std::string>{"14", "12", "10", "8"}));
}

TEST(SizeSearchTest, TheDownLimitHoldsAndItsLastDepthIsChecked)
{
    ScriptedButton button(kSeries, PassingFrom("4"), "16");
    EXPECT_EQ(Search(button, {3, 12}), "10");
    // The third move is checked like the others: the caption passed.
    EXPECT_EQ(button.checked, (std::vector<std::string>{"16", "14", "12", "10"}));
}

TEST(SizeSearchTest, MovesDownEvenFromAFailingStart)
{
    // The start fails one check, yet its next smaller passes (say the next
    // smaller check saw only bending): down it goes, and the end is judged.
    std::map<std::string, Depth> depths = PassingFrom("8");
    depths["12"] = {false, true};
    ScriptedButton button(kSeries, depths, "12");
    EXPECT_EQ(Search(button, {11, 12}), "8");
}

TEST(SizeSearchTest, AWrongSmallerEstimateMovesBackUpToAPassingDepth)
{
    // 12 says its smaller passes, but 10 fails in full (and says its own
    // smaller passes too): the search ends on 8, which fails, and moves up
    // checking each depth until 12 passes.
    std::map<std::string, Depth> depths = PassingFrom("12");
    depths["12"] = {true, true};
    depths["10"] = {false, true};
    depths["8"] = {false, false};
    ScriptedButton button(kSeries, depths, "12");
    EXPECT_EQ(Search(button, {11, 12}), "12");
    EXPECT_EQ(button.checked, (std::vector<std::string>{"12", "10", "8", "10", "12"}));
}

TEST(SizeSearchTest, MovesUpUntilADepthPasses)
{
    ScriptedButton button(kSeries, PassingFrom("14"), "8");
    EXPECT_EQ(Search(button, {11, 12}), "14");
    EXPECT_EQ(button.checked, (std::vector<std::string>{"8", "10", "12", "14"}));
}

TEST(SizeSearchTest, TheUpLimitLeavesNoUncheckedDepth)
{
    // Only 16 passes, three moves above 10, with an up limit of 2: the
    // caption is emptied, never left on an unchecked 14.
    ScriptedButton limited(kSeries, PassingFrom("16"), "10");
    EXPECT_EQ(Search(limited, {11, 2}), "");
    EXPECT_EQ(limited.checked, (std::vector<std::string>{"10", "12", "14"}));
    // With the limit of 3 the last move is checked and passes.
    ScriptedButton enough(kSeries, PassingFrom("16"), "10");
    EXPECT_EQ(Search(enough, {11, 3}), "16");
}

TEST(SizeSearchTest, NoLargerStandardDepthEmptiesTheCaption)
{
    std::map<std::string, Depth> depths = PassingFrom("16");
    depths["16"] = {false, false};
    ScriptedButton button(kSeries, depths, "14");
    EXPECT_EQ(Search(button, {11, 12}), "");
    EXPECT_EQ(button.checked, (std::vector<std::string>{"14", "16"}));
}

TEST(SizeSearchTest, ARefusedSizeFailsAndNamesNoNeighbour)
{
    // A refused check leaves no next sizes of its own: nothing to move to.
    std::map<std::string, Depth> depths = PassingFrom("4");
    depths["10"].refused = true;
    ScriptedButton button(kSeries, depths, "10");
    EXPECT_EQ(Search(button, {11, 12}), "");
}

TEST(SizeSearchTest, ARefusalOnTheWayDownEndsOnTheLastDepthThatPassed)
{
    // 14 and 12 pass and each says its smaller passes; the check of 10 is
    // refused (no results, no neighbours): the cell ends on 12, the depth
    // just above, which passed in full.
    std::map<std::string, Depth> depths = PassingFrom("4");
    depths["10"] = {true, true, true};
    ScriptedButton down(kSeries, depths, "14");
    EXPECT_EQ(Search(down, {11, 12}), "12");
    EXPECT_EQ(down.checked, (std::vector<std::string>{"14", "12", "10"}));
    // Two steps below the last pass: 12 passes, 10 fails with a wrong
    // estimate, 8 is refused. Back to 12 without checking 10 again.
    depths = PassingFrom("12");
    depths["12"] = {true, true};
    depths["10"] = {false, true};
    depths["8"] = {false, false, true};
    ScriptedButton deeper(kSeries, depths, "12");
    EXPECT_EQ(Search(deeper, {11, 12}), "12");
    // The up limit reached below a depth that passed ends there too.
    depths = PassingFrom("14");
    depths["14"] = {true, true};
    depths["12"] = {false, true};
    depths["10"] = {false, true};
    depths["8"] = {false, false};
    ScriptedButton limited(kSeries, depths, "14");
    EXPECT_EQ(Search(limited, {11, 1}), "14");
    EXPECT_EQ(limited.checked, (std::vector<std::string>{"14", "12", "10", "8", "10"}));
}

}  // namespace
}  // namespace kelvorin::testing
