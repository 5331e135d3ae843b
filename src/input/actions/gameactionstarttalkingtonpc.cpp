#include "input/actions/gameactionstarttalkingtonpc.h"

#include "input/actions/gameactiontype.h"

namespace norva::input
{

TGameActionStartTalkingToNPC::TGameActionStartTalkingToNPC(uint32_t CreatureID)
    : TGameActionSimple(GameActionType::StartTalkingToNPC)
    , m_CreatureID(CreatureID)
{
}

uint32_t TGameActionStartTalkingToNPC::getCreatureID() const
{
    return m_CreatureID;
}

} // namespace norva::input
