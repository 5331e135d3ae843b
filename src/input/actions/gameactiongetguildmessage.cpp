#include "input/actions/gameactiongetguildmessage.h"

#include "input/actions/gameactiontype.h"

namespace norva::input
{

TGameActionGetGuildMessage::TGameActionGetGuildMessage()
    : TGameActionSimple(GameActionType::GetGuildMessage)
{
}

} // namespace norva::input
