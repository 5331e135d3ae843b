#pragma once

#include "contracts/dialogs/messagedialogbutton.h"

#include <vector>

namespace norva::contracts
{

// The usual button rows, labels translated when the list is made. A single button answers
// Return, Enter and Esc; in a pair the first answers Return and Enter, the second Esc.
std::vector<TMessageDialogButton> createOkButtons();
std::vector<TMessageDialogButton> createCancelButtons();
std::vector<TMessageDialogButton> createOkCancelButtons();
std::vector<TMessageDialogButton> createYesNoButtons();

} // namespace norva::contracts
