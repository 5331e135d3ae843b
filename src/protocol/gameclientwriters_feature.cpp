// Feature dialog messages: cyclopedia, bestiary, prey, rewards, quests, tournaments,
// highscores, exaltation, tracer options, reports and text editing.
#include "protocol/protobufclientmessagetranslator.h"

#include "shared/iodevicewriter.h"

#include "protobuf/protocol/gameclient_character.pb.h"
#include "protobuf/protocol/gameclient_cyclopedia.pb.h"
#include "protobuf/protocol/gameclient_improvement.pb.h"
#include "protobuf/protocol/gameclient_object.pb.h"
#include "protobuf/protocol/gameclient_questanddialog.pb.h"
#include "protobuf/protocol/gameclient_ranking.pb.h"
#include "protobuf/protocol/gameclient_report.pb.h"
#include "protobuf/protocol/gameclient_stashandteam.pb.h"

namespace norva::protocol
{

using namespace norva::protobuf::protocol;

void TProtobufClientMessageTranslator::writeTrackBestiaryRace(const GameclientMessageTrackBestiaryRace& Message)
{
    m_pDeviceWriter->writeUInt16(static_cast<quint16>(Message.race_id()));
    m_pDeviceWriter->writeBool(Message.track());
}

void TProtobufClientMessageTranslator::writeEditText(const GameclientMessageEditText& Message)
{
    m_pDeviceWriter->writeUInt32(Message.edit_identifier());
    writeText(Message.text());
}

void TProtobufClientMessageTranslator::writeEditList(const GameclientMessageEditList& Message)
{
    m_pDeviceWriter->writeUInt8(static_cast<quint8>(Message.list_type()));
    m_pDeviceWriter->writeUInt32(Message.edit_identifier());
    writeText(Message.text());
}

void TProtobufClientMessageTranslator::writeOpenExaltationHistory(const GameclientMessageOpenExaltationHistory& Message)
{
    m_pDeviceWriter->writeUInt16(static_cast<quint16>(Message.page()));
    m_pDeviceWriter->writeUInt8(static_cast<quint8>(Message.entries_per_page()));
}

void TProtobufClientMessageTranslator::writeClaimTournamentReward(const GameclientMessageClaimTournamentReward& Message)
{
    m_pDeviceWriter->writeUInt8(static_cast<quint8>(Message.reward_item_id()));
}

void TProtobufClientMessageTranslator::writeSubscribeToUpdates(const GameclientMessageSubscribeToUpdates& Message)
{
    m_pDeviceWriter->writeBool(Message.subscribe());
    m_pDeviceWriter->writeUInt8(static_cast<quint8>(Message.subscription()));
}

void TProtobufClientMessageTranslator::writeTournamentTicketAction(
    const GameclientMessageTournamentTicketAction& Message)
{
    m_pDeviceWriter->writeUInt8(static_cast<quint8>(Message.action()));
    writeText(Message.region_name());
    m_pDeviceWriter->writeUInt8(static_cast<quint8>(Message.vocation()));
    writeText(Message.starting_location_name());
}

void TProtobufClientMessageTranslator::writeOpenMonsterCyclopediaRace(
    const GameclientMessageOpenMonsterCyclopediaRace& Message)
{
    m_pDeviceWriter->writeUInt16(static_cast<quint16>(Message.race_id()));
}

void TProtobufClientMessageTranslator::writeGetQuestLine(const GameclientMessageGetQuestLine& Message)
{
    m_pDeviceWriter->writeUInt16(static_cast<quint16>(Message.quest_line_id()));
}

void TProtobufClientMessageTranslator::writeAnswerModalDialog(const GameclientMessageAnswerModalDialog& Message)
{
    m_pDeviceWriter->writeUInt32(Message.dialog_id());
    m_pDeviceWriter->writeUInt8(static_cast<quint8>(Message.button_id()));
    m_pDeviceWriter->writeUInt8(static_cast<quint8>(Message.choice_id()));
}

void TProtobufClientMessageTranslator::writeCyclopediaHouseAction(const GameclientMessageCyclopediaHouseAction& Message)
{
    const int action = Message.action();
    m_pDeviceWriter->writeUInt8(static_cast<quint8>(action));
    if (action == HOUSE_ACTION_REQUESTHOUSEDATA)
    {
        writeText(Message.town_name());
        return;
    }
    m_pDeviceWriter->writeUInt32(Message.house_id());
    switch (action)
    {
    case HOUSE_ACTION_BID:
        m_pDeviceWriter->writeUInt64(Message.gold_amount());
        break;
    case HOUSE_ACTION_MOVEOUT:
        m_pDeviceWriter->writeUInt32(Message.date());
        break;
    case HOUSE_ACTION_TRANSFER:
        m_pDeviceWriter->writeUInt32(Message.date());
        writeText(Message.new_owner());
        m_pDeviceWriter->writeUInt64(Message.gold_amount());
        break;
    default:
        break;
    }
}

void TProtobufClientMessageTranslator::writeHighscores(const GameclientMessageHighscores& Message)
{
    checkCount(Message.world_types_size(), 0xFF, "GameclientMessageHighscores");
    m_pDeviceWriter->writeUInt8(static_cast<quint8>(Message.request_type()));
    m_pDeviceWriter->writeUInt8(static_cast<quint8>(Message.category()));
    m_pDeviceWriter->writeUInt32(static_cast<quint32>(Message.vocation_filter()));
    writeText(Message.world_name());
    m_pDeviceWriter->writeUInt8(static_cast<quint8>(Message.world_types_size()));
    for (int worldType : Message.world_types())
    {
        m_pDeviceWriter->writeUInt8(static_cast<quint8>(worldType));
    }
    m_pDeviceWriter->writeUInt8(static_cast<quint8>(Message.world_group_filter()));
    if (Message.request_type() == HIGHSCORES_REQUEST_REGULAR)
    {
        m_pDeviceWriter->writeUInt16(static_cast<quint16>(Message.page()));
    }
    m_pDeviceWriter->writeUInt8(static_cast<quint8>(Message.entries_per_page()));
}

void TProtobufClientMessageTranslator::writePreyHuntingTaskAction(const GameclientMessagePreyHuntingTaskAction& Message)
{
    m_pDeviceWriter->writeUInt8(static_cast<quint8>(Message.slot_id()));
    m_pDeviceWriter->writeUInt8(static_cast<quint8>(Message.action()));
    if (Message.action() == PREY_HUNTING_TASK_START_TASK)
    {
        m_pDeviceWriter->writeBool(Message.big_hunt_amount());
        m_pDeviceWriter->writeUInt16(static_cast<quint16>(Message.race_id()));
    }
}

void TProtobufClientMessageTranslator::writePreyAction(const GameclientMessagePreyAction& Message)
{
    m_pDeviceWriter->writeUInt8(static_cast<quint8>(Message.slot()));
    m_pDeviceWriter->writeUInt8(static_cast<quint8>(Message.prey_action()));
    switch (Message.prey_action())
    {
    case PREY_SELECT_MONSTER_FROM_LIST:
        m_pDeviceWriter->writeUInt8(static_cast<quint8>(Message.monster_index()));
        break;
    case PREY_SELECT_BESTIARY_MONSTER:
        m_pDeviceWriter->writeUInt16(static_cast<quint16>(Message.race_id()));
        break;
    case PREY_SET_AUTO_PREY_EXTEND_TYPE:
        m_pDeviceWriter->writeUInt8(static_cast<quint8>(Message.auto_extend_type()));
        break;
    default:
        break;
    }
}

void TProtobufClientMessageTranslator::writeExaltationAction(const GameclientMessageExaltationAction& Message)
{
    const int action = Message.exaltation_action();
    m_pDeviceWriter->writeUInt8(static_cast<quint8>(action));
    if (action == EXALTATION_ACTION_FUSE || action == EXALTATION_ACTION_TRANSFER)
    {
        m_pDeviceWriter->writeUInt16(static_cast<quint16>(Message.object_type_id()));
        m_pDeviceWriter->writeUInt8(static_cast<quint8>(Message.upgrade_tier()));
        m_pDeviceWriter->writeUInt16(static_cast<quint16>(Message.second_object_type_id()));
        if (action == EXALTATION_ACTION_FUSE)
        {
            m_pDeviceWriter->writeBool(Message.success_chance_increased());
            m_pDeviceWriter->writeBool(Message.tier_loss_improved());
        }
    }
}

void TProtobufClientMessageTranslator::writeTournamentLeaderboard(const GameclientMessageTournamentLeaderboard& Message)
{
    const int request = Message.request_type();
    m_pDeviceWriter->writeUInt8(static_cast<quint8>(request));
    if (request == TOURNAMENT_LEADERBOARD_REQUEST_REGULAR)
    {
        writeText(Message.world_name());
        m_pDeviceWriter->writeUInt16(static_cast<quint16>(Message.page()));
    }
    else if (request == TOURNAMENT_LEADERBOARD_REQUEST_NAMESEARCH)
    {
        writeText(Message.character_name());
        writeText(Message.world_name());
    }
    m_pDeviceWriter->writeUInt8(static_cast<quint8>(Message.entries_per_page()));
}

void TProtobufClientMessageTranslator::writeUpdateTracerOptions(const GameclientMessageUpdateTracerOptions& Message)
{
    const TracerOptionsUpdate& options = Message.options();
    const char* name = "GameclientMessageUpdateTracerOptions";
    checkCount(options.added_whitelist_characters_size(), 0xFFFF, name);
    checkCount(options.removed_whitelist_characters_size(), 0xFFFF, name);
    checkCount(options.added_whitelist_guilds_size(), 0xFFFF, name);
    checkCount(options.removed_whitelist_guilds_size(), 0xFFFF, name);

    m_pDeviceWriter->writeBool(options.allow_everyone());
    m_pDeviceWriter->writeBool(options.allow_guild());
    m_pDeviceWriter->writeBool(options.allow_party());
    m_pDeviceWriter->writeBool(options.allow_vips());
    m_pDeviceWriter->writeBool(options.allow_character_whitelist());
    m_pDeviceWriter->writeBool(options.allow_guild_whitelist());
    const auto writeTexts = [this](const auto& Texts)
    {
        m_pDeviceWriter->writeUInt16(static_cast<quint16>(Texts.size()));
        for (const std::string& text : Texts)
        {
            writeText(text);
        }
    };
    writeTexts(options.added_whitelist_characters());
    writeTexts(options.removed_whitelist_characters());
    writeTexts(options.added_whitelist_guilds());
    writeTexts(options.removed_whitelist_guilds());
}

void TProtobufClientMessageTranslator::writeTrackQuestflags(const GameclientMessageTrackQuestflags& Message)
{
    // The message carries the complete set to track: a set longer than the count byte holds is
    // refused whole, since a cut set would make the server stop tracking the ids left out.
    checkCount(Message.questflag_ids_size(), 0xFF, "GameclientMessageTrackQuestflags");
    m_pDeviceWriter->writeUInt8(static_cast<quint8>(Message.questflag_ids_size()));
    for (const uint32_t id : Message.questflag_ids())
    {
        m_pDeviceWriter->writeUInt16(static_cast<quint16>(id));
    }
}

void TProtobufClientMessageTranslator::writeCollectDailyReward(const GameclientMessageCollectDailyReward& Message)
{
    checkCount(Message.objects_size(), 0xFF, "GameclientMessageCollectDailyReward");
    m_pDeviceWriter->writeBool(Message.use_instant_reward_access());
    m_pDeviceWriter->writeUInt8(static_cast<quint8>(Message.objects_size()));
    for (const DailyRewardObjectInfo& object : Message.objects())
    {
        m_pDeviceWriter->writeUInt16(static_cast<quint16>(object.appearance().appearance_type_id()));
        m_pDeviceWriter->writeUInt8(static_cast<quint8>(object.amount()));
    }
}

void TProtobufClientMessageTranslator::writeCyclopediaMapAction(const GameclientMessageCyclopediaMapAction& Message)
{
    if (Message.has_reset_viewpoints_area_id())
    {
        m_pDeviceWriter->writeUInt8(CYCLOPEDIA_MAP_ACTION_RESET_VIEWPOINTS);
        m_pDeviceWriter->writeUInt16(static_cast<quint16>(Message.reset_viewpoints_area_id()));
    }
    else if (Message.has_donation_area_id())
    {
        m_pDeviceWriter->writeUInt8(CYCLOPEDIA_MAP_ACTION_DONATE_AREA);
        m_pDeviceWriter->writeUInt16(static_cast<quint16>(Message.donation_area_id()));
        m_pDeviceWriter->writeUInt32(static_cast<quint32>(Message.donation_amount()));
    }
}

void TProtobufClientMessageTranslator::writeOpenMonsterCyclopediaMonsters(
    const GameclientMessageOpenMonsterCyclopediaMonsters& Message)
{
    const int search = Message.search_type();
    if (search == MONSTER_SEARCH_RACEID)
    {
        checkCount(Message.race_ids_size(), 0xFFFF, "GameclientMessageOpenMonsterCyclopediaMonsters");
    }
    m_pDeviceWriter->writeUInt8(static_cast<quint8>(search));
    if (search == MONSTER_SEARCH_CLASSIFICATION)
    {
        writeText(Message.classification());
    }
    else if (search == MONSTER_SEARCH_RACEID)
    {
        m_pDeviceWriter->writeUInt16(static_cast<quint16>(Message.race_ids_size()));
        for (uint32_t raceId : Message.race_ids())
        {
            m_pDeviceWriter->writeUInt16(static_cast<quint16>(raceId));
        }
    }
}

void TProtobufClientMessageTranslator::writeMonsterBonusEffectAction(
    const GameclientMessageMonsterBonusEffectAction& Message)
{
    m_pDeviceWriter->writeUInt8(static_cast<quint8>(Message.bonus_effect_id()));
    m_pDeviceWriter->writeUInt8(static_cast<quint8>(Message.bonus_effect_action()));
    if (Message.bonus_effect_action() == BONUS_EFFECT_ACTION_ASSIGN)
    {
        m_pDeviceWriter->writeUInt16(static_cast<quint16>(Message.race_id()));
    }
}

void TProtobufClientMessageTranslator::writeOpenCyclopediaCharacterInfo(
    const GameclientMessageOpenCyclopediaCharacterInfo& Message)
{
    m_pDeviceWriter->writeUInt32(Message.character_id());
    m_pDeviceWriter->writeUInt8(static_cast<quint8>(Message.info_type()));
    if (Message.info_type() == CHARACTERINFO_DATA_DEATHS || Message.info_type() == CHARACTERINFO_DATA_KILLS)
    {
        m_pDeviceWriter->writeUInt16(static_cast<quint16>(Message.entries_per_page()));
        m_pDeviceWriter->writeUInt16(static_cast<quint16>(Message.page()));
    }
}

void TProtobufClientMessageTranslator::writeBugReport(const GameclientMessageBugReport& Message)
{
    const int kind = Message.classification();
    m_pDeviceWriter->writeUInt8(static_cast<quint8>(kind));
    writeText(Message.comment());
    if (kind == BUG_REPORT_CLASSIFICATION_MAP)
    {
        writeProtocolCoordinate(Message.position());
    }
    else if (kind == BUG_REPORT_CLASSIFICATION_TYPO)
    {
        writeText(Message.typo().speaker_name());
        writeText(Message.typo().text());
    }
}

void TProtobufClientMessageTranslator::writeRuleViolationReport(const GameclientMessageRuleViolationReport& Message)
{
    const int kind = Message.report_type();
    m_pDeviceWriter->writeUInt8(static_cast<quint8>(kind));
    m_pDeviceWriter->writeUInt8(static_cast<quint8>(Message.reason()));
    writeText(Message.character_name());
    writeText(Message.comment());
    if (kind != RULEVIOLATION_BOT_REPORT)
    {
        writeText(Message.translation());
    }
    switch (kind)
    {
    case RULEVIOLATION_STATEMENT_REPORT:
        m_pDeviceWriter->writeUInt32(Message.statement_id());
        break;
    case RULEVIOLATION_HIRELING_NAME_REPORT:
        m_pDeviceWriter->writeUInt32(Message.hireling_creature_id());
        break;
    case RULEVIOLATION_TEXT_REPORT:
        m_pDeviceWriter->writeUInt32(Message.text_id());
        break;
    default:
        break;
    }
}

} // namespace norva::protocol
