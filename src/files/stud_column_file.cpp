#include "files/stud_column_file.h"

namespace kelvorin::files {

SaveResult SaveStudColumnRecord(state::App& app)
{
    (void)app;
    return SaveResult::Failed;
}

ReadOutcome OpenStudColumnRecord(state::App& app)
{
    (void)app;
    return ReadOutcome::Failed;
}

}  // namespace kelvorin::files
