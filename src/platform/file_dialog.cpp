/*
 * Turns a classic dialog request into pieces a dialog on a case-sensitive file system can use. It
 * parses the "|" filter into description and pattern pairs, picks an entry by its 1-based index
 * and rewrites patterns into case-insensitive glob classes. It also adds default extensions and
 * resolves a chosen name against the folder the dialog started in. The functions share no state.
 */
#include "platform/file_dialog.h"

#include <cctype>
#include <filesystem>

namespace kelvorin::platform {

namespace {

// Empty parts are kept: "a||b" gives "a", "", "b", a trailing separator gives a final empty part,
// and empty text gives one empty part, because the loop still runs when start equals the size.
std::vector<std::string_view> Split(std::string_view text, char separator)
{
    std::vector<std::string_view> parts;
    std::size_t start = 0;
    while (start <= text.size()) {
        const std::size_t end = text.find(separator, start);
        if (end == std::string_view::npos) {
            parts.push_back(text.substr(start));
            break;
        }
        parts.push_back(text.substr(start, end - start));
        start = end + 1;
    }
    return parts;
}

std::string_view Trimmed(std::string_view text)
{
    while (!text.empty() && text.front() == ' ')
        text.remove_prefix(1);
    while (!text.empty() && text.back() == ' ')
        text.remove_suffix(1);
    return text;
}

std::string_view LastComponent(std::string_view path)
{
    const std::size_t slash = path.find_last_of('/');
    return slash == std::string_view::npos ? path : path.substr(slash + 1);
}

std::string BothCases(std::string_view pattern)
{
    std::string out;
    for (const char c : pattern) {
        const auto u = static_cast<unsigned char>(c);
        if (std::isalpha(u)) {
            out += '[';
            out += static_cast<char>(std::tolower(u));
            out += static_cast<char>(std::toupper(u));
            out += ']';
        } else {
            // Non-letters pass unchanged, so "*" and "?" keep their wildcard meaning.
            out += c;
        }
    }
    return out;
}

}  // namespace

std::vector<FileFilter> ParseFilter(std::string_view filter)
{
    std::vector<std::string_view> parts = Split(filter, '|');
    // "A|*.a|" splits into "A", "*.a", "", and the final empty part is dropped before pairing.
    // With an odd count the last description stays unpaired, and the loop's i + 1 bound skips it.
    if (!parts.empty() && parts.back().empty())
        parts.pop_back();  // the closing "|"
    std::vector<FileFilter> filters;
    for (std::size_t i = 0; i + 1 < parts.size(); i += 2)
        filters.push_back({std::string(parts[i]), std::string(parts[i + 1])});
    return filters;
}

std::size_t SelectedFilter(const std::vector<FileFilter>& filters, int filterIndex)
{
    // An index of 0, a negative index or one past the end all select entry 0.
    if (filterIndex < 1 || static_cast<std::size_t>(filterIndex) > filters.size())
        return 0;
    return static_cast<std::size_t>(filterIndex) - 1;
}

bool HasExtension(std::string_view name)
{
    // Only the last component is searched, so "dir.v2/beam" has no extension, while "beam." has
    // one.
    return LastComponent(name).find('.') != std::string_view::npos;
}

std::string WithDefaultExtension(std::string_view name, std::string_view defaultExtension)
{
    // One leading dot is stripped, so ".CRI" and "CRI" add the same text. An empty name or one
    // ending in "/" gets nothing added.
    if (!defaultExtension.empty() && defaultExtension.front() == '.')
        defaultExtension.remove_prefix(1);
    std::string out(name);
    if (defaultExtension.empty() || LastComponent(name).empty() || HasExtension(name))
        return out;
    out += '.';
    out += defaultExtension;
    return out;
}

std::vector<std::string> ListingPatterns(std::string_view patterns)
{
    std::vector<std::string> out;
    for (const std::string_view part : Split(patterns, ';')) {
        const std::string_view pattern = Trimmed(part);
        if (pattern.empty())
            continue;
        out.push_back(pattern == "*.*" ? std::string("*") : BothCases(pattern));
    }
    return out;
}

bool IsWildcardName(std::string_view name)
{
    return name.find_first_of("*?") != std::string_view::npos;
}

std::string ResolveChosenPath(std::string_view chosen, std::string_view startFolder)
{
    const std::filesystem::path path(chosen);
    if (path.is_absolute() || startFolder.empty())
        return path.lexically_normal().string();
    return (std::filesystem::path(startFolder) / path).lexically_normal().string();
}

std::string FolderOf(std::string_view path)
{
    // A bare name such as "b.CRI" has no parent part and gives "".
    return std::filesystem::path(path).parent_path().string();
}

}  // namespace kelvorin::platform
