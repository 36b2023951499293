#pragma once
// A record's layout as one table: each field's name, offset, size in bytes
// and type, with the member of the record type that holds it. The same
// table writes the record and reads it back, so the two cannot disagree.

#include <cmath>
#include <cstdint>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>
#include <variant>
#include <vector>

#include "files/record_reader.h"
#include "files/record_writer.h"

namespace kelvorin::files {

template <typename Record>
struct Field {
    using Member = std::variant<std::int16_t Record::*, float Record::*, std::string Record::*,
                                std::vector<std::int16_t> Record::*, std::vector<float> Record::*,
                                std::vector<std::string> Record::*,
                                std::vector<std::optional<std::string>> Record::*>;

    const char* name;
    std::size_t offset;
    std::size_t size;   // bytes of the whole field
    std::size_t count;  // elements: 1 for a plain field
    Member member;

    std::size_t ElementSize() const { return size / count; }
};

// The type as the layout tables name it: "Integer", "Single", "Text(35)",
// "Single x 6", "Text(85) x 7".
template <typename Record>
std::string TypeName(const Field<Record>& field)
{
    const std::size_t index = field.member.index();
    std::string element;
    if (index == 0 || index == 3) element = "Integer";
    else if (index == 1 || index == 4) element = "Single";
    else element = "Text(" + std::to_string(field.ElementSize()) + ")";
    return field.count == 1 ? element : element + " x " + std::to_string(field.count);
}

namespace detail {

// Whether Record can have a member of type T. The visits below are compiled
// for every kind of member a table may name; a record smaller than a T has
// no T member, and its branch is left out (compiled, it would reach past
// the record's end). Only a field without a member could lead there.
template <typename Record, typename T>
inline constexpr bool kCanHold = sizeof(T) <= sizeof(Record);

template <typename Record>
[[noreturn]] void ThrowNoMember(const Field<Record>& field)
{
    throw std::logic_error(std::string("record table field without member: ") + field.name);
}

template <typename T>
T ElementOr(const std::vector<T>& values, std::size_t i)
{
    return i < values.size() ? values[i] : T{};
}

inline void WriteText(RecordWriter& out, const std::optional<std::string>& text, std::size_t length)
{
    if (text) {
        out.Text(*text, length);
    } else {
        out.Raw(Bytes(length, 0));
    }
}

}  // namespace detail

// The record's fields appended to out, field after field, as a group that
// starts at byte `base` of the whole record (a record made of repeated
// groups has one table for the group). A field whose offset is not where
// the previous one ended is a fault of the table and throws.
template <typename Record>
void AppendRecord(RecordWriter& out, const Record& record, const std::vector<Field<Record>>& table,
                  std::size_t base)
{
    for (const Field<Record>& field : table) {
        if (out.size() != base + field.offset)
            throw std::logic_error(std::string("record table gap at ") + field.name);
        const std::size_t n = field.ElementSize();
        std::visit(
            [&](auto member) {
                using T = std::remove_cvref_t<decltype(record.*member)>;
                if constexpr (!detail::kCanHold<Record, T>) {
                    detail::ThrowNoMember(field);
                } else {
                    const T& value = record.*member;
                    if constexpr (std::is_same_v<T, std::int16_t>) out.Int16(value);
                    else if constexpr (std::is_same_v<T, float>) out.Single(value);
                    else if constexpr (std::is_same_v<T, std::string>) out.Text(value, n);
                    else {
                        for (std::size_t i = 0; i < field.count; ++i) {
                            const auto element = detail::ElementOr(value, i);
                            using E = std::remove_cvref_t<decltype(element)>;
                            if constexpr (std::is_same_v<E, std::int16_t>) out.Int16(element);
                            else if constexpr (std::is_same_v<E, float>) out.Single(element);
                            else detail::WriteText(out, element, n);
                        }
                    }
                }
            },
            field.member);
    }
}

// The record's bytes, field after field.
template <typename Record>
Bytes EncodeRecord(const Record& record, const std::vector<Field<Record>>& table)
{
    RecordWriter out;
    AppendRecord(out, record, table, 0);
    return out.bytes();
}

// A group read from a checked record's bytes at byte `base` of the record,
// field after field.
template <typename Record>
Record DecodeRecordAt(RecordReader& reader, const std::vector<Field<Record>>& table, std::size_t base)
{
    Record record;
    for (const Field<Record>& field : table) {
        reader.Skip(base + field.offset - reader.position());
        const std::size_t n = field.ElementSize();
        std::visit(
            [&](auto member) {
                using T = std::remove_cvref_t<decltype(record.*member)>;
                if constexpr (!detail::kCanHold<Record, T>) {
                    detail::ThrowNoMember(field);
                } else {
                    T& value = record.*member;
                    if constexpr (std::is_same_v<T, std::int16_t>) value = reader.Int16();
                    else if constexpr (std::is_same_v<T, float>) value = reader.Single();
                    else if constexpr (std::is_same_v<T, std::string>) value = reader.Text(n);
                    else {
                        value.assign(field.count, {});
                        for (auto& element : value) {
                            using E = std::remove_cvref_t<decltype(element)>;
                            if constexpr (std::is_same_v<E, std::int16_t>) element = reader.Int16();
                            else if constexpr (std::is_same_v<E, float>) element = reader.Single();
                            else element = reader.Text(n);
                        }
                    }
                }
            },
            field.member);
    }
    return record;
}

// The record read from a checked record's bytes, field after field.
template <typename Record>
Record DecodeRecord(RecordReader reader, const std::vector<Field<Record>>& table)
{
    return DecodeRecordAt(reader, table, 0);
}

// True when every Single of the fields `taken` accepts is finite.
template <typename Record, typename Taken>
bool SinglesFinite(const Record& record, const std::vector<Field<Record>>& table, Taken taken)
{
    for (const Field<Record>& field : table) {
        if (!taken(field)) continue;
        if (const auto* single = std::get_if<float Record::*>(&field.member)) {
            if (!std::isfinite(record.**single)) return false;
        } else if (const auto* singles = std::get_if<std::vector<float> Record::*>(&field.member)) {
            for (float value : record.**singles)
                if (!std::isfinite(value)) return false;
        }
    }
    return true;
}

// The field of that name, or nothing.
template <typename Record>
const Field<Record>* FindField(const std::vector<Field<Record>>& table, std::string_view name)
{
    for (const Field<Record>& field : table)
        if (name == field.name) return &field;
    return nullptr;
}

}  // namespace kelvorin::files
