#include "wood/size_search.h"

namespace kelvorin::wood {

void SearchButton(SearchedButton& button, SearchLimits limits)
{
    if (button.Caption().empty()) return;
    SizeCheck check = button.CheckCaption();
    for (int down = 0; check.smaller_passes && down < limits.moves_down; ++down) {
        if (check.next_smaller_text.empty()) break;
        button.SetCaption(check.next_smaller_text);
        check = button.CheckCaption();
    }
    for (int up = 0; !check.passes; ++up) {
        if (up == limits.moves_up || check.next_larger_text.empty()) {
            button.SetCaption("");
            return;
        }
        button.SetCaption(check.next_larger_text);
        check = button.CheckCaption();
    }
}

}  // namespace kelvorin::wood
