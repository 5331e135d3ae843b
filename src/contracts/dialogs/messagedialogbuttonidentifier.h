#pragma once

#include <QMetaType>

namespace norva::contracts
{

// What a message dialog button means to its owner; owners pick by meaning, not by label.
enum EMessageDialogButtonIdentifier : int
{
    Ok = 0,     // accepting
    Cancel = 1, // discarding
    Yes = 2,    // accepting
    No = 3,     // discarding
    Custom = 4, // a third choice of the dialog's own: neither accepting nor discarding
};

} // namespace norva::contracts

Q_DECLARE_METATYPE(norva::contracts::EMessageDialogButtonIdentifier)
