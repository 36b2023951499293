/*
 * Reads and writes the two SCL values files, each one fixed-length record made of a 4-byte header
 * followed by equal groups. Encoding appends the header at 0 and each group at the start that
 * GroupStart or CustomSetStart gives. Reading lets CheckFile load the record, sort the result into
 * an outcome and show its message, then decodes at the same offsets into a local copy. App state
 * is replaced only after every group decodes to finite numbers, so a refused file leaves the
 * previous values in place.
 */
#include "files/scl_values_files.h"

#include <cmath>
#include <filesystem>

namespace kelvorin::files {
namespace {

using state::SclCustomSet;
using state::SclRecordHeader;
using state::SclValueSet;

// Shown, with the information icon, only when the defaults file is missing or holds no bytes; the
// custom file has no such notice.
constexpr const char* kDefaultsEmpty =
    "Default SCL values are all currently empty and ready for your input.\r"
    "You simple click 'Load' for default values or you may enter revised values for each desired product and "
    "click 'Save as Default' button to save the values to your hard drive. The last item you save will be the "
    "first displayed the next time you return to this form. Be sure to keep these values up to date with the "
    "manufacturer's published data.";
constexpr const char* kDefaultsForeign = "Default SCL files could not be loaded.";
constexpr const char* kDefaultsUnreadable = "LVL error loading default values";
constexpr const char* kCustomForeign = "No custom SCL values loaded.";
constexpr const char* kCustomUnreadable = "SCL error loading custom values";

// With this name text a custom set comes to 2 + 2 + 4 + 2 + 4 + 30 = 44 bytes,
// kSclCustomSetLength.
constexpr std::size_t kCustomNameLength = 30;

// Groups follow the 4-byte header with no gaps: group 3 starts at 4 + 30 = 34, and 24 groups fill
// the 244 bytes of kSclDefaultsLength.
std::size_t GroupStart(std::size_t group) { return kSclHeaderLength + kSclValueSetLength * group; }
// Set 1 starts at 4 + 44 = 48, and two sets end at 92, kSclCustomLength.
std::size_t CustomSetStart(std::size_t set) { return kSclHeaderLength + kSclCustomSetLength * set; }

std::string ProgramFile(const platform::Platform& platform, const char* name)
{
    return (std::filesystem::path(platform.ProgramFolder()) / name).string();
}

// Only the four-byte E and exponent fields are tested; one that decodes to NaN or infinity makes
// the readers treat the file as foreign.
bool Finite(const SclValueSet& set) { return std::isfinite(set.e); }
bool Finite(const SclCustomSet& set) { return std::isfinite(set.e) && std::isfinite(set.cf_exponent); }

// The file's record, checked whole; an outcome other than Loaded has shown
// its message.
struct Checked {
    ReadOutcome outcome = ReadOutcome::Failed;
    // Holds a reader only when outcome is Loaded, so callers test outcome before dereferencing it.
    std::optional<RecordReader> reader;
};

struct FileMessages {
    const char* empty;  // nullptr: an empty file is passed over silently
    const char* foreign;
    const char* unreadable;
};

// The empty test comes first, so a zero-byte file counts as empty rather than too short, while a
// short file that does hold bytes ends up as WrongFile.
Checked CheckFile(state::App& app, const std::string& path, std::size_t length, std::int16_t marker,
                  const FileMessages& messages)
{
    platform::Platform& platform = app.platform();
    LoadResult load = LoadRecordFile(platform, path, length, {marker});
    const bool empty =
        load.outcome == LoadOutcome::Missing || (load.outcome == LoadOutcome::TooShort && load.bytes.empty());
    if (empty) {
        if (messages.empty != nullptr) platform.ShowMessage(messages.empty, platform::MsgIcon::Information);
        return {ReadOutcome::Cancelled, {}};
    }
    if (load.outcome == LoadOutcome::Unreadable) {
        platform.ShowMessage(messages.unreadable);
        return {ReadOutcome::Failed, {}};
    }
    // Every outcome still left, such as a short file with bytes, gets the foreign message.
    if (load.outcome != LoadOutcome::Ok) {
        platform.ShowMessage(messages.foreign);
        return {ReadOutcome::WrongFile, {}};
    }
    return {ReadOutcome::Loaded, std::move(load.reader)};
}

}  // namespace

// Each entry gives a field's offset and byte length within its part of the record; marker and
// index take 2 + 2 bytes, kSclHeaderLength.
const std::vector<Field<SclRecordHeader>>& SclHeaderLayout()
{
    static const std::vector<Field<SclRecordHeader>> layout{
        {"Marker", 0, 2, 1, &SclRecordHeader::marker},
        {"LastProductIndex", 2, 2, 1, &SclRecordHeader::last_product_index},
    };
    return layout;
}

const std::vector<Field<SclValueSet>>& SclValueSetLayout()
{
    static const std::vector<Field<SclValueSet>> layout{
        {"Fb", 0, 2, 1, &SclValueSet::fb},
        {"Fv", 2, 2, 1, &SclValueSet::fv},
        {"E", 4, 4, 1, &SclValueSet::e},
        {"FcPerp", 8, 2, 1, &SclValueSet::fc_perp},
    };
    return layout;
}

const std::vector<Field<SclCustomSet>>& SclCustomSetLayout()
{
    static const std::vector<Field<SclCustomSet>> layout{
        {"Fb", 0, 2, 1, &SclCustomSet::fb},
        {"Fv", 2, 2, 1, &SclCustomSet::fv},
        {"E", 4, 4, 1, &SclCustomSet::e},
        {"FcPerp", 8, 2, 1, &SclCustomSet::fc_perp},
        {"CfExponent", 10, 4, 1, &SclCustomSet::cf_exponent},
        {"NameText", 14, kCustomNameLength, 1, &SclCustomSet::name_text},
    };
    return layout;
}

std::string SclDefaultsFilePath(const platform::Platform& platform)
{
    return ProgramFile(platform, kSclDefaultsFileName);
}

std::string SclCustomFilePath(const platform::Platform& platform) { return ProgramFile(platform, kSclCustomFileName); }

Bytes EncodeSclDefaults(const state::SclDefaultValues& values)
{
    RecordWriter out;
    // The header always gets kSclDefaultsMarker, whatever marker values.header holds, so the saved
    // file carries the marker CheckFile expects.
    AppendRecord(out, SclRecordHeader{kSclDefaultsMarker, values.header.last_product_index}, SclHeaderLayout(), 0);
    for (std::size_t k = 0; k < values.product_values.size(); ++k)
        AppendRecord(out, values.product_values[k], SclValueSetLayout(), GroupStart(k));
    return out.bytes();
}

Bytes EncodeSclCustom(std::int16_t lastProductIndex, const std::array<SclCustomSet, 2>& sets)
{
    RecordWriter out;
    // The custom sets carry no header, so the caller supplies the index.
    AppendRecord(out, SclRecordHeader{kSclCustomMarker, lastProductIndex}, SclHeaderLayout(), 0);
    for (std::size_t i = 0; i < sets.size(); ++i) AppendRecord(out, sets[i], SclCustomSetLayout(), CustomSetStart(i));
    return out.bytes();
}

ReadOutcome ReadSclDefaultsFile(state::App& app)
{
    Checked file = CheckFile(app, SclDefaultsFilePath(app.platform()), kSclDefaultsLength, kSclDefaultsMarker,
                             {kDefaultsEmpty, kDefaultsForeign, kDefaultsUnreadable});
    // Any outcome but Loaded returns here with its message already shown and app.scl untouched.
    if (file.outcome != ReadOutcome::Loaded) return file.outcome;
    state::SclDefaultValues read;
    read.header = DecodeRecordAt(*file.reader, SclHeaderLayout(), 0);
    for (std::size_t k = 0; k < read.product_values.size(); ++k) {
        read.product_values[k] = DecodeRecordAt(*file.reader, SclValueSetLayout(), GroupStart(k));
        // One non-finite group stops the whole read; the groups decoded so far are dropped with
        // the local copy.
        if (!Finite(read.product_values[k])) {
            app.platform().ShowMessage(kDefaultsForeign);
            return ReadOutcome::WrongFile;
        }
    }
    // An index past the list would stop every showing of the form.
    std::int16_t& last = read.header.last_product_index;
    // kSclGlulamIndex is the highest index kept; -1 or any larger value becomes 0.
    if (last < 0 || last > state::kSclGlulamIndex) last = 0;
    app.scl.default_values = read;
    return ReadOutcome::Loaded;
}

ReadOutcome ReadSclCustomFile(state::App& app)
{
    Checked file = CheckFile(app, SclCustomFilePath(app.platform()), kSclCustomLength, kSclCustomMarker,
                             {nullptr, kCustomForeign, kCustomUnreadable});
    if (file.outcome != ReadOutcome::Loaded) return file.outcome;
    // Only the two sets are decoded; the file's header index is never read here.
    std::array<SclCustomSet, 2> read;
    for (std::size_t i = 0; i < read.size(); ++i) {
        read[i] = DecodeRecordAt(*file.reader, SclCustomSetLayout(), CustomSetStart(i));
        if (!Finite(read[i])) {
            app.platform().ShowMessage(kCustomForeign);
            return ReadOutcome::WrongFile;
        }
    }
    app.scl.custom_sets = read;
    return ReadOutcome::Loaded;
}

void ReadSclValuesFiles(state::App& app)
{
    // Outcomes are ignored: the custom file is read even when the defaults read failed, and each
    // read shows its own messages.
    ReadSclDefaultsFile(app);
    ReadSclCustomFile(app);
}

SaveOutcome WriteSclDefaultsFile(platform::Platform& platform, const state::SclDefaultValues& values)
{
    return SaveRecordFile(platform, SclDefaultsFilePath(platform), EncodeSclDefaults(values));
}

SaveOutcome WriteSclCustomFile(platform::Platform& platform, std::int16_t lastProductIndex,
                               const std::array<SclCustomSet, 2>& sets)
{
    return SaveRecordFile(platform, SclCustomFilePath(platform), EncodeSclCustom(lastProductIndex, sets));
}

}  // namespace kelvorin::files
