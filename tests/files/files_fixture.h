#pragma once
// The criteria form shown on a fresh application, with the steps a user
// takes to save and load record files, hand-built file bytes and snapshots
// of everything a load may touch.

#include <algorithm>
#include <bit>
#include <cstring>
#include <map>
#include <string>
#include <tuple>
#include <vector>

#include "criteria/form1_fixture.h"
#include "files/text_1252.h"
#include "platform/local_files.h"

namespace kelvorin::testing {

using platform::Bytes;
using platform::MsgAnswer;
using platform::MsgIcon;

// Bytes at fixed offsets, written by hand (not through the layout tables).
struct HandBytes {
    Bytes bytes;
    explicit HandBytes(std::size_t length) : bytes(length, ' ') {}

    HandBytes& Int(std::size_t offset, std::int16_t value)
    {
        bytes[offset] = static_cast<std::uint8_t>(value & 0xFF);
        bytes[offset + 1] = static_cast<std::uint8_t>((value >> 8) & 0xFF);
        return *this;
    }
    HandBytes& Single(std::size_t offset, float value)
    {
        const auto bits = std::bit_cast<std::uint32_t>(value);
        for (int i = 0; i < 4; ++i) bytes[offset + static_cast<std::size_t>(i)] = static_cast<std::uint8_t>(bits >> (8 * i));
        return *this;
    }
    // Text in the file's code page, left-aligned; the rest of the field
    // stays as it is (spaces unless set otherwise).
    HandBytes& Text(std::size_t offset, const std::string& utf8)
    {
        const std::string text = files::ToWindows1252(utf8);
        std::memcpy(bytes.data() + offset, text.data(), text.size());
        return *this;
    }
    HandBytes& Zero(std::size_t offset, std::size_t count)
    {
        std::fill_n(bytes.begin() + static_cast<std::ptrdiff_t>(offset), count, 0);
        return *this;
    }
};

// Every control's visible state of a form, by name and index.
using ControlState = std::tuple<std::string, std::int16_t, std::int16_t, bool, bool>;
using FormSnapshot = std::map<std::pair<std::string, std::int16_t>, ControlState>;

inline FormSnapshot Snapshot(forms::Form& form)
{
    FormSnapshot snapshot;
    for (forms::Control* c : form.Controls()) {
        snapshot[{c->Name(), c->Index()}] = {c->Text(), c->Value(), c->ListIndex(), c->Visible(), c->Enabled()};
    }
    return snapshot;
}

class FilesTest : public Form1Test {
protected:
    std::string PathOf(const std::string& name) { return platform.PathOf(name); }
    void Write(const std::string& name, const Bytes& bytes) { ASSERT_TRUE(platform.WriteFile(name, bytes)); }
    Bytes Read(const std::string& name) { return platform.ReadFile(name).value_or(Bytes{}); }

    void Type(std::string_view name, const std::string& text, std::int16_t index = -1)
    {
        SetByCode(name, index, text);
    }
    void Choose(std::string_view name, std::int16_t index = -1)
    {
        forms::user::Click(Ctl(name, index));
    }

    void SaveCriteria(const std::string& name)
    {
        platform.QueueFileChoice(name);
        platform.ExpectMessage({MsgAnswer::Ok, "Beam Criteria saved to disk as\r\r    " + PathOf(name), "Kelvorin",
                                MsgIcon::None, platform::MsgButtons::Ok});
        Click("Form1", "MnuSaveBeam");
    }

    // Loads with the edition message (when the file shows one) and the
    // loaded information.
    void LoadCriteria(const std::string& name, bool editionMessage = true)
    {
        platform.QueueFileChoice(name);
        if (editionMessage) platform.ExpectMessage({MsgAnswer::Ok, "This criteria was saved under", {}, MsgIcon::Information});
        platform.ExpectMessage({MsgAnswer::Ok, "Your SAVED CRITERIA Has Been Loaded...", {}, MsgIcon::Information});
        Click("Form1", "MnuLoadBeam");
    }

    // "Load and Print..." of a criteria file written with these bytes.
    void LoadAndPrint(const std::string& name, const Bytes& bytes)
    {
        Write(name, bytes);
        platform.QueueFileChoice(name);
        Click("Form1", "LoadandPrint");
    }
    // The report header form's print on the one printer: the data record's
    // texts.
    std::vector<std::string> Print()
    {
        platform.scriptedPrinter().SetPrinters({"Office"}, "Office");
        platform.QueuePrintChoice(platform::PrintSetup{"Office", 1, platform::Orientation::Portrait, ""});
        Click("Form7", "CmdPrint");
        return platform.scriptedPrinter().PrintedTexts();
    }
    // The documents the printer finished.
    long Documents()
    {
        const auto& log = platform.scriptedPrinter().log();
        return std::count_if(log.begin(), log.end(),
                             [](const platform::PrintedItem& item) { return item.kind == platform::PrintedKind::EndDoc; });
    }

    // "&New" answered No (no notes to keep).
    void NewBeam()
    {
        platform.ExpectMessage({MsgAnswer::No, {}, "SAVE YOUR WORK REMINDER"});
        Click("Form1", "MnuNew");
    }

    // The shared variables a load may touch.
    std::string SharedState()
    {
        std::string s;
        const auto& sel = app.selection;
        for (const std::string* t : {&sel.selected_member_text, &sel.selection_status_text, &sel.selected_breadth_text,
                                     &sel.selected_depth_text, &sel.selected_species_text, &sel.selected_steel_text,
                                     &sel.saved_selection_date})
            s += *t + "|";
        s += sel.saved_selection_flag ? "saved|" : "-|";
        for (const std::string& line : app.notes.note_lines) s += line + "|";
        for (state::Nds e : state::kAllNds) s += std::to_string(app.nds.Flag(e)) + ",";
        const auto& ss = app.session;
        for (std::int16_t f : {ss.suppress_criteria_reset, ss.criteria_loaded_flag, ss.criteria_saving_flag,
                               ss.load_and_print_flag, ss.data_record_from_file_flag, ss.report_shown_flag})
            s += std::to_string(f) + ",";
        return s;
    }
};

}  // namespace kelvorin::testing
