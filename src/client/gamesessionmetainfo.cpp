#include "client/gamesessionmetainfo.h"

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
    auto queueConfiguration = std::make_shared<protocol::TProtocolMessageQueueConfiguration>();
    queueConfiguration->simulatedGameclientLagMilliseconds =
        Config.getUIntValue(QStringLiteral("DEBUG"), QStringLiteral("simulatedGameclientLag"), 0);
    queueConfiguration->simulatedGameserverLagMilliseconds =
        Config.getUIntValue(QStringLiteral("DEBUG"), QStringLiteral("simulatedGameserverLag"), 0);
    pProtocolMessageQueueConfiguration = std::move(queueConfiguration);
}

} // namespace norva::game
