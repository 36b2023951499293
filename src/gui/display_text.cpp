/*
 * Converts between the model's UTF-8 strings with classic line breaks and Qt's QString. The caret
 * helpers walk the model text one character at a time through CharacterAt. It gives each
 * character's size in bytes and in UTF-16 units, and counts the CR of a CR LF as zero units. That
 * way both directions match DisplayText's single LF per line break.
 */
#include "gui/display_text.h"

namespace kelvorin::gui {
namespace {

// One character of UTF-8 text: its length in bytes and in UTF-16 units.
struct Character {
    std::size_t bytes;
    int units;
};

Character CharacterAt(const std::string& text, std::size_t at)
{
    const auto lead = static_cast<unsigned char>(text[at]);
    std::size_t bytes = 1;
    // The lead byte gives the length; a byte below 0xC0, whether ASCII or a stray continuation
    // byte, counts as one character.
    if (lead >= 0xF0) {
        bytes = 4;
    } else if (lead >= 0xE0) {
        bytes = 3;
    } else if (lead >= 0xC0) {
        bytes = 2;
    }
    // A sequence cut short by the end of the text takes only the bytes that are left.
    if (at + bytes > text.size()) bytes = text.size() - at;
    // A CR before LF shows as nothing: the LF carries the line break.
    if (text[at] == '\r' && at + 1 < text.size() && text[at + 1] == '\n') return {1, 0};
    // A four-byte character is a surrogate pair in UTF-16, hence two units.
    return {bytes, bytes == 4 ? 2 : 1};
}

}  // namespace

QString ToQString(const std::string& text) { return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())); }

std::string ToUtf8(const QString& text) { return text.toUtf8().toStdString(); }

QString DisplayText(const std::string& text)
{
    QString shown = ToQString(text);
    // CR LF is replaced before lone CRs, or else each CR LF would become two breaks.
    shown.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    shown.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    return shown;
}

QString WithoutMnemonic(const QString& caption)
{
    QString shown;
    shown.reserve(caption.size());
    for (qsizetype i = 0; i < caption.size(); ++i) {
        // "&&" yields one "&", "&F" yields "F", and a trailing "&" is kept.
        if (caption[i] == QLatin1Char('&') && i + 1 < caption.size()) ++i;
        shown += caption[i];
    }
    return shown;
}

std::string ModelLineBreaks(const QString& text)
{
    QString model = text;
    model.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    model.replace(QChar::ParagraphSeparator, QLatin1Char('\n'));
    // Every LF, including those just made, becomes CR LF, so one break typed in Qt is one CR LF in
    // the model.
    model.replace(QLatin1Char('\n'), QStringLiteral("\r\n"));
    return ToUtf8(model);
}

int WidgetPosition(const std::string& modelText, std::int32_t modelPosition)
{
    int units = 0;
    std::size_t at = 0;
    for (std::int32_t i = 0; i < modelPosition && at < modelText.size(); ++i) {
        const Character c = CharacterAt(modelText, at);
        units += c.units;
        at += c.bytes;
    }
    return units;
}

std::int32_t ModelPosition(const std::string& modelText, int widgetPosition)
{
    std::int32_t characters = 0;
    int units = 0;
    std::size_t at = 0;
    while (at < modelText.size()) {
        const Character c = CharacterAt(modelText, at);
        // A CR of CR LF counts with its LF: a caret never stands between them.
        if (units + c.units > widgetPosition || (c.units == 0 && units == widgetPosition)) break;
        units += c.units;
        at += c.bytes;
        ++characters;
    }
    return characters;
}

}  // namespace kelvorin::gui
