/*
 * Loads Form18's breadth and depth lists from kStudBreadths and kStudDepths, clearing each list
 * first and then selecting position 0.
 */
#include "studs/stud_sizes.h"

namespace kelvorin::studs {
namespace {

template <std::size_t N>
void Fill(forms::Control& list, const std::array<StudSize, N>& sizes)
{
    list.Clear();
    for (const StudSize& size : sizes) list.AddItem(size.item);
    list.SetListIndex(0);
}

}  // namespace

void FillStudSizeLists(forms::Form& form18)
{
    Fill(form18.Ctl("BreadthCombo"), kStudBreadths);
    Fill(form18.Ctl("DepthCombo"), kStudDepths);
}

}  // namespace kelvorin::studs
