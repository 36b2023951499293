/*
 * Strips a trailing bracketed foundry from Qt's family names and lists each plain name once, first
 * occurrence first.
 */
#include "gui/printer_font_families.h"

#include <algorithm>
#include <utility>

namespace kelvorin::gui {

std::string PlainFamilyName(const QString& listed)
{
    const qsizetype foundry = listed.lastIndexOf(QStringLiteral(" ["));
    // A name starting with " [" or not ending in ']' is kept whole.
    if (foundry <= 0 || !listed.endsWith(u']')) return listed.toStdString();
    return listed.left(foundry).toStdString();
}

std::vector<std::string> PlainFamilyNames(const QStringList& listed)
{
    std::vector<std::string> families;
    for (const QString& name : listed) {
        std::string family = PlainFamilyName(name);
        if (std::find(families.begin(), families.end(), family) == families.end())
            families.push_back(std::move(family));
    }
    return families;
}

}  // namespace kelvorin::gui
