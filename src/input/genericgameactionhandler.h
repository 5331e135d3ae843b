#pragma once

#include "input/actions/igameaction.h"

#include <QObject>

#include <functional>
#include <memory>

namespace norva::config
{
class TClientOptions;
class TCharacterConfigurationManager;
} // namespace norva::config
namespace norva::container
{
class TContainerStorage;
}
namespace norva::shared
{
class TNorvaFileSystemHelper;
}
namespace norva::protocol
{
class TGameActionContextHelper;
}
namespace norva::protobuf::protocol
{
class GameclientMessageToggleWrapState;
class GameclientMessageTurnObject;
class GameclientMessageUseObject;
class GameclientMessageLook;
class GameclientMessageBrowseField;
class GameclientMessageMoveObject;
class GameclientMessageQuitGame;
class GameclientMessageThankYou;
class GameclientMessageRequestResourceBalance;
class GameclientMessageTeleport;
class GameclientMessageConfigureShowOffSocket;
} // namespace norva::protobuf::protocol

namespace norva::input
{

class TGameActionBrowseField;
class TGameActionChangeCharacter;
class TGameActionConfigureShowOffSocket;
class TGameActionLook;
class TGameActionMoveUp;
class TGameActionQuitGame;
class TGameActionRequestResourceBalance;
class TGameActionRotate;
class TGameActionSaveJsonDocumentToFile;
class TGameActionSaveToFile;
class TGameActionSaveTextToFile;
class TGameActionTeleportToCoordinate;
class TGameActionThankYou;
class TGameActionUse;

// Acts on the game actions about objects in general (use, open, look, wrap, rotate, move up,
// browse a field, configure a show-off socket), on leaving the game, thanking a player, asking for
// a resource balance and teleporting, on the client-side toggles of the full screen, the HUDs and
// the tournament playtime indicator, and on saving texts and JSON documents to files. Most become
// one client message through their send signal; the handler keeps no state between actions.
// GUI thread only.
class TGenericGameActionHandler : public QObject
{
    Q_OBJECT

public:
    // The container storage gives the window of an object opened in a new one; the character
    // configuration manager is the session's, kept for the handler's life.
    TGenericGameActionHandler(
        std::shared_ptr<norva::container::TContainerStorage> pContainerStorage,
        std::shared_ptr<norva::protocol::TGameActionContextHelper> pContextHelper,
        std::shared_ptr<norva::config::TClientOptions> pClientOptions,
        std::shared_ptr<norva::config::TCharacterConfigurationManager> pCharacterConfigurationManager,
        std::shared_ptr<norva::shared::TNorvaFileSystemHelper> pFileSystemHelper);
    ~TGenericGameActionHandler() override;

    // What starts a new hunting session (game action 250): the session hands in the reset of its
    // analyser storages. Without one the action does nothing.
    void setHuntingSessionReset(std::function<void()> Reset);

signals:
    void publishGameAction(std::shared_ptr<norva::input::IGameAction> pGameAction);
    void sendToggleWrapState(const norva::protobuf::protocol::GameclientMessageToggleWrapState& Message);
    void sendTurnObject(const norva::protobuf::protocol::GameclientMessageTurnObject& Message);
    void sendUseObject(const norva::protobuf::protocol::GameclientMessageUseObject& Message);
    void sendLook(const norva::protobuf::protocol::GameclientMessageLook& Message);
    void sendBrowseField(const norva::protobuf::protocol::GameclientMessageBrowseField& Message);
    // Moves leave through the container handler: move-up publishes a move action instead.
    void sendMoveObject(const norva::protobuf::protocol::GameclientMessageMoveObject& Message);
    void sendQuitGame(const norva::protobuf::protocol::GameclientMessageQuitGame& Message);
    void sendThankYou(const norva::protobuf::protocol::GameclientMessageThankYou& Message);
    void sendRequestResourceBalance(const norva::protobuf::protocol::GameclientMessageRequestResourceBalance& Message);
    void sendTeleport(const norva::protobuf::protocol::GameclientMessageTeleport& Message);
    void sendConfigureShowOffSocket(const norva::protobuf::protocol::GameclientMessageConfigureShowOffSocket& Message);
    void showCharacterSelectionDialog();

public slots:
    // Dispatches by type; a null action and the types of other handlers are ignored. An unknown
    // resource type throws std::runtime_error "unhandled enum value".
    virtual void handleGameAction(std::shared_ptr<norva::input::IGameAction> pGameAction);
    virtual void handleLookAction(std::shared_ptr<norva::input::TGameActionLook> pGameActionLook);
    // Use (type 3), open in place of the holding container (26), open in the lowest free
    // container window (27).
    virtual void handleUseAction(std::shared_ptr<norva::input::TGameActionUse> pGameActionUse);
    virtual void handleBrowseFieldAction(std::shared_ptr<norva::input::TGameActionBrowseField> pBrowseFieldAction);
    virtual void handleMoveUpAction(std::shared_ptr<norva::input::TGameActionMoveUp> pMoveUpAction);
    // Wrap and unwrap send the same toggle.
    virtual void handleWrapAndUnwrapAction(std::shared_ptr<norva::input::TGameActionUse> pAction);
    virtual void handleConfigureShowOffSocketAction(
        std::shared_ptr<norva::input::TGameActionConfigureShowOffSocket> pConfigureShowOffSocketAction);
    virtual void handleRotateAction(std::shared_ptr<norva::input::TGameActionRotate> pRotateAction);
    virtual void handleQuitGameAction(std::shared_ptr<norva::input::TGameActionQuitGame> pQuitGameAction);
    virtual void
    handleChangeCharacterAction(std::shared_ptr<norva::input::TGameActionChangeCharacter> pChangeCharacterAction);
    virtual void handleThankYouAction(std::shared_ptr<norva::input::TGameActionThankYou> pThankYouAction);
    virtual void handleToggleFullscreenAction();
    virtual void handleRequestResourceBalanceAction(
        std::shared_ptr<norva::input::TGameActionRequestResourceBalance> pRequestResourceBalanceAction);
    virtual void handleTeleportToCoordinateAction(
        std::shared_ptr<norva::input::TGameActionTeleportToCoordinate> pTeleportToCoordinateGameAction);
    virtual void handleToggleCreatureHudsVisibleGameAction();
    virtual void handleToggleDailyRemainingTournamentPlaytimeIndicator();
    virtual void handleSaveTextToFile(std::shared_ptr<norva::input::TGameActionSaveTextToFile> pGameAction);
    virtual void
    handleSaveJsonDocumentToFile(std::shared_ptr<norva::input::TGameActionSaveJsonDocumentToFile> pGameAction);
    virtual void handleResetHuntingSessionAction();

private:
    // Writes the file and publishes the action's report of the outcome; a failure is logged and
    // never leaves the handler.
    void saveAndReport(const norva::input::TGameActionSaveToFile& Action, const std::function<void()>& Write);

    std::shared_ptr<norva::container::TContainerStorage> m_pContainerStorage;
    std::shared_ptr<norva::protocol::TGameActionContextHelper> m_pContextHelper;
    std::shared_ptr<norva::config::TClientOptions> m_pClientOptions;
    std::shared_ptr<norva::config::TCharacterConfigurationManager> m_pCharacterConfigurationManager;
    std::shared_ptr<norva::shared::TNorvaFileSystemHelper> m_pFileSystemHelper;
    std::function<void()> m_ResetHuntingSession;
};

} // namespace norva::input
