/*
 * Converts the defaults record to and from its fixed 324-byte layout, and reads or writes it as
 * the defaults file in the program folder. EncodeDefaults and Decode walk the fields in the same
 * order with the same text widths, so a change to one must be made to the other. ReadDefaultsFile
 * sorts the file into a status, creating it empty when it is absent, and decodes only after
 * files::CheckRecord accepts its length and marker. WriteDefaultsFile hands the encoded bytes to
 * files::SaveRecordFile.
 */
#include "shell/defaults_file.h"

#include <filesystem>

#include "files/record_file.h"
#include "files/record_reader.h"
#include "files/record_writer.h"

namespace kelvorin::shell {
namespace {

// The layout adds up as 2 for the marker, 110+110+8 for the texts, three 2-byte ints, 30 for the
// font, ten 4-byte singles and nine 2-byte ints: 2+228+6+30+40+18 = 324 bytes.
constexpr std::size_t kHeadingWidth = 110;
constexpr std::size_t kInitialsWidth = 8;
constexpr std::size_t kFontNameWidth = 30;

state::DefaultsRecord Decode(files::RecordReader& in)
{
    state::DefaultsRecord record;
    record.marker = in.Int16();
    record.heading_line1 = in.Text(kHeadingWidth);
    record.heading_line2 = in.Text(kHeadingWidth);
    record.preparer_initials = in.Text(kInitialsWidth);
    record.in_grade_flag = in.Int16();
    record.species_group_index = in.Int16();
    record.high_dpi_flag = in.Int16();
    record.print_font_name = in.Text(kFontNameWidth);
    for (float& load : record.live_load_defaults) load = in.Single();
    for (float& load : record.total_load_defaults) load = in.Single();
    record.steel50ksi_flag = in.Int16();
    // reserved is read and kept in the record. FillRecord does not set it, so a save writes back
    // the value that was read.
    record.reserved = in.Int16();
    record.nds2005_flag = in.Int16();
    record.nds2012_flag = in.Int16();
    record.nds2015_flag = in.Int16();
    record.nds2018_flag = in.Int16();
    record.nds2024_flag = in.Int16();
    record.center_forms_value = in.Int16();
    record.restore_printer_value = in.Int16();
    return record;
}

}  // namespace

std::string DefaultsFilePath(const platform::Platform& platform)
{
    return (std::filesystem::path(platform.ProgramFolder()) / kDefaultsFileName).string();
}

platform::Bytes EncodeDefaults(const state::DefaultsRecord& record)
{
    files::RecordWriter out;
    out.Int16(record.marker)
        .Text(record.heading_line1, kHeadingWidth)
        .Text(record.heading_line2, kHeadingWidth)
        .Text(record.preparer_initials, kInitialsWidth)
        .Int16(record.in_grade_flag)
        .Int16(record.species_group_index)
        .Int16(record.high_dpi_flag)
        .Text(record.print_font_name, kFontNameWidth);
    for (float load : record.live_load_defaults) out.Single(load);
    for (float load : record.total_load_defaults) out.Single(load);
    out.Int16(record.steel50ksi_flag)
        .Int16(record.reserved)
        .Int16(record.nds2005_flag)
        .Int16(record.nds2012_flag)
        .Int16(record.nds2015_flag)
        .Int16(record.nds2018_flag)
        .Int16(record.nds2024_flag)
        .Int16(record.center_forms_value)
        .Int16(record.restore_printer_value);
    return out.bytes();
}

DefaultsFileRead ReadDefaultsFile(platform::Platform& platform)
{
    const std::string path = DefaultsFilePath(platform);
    DefaultsFileRead result;
    if (!platform.FileExists(path)) {
        // The failure of a read-only folder to take the empty file is no
        // concern of the reading: the run goes on as with an empty file.
        platform.WriteFile(path, {});
        result.status = DefaultsFileStatus::Empty;
        return result;
    }
    // A failed read is kept apart from an empty file, so the caller can treat it as an error
    // rather than a first start.
    const std::optional<platform::Bytes> bytes = platform.ReadFile(path);
    if (!bytes) {
        result.status = DefaultsFileStatus::Unreadable;
        return result;
    }
    // A zero-byte file counts as Empty, the same as a missing one.
    if (bytes->empty()) {
        result.status = DefaultsFileStatus::Empty;
        return result;
    }
    files::ReadCheck check = files::CheckRecord(*bytes, state::kDefaultsRecordLength, {state::kDefaultsMarker});
    if (check.outcome != files::CheckOutcome::Ok) {
        result.status = DefaultsFileStatus::WrongMarker;  // a short file too, whatever it starts with
        return result;
    }
    result.status = DefaultsFileStatus::Valid;
    // Decode runs only after CheckRecord returned Ok, on the reader it handed back.
    result.record = Decode(*check.reader);
    return result;
}

bool WriteDefaultsFile(platform::Platform& platform, const state::DefaultsRecord& record)
{
    // Any save outcome other than Saved counts as a failure.
    return files::SaveRecordFile(platform, DefaultsFilePath(platform), EncodeDefaults(record),
                                 files::PastRecord::Keep) ==
           files::SaveOutcome::Saved;
}

}  // namespace kelvorin::shell
