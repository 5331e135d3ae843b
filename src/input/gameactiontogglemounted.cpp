#include "input/gameactiontogglemounted.h"

#include "input/gameactiontype.h"

namespace norva::input
{

TGameActionToggleMounted::TGameActionToggleMounted() {}

int32_t TGameActionToggleMounted::getType() const
{
    return GameActionType::ToggleMounted;
}

} // namespace norva::input
