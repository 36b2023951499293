#pragma once
// The help manual: its text (entries 4 to 64 of the manual table) and the
// sixteen topics of the help form's contents page, each with the runs of
// entries it joins.

#include <array>
#include <string>
#include <string_view>

#include "state/app.h"

namespace kelvorin::shell {

inline constexpr int kFirstManualEntry = 4;
inline constexpr int kLastManualEntry = 64;
inline constexpr int kFirstLicenceEntry = 45;
inline constexpr int kLastLicenceEntry = 54;

// Entries first to last; the default run is empty.
struct EntryRun {
    int first = 1;
    int last = 0;
};

// One topic: its label on the contents page, its "&Contents" menu item (an
// empty name when it has none) and the entry runs it joins, in order. A
// topic with no runs opens the load entry diagram instead.
struct ManualTopic {
    std::string_view label_name;
    std::string_view label;
    std::string_view menu_name;
    std::string_view menu_caption;
    std::array<EntryRun, 2> runs{};
};

inline constexpr std::string_view kLoadDiagramTopic = "Contents14";

// The contents page: the left column holds the first eight, the right
// column the other eight, each from top to bottom. The "&Contents" menu
// lists the topics that have an item, in the same order.
inline constexpr std::array<ManualTopic, 16> kManualTopics = {{
    {"Contents1", "   License Agreement", "License", "&License Agreement", {{{45, 54}}}},
    {"Contents2", "   Recommended Books", "Books", "&Recommended Books", {{{4, 4}}}},
    {"Contents3", "   An Overview of Kelvorin", "overview", "&Overview", {{{5, 8}}}},
    {"Contents4", "   Navigation in Kelvorin", "navigation", "&Navigation", {{{9, 10}}}},
    {"Contents5", "   Wood Abbreviations and Symbols", "abbreviation", "&Abbreviations (Wood)", {{{25, 28}}}},
    {"Contents6", "   Wood Species, Grades, and Sizes", "SpecGrade", "&Species, Grades, Sizes (Wood)",
     {{{22, 24}}}},
    {"Contents7", "   Custom Values and SCL's (LVL, PSL, LSL)", "custombeams", "C&ustom Beam Values",
     {{{11, 13}}}},
    {"Contents8", "   NDS The National Design Specification", "IngradeTesting", "NDS (In &Grade Testing Program)",
     {{{42, 44}}}},
    {"Contents9", "   How to Enter Loads, Basic Terms", "Loads", "&How to Enter Loads", {{{14, 17}}}},
    {kLoadDiagramTopic, "   View a Load Entry Diagram", "", "", {}},
    {"Contents10", "   Wood Modifiers and Adjustments", "Adjust", "&Modifiers and Adjustments",
     {{{29, 34}, {36, 37}}}},
    {"Contents11", "   Flow of Calculations", "Flow", "&Flow of Calculations", {{{38, 41}}}},
    {"Contentssteel", "   Steel Beam Design", "MnuSteelBeam", "St&eel Beam Design", {{{58, 61}}}},
    {"ContentsColumns", "   Wood and Steel Column and Stud Design", "MnuColumns", "&Wood and Steel Columns",
     {{{35, 35}, {55, 57}}}},
    {"Contents12", "   Printing Beam Reports", "PrintingReports", "&Printing Beam Reports", {{{18, 18}, {62, 64}}}},
    {"Contents13", "   Setting Defaults and Saving Your Work", "Copymethod", "Set Defaults and Saving &Work",
     {{{19, 21}, {63, 64}}}},
}};

// Fills entries 4 to 64, always with the same text; the help form's load
// calls it each time.
void FillManualText(state::App& app);

// Entries first to last joined in order with nothing between them.
std::string JoinManualEntries(const state::ManualText& manual, int first, int last);

// A topic's text: its runs joined in order with nothing between them.
std::string TopicText(const state::ManualText& manual, const ManualTopic& topic);

}  // namespace kelvorin::shell
