#pragma once

#include "game/sessionmodule/partssessionmodule.h"

namespace norva::client
{

class TGameSessionBase;
class TGameserverGameSession;

// The live session's own rows: the game-server login and the network-quality handlers with their
// messages, the connections that end at the live session, and the action-button handler.
class TGameserverGameSessionModule : public game::TPartsSessionModule
{
public:
    enum EPhase : int
    {
        // The login protocol handler with the session's authentication info and this system's
        // client type; its replies and the secondary connection's offer go to the session.
        LoginProtocolMessageHandler,
        // The network-quality handler on the session's clock.
        NetworkQualityProtocolMessageHandler,
        // The login messages to the login handler and its login messages to the message queue;
        // once a login message has left, the session lets go of the secrets it no longer needs.
        LoginMessages,
        // The pings both ways, and the ping timeout and its recovery to the session.
        PingMessages,
        // The action-bar buttons' handler on the client options.
        ActionButtonGameActionHandler,
        // It receives the session's game actions, and publishes the actions bound to buttons.
        ActionButtonGameActionHandlerReceives,
        ActionButtonGameActionHandlerPublishes,
        // The generic game-action handler's request for the character selection, to the session.
        GenericGameActionHandlerCharacterSelection,
        // The recorder of the session's received messages, started with the session's description;
        // the crash handler gets its recording for the crash report.
        SessiondumpRecorder,
        // Every received message to the recorder, before any handler sees it.
        SessiondumpRecorderMessages,
    };
    // The table rows name this module through its phases.
    friend TGameserverGameSessionModule* moduleOfPhase(EPhase);

    // Session is a live session still under construction; its phases run once it is whole.
    explicit TGameserverGameSessionModule(TGameSessionBase& Session);

private:
    TGameserverGameSession& session() const;

    TGameSessionBase& m_Session;
};

} // namespace norva::client
