#include "game/gamesessionmetainfo.h"

#include "config/norvaconfig.h"

namespace norva::game
{

TGameSessionMetaInfo::TGameSessionMetaInfo() = default;

TGameSessionMetaInfo::~TGameSessionMetaInfo() = default;

void TGameSessionMetaInfo::fillConfigurationFromConfig(const config::TNorvaConfig& Config)
{
    maximumNumberOfEffects = Config.getMaximumNumberOfEffects();
    millisecondsForAmbientLightChange = Config.getMillisecondsForAmbientLightChange();
    maxChatBacklogLength =
        Config.getUIntValueAtLeast(QStringLiteral("CHAT"), QStringLiteral("maxChatBacklogLength"), 1000, 5);
    numericalEffectDisplayDuration = Config.getNumericalEffectDisplayDuration();
    pProtocolMessageQueueConfiguration = protocol::TProtocolMessageQueueConfiguration::fromNorvaConfig(Config);
}

} // namespace norva::game
