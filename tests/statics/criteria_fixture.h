#pragma once
// An application whose criteria form holds the boxes and options the
// statics read. Controls the form's design lacks are added, so that these
// tests do not wait for the whole criteria form.

#include <string>
#include <string_view>

#include "shell/app_fixture.h"
#include "statics/span_type.h"

namespace kelvorin::testing {

class CriteriaTest : public AppTest {
protected:
    forms::Control& Ensure(forms::ControlKind kind, std::string_view name, std::int16_t index = -1,
                           forms::Control* container = nullptr)
    {
        forms::Form& form1 = Form("Form1");
        if (forms::Control* found = form1.Find(name, index)) return *found;
        forms::Control& added = form1.Add(kind, std::string(name), index);
        if (container != nullptr) added.SetContainer(container);
        return added;
    }

    void SetBox(std::string_view name, const std::string& text)
    {
        Ensure(forms::ControlKind::TextBox, name).SetText(text);
    }
    void SetBox(std::string_view name, std::int16_t index, const std::string& text)
    {
        Ensure(forms::ControlKind::TextBox, name, index).SetText(text);
    }
    void SetCheck(std::string_view name, bool on)
    {
        Ensure(forms::ControlKind::CheckBox, name).SetValue(static_cast<std::int16_t>(on ? 1 : 0));
    }

    // Chooses the span type as the user would; set it before the loads,
    // since choosing a span type empties the load boxes.
    void ChooseSpanType(statics::SpanType type)
    {
        using forms::ControlKind;
        using statics::SpanType;
        for (const char* name : {"SimpleSpanbutton", "OHbutton", "IncButton", "Multibutton"}) {
            Ensure(ControlKind::Option, name);
        }
        forms::Control& multi_frame = Ensure(ControlKind::Frame, "MultiFrame");
        Ensure(ControlKind::Option, "TwoSpan", -1, &multi_frame);
        Ensure(ControlKind::Option, "ThreeSpan", -1, &multi_frame);
        forms::Form& form1 = Form("Form1");
        switch (type) {
        case SpanType::Simple: form1.Ctl("SimpleSpanbutton").SetValue(true); break;
        case SpanType::Overhang: form1.Ctl("OHbutton").SetValue(true); break;
        case SpanType::HipsAndValleys: form1.Ctl("IncButton").SetValue(true); break;
        case SpanType::TwoSpans:
        case SpanType::ThreeSpans:
            form1.Ctl("Multibutton").SetValue(true);
            form1.Ctl(type == SpanType::TwoSpans ? "TwoSpan" : "ThreeSpan").SetValue(true);
            break;
        }
    }
};

}  // namespace kelvorin::testing
