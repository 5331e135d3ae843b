#include "quickloot/protocol/quicklootprotocolmessagehandler.h"

#include "config/characterconfiguration/characterconfigurationmanager.h"
#include "input/actions/igameactioncontext.h"
#include "protobuf/protocol/cyclopediarecords.pb.h"
#include "protocol/enumconverters.h"
#include "protocol/gameactioncontexthelper.h"
#include "quickloot/quicklootblackwhiteliststorage.h"
#include "quickloot/quicklootstorage.h"

#include <stdexcept>
#include <utility>

namespace norva::quickloot
{

namespace
{

namespace pb = norva::protobuf::protocol;
using norva::input::IGameActionContext;

bool isMapField(const std::shared_ptr<IGameActionContext>& Location)
{
    if (!Location)
    {
        return false;
    }
    const int32_t Type = Location->getContextType();
    return Type == IGameActionContext::LocationWorldMapCoordinate ||
           Type == IGameActionContext::LocationWorldMapCoordinateWithStackPosition;
}

pb::CATEGORY toProtocolCategory(int Category)
{
    return static_cast<pb::CATEGORY>(norva::protocol::convertObjectCategory(Category));
}

} // namespace

TQuickLootProtocolMessageHandler::TQuickLootProtocolMessageHandler(
    std::shared_ptr<TQuickLootStorage> pStorage,
    std::shared_ptr<norva::config::TCharacterConfigurationManager> pConfiguration,
    std::shared_ptr<norva::protocol::TGameActionContextHelper> pContextHelper)
    : m_pStorage(std::move(pStorage))
    , m_pConfiguration(std::move(pConfiguration))
    , m_pContextHelper(std::move(pContextHelper))
{
    if (!m_pConfiguration)
    {
        return;
    }
    connect(m_pConfiguration.get(), &norva::config::TCharacterConfigurationManager::configurationLoadedForCharacter,
            this, &TQuickLootProtocolMessageHandler::onQuickLootBlackWhitelistConfigurationChanged);
    if (const auto pList = m_pConfiguration->getQuickLootBlackWhitelistStorage())
    {
        connect(pList.get(), &TQuickLootBlackWhitelistStorage::configurationChangedFromUserInput, this,
                &TQuickLootProtocolMessageHandler::onQuickLootBlackWhitelistConfigurationChanged);
    }
}

TQuickLootProtocolMessageHandler::~TQuickLootProtocolMessageHandler() = default;

void TQuickLootProtocolMessageHandler::handleUpdateLootContainersMessage(
    const pb::GameserverMessageUpdateLootContainers& Message)
{
    TQuickLootStorage::TLootContainers Containers;
    for (const pb::LootContainerInfo& Info : Message.loot_containers())
    {
        const auto Category =
            static_cast<norva::appearances::EObjectCategory>(norva::protocol::convertObjectCategory(Info.category()));
        Containers[Category] = static_cast<std::uint16_t>(Info.container_type_id());
    }
    m_pStorage->setLootContainers(Containers);
    m_pStorage->setUseMainBackpackAsFallback(Message.use_main_backpack_as_fallback());
}

void TQuickLootProtocolMessageHandler::quickLoot(const std::shared_ptr<IGameActionContext>& Location,
                                                 const std::shared_ptr<IGameActionContext>& Object, bool AllCorpses)
{
    pb::GameclientMessageQuickLoot Message;
    m_pContextHelper->fillObjectPosition(Location, *Message.mutable_object_position());
    m_pContextHelper->fillObjectIdentifier(Object, *Message.mutable_object_identifier());
    Message.set_loot_all_corpses(isMapField(Location) && AllCorpses);
    emit sendQuickLoot(Message);
}

void TQuickLootProtocolMessageHandler::sendLootContainerRequest(pb::LOOT_CONTAINER Action, int Category,
                                                                pb::GameclientMessageLootContainer& Message)
{
    Message.set_action(Action);
    Message.set_object_category(toProtocolCategory(Category));
    emit sendLootContainer(Message);
}

void TQuickLootProtocolMessageHandler::selectLootContainer(int Category,
                                                           const std::shared_ptr<IGameActionContext>& Location,
                                                           const std::shared_ptr<IGameActionContext>& Object)
{
    pb::GameclientMessageLootContainer Message;
    // A category that cannot be sent stops the request before its fields are filled.
    toProtocolCategory(Category);
    m_pContextHelper->fillObjectPosition(Location, *Message.mutable_object_position());
    m_pContextHelper->fillObjectIdentifier(Object, *Message.mutable_object_identifier());
    sendLootContainerRequest(pb::LOOT_CONTAINER_SELECT, Category, Message);
}

void TQuickLootProtocolMessageHandler::clearLootContainer(int Category)
{
    pb::GameclientMessageLootContainer Message;
    sendLootContainerRequest(pb::LOOT_CONTAINER_CLEAR, Category, Message);
}

void TQuickLootProtocolMessageHandler::openLootContainer(int Category)
{
    pb::GameclientMessageLootContainer Message;
    sendLootContainerRequest(pb::LOOT_CONTAINER_OPEN, Category, Message);
}

void TQuickLootProtocolMessageHandler::setLootContainerFallback(bool UseMainBackpack)
{
    pb::GameclientMessageLootContainer Message;
    Message.set_action(pb::LOOT_CONTAINER_FALLBACK);
    Message.set_use_main_backpack_as_fallback(UseMainBackpack);
    emit sendLootContainer(Message);
}

void TQuickLootProtocolMessageHandler::sendBlackWhitelist(ELootListType ListType,
                                                          const std::vector<quint16>& ObjectTypeIds)
{
    pb::GameclientMessageQuickLootBlackWhitelist Message;
    switch (ListType)
    {
    case BLACKLIST:
        Message.set_loot_list_type(pb::LOOT_LIST_TYPE_BLACKLIST);
        break;
    case WHITELIST:
        Message.set_loot_list_type(pb::LOOT_LIST_TYPE_WHITELIST);
        break;
    default:
        throw std::runtime_error("unhandled enum value");
    }
    for (const quint16 Id : ObjectTypeIds)
    {
        Message.add_object_type_ids(Id);
    }
    emit sendQuickLootBlackWhitelist(Message);
}

void TQuickLootProtocolMessageHandler::onQuickLootBlackWhitelistConfigurationChanged()
{
    if (!m_pConfiguration || !m_pConfiguration->isCharacterConfigurationLoaded())
    {
        return;
    }
    const auto pList = m_pConfiguration->getQuickLootBlackWhitelistStorage();
    if (!pList)
    {
        return;
    }
    const bool Whitelist = pList->getListType() == WHITELIST;
    const auto& Active = Whitelist ? pList->getWhitelist() : pList->getBlacklist();
    sendBlackWhitelist(Whitelist ? WHITELIST : BLACKLIST, std::vector<quint16>(Active.begin(), Active.end()));
}

} // namespace norva::quickloot

#include "moc_quicklootprotocolmessagehandler.cpp"
