#pragma once
// The notch tool shown over the criteria form, with the steps a user takes
// to save and load its record file, and record files built by hand at the
// offsets of the two layouts.

#include <string>
#include <string_view>

#include "files_fixture.h"
#include "state/notch_state.h"

namespace kelvorin::testing {

// The fields of a record, to build its bytes by hand in either layout.
struct TessivaneBytes {
    std::int16_t marker = 112;
    std::string date = "12/12/26";
    std::string project = "Harbor Street Garage";
    std::string description = "Roof beam B3 at grid C";
    std::string location = "North wall bearing";
    std::string v = "2000";
    std::string b = "3.5";
    std::string d = "11.25";
    std::int16_t member = 0;
    std::int16_t species = 3;
    std::int16_t notch = 0;
    std::string year = "2018";
    std::string fv = "180";
    std::int16_t wet = 0;
    std::int16_t no_split = 0;
    std::string duration = "1.0";
    std::string rd;
    std::string t;
    std::int16_t degrees = 0;
    std::string rp;
    std::string e;
    std::string dn = "9";
    std::string status = "OK";

    // The record at the offsets of its marker's layout (the older one for
    // 111, whose texts after the location lie 40 bytes lower).
    Bytes File() const
    {
        const bool older = marker == 111;
        const std::size_t lower = older ? 40 : 0;
        HandBytes f(older ? 279 : 319);
        f.Int(0, marker).Text(2, date).Text(12, project).Text(42 - (older ? 10 : 0), description);
        f.Text(77 - (older ? 25 : 0), location);
        f.Text(112 - lower, v).Text(122 - lower, b).Text(132 - lower, d);
        f.Int(142 - lower, member).Int(144 - lower, species).Int(146 - lower, notch);
        f.Text(148 - lower, year).Text(153 - lower, fv).Int(163 - lower, wet).Int(165 - lower, no_split);
        f.Text(167 - lower, duration).Text(177 - lower, rd).Text(187 - lower, t).Int(197 - lower, degrees);
        f.Text(199 - lower, rp).Text(209 - lower, e).Text(219 - lower, dn);
        f.Text(229 - lower, "39.38").Text(259 - lower, "180").Text(269 - lower, "2419");
        f.Text(279 - lower, "82.67").Text(289 - lower, status);
        return f.bytes;
    }
};

class TessivaneTest : public FilesTest {
protected:
    static constexpr const char* kNotLoaded = "The Tessivane Data was not Loaded.";
    static constexpr const char* kWrongMarker =
        "Could not load the Tessivane Data record.\r\rOnly a valid Tessivane Notch file may be opened here. If you "
        "save all of your Notch files with the extension *.TVD, you can easily find them and open them in this "
        "form.";

    void SetUp() override
    {
        FilesTest::SetUp();
        Run([&] { Tool().Show(); });
    }

    forms::Form& Tool() { return Form("FormTessivane"); }
    forms::Control& T(std::string_view name) { return Tool().Ctl(name); }
    // A text set as a user's change sets it: the box's handler runs.
    void Enter(std::string_view box, const std::string& text)
    {
        Run([&] { T(box).SetText(text); });
    }
    void Pick(std::string_view list, std::int16_t position) { forms::user::ChooseItem(T(list), position); }

    void SaveNotch(const std::string& name)
    {
        platform.QueueFileChoice(name);
        platform.ExpectMessage({MsgAnswer::Ok, "The Tessivane Record has been saved as\r\r   " + PathOf(name),
                                "Tessivane", MsgIcon::None, platform::MsgButtons::Ok});
        Click("FormTessivane", "MnuSave");
    }
    // A load that completes shows no message.
    void LoadNotch(const std::string& name)
    {
        platform.QueueFileChoice(name);
        Click("FormTessivane", "MnuLoad");
    }
    void LoadNotch(const std::string& name, const Bytes& bytes)
    {
        Write(name, bytes);
        LoadNotch(name);
    }
    // A load that ends in the not-loaded message.
    void LoadRefused(const std::string& name)
    {
        platform.QueueFileChoice(name);
        platform.ExpectMessage({MsgAnswer::Ok, std::string(kNotLoaded), "Tessivane", MsgIcon::None,
                                platform::MsgButtons::Ok});
        Click("FormTessivane", "MnuLoad");
    }
};

}  // namespace kelvorin::testing
