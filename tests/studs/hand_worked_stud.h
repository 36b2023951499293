#pragma once
// The results a stud check stores for one hand-worked stud, which the stud
// record tests and its screenshots show.
//
// The stud (worked by hand from the NDS equations): H 8 ft, "2x" x "4"
// (b 1.5, d 3.5 in.), Fb 900, Fc 1350, E 1.6, spacing 16 in., 300 plf,
// wind A 20 psf from 0 to 8 ft, CD axial 1.0, wind 1.6, repetitive use
// (IBC box clear), NDS 2018:
//   spacing factor 16 / 12 = 1.3333; P = 300 x 1.3333 = 400 lb
//   wA = 20 x 1.3333 = 26.667 plf; Mmax = wA H^2 / 8 = 26.667 x 64 / 8 = 213.33 ft-lb
//   A = 1.5 x 3.5 = 5.25 in^2; S = 3.5^2 x 1.5 / 6 = 3.0625 in^3
//   CF 1.5 (Fb), 1.15 (Fc); Fb' = 1.5 x 900 x 1.6 x 1.15 = 2484 psi
//   le/d = 96 / 3.5 = 27.4286
//   FcE = 1.6E6 x 0.3653 x 0.822 / 27.4286^2 = 638.61 psi
//   alpha = 638.61 / (1.0 x 1350 x 1.15) = 0.41134
//   Cp = (1.41134 / 1.6) - sqrt((1.41134 / 1.6)^2 - 0.41134 / 0.8) = 0.36837
//   Fc' = 1552.5 x 0.36837 = 571.90 psi; P allowed = 571.90 x 5.25 = 3002.48 lb
//   fc = 400 / 5.25 = 76.190 psi; fb = 213.33 x 12 / 3.0625 = 835.92 psi
//   index = (76.190 / 571.90)^2 + 835.92 / ((1 - 76.190 / 638.61) x 2484) = 0.39986
//   RB = sqrt(96 x 3.5 / 1.5^2) = 12.2202; FbE = 1.6E6 x 0.3653 x 1.2 / 149.333 = 4696.71 psi

#include <initializer_list>
#include <utility>

#include "forms/form.h"
#include "state/stud_state.h"

namespace kelvorin::testing {

inline state::StudColumnResults HandWorkedStud()
{
    state::StudColumnResults r;
    r.stud_spacing_factor = 1.3333334f;
    r.stud_repetitive_flag = -1;
    r.stud_ibc_repetitive_flag = 0;
    r.stud_uniform_axial_load = 400.0f;
    r.stud_point_load = 0.0f;
    r.stud_p = 400.0f;
    r.stud_m_max = 213.33333f;
    r.stud_cf_for_fb = 1.5f;
    r.stud_cf_for_fc = 1.15f;
    r.stud_fc_cf = 1552.5f;
    r.stud_cd_wind = 1.6f;
    r.stud_cd_axial = 1.0f;
    r.stud_fb_prime = 2484.0f;
    r.stud_a = 5.25f;
    r.stud_le_over_d = 27.428572f;
    r.stud_fce = 638.60909f;
    r.stud_cp = 0.36837410f;
    r.stud_p_allow = 3002.4792f;
    r.stud_fc_actual = 76.190475f;
    r.stud_fc_prime = 571.90079f;
    r.stud_s = 3.0625f;
    r.stud_fb_actual = 835.91837f;
    r.stud_interaction = 0.39985780f;
    r.stud_rb = 12.220202f;
    r.stud_fbe = 4696.7143f;
    return r;
}

// The stud panel as typed for that stud, with a project header; the
// species before its values, which a listed species would fill. A list
// that Form18's load has not filled yet gets the panel's items.
inline void TypeHandWorkedPanel(forms::Form& panel)
{
    auto choose = [](forms::Control& list, std::initializer_list<const char*> items, std::int16_t index) {
        if (list.ListCount() == 0)
            for (const char* item : items) list.AddItem(item);
        list.SetListIndex(index);
    };
    choose(panel.Ctl("BreadthCombo"), {"2x", "3x", "4x", "(2) 2x", "(3) 2x", "(4) 2x"}, 0);
    choose(panel.Ctl("DepthCombo"), {"4", "6", "8"}, 0);
    constexpr std::pair<const char*, const char*> kPanel[] = {
        {"ColumnProj", "Smith Residence"}, {"ColumnDescription", "Exterior wall"}, {"columnID", "W-1"},
        {"WindStudHt", "8"},       {"WindStudSpacing", "16"}, {"AxialPLFtextbox", "300"},
        {"AxialPointTextbox", ""}, {"WindA", "20"},           {"BegA", "0"},
        {"EndA", "8"},             {"WindB", ""},             {"BegB", ""},
        {"EndB", ""},              {"WindC", ""},             {"BegC", ""},
        {"EndC", ""},              {"WindStudCombo", "Douglas Fir-Larch #2"},
        {"WindStudFb", "900"},     {"WindStudFc", "1350"},    {"WindStudE", "1.6"},
    };
    for (const auto& [box, text] : kPanel) panel.Ctl(box).SetText(text);
}

}  // namespace kelvorin::testing
