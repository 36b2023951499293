#pragma once
// The model's texts as Qt shows them: UTF-8 to QString, classic line breaks
// (CR LF or a lone CR) to Qt's, "&" mnemonics of captions Qt does not
// interpret, and caret positions between the model's characters and Qt's.

#include <QString>
#include <cstdint>
#include <string>

namespace kelvorin::gui {

QString ToQString(const std::string& text);
std::string ToUtf8(const QString& text);

// CR LF and lone CR become LF, as Qt's labels and text edits break lines.
QString DisplayText(const std::string& text);
// Drops the "&" before a mnemonic letter and keeps "&&" as one "&", for the
// places that paint a caption themselves.
QString WithoutMnemonic(const QString& caption);
// Text typed or pasted into a multi-line box: Qt's line breaks to CR LF.
std::string ModelLineBreaks(const QString& text);

// A position in the model's text (characters) as a position in what Qt
// shows (UTF-16 units, one for each CR LF) and back.
int WidgetPosition(const std::string& modelText, std::int32_t modelPosition);
std::int32_t ModelPosition(const std::string& modelText, int widgetPosition);

}  // namespace kelvorin::gui
