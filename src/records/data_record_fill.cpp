#include "records/data_record_fill.h"

namespace kelvorin::records {

void FillDataRecord(state::App& app)
{
    (void)app;
}

}  // namespace kelvorin::records
