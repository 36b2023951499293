#pragma once
// The SCL values files in the program folder as a user who has saved once
// has them, holding what a fresh program's working copies hold: the custom
// values form's load in the SCL group then reads them without the first
// start's notice, and every product's values are as on a first start.

#include <gtest/gtest.h>

#include "files/scl_values_files.h"
#include "state/app.h"

namespace kelvorin::testing {

inline void SaveSclValuesFiles(state::App& app)
{
    const state::SclState fresh;
    EXPECT_EQ(files::WriteSclDefaultsFile(app.platform(), fresh.default_values), files::SaveOutcome::Saved);
    EXPECT_EQ(files::WriteSclCustomFile(app.platform(), fresh.default_values.header.last_product_index,
                                        fresh.custom_sets),
              files::SaveOutcome::Saved);
}

}  // namespace kelvorin::testing
