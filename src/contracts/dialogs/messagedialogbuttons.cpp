#include "contracts/dialogs/messagedialogbuttons.h"

namespace norva::contracts
{

namespace
{

constexpr int BothKeys = TMessageDialogButton::ReturnAndEnterKeys | TMessageDialogButton::EscapeKey;

} // namespace

std::vector<TMessageDialogButton> createOkButtons()
{
    std::vector<TMessageDialogButton> Buttons;
    Buttons.emplace_back(EMessageDialogButtonIdentifier::Ok, qtTrId("ok"), BothKeys);
    return Buttons;
}

std::vector<TMessageDialogButton> createCancelButtons()
{
    std::vector<TMessageDialogButton> Buttons;
    Buttons.emplace_back(EMessageDialogButtonIdentifier::Cancel, qtTrId("cancel"), BothKeys);
    return Buttons;
}

std::vector<TMessageDialogButton> createOkCancelButtons()
{
    std::vector<TMessageDialogButton> Buttons;
    Buttons.reserve(2);
    Buttons.emplace_back(EMessageDialogButtonIdentifier::Ok, qtTrId("ok"), TMessageDialogButton::ReturnAndEnterKeys);
    Buttons.emplace_back(EMessageDialogButtonIdentifier::Cancel, qtTrId("cancel"), TMessageDialogButton::EscapeKey);
    return Buttons;
}

std::vector<TMessageDialogButton> createYesNoButtons()
{
    std::vector<TMessageDialogButton> Buttons;
    Buttons.reserve(2);
    Buttons.emplace_back(EMessageDialogButtonIdentifier::Yes, qtTrId("yes"), TMessageDialogButton::ReturnAndEnterKeys);
    Buttons.emplace_back(EMessageDialogButtonIdentifier::No, qtTrId("no"), TMessageDialogButton::EscapeKey);
    return Buttons;
}

} // namespace norva::contracts
