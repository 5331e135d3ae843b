#include "input/actions/gameactionthankyou.h"

#include "input/actions/gameactiontype.h"

namespace norva::input
{

TGameActionThankYou::TGameActionThankYou(uint32_t StatementID)
    : TGameActionSimple(GameActionType::ThankYou)
    , m_StatementID(StatementID)
{
}

uint32_t TGameActionThankYou::getStatementID() const
{
    return m_StatementID;
}

} // namespace norva::input
