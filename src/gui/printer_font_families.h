#pragma once
// The font families the printer can print. Qt lists a family that more than
// one foundry supplies once for each, with the foundry in brackets ("Nimbus
// Sans [urw]", "Nimbus Sans [URW ]"); a font asked for by the family's plain
// name prints in the best face any of them has.

#include <QString>
#include <QStringList>

#include <string>
#include <vector>

namespace kelvorin::gui {

// "Nimbus Sans" for "Nimbus Sans [URW ]"; a name without a foundry as it is.
std::string PlainFamilyName(const QString& listed);
// Each family once, by its plain name, in the order listed.
std::vector<std::string> PlainFamilyNames(const QStringList& listed);

}  // namespace kelvorin::gui
