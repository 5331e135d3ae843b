#include "game/gameservergamesessionmetainfo.h"

#include "config/norvaconfig.h"

namespace norva::game
{

TGameserverGameSessionMetaInfo::TGameserverGameSessionMetaInfo() = default;

TGameserverGameSessionMetaInfo::~TGameserverGameSessionMetaInfo() = default;

int32_t TGameserverGameSessionMetaInfo::getType() const
{
    return Gameserver;
}

void TGameserverGameSessionMetaInfo::fillMovementConfigurationFromConfig(const config::TNorvaConfig& Config)
{
    pPlayerMovementIntentHandlerConfiguration->minPercentageOfCurrentMovementBeforeSendNext =
        Config.getMinPercentageOfCurrentMovementBeforeSendNext();
    pPlayerMovementIntentHandlerConfiguration->maxMillisecondsToFinishCurrentMovementBeforeSendNext =
        Config.getMaxMillisecondsToFinishCurrentMovementBeforeSendNext();
}

} // namespace norva::game
