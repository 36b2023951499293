#pragma once

#include <QStringList>
#include <string>

namespace kelvorin::gui {

// A "|" separated dialog filter as Qt name filters. Each keeps its own
// description and gets its patterns made case-blind ("Kelvorin Files
// (*.CRI)|*.CRI" -> "Kelvorin Files (*.CRI) (*.[cC][rR][iI])"); the dialog
// hides the added patterns and shows the description as written.
QStringList QtNameFilters(const std::string& filter);

}  // namespace kelvorin::gui
