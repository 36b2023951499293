// The end user license agreement under which Kelvorin is distributed, in
// the ten pieces of the manual table (entries 45 to 54).

#include "shell/manual_text_parts.h"

namespace kelvorin::shell::manual {
namespace {

// Writes entries 45 to 47: the preamble with the definition of "the Software", section 1 on the
// grant and section 2 on the restrictions.
void WriteGrant(state::ManualText& manual)
{
    // The preamble carries no section number, and the numbering starts at 1 in entry 46. The
    // quoted terms "you" and "the Publisher" are defined here and used in every later section.
    manual[45] = ManualLines(
        "KELVORIN END USER LICENSE AGREEMENT\n"
        "\n"
        "Please read this agreement carefully before you use Kelvorin. It is a legal agreement between you, the "
        "person or the organization that installs or uses the program (\"you\"), and the publisher of Kelvorin "
        "(\"the Publisher\"). By installing, copying or using Kelvorin you accept the terms of this agreement. If "
        "you do not accept them, do not install or use the program, and return it unused to the place where you "
        "obtained it. If you accept this agreement on behalf of an organization, you confirm that you have the "
        "authority to bind it.\n"
        "\n"
        "In this agreement, \"the Software\" means the Kelvorin program, its built-in design values and tables, this "
        "manual and every other document supplied with it, and every update of them that the Publisher supplies.\n"
        "\n");
    // Section 1 allows one installation at a time and one backup copy. Restriction (a) in section
    // 2 refers back to this section by number, so renumbering it means editing that line too.
    manual[46] = ManualLines(
        "1. GRANT OF LICENSE\n"
        "\n"
        "The Publisher grants you a non-exclusive, non-transferable license to install and use one copy of the "
        "Software on one computer at a time, for your own design work and that of your organization. You may make "
        "one copy of the Software for backup or archive purposes only, provided that the copy carries the same "
        "notices as the original. Each further computer on which the Software is used at the same time needs a "
        "license of its own.\n"
        "\n"
        "The Software is licensed, not sold. The license covers the program in the form supplied by the Publisher; "
        "it does not cover any later version unless the Publisher supplies that version to you under this "
        "agreement.\n"
        "\n"
        "Beam criteria, data records, custom values and other files that you create with the Software are yours. You "
        "may print, copy and distribute them without restriction.\n"
        "\n");
    // Each lettered item, (a) to (g), has a tab before and after its letter, the same hanging
    // layout as the list in section 4. Every item except the last ends with a semicolon, and the
    // last ends with a period.
    manual[47] = ManualLines(
        "2. RESTRICTIONS\n"
        "\n"
        "You may not, and may not permit others to:\n"
        "\n"
        "\t(a)\tcopy the Software, except as allowed in section 1;\n"
        "\t(b)\tsell, rent, lease, lend, sublicense or otherwise transfer the Software or this license;\n"
        "\t(c)\tuse the Software on more computers at one time than you hold licenses for;\n"
        "\t(d)\tmodify, translate, reverse engineer, decompile or disassemble the Software, except to the extent "
        "that the law applicable to you expressly allows it despite this restriction;\n"
        "\t(e)\textract the design values, tables or text of the Software for use in another product;\n"
        "\t(f)\tremove or alter any notice of ownership on the Software or on its printouts;\n"
        "\t(g)\toffer the Software to others as a service, through a network, a service bureau or a time-sharing "
        "arrangement, without the written permission of the Publisher.\n"
        "\n");
}

// Writes entries 48 and 49, which hold sections 3 and 4.
void WriteOwnershipAndResponsibility(state::ManualText& manual)
{
    // Section 3 separates the Publisher's rights in the Software from the rights of code
    // publishers in the design values. It also limits how the program's name and logo may be used.
    manual[48] = ManualLines(
        "3. OWNERSHIP\n"
        "\n"
        "The Software is protected by copyright law and international treaties. The Publisher keeps all right, title "
        "and interest in the Software and in every copy of it. Any right not expressly granted to you in this "
        "agreement is reserved by the Publisher.\n"
        "\n"
        "Design values and provisions of published codes and standards that the Software uses remain the property of "
        "their publishers. This license gives you no right to them beyond their use within the Software.\n"
        "\n"
        "The name Kelvorin and its logo belong to the Publisher. You may name Kelvorin as the program with which a "
        "design was prepared, but you may not use its name or logo to suggest that the Publisher has reviewed or "
        "approved a design.\n"
        "\n");
    // Section 4 lists, as items (a) to (d), what the user remains responsible for. Item (d) covers
    // connections, bearings and bracing, which the text states the Software does not check.
    manual[49] = ManualLines(
        "4. THE ENGINEER'S RESPONSIBILITY\n"
        "\n"
        "The Software is a tool to assist a qualified person. It does not replace the judgment of an architect, "
        "engineer or other design professional, and it does not review the design for you. You are solely "
        "responsible for:\n"
        "\n"
        "\t(a)\tthe criteria, loads and values you enter, and their suitability for the member designed;\n"
        "\t(b)\tverifying every result independently before you rely on it, by hand calculation or other means;\n"
        "\t(c)\tthe compliance of the design with the building code and the standards in force where it is built;\n"
        "\t(d)\tthe connections, bearings, bracing and every other part of the structure that the Software does not "
        "check.\n"
        "\n"
        "Designs prepared with the Software should be reviewed and sealed by a licensed professional wherever the "
        "law requires it.\n"
        "\n");
}

// Writes entries 50 and 51, which hold sections 5 and 6. Their disclaimers are set in capitals, as
// is the acceptance line of section 10 in entry 54.
void WriteWarrantyAndLiability(state::ManualText& manual)
{
    // Section 5 ends with a fallback: where implied warranties cannot be excluded, they are
    // limited to ninety days, written both in words and as (90).
    manual[50] = ManualLines(
        "5. NO WARRANTY\n"
        "\n"
        "THE SOFTWARE IS PROVIDED \"AS IS\", WITHOUT WARRANTY OF ANY KIND. TO THE FULLEST EXTENT ALLOWED BY LAW, THE "
        "PUBLISHER DISCLAIMS ALL WARRANTIES, EXPRESS OR IMPLIED, INCLUDING THE IMPLIED WARRANTIES OF "
        "MERCHANTABILITY, FITNESS FOR A PARTICULAR PURPOSE AND NON-INFRINGEMENT.\n"
        "\n"
        "The Publisher does not warrant that the Software is free of errors, that it will run without interruption, "
        "that its results are correct for every combination of input, or that its design values match the latest "
        "edition of any code or standard. The entire risk as to the results and the performance of the Software is "
        "assumed by you.\n"
        "\n"
        "Where the law does not allow the exclusion of implied warranties, they are limited to ninety (90) days from "
        "the date you obtained the Software.\n"
        "\n");
    // Section 6 caps the Publisher's whole liability at the fee paid for the license. It closes by
    // noting that some jurisdictions may not allow the limitation in full.
    manual[51] = ManualLines(
        "6. LIMITATION OF LIABILITY\n"
        "\n"
        "TO THE FULLEST EXTENT ALLOWED BY LAW, IN NO EVENT SHALL THE PUBLISHER BE LIABLE FOR ANY INDIRECT, "
        "INCIDENTAL, SPECIAL, CONSEQUENTIAL OR PUNITIVE DAMAGES, INCLUDING DAMAGE TO PROPERTY, PERSONAL INJURY, LOSS "
        "OF PROFITS, LOSS OF DATA OR COST OF REPLACEMENT WORK, ARISING OUT OF THE USE OF OR THE INABILITY TO USE THE "
        "SOFTWARE, OR OUT OF ANY DESIGN, DRAWING OR STRUCTURE BASED ON ITS RESULTS, EVEN IF THE PUBLISHER HAS BEEN "
        "ADVISED OF THE POSSIBILITY OF SUCH DAMAGES.\n"
        "\n"
        "In any case, the Publisher's entire liability under this agreement shall not exceed the amount you paid for "
        "the license of the Software. Some jurisdictions do not allow the exclusion or limitation of incidental or "
        "consequential damages, so the limitation above may not apply to you in full.\n"
        "\n");
}

// Writes entries 52 to 54, which hold sections 7 to 10. Sections 9 and 10 share entry 54, so the
// ten sections fill nine entries, 46 to 54, after the preamble in 45.
void WriteClosingTerms(state::ManualText& manual)
{
    // Section 7 names sections 3 to 6 and 8 as surviving termination. Any change to the section
    // numbers must be carried into that sentence.
    manual[52] = ManualLines(
        "7. TERMINATION\n"
        "\n"
        "This license is effective until terminated. You may terminate it at any time by destroying every copy of "
        "the Software in your possession. It terminates at once, without notice from the Publisher, if you fail to "
        "comply with any of its terms.\n"
        "\n"
        "On termination you must stop using the Software and destroy every copy of it. Sections 3 to 6 and 8 survive "
        "the termination; the files you created with the Software remain yours.\n"
        "\n"
        "Termination does not entitle you to a refund of any fee paid for the license, except where the law "
        "applicable to you requires it.\n"
        "\n");
    // Section 8 covers governing law, severability, waiver, lawful use and headings. It is one of
    // the sections that section 7 lists as surviving termination.
    manual[53] = ManualLines(
        "8. GOVERNING TERMS\n"
        "\n"
        "This agreement is governed by the law of the place where the Publisher has its principal place of business, "
        "without regard to its rules on conflicts of law. If any provision of this agreement is held invalid or "
        "unenforceable, that provision shall be enforced to the extent possible and the other provisions remain in "
        "full force.\n"
        "\n"
        "No failure or delay of the Publisher in exercising a right under this agreement operates as a waiver of "
        "that right.\n"
        "\n"
        "You agree to use the Software in compliance with every law and regulation that applies to you, including "
        "the laws on the export of software. The headings of this agreement are for convenience only and do not "
        "affect its meaning.\n"
        "\n");
    // Holds sections 9 and 10 together. The capitalized acceptance sentence restates the
    // acceptance by use set out in the preamble, entry 45.
    manual[54] = ManualLines(
        "9. ENTIRE AGREEMENT\n"
        "\n"
        "This agreement is the entire agreement between you and the Publisher concerning the Software. It supersedes "
        "every earlier proposal, statement or understanding, oral or written, and it may be changed only by a "
        "written amendment issued by the Publisher.\n"
        "\n"
        "10. ACCEPTANCE\n"
        "\n"
        "BY USING KELVORIN YOU ACKNOWLEDGE THAT YOU HAVE READ THIS AGREEMENT, UNDERSTOOD IT AND AGREE TO BE BOUND BY "
        "ITS TERMS. If you have questions about this agreement, contact the Publisher through the supplier from whom "
        "you obtained Kelvorin. If you do not agree, remove the Software from your computer now.\n"
        "\n");
}

}  // namespace

// Fills entries 45 to 54 through four helpers, each writing its own run of consecutive entries
// with none shared. The sections therefore end up in reading order, 45 through 54, whatever the
// order of these calls.
void WriteLicence(state::ManualText& manual)
{
    WriteGrant(manual);
    WriteOwnershipAndResponsibility(manual);
    WriteWarrantyAndLiability(manual);
    WriteClosingTerms(manual);
}

}  // namespace kelvorin::shell::manual
