#pragma once

#include <QObject>

#include <cstdint>
#include <memory>

namespace norva::shared
{
class TNorvaClipboardHelper;
}

namespace norva::config
{
class TClientOptions;
}

namespace norva::worldmap
{
class TWorldMapRenderProvider;
}

namespace norva::input
{
class IGameAction;
}

namespace norva::protobuf::protocol
{
class GameclientMessageAttack;
class GameclientMessageFollow;
class GameclientMessageLookAtCreature;
class GameclientMessageInspectPlayer;
class GameclientMessageInviteToParty;
class GameclientMessageJoinParty;
class GameclientMessageRevokeInvitation;
class GameclientMessagePassLeadership;
class GameclientMessageLeaveParty;
class GameclientMessageShareExperience;
class GameclientMessageGreet;
class GameclientMessageJoinAggression;
} // namespace norva::protobuf::protocol

namespace norva::creatures
{

class TCreatureStorage;

// The game actions aimed at a creature: looking at it, attacking or following it and stopping,
// highlighting it under the mouse, copying its name, the inspection, party and aggression
// requests, greeting a non-player character, using an object on the attacked creature or on
// oneself, and a tutorial marker on a creature. It sends the client messages of these requests,
// keeps the storage's attack and follow targets in step with what it sends, and turns a use on
// the target or on oneself into the concrete use actions. GUI thread only.
class TCreaturesGameActionHandler : public QObject
{
    Q_OBJECT

public:
    // The render provider draws the highlighted creature; the client options say whether the
    // creature under the mouse is highlighted at all.
    TCreaturesGameActionHandler(std::shared_ptr<TCreatureStorage> pCreatureStorage,
                                std::shared_ptr<norva::shared::TNorvaClipboardHelper> pClipboardHelper,
                                std::shared_ptr<norva::worldmap::TWorldMapRenderProvider> pWorldMapRenderProvider,
                                std::shared_ptr<norva::config::TClientOptions> pClientOptions);
    ~TCreaturesGameActionHandler() override;

public slots:
    // Passes each of the handler's types to its operation below; every other action, and none,
    // is ignored.
    virtual void handleGameAction(std::shared_ptr<norva::input::IGameAction> pGameAction);

public:
    // The storage's highlighted creature becomes the action's; the render provider draws the
    // creature's instance highlighted when it exists and "mouseHighlightTarget" is set, else none.
    virtual void handleHighlightCreatureAction(const std::shared_ptr<norva::input::IGameAction>& pGameAction);
    virtual void handleFollowAction(const std::shared_ptr<norva::input::IGameAction>& pGameAction);
    virtual void handleStopFollowAction();
    virtual void handleAttackAction(const std::shared_ptr<norva::input::IGameAction>& pGameAction);
    virtual void handleStopAttackAction();
    virtual void handleCopyCreatureNameAction(const std::shared_ptr<norva::input::IGameAction>& pGameAction);
    virtual void handleLookAtCreatureAction(const std::shared_ptr<norva::input::IGameAction>& pGameAction);
    // Types 13 to 17: the inspection kinds 1 to 5.
    virtual void handleInspectPlayerAction(const std::shared_ptr<norva::input::IGameAction>& pGameAction);
    virtual void handleUseOnTargetAction(const std::shared_ptr<norva::input::IGameAction>& pGameAction);
    virtual void handleUseOnYourselfAction(const std::shared_ptr<norva::input::IGameAction>& pGameAction);
    virtual void handleInviteToPartyAction(const std::shared_ptr<norva::input::IGameAction>& pGameAction);
    virtual void handleJoinPartyAction(const std::shared_ptr<norva::input::IGameAction>& pGameAction);
    virtual void handleRevokeInvitationAction(const std::shared_ptr<norva::input::IGameAction>& pGameAction);
    virtual void handlePassLeadershipAction(const std::shared_ptr<norva::input::IGameAction>& pGameAction);
    virtual void handleLeavePartyAction();
    virtual void handleShareExperienceAction(const std::shared_ptr<norva::input::IGameAction>& pGameAction);
    virtual void handleStartTalkingToNPCAction(const std::shared_ptr<norva::input::IGameAction>& pGameAction);
    virtual void handleJoinAggressionAction(const std::shared_ptr<norva::input::IGameAction>& pGameAction);
    virtual void handleAddGUITutorialMarkerAction(const std::shared_ptr<norva::input::IGameAction>& pGameAction);

signals:
    void publishGameAction(std::shared_ptr<norva::input::IGameAction> pGameAction);
    void sendAttack(const norva::protobuf::protocol::GameclientMessageAttack& Message);
    void sendFollow(const norva::protobuf::protocol::GameclientMessageFollow& Message);
    void sendLookAtCreature(const norva::protobuf::protocol::GameclientMessageLookAtCreature& Message);
    void sendInspectPlayer(const norva::protobuf::protocol::GameclientMessageInspectPlayer& Message);
    void sendInviteToParty(const norva::protobuf::protocol::GameclientMessageInviteToParty& Message);
    void sendJoinParty(const norva::protobuf::protocol::GameclientMessageJoinParty& Message);
    void sendRevokeInvitation(const norva::protobuf::protocol::GameclientMessageRevokeInvitation& Message);
    void sendPassLeadership(const norva::protobuf::protocol::GameclientMessagePassLeadership& Message);
    void sendLeaveParty(const norva::protobuf::protocol::GameclientMessageLeaveParty& Message);
    void sendShareExperience(const norva::protobuf::protocol::GameclientMessageShareExperience& Message);
    void sendGreet(const norva::protobuf::protocol::GameclientMessageGreet& Message);
    void sendJoinAggression(const norva::protobuf::protocol::GameclientMessageJoinAggression& Message);

private:
    void emitAttack(std::uint32_t CreatureId);
    void emitFollow(std::uint32_t CreatureId);

    std::shared_ptr<TCreatureStorage> m_pCreatureStorage;
    std::shared_ptr<norva::shared::TNorvaClipboardHelper> m_pClipboardHelper;
    std::shared_ptr<norva::worldmap::TWorldMapRenderProvider> m_pWorldMapRenderProvider;
    std::shared_ptr<norva::config::TClientOptions> m_pClientOptions;
};

} // namespace norva::creatures
