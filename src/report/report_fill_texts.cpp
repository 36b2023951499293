/*
 * Builds the report's one-line texts from a few values each, reading no forms or shared state:
 * edition label, steel type, modifier wording, spacing, dead-load note, deflection limit line and
 * reaction lines. Numbers pass through FormatNumber with one pattern per field. An empty result
 * stands for no text.
 */
#include "report/report_fill_texts.h"

#include <array>

#include "numbers/number_format.h"
#include "numbers/number_text.h"

namespace kelvorin::report {
namespace {

using numbers::FormatNumber;

// Only these three exact size classes count as sawn, so "GLB" and an empty class never get the
// incised or the repetitive-only wording.
bool Sawn(const std::string& size_class) { return size_class == "2x" || size_class == "4x" || size_class == "6x"; }

// Builds "<lead><load> = <r1>   R2 <load> = <r2>"; R1 uses the "###0" pattern and R2 uses "####".
std::string ReactionLine(const char* lead, const char* load, float r1, float r2)
{
    return std::string(lead) + load + " = " + FormatNumber(r1, "###0") + "   R2 " + load + " = " +
           FormatNumber(r2, "####");
}

}  // namespace

std::string EditionText(const state::NdsEdition& nds)
{
    return "NDS " + std::to_string(state::NdsYear(nds.NamedInCaptions())) + " Values";
}

std::string SteelTypeText(SteelType type, bool ksi50)
{
    // The yield prefix carries the three leading blanks. Tubes use their own text, with 46 ksi
    // rather than 36 when ksi50 is false.
    const char* const yield = ksi50 ? "   50 ksi " : "   36 ksi ";
    switch (type) {
    case SteelType::None: return "";
    case SteelType::WideFlange: return yield + std::string("Wide Flange Steel");
    case SteelType::StdFlange: return yield + std::string("Std. Flange Steel");
    case SteelType::Channel: return yield + std::string("Steel Channel");
    case SteelType::MiscChannel: return yield + std::string("Steel Misc Channel");
    case SteelType::Tube: return ksi50 ? "   50 ksi Steel Tube" : "   46 ksi Steel Tube";
    case SteelType::FlitchPlate: return yield + std::string("steel flitch plate(s) ");
    }
    // Reached only for a value outside the listed enumerators.
    return "";
}

std::string ModifiersText(const ModifierInput& in)
{
    const bool sawn = Sawn(in.size_class);
    const bool sawn_incised = sawn && in.incised;
    std::string text;
    // The first matching branch wins. Because the wet and repetitive case comes first, it adds the
    // spacing even when the size class is not sawn. Example: repetitive, wet, incised "2x" gives
    // the "Wet, Incised and Repetitive use" text plus the spacing.
    if (in.repetitive && in.wet) {
        text = (sawn_incised ? "Values modified for: Wet, Incised and Repetitive use    "
                             : "Values modified for: Wet and Repetitive use    ") +
               in.spacing;
    } else if (in.repetitive && sawn_incised) {
        text = "Values modified for: Incised, Repetitive use    " + in.spacing;
    } else if (in.repetitive && sawn) {
        text = "Values modified for: Repetitive use    " + in.spacing;
    } else if (in.wet && sawn_incised) {
        text = "Values modified for: Wet use, Incised  ";
    } else if (in.wet && sawn) {
        text = "Values modified for: Wet use  ";
    } else if (sawn_incised) {
        text = "Values modified for: Incised  ";
    }
    // For "GLB" this replaces whatever the chain produced: "Wet use" when wet, otherwise empty,
    // even when repetitive.
    if (in.size_class == "GLB") text = in.wet ? "Values modified for: Wet use  " : "";
    return text;
}

std::string SpacingText(std::optional<int> option)
{
    static constexpr std::array<const char*, 4> kSpacings{"12", "16", "19.2", "24"};
    // An absent option, or one outside 0..3, gives empty. Example: option 2 gives "Spacing @ 19.2
    // in. o.c.  ".
    if (!option || *option < 0 || *option > 3) return "";
    return std::string("Spacing @ ") + kSpacings[static_cast<std::size_t>(*option)] + " in. o.c.  ";
}

std::string DeadLoadNote(const DeadLoadInput& in)
{
    // The pitch suffix ends every result.
    const std::string pitch = in.pitch ? "  DL adjusted for " + *in.pitch + ":12 pitch" : "";
    // With no positive live-load deflection, only the pitch text is returned.
    if (in.defl_live <= 0) return pitch;
    const std::string lead = "Dead Load Deflection (x " + numbers::SingleText(in.creep_factor) + " for creep)= ";
    // Only a positive deflection under 0.01 counts as small. Zero or a negative value goes through
    // the format instead.
    const bool small = in.defl_dead > 0 && in.defl_dead < 0.01f;
    const std::string dead = FormatNumber(in.defl_dead, "0.#0");
    if (!in.glulam) {
        if (small) return lead + "<0.01" + pitch;
        // Only non-glulam members get the remark, and only above 0.26.
        const std::string high = in.defl_dead > 0.26f ? " ...seems a bit high." : "";
        return lead + dead + "  " + high + pitch;
    }
    if (small) return lead + "is <0.01" + "   Recommended Camber is < .015" + pitch;
    // Example: a dead deflection of 0.20 gives a recommended camber of 0.30.
    const float camber = 1.5f * in.defl_dead;
    return lead + "is " + dead + "   Recommended Camber is " + FormatNumber(camber, "0.#0") + pitch;
}

std::string DeflectionLimitLine(const char* lead, const std::string& limit, float achieved_ratio)
{
    // Only ratios above 1000 print as ">1000". A ratio of exactly 1000 is formatted.
    const std::string actual =
        achieved_ratio > 1000 ? "   Actual: L / >1000" : "   Actual: L / " + FormatNumber(achieved_ratio, "###0");
    return lead + limit + actual;
}

ReactionLines ReactionTexts(float r1, float r2, float r1_live, float r2_live)
{
    ReactionLines lines;
    // Uplift is judged from R1 alone. An R1 of zero or less counts as uplift.
    const bool uplift = r1 <= 0;
    const std::string total = ReactionLine(uplift ? "Uplift @ R1 " : "Reactions: R1 ", "TL", r1, r2);
    if (r1_live == 0) {
        // Only the total-load line, with its uplift warning kept.
        lines.label10 = total;
        lines.label10_uplift = uplift;
        return lines;
    }
    // With live reactions present, the total-load line moves to label15 and the live-load line
    // takes label10.
    lines.label15 = total;
    lines.label15_uplift = uplift;
    lines.label10_uplift = r1_live <= 0;
    lines.label10 = ReactionLine(lines.label10_uplift ? "Uplift @ R1 " : "Reactions: R1 ", "LL", r1_live, r2_live);
    return lines;
}

}  // namespace kelvorin::report
