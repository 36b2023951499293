/*
 * Decides whether a typed SCL breadth and depth form a size the chosen product is made in, and on
 * the form shows why not. The breadth is checked first, against the five breadth captions or as a
 * 1-1/2x breadth for products that take one. Only then is the depth looked for in a size rule that
 * lists the product, breadth and depth together. The three-argument overload takes the captions
 * from the product's fixed table. The form check reads them from LVLab instead and adds a lookup
 * in the SCL series before it turns a refusal into a message and focus.
 */
#include "custom/scl_accepted_sizes.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <string>

#include "scl/scl_series.h"

namespace kelvorin::custom {
namespace {

// Shown when the breadth is refused; the focus then goes to Text6.
constexpr const char* kBreadthRefusal =
    "Please enter an SCL beam breadth that matches a button label below. This product is only available in those "
    "breadths, but a few other manufacturers (LP and Roseburg) will provide a 1-1/2x width upon request and this "
    "breadth (or multiple 1-1/2x) may be manually entered here.";

constexpr const char* kDepthRefusal =
    "Please enter an SCL (LVL, PSL or LSL) beam depth that matches a button caption below or is a valid depth "
    "available from the manufacturer and in the Kelvorin database. For available database sizes, consult the "
    "literature which accompanied your manual.";

// A plain linear search by equality, used both for the int product lists and for string_view
// lists, where texts must match whole and exactly.
template <typename List, typename Item>
bool Holds(const List& list, const Item& item)
{
    return std::ranges::find(list, item) != list.end();
}

// Every label counts, also the empty captions of columns not in use.
bool BreadthAdmitted(int productIndex, std::string_view breadth, const SclBreadthCaptions& labels)
{
    // The 1-1/2x path is tried only when no label matched and the product takes such breadths.
    return Holds(labels, breadth) || (TakesOneAndAHalfBreadths(productIndex) && IsOneAndAHalfBreadth(breadth));
}

bool SizeRuleHolds(int productIndex, std::string_view breadth, std::string_view depth)
{
    // Any one row is enough, and its three lists are checked independently. A row listing two
    // breadths and two depths admits all four pairings.
    return std::ranges::any_of(SclSizeRules(), [&](const SclSizeRule& rule) {
        return Holds(rule.products, productIndex) && Holds(rule.breadths, breadth) && Holds(rule.depths, depth);
    });
}

}  // namespace

SclSizeVerdict AcceptSclSize(int productIndex, std::string_view breadth, std::string_view depth,
                             const SclBreadthCaptions& labels)
{
    // The breadth is checked first, so a size with both parts wrong gets the breadth message.
    if (!BreadthAdmitted(productIndex, breadth, labels)) return SclSizeVerdict::BreadthRefused;
    if (!SizeRuleHolds(productIndex, breadth, depth)) return SclSizeVerdict::DepthRefused;
    return SclSizeVerdict::Accepted;
}

SclSizeVerdict AcceptSclSize(int productIndex, std::string_view breadth, std::string_view depth)
{
    // Null for the custom slots and for indexes outside the list, which turns into a breadth
    // refusal.
    const SclBreadthCaptions* labels = ProductBreadthCaptions(productIndex);
    if (labels == nullptr) return SclSizeVerdict::BreadthRefused;
    return AcceptSclSize(productIndex, breadth, depth, *labels);
}

bool CheckSclSizeForTest(state::App& app)
{
    forms::Form& form2 = app.form("Form2");
    // The captions are kept as owned strings because labels holds string_views into them, which
    // must stay valid until AcceptSclSize returns.
    std::array<std::string, 5> captions;
    SclBreadthCaptions labels;
    for (std::int16_t i = 0; i < 5; ++i) {
        captions[i] = form2.Ctl("LVLab", i).Caption();
        labels[i] = captions[i];
    }
    const std::string breadth = form2.Ctl("Text6").Text();
    const std::string depth = form2.Ctl("Text7").Text();
    const std::int16_t product = form2.Ctl("Combo1").ListIndex();
    SclSizeVerdict verdict = AcceptSclSize(product, breadth, depth, labels);
    // A depth the calculation cannot find in the product's series is never
    // tested: it would be checked with another member's depth.
    if (verdict == SclSizeVerdict::Accepted && !scl::SclDepthLookup(product, breadth, depth)) {
        verdict = SclSizeVerdict::DepthRefused;
    }
    if (verdict == SclSizeVerdict::Accepted) return true;
    const bool breadthRefused = verdict == SclSizeVerdict::BreadthRefused;
    // DepthRefused here covers both a failed size rule and a failed series lookup.
    app.platform().ShowMessage(breadthRefused ? kBreadthRefusal : kDepthRefusal, platform::MsgIcon::None,
                               platform::MsgButtons::Ok, {.beep = true});
    form2.Ctl(breadthRefused ? "Text6" : "Text7").SetFocus();
    return false;
}

}  // namespace kelvorin::custom
