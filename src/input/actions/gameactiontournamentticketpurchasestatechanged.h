#pragma once

#include "input/actions/igameaction.h"

namespace norva::input
{

// Type 248: the account's tournament ticket purchase state is now State.
class TGameActionTournamentTicketPurchaseStateChanged : public IGameAction
{
public:
    explicit TGameActionTournamentTicketPurchaseStateChanged(int32_t State);

    int32_t getType() const override;
    int32_t getState() const { return m_State; }

private:
    int32_t m_State;
};

} // namespace norva::input
