#pragma once

#include "game/playermovementintenthandlerconfiguration.h"
#include "protocol/protocolmessagequeueconfiguration.h"

#include <cstdint>
#include <memory>

namespace norva::config
{
class TNorvaConfig;
}

namespace norva::game
{

// The description from which the client creates its next game session: the per-session
// settings from config.ini and, in the derived kinds, the data of the session's kind. A passive
// record, held by shared pointer.
class TGameSessionMetaInfo
{
public:
    enum EType : int32_t
    {
        Gameserver = 0,
        Sessiondump = 1,
        TutorialSessiondump = 2,
    };

    virtual ~TGameSessionMetaInfo();
    // The kind; a tutorial is also a session-dump description, so code tells kinds apart by this
    // value, not by the class.
    virtual int32_t getType() const = 0;

    // Reads the effect limit, the ambient light change time, the chat backlog length (at least 5,
    // written back when smaller) and the simulated lags into a new queue configuration.
    void fillConfigurationFromConfig(const config::TNorvaConfig& Config);

    std::shared_ptr<protocol::TProtocolMessageQueueConfiguration> pProtocolMessageQueueConfiguration;
    uint32_t maximumNumberOfEffects = 0;
    int64_t millisecondsForAmbientLightChange = 0;
    uint32_t maxChatBacklogLength = 0;
    int64_t numericalEffectDisplayDuration = 1000;
    std::shared_ptr<TPlayerMovementIntentHandlerConfiguration> pPlayerMovementIntentHandlerConfiguration =
        std::make_shared<TPlayerMovementIntentHandlerConfiguration>();

protected:
    TGameSessionMetaInfo();
    TGameSessionMetaInfo(const TGameSessionMetaInfo&) = default;
    TGameSessionMetaInfo& operator=(const TGameSessionMetaInfo&) = default;
};

} // namespace norva::game
