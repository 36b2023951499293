#include "wood/size_search.h"

namespace kelvorin::wood {

void SearchButton(SearchedButton& button, SearchLimits limits)
{
    if (button.Caption().empty()) return;
    // The smallest depth checked in full that passed: where a search that
    // cannot go on ends, rather than empty.
    std::string last_passing;
    const auto check_caption = [&button, &last_passing] {
        SizeCheck check = button.CheckCaption();
        if (check.passes) last_passing = button.Caption();
        return check;
    };
    SizeCheck check = check_caption();
    for (int down = 0; check.smaller_passes && down < limits.moves_down; ++down) {
        if (check.next_smaller_text.empty()) break;
        button.SetCaption(check.next_smaller_text);
        check = check_caption();
    }
    for (int up = 0; !check.passes; ++up) {
        if (up == limits.moves_up || check.next_larger_text.empty()) {
            button.SetCaption(last_passing);
            return;
        }
        button.SetCaption(check.next_larger_text);
        check = check_caption();
    }
}

}  // namespace kelvorin::wood
