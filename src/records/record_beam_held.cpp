/*
 * Compares the record's stored criteria value with what criteria::HeldAcceptance returns; a record
 * loaded from a file, or a stored value of 0, never matches.
 */
#include "records/record_beam_held.h"

#include "criteria/accepted_criteria.h"

namespace kelvorin::records {

bool CriteriaFormHoldsRecordBeam(state::App& app)
{
    if (app.session.data_record_from_file_flag == -1) return false;
    const std::uint32_t own = app.session.data_record_criteria;
    return own != 0 && own == criteria::HeldAcceptance(app);
}

}  // namespace kelvorin::records
