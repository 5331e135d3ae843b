#include "creatures/vip/vipprotocolmessagehandler.h"

#include "creatures/vip/vipstorage.h"
#include "protobuf/protocol/gameserver_social.pb.h"
#include "protocol/enumconverters.h"

namespace norva::creatures
{

namespace
{

std::uint8_t vipLowByte(std::uint32_t Value)
{
    return static_cast<std::uint8_t>(Value & 0xFFu);
}

} // namespace

TVipProtocolMessageHandler::TVipProtocolMessageHandler(std::shared_ptr<TVipStorage> pStorage)
    : m_pStorage(std::move(pStorage))
{
}

TVipProtocolMessageHandler::~TVipProtocolMessageHandler() = default;

void TVipProtocolMessageHandler::handleBuddyData(
    const norva::protobuf::protocol::GameserverMessageBuddyData& BuddyDataMessage)
{
    // An absent record is the default instance: id 0, empty texts, offline.
    const auto& Buddy = BuddyDataMessage.buddy();
    std::vector<std::uint8_t> GroupIds;
    GroupIds.reserve(std::size_t(Buddy.group_ids_size()));
    for (const std::uint32_t GroupId : Buddy.group_ids())
    {
        GroupIds.push_back(vipLowByte(GroupId));
    }
    const auto State = static_cast<EVipState>(norva::protocol::convertBuddyStatus(Buddy.status()));
    m_pStorage->addOrUpdateVip(Buddy.character_id(), QString::fromStdString(Buddy.name()),
                               QString::fromStdString(Buddy.description()), vipLowByte(Buddy.icon_id()),
                               Buddy.notify_on_login(), State, GroupIds);
}

void TVipProtocolMessageHandler::handleBuddyStatusChange(
    const norva::protobuf::protocol::GameserverMessageBuddyStatusChange& BuddyStatusChangeMessage)
{
    const auto& Buddy = BuddyStatusChangeMessage.buddy();
    m_pStorage->setVipState(Buddy.character_id(),
                            static_cast<EVipState>(norva::protocol::convertBuddyStatus(Buddy.status())));
}

void TVipProtocolMessageHandler::handleBuddyGroupData(
    const norva::protobuf::protocol::GameserverMessageBuddyGroupData& BuddyGroupData)
{
    std::vector<TVipGroupData> Groups;
    Groups.reserve(std::size_t(BuddyGroupData.groups_size()));
    for (const auto& Group : BuddyGroupData.groups())
    {
        TVipGroupData Data;
        Data.groupId = vipLowByte(Group.group_id());
        Data.name = QString::fromStdString(Group.name());
        Data.editable = Group.is_editable();
        Groups.push_back(Data);
    }
    m_pStorage->setVipGroups(Groups, int(BuddyGroupData.remaining_user_groups()));
}

} // namespace norva::creatures

#include "moc_vipprotocolmessagehandler.cpp"
