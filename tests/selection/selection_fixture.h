#pragma once
// The program with a beam calculated by "OK Calculate", so that the
// selection form's activation has built and searched its grid. Three
// beams: a short floor beam, a long roof beam and an overhanging beam.

#include <string>

#include "wood/member_verdict.h"
#include "wood/wood_check_fixture.h"

namespace kelvorin::testing {

class SelectionTest : public WoodCheckTest {
public:
    // 10 ft, 400 plf total and 300 plf live: M = 5,000 ft-lb, R = 2,000 lb.
    void FloorBeam()
    {
        Choose("SimpleSpanbutton");
        Box("Span", "10");
        Box("UNIF", "400");
        Box("LUNIF", "300");
    }
    // 20 ft, 250 plf total and 150 plf live: M = 12,500 ft-lb.
    void RoofBeam()
    {
        Choose("SimpleSpanbutton");
        Box("Span", "20");
        Box("UNIF", "250");
        Box("LUNIF", "150");
    }
    // 14 ft with a 4 ft overhang: 300 plf (200 live) on the back span and
    // a partial 300 plf over the whole overhang.
    void OverhangBeam()
    {
        Choose("OHbutton");
        Box("Span", "14");
        Box("UNIF", "300");
        Box("LUNIF", "200");
        Box("PAR", 3, "300");
        Box("BEGP", 3, "0");
        Box("ENDP", 3, "4");
    }

    forms::Form& Form3() { return Form("Form3"); }
    std::string Cell(int k) { return Form3().Ctl("ht", static_cast<std::int16_t>(k)).Caption(); }

    // The cell pressed as the user presses it, then checked in full.
    wood::MemberVerdict CheckCell(int k)
    {
        Run([&] { Form3().Ctl("ht", static_cast<std::int16_t>(k)).SetValue(true); });
        return CheckBoxes();
    }
    // The member in the selection form's boxes, checked in full.
    wood::MemberVerdict CheckBoxes()
    {
        const wood::CheckOutcome outcome = Pretest();
        wood::MemberVerdict verdict;
        Run([&] { verdict = wood::JudgeMember(app, outcome); });
        return verdict;
    }
    wood::MemberVerdict CheckMember(const std::string& breadth, const std::string& depth, const std::string& species)
    {
        Member(breadth, depth, species);
        return CheckBoxes();
    }
};

}  // namespace kelvorin::testing
