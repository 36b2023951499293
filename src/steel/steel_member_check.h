#pragma once
// The allowable-stress check of one steel shape or flitch plate under the
// current beam: self weight, moments and reactions with it, the required
// section moduli of the two bending classes, the design shear and the web.
// The candidate list, the check of a typed size and the recheck of the
// report's size steps all compute a shape here; they differ only in how
// they choose the bending class and what they do with the result.

#include <cstdint>
#include <optional>
#include <string>

#include "state/app.h"
#include "statics/span_type.h"
#include "statics/total_reactions.h"

namespace kelvorin::steel {

inline constexpr float kSteelE = 29.0f;  // million psi, E and E' of every steel

// The beam a shape is checked under: the run values the candidate list
// set, the statics of "OK Calculate" and the criteria form's options.
struct SteelBeam {
    statics::SpanType span_type = statics::SpanType::Simple;
    bool tube = false;
    bool plate = false;  // single or double flitch plates
    bool ksi50 = false;
    bool no_self_weight = false;
    // From the candidate list's run.
    float fb_lc = 0;                 // psi
    std::int16_t fb_lu = 0;          // psi
    float unbraced_length = 0;       // ft, the governing one of span and overhang
    float span = 0;                  // L, ft
    float overhang = 0;              // a, ft
    // From "OK Calculate", applied loads only.
    float design_moment = 0;    // ft-lb
    float max_moment_at = 0;    // ft from R1
    float overhang_moment = 0;  // ft-lb
    float total_load = 0;       // lb
    // The reactions of the applied loads, to which a shape adds its weight.
    statics::TotalReactionInput reactions;
    // The load on the overhang without the self weight, lb: its point loads
    // and its partial loads over their typed lengths.
    double overhang_load = 0;
    // Three equal spans take their shear from the boxes alone.
    double span_box = 0;     // ft
    double uniform_box = 0;  // plf
};

SteelBeam ReadSteelBeam(state::App& app);

// The cells of one row that a check reads, numbers as Singles.
struct SteelShape {
    std::string name;
    std::string depth_text;
    std::string breadth_text;
    float depth = 0;            // d, in.
    float web = 0;              // tw, in. (tubes: both walls; plates: the plates)
    float flange = 0;           // tf, in. (tubes: the wall t; plates: none)
    float weight = 0;           // plf
    float inertia = 0;          // Ix, in^4
    float section_modulus = 0;  // Sx, in^3
    float lc = 0;               // ft, at the yield stress in force
    float lu = 0;               // ft
};

// A text cell where a number belongs throws numbers::ArithmeticError.
SteelShape ReadShape(state::App& app, std::int16_t row, bool ksi50);

// What a shape gives under the beam; nothing here is shared.
struct SteelMemberResult {
    float self_weight = 0;        // plf
    float self_weight_total = 0;  // lb
    float m = 0;                  // ft-lb, design moment with self weight
    float overhang_design_moment = 0;
    float total_load_with_self_weight = 0;
    float r1 = 0;  // lb
    float r2 = 0;
    float fy = 0;        // psi
    float s_req_lc = 0;  // in^3
    float s_req_lu = 0;
    float overhang_shear = 0;  // lb, overhang mode
    float v = 0;               // lb
    float fv_prime = 0;        // psi, the web's allowable shear stress
    float a = 0;               // in^2, d tw
    float fv_actual = 0;       // psi, V / A
    float a_req = 0;           // in^2
};

// A floating-point fault throws numbers::ArithmeticError.
SteelMemberResult CheckSteelMember(const SteelBeam& beam, const SteelShape& shape);

enum class BendingClass { Lc, Lu };

// The class the candidate list admits a shape in: Lc when the shape is
// strong enough for it (tubes and plates at any unbraced length), else Lu;
// none drops the shape.
std::optional<BendingClass> ListedClass(const SteelBeam& beam, const SteelShape& shape,
                                        const SteelMemberResult& result);

// The class a checked rolled shape takes: the first of Lc and Lu that it
// is strong enough for within its length, else the first whose length
// reaches; none when the unbraced length passes both. Tubes and plates
// take Lc at any length.
std::optional<BendingClass> CheckedClass(const SteelBeam& beam, const SteelShape& shape,
                                         const SteelMemberResult& result);

// psi, by the family's yield stress (36 ksi, tubes 46 ksi, 50 ksi for all
// with the option): F'b of a class, 0.66 Fy or 0.60 Fy (tubes 0.60 Fy in
// both); F'v 0.40 Fy, the allowance of a web that yields before it buckles.
float AllowableBending(const SteelBeam& beam, BendingClass bending);
float AllowableShear(const SteelBeam& beam);

// psi: F'v of the shape's web (ASD 9th edition F4). 0.40 Fy while
// h / tw <= 380 / sqrt(Fy) (Fy in ksi); a more slender unstiffened web
// takes (Fy / 2.89) Cv, at most 0.40 Fy, with kv 5.34 and
// Cv = 45,000 kv / (Fy (h / tw)^2) where that is 0.8 or less, else
// Cv = 190 / (h / tw) sqrt(kv / Fy). Rolled shapes: h = d - 2 tf; tubes:
// each wall, h = d - 3 t over t; plates keep 0.40 Fy.
float AllowableWebShear(const SteelBeam& beam, const SteelShape& shape);
float RequiredSection(const SteelMemberResult& result, BendingClass bending);

}  // namespace kelvorin::steel
