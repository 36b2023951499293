#include "files/tessivane_file.h"

namespace kelvorin::files {

SaveResult SaveTessivaneRecord(state::App& app)
{
    (void)app;
    return SaveResult::Failed;
}

ReadOutcome LoadTessivaneRecord(state::App& app)
{
    (void)app;
    return ReadOutcome::Failed;
}

}  // namespace kelvorin::files
