#pragma once
// The search of one size button: from the depth in its caption, down the
// standard depths while the next smaller one also passes, up while the
// depth fails, and the result back into the caption.
//
// Every caption the search leaves has been checked in full and passed by
// the one verdict (member_verdict.h), or is empty. A refused or failed check
// counts as failing, and the next smaller size counts only as this check
// wrote it. The next smaller size check is an estimate, so the depth the
// down moves end on is judged again, and moves up from there when it fails.
// A search that cannot go on (a refused check, no larger depth, the up
// limit) ends on the smallest depth that passed, or empty when none did.

#include <string>

namespace kelvorin::wood {

// What one check of the caption's size found.
struct SizeCheck {
    bool passes = false;          // the verdict
    bool smaller_passes = false;  // a next smaller depth exists and passes as well
    std::string next_smaller_text;
    std::string next_larger_text;
};

// A button as the search sees it: its caption, and a check of the size it
// shows (the caller knows how the size goes to the check).
class SearchedButton {
public:
    virtual ~SearchedButton() = default;
    virtual std::string Caption() = 0;
    virtual void SetCaption(const std::string& caption) = 0;
    virtual SizeCheck CheckCaption() = 0;
};

struct SearchLimits {
    int moves_down;  // D: the most standard depths below the start
    int moves_up;    // U: the most standard depths above where the down moves ended
};

void SearchButton(SearchedButton& button, SearchLimits limits);

}  // namespace kelvorin::wood
