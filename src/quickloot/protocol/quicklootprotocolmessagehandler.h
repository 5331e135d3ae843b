#pragma once

#include "protobuf/protocol/gameclient_container.pb.h"
#include "protobuf/protocol/gameclient_loot.pb.h"
#include "protobuf/protocol/gameserver_container.pb.h"

#include <QObject>
#include <QtGlobal>

#include <memory>
#include <vector>

namespace norva::config
{
class TCharacterConfigurationManager;
}

namespace norva::input
{
class IGameActionContext;
}

namespace norva::protocol
{
class TGameActionContextHelper;
}

namespace norva::quickloot
{

class TQuickLootStorage;

// The list types quick loot keeps, numbered as the protocol numbers them.
enum ELootListType : qint32
{
    BLACKLIST = 0,
    WHITELIST = 1,
};

// Follows the server's report of the loot containers and sends the player's quick-loot requests,
// loot-container choices and the character's black or white list. The list goes out after every
// load of a character's configuration and after every change the player makes to it. A category
// outside 1 to 25 and 27 to 31 throws std::runtime_error "EObjectCategory <n> couldn't be
// converted" before anything is stored or sent. GUI thread only.
class TQuickLootProtocolMessageHandler : public QObject
{
    Q_OBJECT

public:
    TQuickLootProtocolMessageHandler(std::shared_ptr<TQuickLootStorage> pStorage,
                                     std::shared_ptr<norva::config::TCharacterConfigurationManager> pConfiguration,
                                     std::shared_ptr<norva::protocol::TGameActionContextHelper> pContextHelper);
    ~TQuickLootProtocolMessageHandler() override;

    // Loots the object at the location; every corpse of its field only when the location is a
    // map field and AllCorpses is set.
    virtual void quickLoot(const std::shared_ptr<norva::input::IGameActionContext>& Location,
                           const std::shared_ptr<norva::input::IGameActionContext>& Object, bool AllCorpses);
    virtual void selectLootContainer(int Category, const std::shared_ptr<norva::input::IGameActionContext>& Location,
                                     const std::shared_ptr<norva::input::IGameActionContext>& Object);
    virtual void clearLootContainer(int Category);
    virtual void openLootContainer(int Category);
    virtual void setLootContainerFallback(bool UseMainBackpack);
    // A list type other than BLACKLIST and WHITELIST throws std::runtime_error
    // "unhandled enum value" and sends nothing.
    virtual void sendBlackWhitelist(ELootListType ListType, const std::vector<quint16>& ObjectTypeIds);

signals:
    void sendQuickLoot(const norva::protobuf::protocol::GameclientMessageQuickLoot& Message);
    void sendLootContainer(const norva::protobuf::protocol::GameclientMessageLootContainer& Message);
    void
    sendQuickLootBlackWhitelist(const norva::protobuf::protocol::GameclientMessageQuickLootBlackWhitelist& Message);

public slots:
    virtual void
    handleUpdateLootContainersMessage(const norva::protobuf::protocol::GameserverMessageUpdateLootContainers& Message);

private slots:
    void onQuickLootBlackWhitelistConfigurationChanged();

private:
    void sendLootContainerRequest(norva::protobuf::protocol::LOOT_CONTAINER Action, int Category,
                                  norva::protobuf::protocol::GameclientMessageLootContainer& Message);

    std::shared_ptr<TQuickLootStorage> m_pStorage;
    std::shared_ptr<norva::config::TCharacterConfigurationManager> m_pConfiguration;
    std::shared_ptr<norva::protocol::TGameActionContextHelper> m_pContextHelper;
};

} // namespace norva::quickloot
