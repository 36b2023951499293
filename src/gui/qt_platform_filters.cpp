/*
 * Turns a "|" separated filter string into Qt name filters. Each parsed entry becomes its
 * description followed by its listing patterns in parentheses.
 */
#include "gui/qt_platform_filters.h"

#include "platform/file_dialog.h"

namespace kelvorin::gui {

QStringList QtNameFilters(const std::string& filter)
{
    QStringList filters;
    for (const platform::FileFilter& entry : platform::ParseFilter(filter)) {
        QStringList patterns;
        for (const std::string& pattern : platform::ListingPatterns(entry.patterns))
            patterns << QString::fromStdString(pattern);
        // An entry with no patterns lists every file, so Qt never gets empty parentheses.
        if (patterns.isEmpty())
            patterns << QStringLiteral("*");
        filters << QString::fromStdString(entry.description) + QStringLiteral(" (") +
                       patterns.join(QLatin1Char(' ')) + QLatin1Char(')');
    }
    return filters;
}

}  // namespace kelvorin::gui
