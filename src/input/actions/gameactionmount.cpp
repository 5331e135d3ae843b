#include "input/actions/gameactionmount.h"

#include "input/actions/gameactiontype.h"

namespace norva::input
{

TGameActionMountPlayer::TGameActionMountPlayer()
    : TGameActionSimple(GameActionType::MountPlayer)
{
}

TGameActionUnmountPlayer::TGameActionUnmountPlayer()
    : TGameActionSimple(GameActionType::UnmountPlayer)
{
}

} // namespace norva::input
