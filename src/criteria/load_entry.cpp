#include <cstdint>
#include <initializer_list>
#include <string_view>

#include "criteria/form1_wiring.h"

namespace kelvorin::criteria {
namespace {

constexpr std::int16_t kPointLoads = 6;
constexpr std::int16_t kPartialLoads = 5;
// The partial-load letters "H" to "L" are members 6 to 10 of their array.
constexpr std::int16_t kFirstPartialLetter = 6;

// Each emptied box runs its own change rule, which decides the reset.
void Empty(forms::Form& form, std::initializer_list<std::string_view> boxes, std::int16_t index = -1)
{
    for (std::string_view box : boxes) form.Ctl(box, index).SetText("");
}

void EnableOkCalculate(forms::Form& form) { form.Ctl("CmdOK").SetEnabled(true); }

void ErasePointLoad(forms::Form& form, std::int16_t i) { Empty(form, {"LPT", "PT", "DIS"}, i); }

void ErasePartialLoad(forms::Form& form, std::int16_t i) { Empty(form, {"LPAR", "PAR", "BEGP", "ENDP"}, i); }

// The uniform load and the tributary calculator that fills it. The emptied
// boxes' own rules leave "OK Calculate" and the calculator's caption.
void EraseUniformLoad(forms::Form& form) { Empty(form, {"LUNIF", "UNIF", "Text1", "Text2", "Tribute"}); }

void EraseAllPointLoads(forms::Form& form)
{
    for (std::int16_t i = 0; i < kPointLoads; ++i) ErasePointLoad(form, i);
    EnableOkCalculate(form);
}

// The partial loads and the PSF panel that fills them, shown or not.
void EraseAllPartialLoads(forms::Form& form)
{
    for (std::int16_t i = 0; i < kPartialLoads; ++i) ErasePartialLoad(form, i);
    for (std::int16_t i = 0; i < kPartialLoads; ++i) Empty(form, {"LPSF", "PSF", "TribPSF"}, i);
    EnableOkCalculate(form);
}

void EraseUniformLoadAndPrompt(forms::Form& form)
{
    EraseUniformLoad(form);
    EnableOkCalculate(form);
    form.Ctl("Command3D25").SetForeColor(forms::kBlack);
}

void WireLetters(forms::Form& form)
{
    for (forms::Control* letter : form.Array("Labl20")) {
        letter->on_click = [](forms::Control& clicked) {
            ErasePointLoad(clicked.form(), clicked.Index());
            EnableOkCalculate(clicked.form());
        };
    }
    for (forms::Control* letter : form.Array("Labl21")) {
        letter->on_click = [](forms::Control& clicked) {
            ErasePartialLoad(clicked.form(), static_cast<std::int16_t>(clicked.Index() - kFirstPartialLetter));
            EnableOkCalculate(clicked.form());
        };
    }
    if (forms::Control* letter = form.Find("Label35")) {
        letter->on_click = [](forms::Control& clicked) { EraseUniformLoad(clicked.form()); };
    }
}

void OnDoubleClick(forms::Form& form, std::string_view frame, void (*erase)(forms::Form&))
{
    if (forms::Control* found = form.Find(frame)) {
        found->on_dbl_click = [erase](forms::Control& clicked) { erase(clicked.form()); };
    }
}

}  // namespace

void InstallLoadEntry(state::App& app, forms::Form& form)
{
    (void)app;  // erasing works through the boxes' own change rules
    WireLetters(form);
    OnDoubleClick(form, "Frame3D3", EraseAllPointLoads);
    OnDoubleClick(form, "Frame3D4", EraseAllPartialLoads);
    OnDoubleClick(form, "Frame3D5", EraseUniformLoadAndPrompt);
}

}  // namespace kelvorin::criteria
