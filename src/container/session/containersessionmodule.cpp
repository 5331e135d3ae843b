#include "container/session/containersessionmodule.h"

#include "appearances/appearanceinstancefactory.h"
#include "appearances/appearancesmanager.h"
#include "config/characterconfiguration/characterconfigurationmanager.h"
#include "config/clientoptions.h"
#include "container/containerstorage.h"
#include "container/depotsearchdetailliststorage.h"
#include "container/gameactions/containergameactionprovider.h"
#include "container/gameactions/handler/containergameactionhandler.h"
#include "container/objectappearanceinstanceinfostorage.h"
#include "container/objectcountstorage.h"
#include "container/protocol/containerprotocolmessagehandler.h"
#include "container/render/containerrenderprovider.h"
#include "container/stashstorage.h"
#include "game/sessionmodule/gamesessionmodulecontext.h"
#include "game/sessionmodule/servermessageconnection.h"
#include "input/gameactions/genericobjectgameactionprovider.h"
#include "protocol/gameactioncontexthelper.h"
#include "protocol/protocolmessagequeue.h"

namespace norva::container
{

namespace
{

using Queue = norva::protocol::TProtocolMessageQueue;
using ProtocolHandler = TContainerProtocolMessageHandler;
using ActionHandler = TContainerGameActionHandler;

// An error that the container handler let out of a slot is not caught at the connection: it reaches the
// packet processing, which logs it with the packet and ends the connection.
constexpr norva::game::EServerMessageFailure ContainerMessageFailure =
    norva::game::EServerMessageFailure::ReachesThePacketProcessing;

void connectContainerMessages(Queue* pQueue, ProtocolHandler* pHandler)
{
    using Handler = ProtocolHandler;
    using norva::game::connectServerMessage;
    connectServerMessage(pQueue, &Queue::receivedSetInventoryMessage, pHandler, &Handler::handleSetInventoryMessage,
                         "SetInventory", ContainerMessageFailure);
    connectServerMessage(pQueue, &Queue::receivedDeleteInventoryMessage, pHandler,
                         &Handler::handleDeleteInventoryMessage, "DeleteInventory", ContainerMessageFailure);
    connectServerMessage(pQueue, &Queue::receivedPlayerInventoryMessage, pHandler,
                         &Handler::handlePlayerInventoryMessage, "PlayerInventory", ContainerMessageFailure);
    connectServerMessage(pQueue, &Queue::receivedContainerMessage, pHandler, &Handler::handleContainerMessage,
                         "Container", ContainerMessageFailure);
    connectServerMessage(pQueue, &Queue::receivedCloseContainerMessage, pHandler,
                         &Handler::handleCloseContainerMessage, "CloseContainer", ContainerMessageFailure);
    connectServerMessage(pQueue, &Queue::receivedChangeInContainerMessage, pHandler,
                         &Handler::handleChangeInContainerMessage, "ChangeInContainer", ContainerMessageFailure);
    connectServerMessage(pQueue, &Queue::receivedDeleteInContainerMessage, pHandler,
                         &Handler::handleDeleteInContainerMessage, "DeleteInContainer", ContainerMessageFailure);
    connectServerMessage(pQueue, &Queue::receivedCreateInContainerMessage, pHandler,
                         &Handler::handleCreateInContainerMessage, "CreateInContainer", ContainerMessageFailure);
    connectServerMessage(pQueue, &Queue::receivedObjectInfoMessage, pHandler, &Handler::handleObjectInfoMessage,
                         "ObjectInfo", ContainerMessageFailure);
    connectServerMessage(pQueue, &Queue::receivedStashMessage, pHandler, &Handler::handleStashMessage, "Stash",
                         ContainerMessageFailure);
    connectServerMessage(pQueue, &Queue::receivedShowMessageDialogMessage, pHandler,
                         &Handler::handleShowMessageDialogMessage, "ShowMessageDialog", ContainerMessageFailure);
    connectServerMessage(pQueue, &Queue::receivedSpecialContainersAvailableMessage, pHandler,
                         &Handler::handleSpecialContainersAvailableMessage, "SpecialContainersAvailable",
                         ContainerMessageFailure);
    connectServerMessage(pQueue, &Queue::receivedDepotSearchResultMessage, pHandler,
                         &Handler::handleDepotSearchResultMessage, "DepotSearchResult", ContainerMessageFailure);
    connectServerMessage(pQueue, &Queue::receivedDepotSearchDetailListMessage, pHandler,
                         &Handler::handleDepotSearchDetailListMessage, "DepotSearchDetailList",
                         ContainerMessageFailure);
    connectServerMessage(pQueue, &Queue::receivedCloseDepotSearchMessage, pHandler,
                         &Handler::handleCloseDepotSearchMessage, "CloseDepotSearch", ContainerMessageFailure);
}

void connectContainerSends(Queue* pQueue, ProtocolHandler* pHandler)
{
    using Handler = ProtocolHandler;
    QObject::connect(pHandler, &Handler::sendCloseContainerMessage, pQueue, &Queue::sendCloseContainer);
    QObject::connect(pHandler, &Handler::sendUpContainerMessage, pQueue, &Queue::sendUpContainer);
    QObject::connect(pHandler, &Handler::sendSeekInContainerMessage, pQueue, &Queue::sendSeekInContainer);
    QObject::connect(pHandler, &Handler::sendGetObjectInfoMessage, pQueue, &Queue::sendGetObjectInfo);
}

void connectContainerActionSends(Queue* pQueue, ActionHandler* pHandler)
{
    using Handler = ActionHandler;
    QObject::connect(pHandler, &Handler::sendMoveObject, pQueue, &Queue::sendMoveObject);
    QObject::connect(pHandler, &Handler::sendEquipObject, pQueue, &Queue::sendEquipObject);
    QObject::connect(pHandler, &Handler::sendStashAction, pQueue, &Queue::sendStashAction);
    QObject::connect(pHandler, &Handler::sendOpenDepotSearch, pQueue, &Queue::sendOpenDepotSearch);
    QObject::connect(pHandler, &Handler::sendCloseDepotSearch, pQueue, &Queue::sendCloseDepotSearch);
    QObject::connect(pHandler, &Handler::sendDepotSearchType, pQueue, &Queue::sendDepotSearchType);
    QObject::connect(pHandler, &Handler::sendOpenParentContainer, pQueue, &Queue::sendOpenParentContainer);
    QObject::connect(pHandler, &Handler::sendDepotSearchRetrieve, pQueue, &Queue::sendDepotSearchRetrieve);
}

} // namespace

TContainerSessionModule::TContainerSessionModule()
{
    using norva::game::TGameSessionModuleContext;
    partFrom<TContainerStorage>("ContainerStorage", ContainerStorage);
    partFrom<TStashStorage>("StashStorage", StashStorage);
    partFrom<TObjectCountStorage>("ObjectCountStorage", DepotSearchObjectCountStorage);
    partFrom<TDepotSearchDetailListStorage>("DepotSearchDetailListStorage", DepotSearchDetailListStorage);
    part<TContainerGameActionProvider>(
        "ContainerGameActionProvider", ContainerGameActionProvider,
        [](TGameSessionModuleContext& Context)
        {
            return std::make_shared<TContainerGameActionProvider>(
                Context.require<TContainerStorage>(), Context.require<TStashStorage>(),
                Context.require<TDepotSearchDetailListStorage>(),
                Context.require<norva::config::TCharacterConfigurationManager>()->getQuickLootBlackWhitelistStorage(),
                Context.require<norva::input::TGenericObjectGameActionProvider>(),
                Context.require<norva::appearances::TAppearancesManager>());
        })
        .needs<TContainerStorage, TDepotSearchDetailListStorage, TStashStorage, norva::appearances::TAppearancesManager,
               norva::config::TCharacterConfigurationManager, norva::input::TGenericObjectGameActionProvider>();
    partFrom<TContainerRenderProvider, TContainerStorage, norva::config::TClientOptions>("ContainerRenderProvider",
                                                                                         ContainerRenderProvider);
    partFrom<TObjectAppearanceInstanceInfoStorage>("ObjectAppearanceInstanceInfoStorage",
                                                   ObjectAppearanceInstanceInfoStorage);
    part<ProtocolHandler>("ContainerProtocolMessageHandler", ContainerProtocolMessageHandler,
                          [](TGameSessionModuleContext& Context)
                          {
                              return std::make_shared<ProtocolHandler>(
                                  Context.require<TContainerStorage>(), Context.require<TStashStorage>(),
                                  Context.require<TObjectCountStorage>(),
                                  Context.require<TDepotSearchDetailListStorage>(),
                                  Context.require<TObjectAppearanceInstanceInfoStorage>(),
                                  Context.require<norva::appearances::TAppearanceInstanceFactory>(),
                                  Context.clockService());
                          })
        .needs<TContainerStorage, TDepotSearchDetailListStorage, TObjectAppearanceInstanceInfoStorage,
               TObjectCountStorage, TStashStorage, norva::appearances::TAppearanceInstanceFactory>();
    connects(ContainerProtocolMessages, &connectContainerMessages);
    connects(ContainerProtocolMessageHandlerSends, &connectContainerSends);
    partFrom<ActionHandler, norva::config::TClientOptions, TContainerStorage, TObjectAppearanceInstanceInfoStorage,
             norva::protocol::TGameActionContextHelper, norva::appearances::TAppearancesManager>(
        "ContainerGameActionHandler", ContainerGameActionHandler);
    handles<ActionHandler>(ContainerGameActionHandlerReceives);
    publishes<ActionHandler>(ContainerGameActionHandlerPublishes);
    connects(ContainerGameActionHandlerSends, &connectContainerActionSends);
}

} // namespace norva::container
