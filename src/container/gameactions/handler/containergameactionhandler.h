#pragma once

#include "protobuf/protocol/gameclient_container.pb.h"
#include "protobuf/protocol/gameclient_object.pb.h"
#include "protobuf/protocol/gameclient_stashandteam.pb.h"

#include <QObject>

#include <memory>

namespace norva::appearances
{
class TAppearancesManager;
}

namespace norva::config
{
class TClientOptions;
}

namespace norva::protocol
{
class TGameActionContextHelper;
}

namespace norva::input
{
class IGameAction;
class TGameActionAddGUITutorialMarker;
class TGameActionDepotSearchRetrieve;
class TGameActionMoveObject;
class TGameActionOpenParentContainer;
class TGameActionRequestSearchTypeInDepot;
class TGameActionStashRetrieve;
class TGameActionStashStowContainerContent;
class TGameActionStashStowStack;
class TGameActionStashStowType;
class TGameActionTryToEquip;
} // namespace norva::input

namespace norva::container
{

class TContainerStorage;
class TObjectAppearanceInstanceInfoStorage;

// Moves into containers and the inventory, equipping, stowing and retrieving, the depot search
// and slot tutorial markers: sends the client message, changes the markers, or asks the player
// to confirm a stow first. Other actions are ignored. Keeps no state between actions.
class TContainerGameActionHandler : public QObject
{
    Q_OBJECT

public:
    TContainerGameActionHandler(std::shared_ptr<norva::config::TClientOptions> pClientOptions,
                                std::shared_ptr<TContainerStorage> pContainerStorage,
                                std::shared_ptr<TObjectAppearanceInstanceInfoStorage> pObjectInfoStorage,
                                std::shared_ptr<norva::protocol::TGameActionContextHelper> pContextHelper,
                                std::shared_ptr<norva::appearances::TAppearancesManager> pAppearancesManager);
    ~TContainerGameActionHandler() override;

signals:
    void publishGameAction(std::shared_ptr<norva::input::IGameAction> pGameAction);
    void sendMoveObject(const norva::protobuf::protocol::GameclientMessageMoveObject& Message);
    void sendEquipObject(const norva::protobuf::protocol::GameclientMessageEquipObject& Message);
    void sendStashAction(const norva::protobuf::protocol::GameclientMessageStashAction& Message);
    void sendOpenDepotSearch(const norva::protobuf::protocol::GameclientMessageOpenDepotSearch& Message);
    void sendCloseDepotSearch(const norva::protobuf::protocol::GameclientMessageCloseDepotSearch& Message);
    void sendDepotSearchType(const norva::protobuf::protocol::GameclientMessageDepotSearchType& Message);
    void sendOpenParentContainer(const norva::protobuf::protocol::GameclientMessageOpenParentContainer& Message);
    void sendDepotSearchRetrieve(const norva::protobuf::protocol::GameclientMessageDepotSearchRetrieve& Message);

public slots:
    void handleGameAction(std::shared_ptr<norva::input::IGameAction> pGameAction);
    void handleMoveObjectGameAction(std::shared_ptr<norva::input::TGameActionMoveObject> pAction);
    void handleTryToEquipGameAction(std::shared_ptr<norva::input::TGameActionTryToEquip> pAction);
    void handleRemoveAllTutorialMarkersGameAction();
    void handleAddGUITutorialMarkerGameAction(std::shared_ptr<norva::input::TGameActionAddGUITutorialMarker> pAction);
    void handleStashStowTypeGameAction(std::shared_ptr<norva::input::TGameActionStashStowType> pAction);
    void handleStowContainerContentGameAction(
        std::shared_ptr<norva::input::TGameActionStashStowContainerContent> pAction);
    void handleStashStowStackGameAction(std::shared_ptr<norva::input::TGameActionStashStowStack> pAction);
    // Throws std::runtime_error for a source other than the stash (0) or the depot search (1).
    void handleStashRetrieveGameAction(std::shared_ptr<norva::input::TGameActionStashRetrieve> pAction);
    void handleRequestDepotSearchGameAction();
    void handleDepotSearchClosedGameAction();
    void handleRequestSearchTypeInDepotGameAction(
        std::shared_ptr<norva::input::TGameActionRequestSearchTypeInDepot> pAction);
    void handleOpenParentContainerGameAction(std::shared_ptr<norva::input::TGameActionOpenParentContainer> pAction);
    // Throws std::runtime_error for a source other than the depot (1) or the inbox (2).
    void handleDepotSearchRetrieveGameAction(std::shared_ptr<norva::input::TGameActionDepotSearchRetrieve> pAction);

private:
    // The move drops a container onto the supply stash of an open container.
    bool isContainerOntoSupplyStash(const norva::input::TGameActionMoveObject& Action) const;

    std::shared_ptr<norva::config::TClientOptions> m_pClientOptions;
    std::shared_ptr<TContainerStorage> m_pContainerStorage;
    std::shared_ptr<TObjectAppearanceInstanceInfoStorage> m_pObjectInfoStorage;
    std::shared_ptr<norva::protocol::TGameActionContextHelper> m_pContextHelper;
    std::shared_ptr<norva::appearances::TAppearancesManager> m_pAppearancesManager;
};

} // namespace norva::container
