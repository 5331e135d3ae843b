#include "input/actions/gameactiontournamentticketpurchasestatechanged.h"

#include "input/actions/gameactiontype.h"

namespace norva::input
{

TGameActionTournamentTicketPurchaseStateChanged::TGameActionTournamentTicketPurchaseStateChanged(int32_t State)
    : m_State(State)
{
}

int32_t TGameActionTournamentTicketPurchaseStateChanged::getType() const
{
    return GameActionType::TournamentTicketPurchaseStateChanged;
}

} // namespace norva::input
