#pragma once

#include "appearances/types/objectappearanceinstancetypeid.h"
#include "container/containerid.h"
#include "protobuf/protocol/gameclient_object.pb.h"
#include "protobuf/protocol/gameclient_container.pb.h"
#include "protobuf/protocol/gameclient_questanddialog.pb.h"
#include "protobuf/protocol/gameserver_container.pb.h"
#include "protobuf/protocol/gameserver_dialog.pb.h"
#include "protobuf/protocol/gameserver_information.pb.h"
#include "protobuf/protocol/gameserver_inspection.pb.h"

#include <QObject>
#include <QString>

#include <memory>
#include <set>

namespace shared
{
class IClockService;
}

namespace norva::appearances
{
class TAppearanceInstanceFactory;
}

namespace norva::container
{

class TContainerStorage;
class TDepotSearchDetailListStorage;
class TObjectAppearanceInstanceInfoStorage;
class TObjectCountStorage;
class TStashStorage;

// Applies the server's container, inventory, stash and depot-search messages to the storages of
// one game session, at once and completely, and sends the container windows' requests. Keeps no
// state of its own. GUI thread only.
class TContainerProtocolMessageHandler : public QObject
{
    Q_OBJECT

public:
    using TKinds = std::set<norva::appearances::TObjectAppearanceInstanceTypeID,
                            norva::appearances::TObjectAppearanceInstanceTypeID::TCompareWithoutCount>;

    TContainerProtocolMessageHandler(std::shared_ptr<TContainerStorage> pContainerStorage,
                                     std::shared_ptr<TStashStorage> pStashStorage,
                                     std::shared_ptr<TObjectCountStorage> pDepotSearchObjectCountStorage,
                                     std::shared_ptr<TDepotSearchDetailListStorage> pDepotSearchDetailListStorage,
                                     std::shared_ptr<TObjectAppearanceInstanceInfoStorage> pObjectInfoStorage,
                                     std::shared_ptr<norva::appearances::TAppearanceInstanceFactory> pFactory,
                                     std::shared_ptr<::shared::IClockService> pClock);
    ~TContainerProtocolMessageHandler() override;

signals:
    void sendCloseContainerMessage(const norva::protobuf::protocol::GameclientMessageCloseContainer& Message);
    void sendUpContainerMessage(const norva::protobuf::protocol::GameclientMessageUpContainer& Message);
    void sendSeekInContainerMessage(const norva::protobuf::protocol::GameclientMessageSeekInContainer& Message);
    void sendGetObjectInfoMessage(const norva::protobuf::protocol::GameclientMessageGetObjectInfo& Message);
    // The server could not hand out what the player wanted from the stash.
    void requestShowStashMessageDialog(QString Message);
    void requestShowOrRefreshStashDialog();
    void requestCloseStashDialog();
    void requestOpenDepotSearchWidget();
    void requestCloseDepotSearchWidget();

public slots:
    // Throws std::runtime_error "unhandled enum value" for a position outside 1 to 13.
    void handleSetInventoryMessage(const norva::protobuf::protocol::GameserverMessageSetInventory& Message);
    void handleDeleteInventoryMessage(const norva::protobuf::protocol::GameserverMessageDeleteInventory& Message);
    void handlePlayerInventoryMessage(const norva::protobuf::protocol::GameserverMessagePlayerInventory& Message);
    void handleContainerMessage(const norva::protobuf::protocol::GameserverMessageContainer& Message);
    void handleCloseContainerMessage(const norva::protobuf::protocol::GameserverMessageCloseContainer& Message);
    void handleChangeInContainerMessage(const norva::protobuf::protocol::GameserverMessageChangeInContainer& Message);
    void handleDeleteInContainerMessage(const norva::protobuf::protocol::GameserverMessageDeleteInContainer& Message);
    void handleCreateInContainerMessage(const norva::protobuf::protocol::GameserverMessageCreateInContainer& Message);
    void handleObjectInfoMessage(const norva::protobuf::protocol::GameserverMessageObjectInfo& Message);
    void handleStashMessage(const norva::protobuf::protocol::GameserverMessageStash& Message);
    void handleShowMessageDialogMessage(const norva::protobuf::protocol::GameserverMessageShowMessageDialog& Message);
    void handleSpecialContainersAvailableMessage(
        const norva::protobuf::protocol::GameserverMessageSpecialContainersAvailable& Message);
    void handleDepotSearchResultMessage(const norva::protobuf::protocol::GameserverMessageDepotSearchResult& Message);
    void handleDepotSearchDetailListMessage(const norva::protobuf::protocol::GameserverMessageDepotSearchDetailList& Message);
    void handleCloseDepotSearchMessage(const norva::protobuf::protocol::GameserverMessageCloseDepotSearch& Message);

    void requestCloseContainer(norva::container::TContainerID ContainerID);
    void requestUpContainer(norva::container::TContainerID ContainerID);
    // The page requests ask for the page starting where the storage says; 0 for a container
    // that is not open.
    void requestNextPageForContainer(norva::container::TContainerID ContainerID);
    void requestPreviousPageForContainer(norva::container::TContainerID ContainerID);
    void requestGetObjectsInfo(norva::container::TContainerProtocolMessageHandler::TKinds Kinds);
    void requestGetObjectInfo(norva::appearances::TObjectAppearanceInstanceTypeID Kind);

private:
    std::shared_ptr<norva::appearances::TAppearanceInstance>
    makeInstance(const norva::protobuf::protocol::AppearanceInstance& Instance, bool AtCurrentTime) const;
    norva::appearances::TObjectAppearanceInstanceTypeID
    toKind(const norva::protobuf::protocol::ObjectIdentifier& Identifier) const;

    std::shared_ptr<TContainerStorage> m_pContainerStorage;
    std::shared_ptr<TStashStorage> m_pStashStorage;
    std::shared_ptr<TObjectCountStorage> m_pDepotSearchObjectCountStorage;
    std::shared_ptr<TDepotSearchDetailListStorage> m_pDepotSearchDetailListStorage;
    std::shared_ptr<TObjectAppearanceInstanceInfoStorage> m_pObjectInfoStorage;
    std::shared_ptr<norva::appearances::TAppearanceInstanceFactory> m_pFactory;
    std::shared_ptr<::shared::IClockService> m_pClock;
};

} // namespace norva::container
