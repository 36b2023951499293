/*
 * Turns a walk's Step into one readable line and a script of such lines back into Steps. ToLine
 * writes form, control, index and action separated by spaces, then the text through Quoted, and a
 * non-empty note after "  #". ParseScript reads the four plain fields with a stream, then takes
 * the quoted text through Unquote; any note after the text is not read back into the step.
 */
#include "walks/walk_script.h"

#include <sstream>
#include <stdexcept>

namespace kelvorin::testing {
namespace {

// The text in double quotes with backslash escapes, so that spaces, an
// empty text and odd characters survive the line.
std::string Quoted(std::string_view text)
{
    // Escaping the quote and backslash, and writing CR and LF as \r and \n, keeps the text on one
    // line; for example a"b becomes "a\"b".
    std::string out = "\"";
    for (const char c : text) {
        if (c == '"' || c == '\\') {
            out += '\\';
            out += c;
        } else if (c == '\r') {
            out += "\\r";
        } else if (c == '\n') {
            out += "\\n";
        } else {
            out += c;
        }
    }
    return out + "\"";
}

// Reads the quoted text starting at `at`; returns the position after it.
std::size_t Unquote(std::string_view line, std::size_t at, std::string& text)
{
    // A backslash takes the next character as it is, except r and n, which become CR and LF; a
    // backslash as the last character is kept as text, and the line then fails as unclosed.
    if (at >= line.size() || line[at] != '"') throw std::invalid_argument("no quoted text in: " + std::string(line));
    for (std::size_t i = at + 1; i < line.size(); ++i) {
        if (line[i] == '"') return i + 1;
        if (line[i] == '\\' && i + 1 < line.size()) {
            ++i;
            text += line[i] == 'r' ? '\r' : line[i] == 'n' ? '\n' : line[i];
        } else {
            text += line[i];
        }
    }
    throw std::invalid_argument("unclosed text in: " + std::string(line));
}

}  // namespace

std::string ToLine(const Step& step)
{
    std::string line =
        step.form + " " + step.control + " " + std::to_string(step.index) + " " + step.action + " " + Quoted(step.text);
    if (!step.note.empty()) line += "  # " + step.note;
    return line;
}

std::vector<Step> ParseScript(std::string_view script)
{
    std::vector<Step> steps;
    std::istringstream lines{std::string(script)};
    std::string line;
    while (std::getline(lines, line)) {
        const std::size_t first = line.find_first_not_of(" \t");
        if (first == std::string::npos || line[first] == '#') continue;
        std::istringstream fields(line.substr(first));
        Step step;
        // The index is read as an int and then narrowed, so a script may write -1 or any array
        // index.
        int index = -1;
        if (!(fields >> step.form >> step.control >> index >> step.action))
            throw std::invalid_argument("not a step: " + line);
        step.index = static_cast<std::int16_t>(index);
        // Once the action is the line's last field, the stream is at its end and tellg reports -1,
        // so the step keeps an empty text.
        const std::streamoff read = fields.tellg();
        const std::string rest = read < 0 ? "" : line.substr(first + static_cast<std::size_t>(read));
        const std::size_t quote = rest.find_first_not_of(" \t");
        // A step without quoted text, or with only a note after its fields, is allowed; anything
        // else after the fields must be a quoted text, or Unquote throws.
        if (quote != std::string::npos && rest[quote] != '#') Unquote(rest, quote, step.text);
        steps.push_back(std::move(step));
    }
    return steps;
}

}  // namespace kelvorin::testing
