#include "statics/entry_diagrams.h"

namespace kelvorin::statics {

void ShowLoadEntryDiagram(state::App& app) { app.form("Form9").Show(); }

void ShowHipsDiagram(state::App& app) { app.form("Form16").Show(); }

}  // namespace kelvorin::statics
