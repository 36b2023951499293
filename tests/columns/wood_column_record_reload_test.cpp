// A wood column record saved and loaded back titles its wet use and
// incising row as the calculated record did. The file has no field for the
// title: it follows the loaded conditions line, which opens with "Wet Use"
// and " Incised" as the column had them. Each record is loaded over a form
// showing another title, so that a title left as it stood would show.

#include <string>
#include <vector>

#include "column_record_fixture.h"

namespace kelvorin::testing {
namespace {

struct Conditions {
    const char* name;
    bool wet;
    bool incised;
    const char* build;     // the column type option
    const char* title;     // the row's title on the calculated record
    const char* file;
};

// In loading order, each title unlike the one before it (the last one
// calculated is the plain solid column's "Cm Wet Use").
const Conditions kConditions[] = {
    {"incised", false, true, "CSolidButton", "Ci Incised", "incised.Col"},
    {"plain", false, false, "CSolidButton", "Cm Wet Use", "plain.Col"},
    {"wet and incised", true, true, "CSolidButton", "Cm Wet, Ci Incised", "both.Col"},
    {"wet", true, false, "CSolidButton", "Cm Wet Use", "wet.Col"},
    {"incised, nailed built-up", false, true, "CNailedButton", "Ci Incised", "nailed.Col"},
    {"wet, bolted built-up", true, false, "CBoltedButton", "Cm Wet Use", "bolted.Col"},
};

class WoodColumnRecordReload : public ColumnRecordTest {
protected:
    void Tick(const char* box, bool on)
    {
        Run([&] { Form("Form18").Ctl(box).SetValue(static_cast<std::int16_t>(on ? 1 : 0)); });
    }

    void Calculated(const Conditions& c)
    {
        HandSetColumn();
        Tick("cWetButton", c.wet);
        Tick("ColIncised", c.incised);
        for (const char* option : {"CSolidButton", "CNailedButton", "CBoltedButton"})
            SetOption(option, std::string(option) == c.build);
        SelectMember();
    }

    void Save(const std::string& file)
    {
        platform.QueueFileChoice(file);
        platform.ExpectMessage({MsgAnswer::Ok, "The Column Record has been saved as"});
        Run([&] { app.printing.record_files.save_column_record(app); });
    }

    void LoadWithTheRecordMenu(const std::string& file)
    {
        platform.QueueFileChoice(file);
        platform.ExpectMessage({MsgAnswer::Ok, "The column data you have loaded is text"});
        Click("Form19", "MnuLoad");
    }
};

TEST_F(WoodColumnRecordReload, TheWetUseAndIncisingTitleComesBackWithItsConditions)
{
    std::vector<std::string> conditionLines;
    for (const Conditions& c : kConditions) {
        SCOPED_TRACE(c.name);
        Calculated(c);
        ASSERT_EQ(Caption("Label58"), c.title);
        conditionLines.push_back(Caption("Label12"));
        Save(c.file);
    }
    // The plain column's line names neither condition; the incised one's
    // begins with them.
    EXPECT_EQ(conditionLines[0], " Incised");
    EXPECT_EQ(conditionLines[2], "Wet Use Incised");
    for (std::size_t i = 0; i < std::size(kConditions); ++i) {
        const Conditions& c = kConditions[i];
        SCOPED_TRACE(c.name);
        LoadWithTheRecordMenu(c.file);
        EXPECT_EQ(Caption("Label12"), conditionLines[i]);
        EXPECT_EQ(Caption("Label58"), c.title);
    }
}

}  // namespace
}  // namespace kelvorin::testing
