#pragma once
// The member entry of the wood beam check: the breadth, depth and species
// texts checked against the sizes the program knows, the member family and
// net breadth, and the refusal of repetitive use for timbers and
// glued-laminated members. Texts are compared exactly: case, blanks,
// hyphens and slashes count, nothing is trimmed.

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

#include "platform/message.h"

namespace kelvorin::wood {

// The eight ways the entry refuses a member.
enum class EntryRefusal {
    CustomBreadth,   // custom values form, breadth
    CustomDepth,     // custom values form, depth
    Breadth,         // selection form, breadth
    Species,         // selection form, species and grade
    Depth,           // selection form, depth
    HeaderBreadth,   // glued-laminated header breadth
    UnknownBreadth,  // a breadth text that names no member
    RepetitiveUse,   // repetitive use with a timber or glued-laminated member
};

// What the user is told: the message (lines joined by a carriage return),
// its icon, and whether a beep comes first. The title is "Kelvorin".
struct RefusalNotice {
    std::string text;
    platform::MsgIcon icon = platform::MsgIcon::None;
    bool beep = false;
};

RefusalNotice NoticeOf(EntryRefusal refusal);

// The member as the custom values form holds it, with its breadth group
// options as they are set (the form's own rules, not the check's).
struct CustomEntry {
    std::string_view breadth;                // Text6
    std::string_view depth;                  // Text7
    bool two_by = false;                     // Wid2x
    bool four_by = false;                    // Wid4x
    bool timbers = false;                    // Wid6x
    bool glulam_beams = false;               // WidGLB
    bool glulam_headers = false;             // WidGLBHDR
    bool southern_pine_laminations = false;  // SPG
    bool round = false;                      // Roundoption
    // Captions of the breadth labels Label7, 22, 23, 24, 25, 26, 21, 28.
    std::array<std::string_view, 8> breadth_labels{};
    // Captions of LabG 0 to 4.
    std::array<std::string_view, 5> glulam_labels{};
};

// The breadth check, then the depth check, of the custom values form.
std::optional<EntryRefusal> ValidateCustomEntry(const CustomEntry& entry);

// The member as the selection form holds it.
struct SpeciesEntry {
    std::string_view breadth;  // Text1
    std::string_view depth;    // Text2
    std::string_view species;  // Text3
    // Captions of the sawn breadth headings Label5 to 10, 27 and 28.
    std::array<std::string_view, 8> sawn_headings{};
    // Captions of the glued-laminated breadth headings Label13 to 17.
    std::array<std::string_view, 5> glulam_headings{};
    // Captions of the grade rows Label1 to 4, 11 and 12.
    std::array<std::string_view, 6> grade_rows{};
    bool southern_pine_group = false;
};

// The breadth, species and depth checks of the selection form, in order.
std::optional<EntryRefusal> ValidateSpeciesEntry(const SpeciesEntry& entry);

// What decides the member family.
struct FamilyEntry {
    std::string_view breadth;  // the selection form's breadth text
    // The custom values form's options as the check counts them.
    bool glulam_headers = false;
    bool round = false;
    double diameter = 0;  // Diam, read as a number
    // "8-1/2x" and "10-1/2x" are the Southern Pine glued-laminated
    // breadths: the grade begins "GLB " (selection form) or "Glu-Lam
    // Beams" is chosen (custom values form).
    bool southern_pine_glulam = false;
};

struct MemberFamily {
    float breadth = 0;       // in, net; the diameter of a round member
    std::string size_class;  // "2x", "4x", "6x" or "GLB"
    bool round = false;      // Depth = Breadth, CD and Cr set by the check
};

// The family and net breadth, or the refusal of a breadth that names none.
std::variant<MemberFamily, EntryRefusal> DecideMemberFamily(const FamilyEntry& entry);

// Whether a grade text names a glued-laminated combination ("GLB ...").
bool IsGlulamGrade(std::string_view species);

}  // namespace kelvorin::wood
