// Chat, channel, party, outfit and social messages.
#include "protocol/protobufclientmessagetranslator.h"

#include "protocol/protobufobjectpositionhelper.h"
#include "protocol/protocolwriter.h"
#include "shared/iodevicewriter.h"

#include "protobuf/protocol/gameclient_character.pb.h"
#include "protobuf/protocol/gameclient_chat.pb.h"
#include "protobuf/protocol/gameclient_combat.pb.h"
#include "protobuf/protocol/gameclient_friends.pb.h"
#include "protobuf/protocol/gameclient_object.pb.h"
#include "protobuf/protocol/gameclient_questanddialog.pb.h"
#include "protobuf/protocol/gameclient_report.pb.h"
#include "protobuf/protocol/gameclient_stashandteam.pb.h"
#include "protobuf/protocol/gameclient_vip.pb.h"

namespace norva::protocol
{

using namespace norva::protobuf::protocol;

void TProtobufClientMessageTranslator::writeTalk(const GameclientMessageTalk& Message)
{
    const int mode = Message.mode();
    m_pDeviceWriter->writeUInt8(static_cast<quint8>(mode));
    if (mode == CHATMESSAGE_MODE_CHANNEL || mode == CHATMESSAGE_MODE_GAMEMASTER_CHANNEL)
    {
        m_pDeviceWriter->writeUInt16(static_cast<quint16>(Message.channel_id()));
    }
    if (mode == CHATMESSAGE_MODE_PRIVATE_TO || mode == CHATMESSAGE_MODE_GAMEMASTER_PRIVATE_TO)
    {
        writeText(Message.recipient());
    }
    writeText(Message.text());
}

void TProtobufClientMessageTranslator::writeJoinChannel(const GameclientMessageJoinChannel& Message)
{
    m_pDeviceWriter->writeUInt16(static_cast<quint16>(Message.channel_id()));
}

void TProtobufClientMessageTranslator::writeLeaveChannel(const GameclientMessageLeaveChannel& Message)
{
    m_pDeviceWriter->writeUInt16(static_cast<quint16>(Message.channel_id()));
}

void TProtobufClientMessageTranslator::writeJoinAggression(const GameclientMessageJoinAggression& Message)
{
    m_pDeviceWriter->writeUInt32(Message.creature_id());
}

void TProtobufClientMessageTranslator::writeInviteToParty(const GameclientMessageInviteToParty& Message)
{
    m_pDeviceWriter->writeUInt32(Message.creature_id());
}

void TProtobufClientMessageTranslator::writeJoinParty(const GameclientMessageJoinParty& Message)
{
    m_pDeviceWriter->writeUInt32(Message.creature_id());
}

void TProtobufClientMessageTranslator::writeRevokeInvitation(const GameclientMessageRevokeInvitation& Message)
{
    m_pDeviceWriter->writeUInt32(Message.creature_id());
}

void TProtobufClientMessageTranslator::writePassLeadership(const GameclientMessagePassLeadership& Message)
{
    m_pDeviceWriter->writeUInt32(Message.creature_id());
}

void TProtobufClientMessageTranslator::writeRemoveBuddy(const GameclientMessageRemoveBuddy& Message)
{
    m_pDeviceWriter->writeUInt32(Message.character_id());
}

void TProtobufClientMessageTranslator::writeThankYou(const GameclientMessageThankYou& Message)
{
    m_pDeviceWriter->writeUInt32(Message.statement_id());
}

void TProtobufClientMessageTranslator::writeGreet(const GameclientMessageGreet& Message)
{
    m_pDeviceWriter->writeUInt32(Message.creature_id());
}

void TProtobufClientMessageTranslator::writeShareExperience(const GameclientMessageShareExperience& Message)
{
    m_pDeviceWriter->writeBool(Message.enabled());
}

void TProtobufClientMessageTranslator::writeMount(const GameclientMessageMount& Message)
{
    m_pDeviceWriter->writeBool(Message.mounted());
}

void TProtobufClientMessageTranslator::writePrivateChannel(const GameclientMessagePrivateChannel& Message)
{
    writeText(Message.character_name());
}

void TProtobufClientMessageTranslator::writeEditGuildMessage(const GameclientMessageEditGuildMessage& Message)
{
    writeText(Message.text());
}

void TProtobufClientMessageTranslator::writeAddBuddy(const GameclientMessageAddBuddy& Message)
{
    writeText(Message.name());
}

void TProtobufClientMessageTranslator::writeInviteToChannel(const GameclientMessageInviteToChannel& Message)
{
    writeText(Message.character_name());
    m_pDeviceWriter->writeUInt16(static_cast<quint16>(Message.channel_id()));
}

void TProtobufClientMessageTranslator::writeExcludeFromChannel(const GameclientMessageExcludeFromChannel& Message)
{
    writeText(Message.character_name());
    m_pDeviceWriter->writeUInt16(static_cast<quint16>(Message.channel_id()));
}

void TProtobufClientMessageTranslator::writeMarkGameNewsAsRead(const GameclientMessageMarkGameNewsAsRead& Message)
{
    m_pDeviceWriter->writeUInt32(Message.news_id());
    m_pDeviceWriter->writeBool(Message.selected_actively());
}

void TProtobufClientMessageTranslator::writeGetOutfit(const GameclientMessageGetOutfit& Message)
{
    const int request = Message.request_type();
    m_pDeviceWriter->writeUInt8(static_cast<quint8>(request));
    if (request == GETOUTFIT_TRY_PLAYER_OUTFIT_MOUNT || request == GETOUTFIT_TRY_HIRELING_OUTFIT)
    {
        m_pDeviceWriter->writeUInt16(static_cast<quint16>(Message.try_on_id()));
    }
    else if (request == GETOUTFIT_SELECT_FOR_HIRELING)
    {
        m_pDeviceWriter->writeUInt32(Message.hireling_id());
    }
}

void TProtobufClientMessageTranslator::writeSetOutfit(const GameclientMessageSetOutfit& Message)
{
    const int target = Message.target();
    const Outfit& outfit = Message.outfit();
    m_pDeviceWriter->writeUInt8(static_cast<quint8>(target));
    m_pDeviceWriter->writeUInt16(static_cast<quint16>(outfit.outfit_type_id()));
    writeOutfitColor(outfit.colors());
    m_pDeviceWriter->writeUInt8(static_cast<quint8>(outfit.addons()));
    if (target == SETOUTFIT_PLAYER)
    {
        // The accessor gives the default instance when the oneof holds another member.
        const MountAndSummonOutfitData& mount = Message.mount_and_summon();
        m_pDeviceWriter->writeUInt16(static_cast<quint16>(mount.mount_id()));
        writeOutfitColor(mount.mount_colors());
        m_pDeviceWriter->writeUInt16(static_cast<quint16>(mount.summon_id()));
        m_pDeviceWriter->writeBool(mount.random_mount());
    }
    else if (target == SETOUTFIT_HIRELING)
    {
        m_pDeviceWriter->writeUInt32(Message.has_hireling_id() ? Message.hireling_id() : 0);
    }
    else if (target == SETOUTFIT_SHOW_OFF_SOCKET)
    {
        const ShowOffSocketData& socket = Message.show_off_socket();
        writeProtocolCoordinate(socket.target().coordinate());
        m_pDeviceWriter->writeUInt16(static_cast<quint16>(socket.target().type_id()));
        m_pDeviceWriter->writeUInt8(static_cast<quint8>(socket.target().stack_position()));
        m_pDeviceWriter->writeUInt16(static_cast<quint16>(socket.mount_id()));
        writeOutfitColor(socket.mount_colors());
        m_pDeviceWriter->writeUInt8(static_cast<quint8>(socket.direction()));
        m_pDeviceWriter->writeUInt8(socket.show_socket() ? 1 : 0);
    }
}

void TProtobufClientMessageTranslator::writeSetHirelingName(const GameclientMessageSetHirelingName& Message)
{
    writeText(Message.name());
    m_pDeviceWriter->writeUInt32(Message.object_instance_id());
    m_pDeviceWriter->writeUInt32(Message.creature_id());
}

void TProtobufClientMessageTranslator::writeEditBuddy(const GameclientMessageEditBuddy& Message)
{
    const BuddyInfo& buddy = Message.buddy();
    checkCount(buddy.group_ids_size(), 0xFF, "GameclientMessageEditBuddy");
    m_pDeviceWriter->writeUInt32(buddy.character_id());
    writeText(buddy.description());
    m_pDeviceWriter->writeUInt32(buddy.icon_id() & 0xFF);
    m_pDeviceWriter->writeBool(buddy.notify_on_login());
    m_pDeviceWriter->writeUInt8(static_cast<quint8>(buddy.group_ids_size()));
    for (uint32_t groupId : buddy.group_ids())
    {
        m_pDeviceWriter->writeUInt8(static_cast<quint8>(groupId));
    }
}

void TProtobufClientMessageTranslator::writeBuddyGroup(const GameclientMessageBuddyGroup& Message)
{
    switch (Message.action_case())
    {
    case GameclientMessageBuddyGroup::kAdd:
        m_pDeviceWriter->writeUInt8(1);
        writeText(Message.add().name());
        break;
    case GameclientMessageBuddyGroup::kEdit:
        m_pDeviceWriter->writeUInt8(2);
        m_pDeviceWriter->writeUInt8(static_cast<quint8>(Message.edit().group_id()));
        writeText(Message.edit().name());
        break;
    case GameclientMessageBuddyGroup::kRemove:
        m_pDeviceWriter->writeUInt8(3);
        m_pDeviceWriter->writeUInt8(static_cast<quint8>(Message.remove().group_id()));
        break;
    default:
        break;
    }
}

void TProtobufClientMessageTranslator::writeFriendSystemAction(const GameclientMessageFriendSystemAction& Message)
{
    const int action = Message.action();
    m_pDeviceWriter->writeUInt8(static_cast<quint8>(action));
    switch (action)
    {
    case FRIENDSYSTEM_ACTION_SENDINVITE:
    case FRIENDSYSTEM_ACTION_DECLINEINVITE:
    case FRIENDSYSTEM_ACTION_CANCELINVITE:
    case FRIENDSYSTEM_ACTION_ADDTOBLACKLIST:
    case FRIENDSYSTEM_ACTION_REMOVEFROMBLACKLIST:
    case FRIENDSYSTEM_ACTION_REMOVEFRIEND:
        m_pDeviceWriter->writeUInt32(Message.account_id());
        break;
    case FRIENDSYSTEM_ACTION_ACCEPTINVITE:
    case FRIENDSYSTEM_ACTION_CHANGEFRIENDGROUP:
        m_pDeviceWriter->writeUInt32(Message.account_id());
        m_pDeviceWriter->writeUInt8(static_cast<quint8>(Message.friend_group()));
        break;
    case FRIENDSYSTEM_ACTION_SEARCHACCOUNT:
        writeText(Message.search_string());
        break;
    case FRIENDSYSTEM_ACTION_CHANGEBADGEVISIBILITY:
        m_pDeviceWriter->writeUInt32(Message.badge_id());
        m_pDeviceWriter->writeBool(Message.badge_visible());
        break;
    case FRIENDSYSTEM_ACTION_SETCHARACTERTITLE:
        m_pDeviceWriter->writeUInt8(static_cast<quint8>(Message.character_title_id()));
        break;
    case FRIENDSYSTEM_ACTION_CHANGESETTING:
        m_pDeviceWriter->writeUInt8(static_cast<quint8>(Message.setting().friend_group()));
        m_pDeviceWriter->writeBool(Message.setting().show_character_info());
        m_pDeviceWriter->writeBool(Message.setting().show_account_info());
        m_pDeviceWriter->writeBool(Message.setting().allow_inspect());
        break;
    default:
        break;
    }
}

void TProtobufClientMessageTranslator::writePartyHuntAnalyser(const GameclientMessagePartyHuntAnalyser& Message)
{
    const int action = Message.action();
    if (action == PARTY_HUNT_ACTION_UPDATE_PRICES)
    {
        checkCount(Message.loot_prices_size(), 0xFFFF, "GameclientMessagePartyHuntAnalyser");
    }
    m_pDeviceWriter->writeUInt8(static_cast<quint8>(action));
    if (action == PARTY_HUNT_ACTION_SET_PRICE_MODE)
    {
        m_pDeviceWriter->writeUInt8(static_cast<quint8>(Message.price_mode()));
    }
    else if (action == PARTY_HUNT_ACTION_UPDATE_PRICES)
    {
        m_pDeviceWriter->writeUInt16(static_cast<quint16>(Message.loot_prices_size()));
        for (const PartyLootPrice& price : Message.loot_prices())
        {
            m_pDeviceWriter->writeUInt16(static_cast<quint16>(price.type_id()));
            m_pDeviceWriter->writeUInt64(price.price());
        }
    }
}

void TProtobufClientMessageTranslator::writeTeamFinderAssembleTeam(
    const GameclientMessageTeamFinderAssembleTeam& Message)
{
    const int action = Message.action();
    m_pDeviceWriter->writeUInt8(static_cast<quint8>(action));
    if (action == ASSEMBLE_TEAM_ACTION_CHANGEMEMBERSTATUS)
    {
        m_pDeviceWriter->writeUInt32(Message.character_id());
        m_pDeviceWriter->writeUInt8(static_cast<quint8>(Message.member_status()));
    }
    else if (action == ASSEMBLE_TEAM_ACTION_CREATEOREDITTEAM)
    {
        const TeamFinderSettings& settings = Message.team_settings();
        const TeamFinderActivity& activity = settings.activity();
        m_pDeviceWriter->writeUInt16(static_cast<quint16>(settings.minimum_level()));
        m_pDeviceWriter->writeUInt16(static_cast<quint16>(settings.maximum_level()));
        m_pDeviceWriter->writeUInt8(static_cast<quint8>(settings.vocations()));
        m_pDeviceWriter->writeUInt16(static_cast<quint16>(settings.team_size()));
        m_pDeviceWriter->writeUInt16(static_cast<quint16>(settings.free_slots()));
        m_pDeviceWriter->writeBool(settings.include_party() != 0);
        m_pDeviceWriter->writeUInt32(settings.start_time());
        m_pDeviceWriter->writeUInt8(static_cast<quint8>(activity.activity_type()));
        switch (activity.activity_type())
        {
        case TEAM_FINDER_ACTIVTY_BOSS:
            m_pDeviceWriter->writeUInt16(static_cast<quint16>(activity.boss_race_id()));
            break;
        case TEAM_FINDER_ACTIVTY_HUNT:
            m_pDeviceWriter->writeUInt16(static_cast<quint16>(activity.hunting_area_id()));
            m_pDeviceWriter->writeUInt16(static_cast<quint16>(activity.hunting_subarea_id()));
            break;
        case TEAM_FINDER_ACTIVTY_QUEST:
            m_pDeviceWriter->writeUInt16(static_cast<quint16>(activity.quest_id()));
            break;
        default:
            break;
        }
    }
}

void TProtobufClientMessageTranslator::writeTeamFinderJoinTeam(const GameclientMessageTeamFinderJoinTeam& Message)
{
    const int action = Message.action();
    m_pDeviceWriter->writeUInt8(static_cast<quint8>(action));
    if (action == JOIN_TEAM_ACTION_REQUESTJOINTEAM || action == JOIN_TEAM_ACTION_REQUESTLEAVETEAM)
    {
        m_pDeviceWriter->writeUInt32(Message.team_id());
    }
}

} // namespace norva::protocol
