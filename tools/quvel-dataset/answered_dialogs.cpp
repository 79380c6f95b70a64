/*
 * Hands each request of a dialog straight on: the place comes from the session, the values from a
 * service built for that one call.
 */
#include "quvel-dataset/answered_dialogs.h"

#include "quvel-dataset/answered_dialog_service.h"

namespace quvel::dataset {

shell::RangePlace DialogAnswers::place() const { return shell::placeOf(m_session); }

Status DialogAnswers::fill(std::vector<shell::RangeVariable>& variables) const {
    return AnsweredDialogService(m_answers, m_session).fill(variables);
}

}  // namespace quvel::dataset
