#include "input/actions/gameactiontogglemounted.h"

#include "input/actions/gameactiontype.h"

namespace norva::input
{

TGameActionToggleMounted::TGameActionToggleMounted() {}

int32_t TGameActionToggleMounted::getType() const
{
    return GameActionType::ToggleMounted;
}

} // namespace norva::input
