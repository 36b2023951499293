#pragma once
// An application whose program folder holds a defaults file the test
// writes, with the criteria form started over it, and a hand layout of the
// 324-byte record to compare files with byte for byte.

#include <bit>
#include <string>

#include "app_fixture.h"
#include "platform/local_files.h"
#include "shell/defaults_file.h"

namespace kelvorin::testing {

// The record's bytes put together at offsets counted by hand from the
// record's table, independent of the program's encoder.
class HandLayout {
public:
    HandLayout() : bytes_(324, 0) {}
    HandLayout& Int16(std::size_t offset, std::int16_t value)
    {
        const auto bits = static_cast<std::uint16_t>(value);
        bytes_.at(offset) = static_cast<std::uint8_t>(bits & 0xFF);
        bytes_.at(offset + 1) = static_cast<std::uint8_t>(bits >> 8);
        return *this;
    }
    HandLayout& Single(std::size_t offset, float value)
    {
        const auto bits = std::bit_cast<std::uint32_t>(value);
        for (std::size_t i = 0; i < 4; ++i) bytes_.at(offset + i) = static_cast<std::uint8_t>(bits >> (8 * i));
        return *this;
    }
    // Plain ASCII text, blank-padded to the width.
    HandLayout& Text(std::size_t offset, std::size_t width, const std::string& text)
    {
        for (std::size_t i = 0; i < width; ++i) bytes_.at(offset + i) = i < text.size() ? text[i] : ' ';
        return *this;
    }
    const platform::Bytes& bytes() const { return bytes_; }

private:
    platform::Bytes bytes_;
};

// A record with every text blank and every number 0, marker 4321.
inline HandLayout BlankValidLayout()
{
    HandLayout layout;
    layout.Int16(0, 4321).Text(2, 110, "").Text(112, 110, "").Text(222, 8, "").Text(236, 30, "");
    return layout;
}

class DefaultsTest : public AppTest {
protected:
    std::string DefaultsPath() const { return shell::DefaultsFilePath(platform); }
    void PutDefaultsFile(const platform::Bytes& bytes) { ASSERT_TRUE(platform::WriteLocalFile(DefaultsPath(), bytes)); }
    platform::Bytes DefaultsFileBytes() const
    {
        return platform::ReadLocalFile(DefaultsPath()).value_or(platform::Bytes{});
    }

    // The criteria form shown as "&Start" shows it: its load reads the file.
    void StartCriteriaForm()
    {
        Run([this] { Form("Form1").Show(); });
    }
    void ShowDefaultSettings()
    {
        Run([this] { Form("Form13").Show(); });
    }

    void SetUp() override { platform.scriptedPrinter().SetFonts({"Arial", "Courier New", "Times New Roman"}); }
};

}  // namespace kelvorin::testing
