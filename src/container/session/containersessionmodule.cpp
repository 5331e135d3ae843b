#include "container/session/containersessionmodule.h"

#include "appearances/appearanceinstancefactory.h"
#include "appearances/appearancesmanager.h"
#include "client/module/phaseservices.h"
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

// An error that the container handler let out of a slot is not caught at the connection: it reaches the
// packet processing, which logs it with the packet and ends the connection.
constexpr norva::game::EServerMessageFailure ContainerMessageFailure =
    norva::game::EServerMessageFailure::ReachesThePacketProcessing;

void TContainerSessionModule::declareParts(norva::client::TClientServiceRegistry& Parts)
{
    Parts.declare<TContainerStorage>("ContainerStorage");
    Parts.declare<TStashStorage>("StashStorage");
    Parts.declare<TObjectCountStorage>("ObjectCountStorage");
    Parts.declare<TDepotSearchDetailListStorage>("DepotSearchDetailListStorage");
    Parts.declare<TContainerGameActionProvider>("ContainerGameActionProvider");
    Parts.declare<TContainerRenderProvider>("ContainerRenderProvider");
    Parts.declare<TObjectAppearanceInstanceInfoStorage>("ObjectAppearanceInstanceInfoStorage");
    Parts.declare<TContainerProtocolMessageHandler>("ContainerProtocolMessageHandler");
    Parts.declare<TContainerGameActionHandler>("ContainerGameActionHandler");
}

void TContainerSessionModule::declarePhase(int Phase, norva::client::TPhaseServices& Parts) const
{
    switch (static_cast<EPhase>(Phase))
    {
    case ContainerStorage:
        Parts.provides<TContainerStorage>();
        return;
    case StashStorage:
        Parts.provides<TStashStorage>();
        return;
    case DepotSearchObjectCountStorage:
        Parts.provides<TObjectCountStorage>();
        return;
    case DepotSearchDetailListStorage:
        Parts.provides<TDepotSearchDetailListStorage>();
        return;
    case ContainerGameActionProvider:
        Parts.provides<TContainerGameActionProvider>()
            .needs<TContainerStorage, TDepotSearchDetailListStorage, TStashStorage,
                   norva::appearances::TAppearancesManager, norva::config::TCharacterConfigurationManager,
                   norva::input::TGenericObjectGameActionProvider>();
        return;
    case ContainerRenderProvider:
        Parts.provides<TContainerRenderProvider>().needs<TContainerStorage, norva::config::TClientOptions>();
        return;
    case ObjectAppearanceInstanceInfoStorage:
        Parts.provides<TObjectAppearanceInstanceInfoStorage>();
        return;
    case ContainerProtocolMessageHandler:
        Parts.provides<TContainerProtocolMessageHandler>()
            .needs<TContainerStorage, TDepotSearchDetailListStorage, TObjectAppearanceInstanceInfoStorage,
                   TObjectCountStorage, TStashStorage, norva::appearances::TAppearanceInstanceFactory>();
        return;
    case ContainerProtocolMessages:
        Parts.needs<TContainerProtocolMessageHandler, norva::protocol::TProtocolMessageQueue>();
        return;
    case ContainerProtocolMessageHandlerSends:
        Parts.needs<TContainerProtocolMessageHandler, norva::protocol::TProtocolMessageQueue>();
        return;
    case ContainerGameActionHandler:
        Parts.provides<TContainerGameActionHandler>()
            .needs<TContainerStorage, TObjectAppearanceInstanceInfoStorage, norva::appearances::TAppearancesManager,
                   norva::config::TClientOptions, norva::protocol::TGameActionContextHelper>();
        return;
    case ContainerGameActionHandlerReceives:
        Parts.needs<TContainerGameActionHandler>();
        return;
    case ContainerGameActionHandlerPublishes:
        Parts.needs<TContainerGameActionHandler>();
        return;
    case ContainerGameActionHandlerSends:
        Parts.needs<TContainerGameActionHandler, norva::protocol::TProtocolMessageQueue>();
        return;
    default:
        return;
    }
}

void TContainerSessionModule::runPhase(norva::game::TGameSessionModuleContext& Context, int Phase)
{
    switch (static_cast<EPhase>(Phase))
    {
    case ContainerStorage:
        Context.publish(std::make_shared<TContainerStorage>());
        return;
    case StashStorage:
        Context.publish(std::make_shared<TStashStorage>());
        return;
    case DepotSearchObjectCountStorage:
        Context.publish(std::make_shared<TObjectCountStorage>());
        return;
    case DepotSearchDetailListStorage:
        Context.publish(std::make_shared<TDepotSearchDetailListStorage>());
        return;
    case ContainerGameActionProvider:
        Context.publish(std::make_shared<TContainerGameActionProvider>(
            Context.require<TContainerStorage>(), Context.require<TStashStorage>(),
            Context.require<TDepotSearchDetailListStorage>(),
            Context.require<norva::config::TCharacterConfigurationManager>()->getQuickLootBlackWhitelistStorage(),
            Context.require<norva::input::TGenericObjectGameActionProvider>(),
            Context.require<norva::appearances::TAppearancesManager>()));
        return;
    case ContainerRenderProvider:
        Context.publish(std::make_shared<TContainerRenderProvider>(Context.require<TContainerStorage>(),
                                                                   Context.require<norva::config::TClientOptions>()));
        return;
    case ObjectAppearanceInstanceInfoStorage:
        Context.publish(std::make_shared<TObjectAppearanceInstanceInfoStorage>());
        return;
    case ContainerProtocolMessageHandler:
        Context.publish(std::make_shared<TContainerProtocolMessageHandler>(
            Context.require<TContainerStorage>(), Context.require<TStashStorage>(),
            Context.require<TObjectCountStorage>(), Context.require<TDepotSearchDetailListStorage>(),
            Context.require<TObjectAppearanceInstanceInfoStorage>(),
            Context.require<norva::appearances::TAppearanceInstanceFactory>(), Context.clockService()));
        return;
    case ContainerProtocolMessages:
    {
        using Queue = norva::protocol::TProtocolMessageQueue;
        using Handler = TContainerProtocolMessageHandler;
        auto* pQueue = Context.require<Queue>().get();
        auto* pHandler = Context.require<Handler>().get();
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
        return;
    }
    case ContainerProtocolMessageHandlerSends:
    {
        using Queue = norva::protocol::TProtocolMessageQueue;
        using Handler = TContainerProtocolMessageHandler;
        auto* pQueue = Context.require<Queue>().get();
        auto* pHandler = Context.require<Handler>().get();
        QObject::connect(pHandler, &Handler::sendCloseContainerMessage, pQueue, &Queue::sendCloseContainer);
        QObject::connect(pHandler, &Handler::sendUpContainerMessage, pQueue, &Queue::sendUpContainer);
        QObject::connect(pHandler, &Handler::sendSeekInContainerMessage, pQueue, &Queue::sendSeekInContainer);
        QObject::connect(pHandler, &Handler::sendGetObjectInfoMessage, pQueue, &Queue::sendGetObjectInfo);
        return;
    }
    case ContainerGameActionHandler:
        Context.publish(std::make_shared<TContainerGameActionHandler>(
            Context.require<norva::config::TClientOptions>(), Context.require<TContainerStorage>(),
            Context.require<TObjectAppearanceInstanceInfoStorage>(),
            Context.require<norva::protocol::TGameActionContextHelper>(),
            Context.require<norva::appearances::TAppearancesManager>()));
        return;
    case ContainerGameActionHandlerReceives:
        Context.addGameActionHandler(Context.require<TContainerGameActionHandler>().get());
        return;
    case ContainerGameActionHandlerPublishes:
        Context.addGameActionPublisher(Context.require<TContainerGameActionHandler>().get());
        return;
    case ContainerGameActionHandlerSends:
    {
        using Queue = norva::protocol::TProtocolMessageQueue;
        using Handler = TContainerGameActionHandler;
        auto* pQueue = Context.require<Queue>().get();
        auto* pHandler = Context.require<Handler>().get();
        QObject::connect(pHandler, &Handler::sendMoveObject, pQueue, &Queue::sendMoveObject);
        QObject::connect(pHandler, &Handler::sendEquipObject, pQueue, &Queue::sendEquipObject);
        QObject::connect(pHandler, &Handler::sendStashAction, pQueue, &Queue::sendStashAction);
        QObject::connect(pHandler, &Handler::sendOpenDepotSearch, pQueue, &Queue::sendOpenDepotSearch);
        QObject::connect(pHandler, &Handler::sendCloseDepotSearch, pQueue, &Queue::sendCloseDepotSearch);
        QObject::connect(pHandler, &Handler::sendDepotSearchType, pQueue, &Queue::sendDepotSearchType);
        QObject::connect(pHandler, &Handler::sendOpenParentContainer, pQueue, &Queue::sendOpenParentContainer);
        QObject::connect(pHandler, &Handler::sendDepotSearchRetrieve, pQueue, &Queue::sendDepotSearchRetrieve);
        return;
    }
    }
}

} // namespace norva::container
