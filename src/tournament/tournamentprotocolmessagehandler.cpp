#include "tournament/tournamentprotocolmessagehandler.h"

#include "input/actions/gameactiontournamentticketpurchasestatechanged.h"
#include "protocol/enumconverters.h"
#include "shared/clockservice.h"
#include "shared/colorpalette.h"
#include "tournament/tournamentinformationstorage.h"
#include "tournament/tournamentleaderboardstorage.h"

#include "protobuf/protocol/maprecords.pb.h"
#include "protobuf/protocol/rankingrecords.pb.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <stdexcept>

namespace norva::tournament
{

namespace pb = norva::protobuf::protocol;

namespace
{

// Every accepted value of a wire enumeration maps to itself; any other throws.
int tournamentEnum(int Value, int Highest)
{
    if (Value < 0 || Value > Highest)
    {
        throw std::runtime_error("unhandled enum value");
    }
    return Value;
}

constexpr int ChatMessageModeTournamentDialog = 45;
constexpr int ResourceTournamentTicketVouchers = 40;

std::string utf8(const QString& Text)
{
    return Text.toStdString();
}

QString fromUtf8(const std::string& Text)
{
    return QString::fromStdString(Text);
}

TTournamentLeaderboardEntry makeLeaderboardEntry(const pb::TournamentLeaderBoardEntry& Message,
                                                 const std::vector<TTournamentReward>& Rewards)
{
    TTournamentLeaderboardEntry Entry;
    Entry.rank = Message.rank();
    Entry.previousRank = Message.previous_rank();
    Entry.character = fromUtf8(Message.character_name());
    Entry.score = Message.score();
    Entry.vocation =
        norva::protocol::getVocationName(Message.is_promoted(), norva::protocol::convertVocation(Message.vocation()));
    Entry.movement = tournamentEnum(Message.movement(), MovementDown);
    Entry.showMovementInIntenseColors = Message.show_movement_in_intense_colors();
    Entry.isOnline = Message.is_online();
    for (const TTournamentReward& Reward : Rewards)
    {
        if (uint32_t(Reward.rankRangeBegin) <= Entry.rank && Entry.rank <= uint32_t(Reward.rankRangeEnd))
        {
            Entry.norvaCoins = uint32_t(Reward.norvaCoins);
            Entry.tournamentCoins = uint32_t(Reward.tournamentCoins);
            Entry.vouchers = uint32_t(Reward.vouchers);
            Entry.trophyId = Reward.trophyId;
            Entry.rewardItemId = Reward.rewardItemId;
            Entry.deedId = Reward.deedId;
            break;
        }
    }
    return Entry;
}

TTournamentLeaderboardEntries
makeLeaderboardEntries(const google::protobuf::RepeatedPtrField<pb::TournamentLeaderBoardEntry>& Messages,
                       const QString& RewardText)
{
    const std::vector<TTournamentReward> Rewards = parseLeaderboardRewardSets(RewardText);
    TTournamentLeaderboardEntries Entries;
    Entries.reserve(std::size_t(Messages.size()));
    for (const auto& Message : Messages)
    {
        Entries.push_back(makeLeaderboardEntry(Message, Rewards));
    }
    return Entries;
}

TTournamentInfoPurchaseData makePurchaseData(const pb::TournamentInfoPurchaseData& Message)
{
    TTournamentInfoPurchaseData Data;
    Data.ticketPurchaseState =
        tournamentEnum(Message.ticket_purchase_state(), TicketPurchaseStateRestrictedStoreTicketBought);
    Data.regularTicketGoldPrice = Message.regular_ticket_gold_price();
    Data.restrictedTicketCoinPriceAvailable = Message.has_restricted_ticket_coin_price();
    Data.restrictedTicketCoinPrice =
        Message.has_restricted_ticket_coin_price() ? Message.restricted_ticket_coin_price() : 0;
    Data.possibleTicketAction = tournamentEnum(Message.possible_ticket_action(), PossibleTicketActionConfigure);
    if (Data.possibleTicketAction == PossibleTicketActionBuyAndConfigure ||
        Data.possibleTicketAction == PossibleTicketActionConfigure)
    {
        const auto& Registration = Message.registration_phase();
        Data.hasRegularTournamentCharacter = Registration.has_regular_tournament_character();
        Data.hasRestrictedTournamentCharacter = Registration.has_restricted_tournament_character();
        Data.minimumLevelForTicket = static_cast<uint16_t>(Registration.minimum_level_for_ticket());
    }
    return Data;
}

TTournamentInfoPhaseData makePhaseData(const pb::TournamentInfoPhaseData& Message)
{
    TTournamentInfoPhaseData Data;
    Data.registrationBeginDate = Message.registration_begin();
    Data.cycleBeginDate = Message.cycle_begin();
    Data.cycleEndDate = Message.cycle_end();
    Data.currentTournamentPhase = tournamentEnum(Message.current_phase(), TournamentPhaseFinished);
    Data.completePhaseSeconds = int64_t(Message.complete_phase_seconds());
    Data.remainingPhaseSeconds = int64_t(Message.remaining_phase_seconds());
    return Data;
}

bool isSharedExperienceCycle(const QString& CycleName)
{
    const QString Upper = CycleName.toUpper();
    return Upper == "TRIUMPH" || Upper == "VANGUARD" || Upper == "GLORY";
}

TTournamentInfoConfigurationData makeConfigurationData(const pb::TournamentInfoServerConfigurationData& Message)
{
    TTournamentInfoConfigurationData Data;
    Data.worldType = static_cast<norva::game::EWorldType>(norva::protocol::convertWorldType(Message.world_type()));
    Data.playtimeType = norva::protocol::convertTournamentPlaytimeType(Message.playtime_type());
    Data.dailyPlaytimeSeconds = int64_t(Message.daily_playtime_seconds());
    Data.entirePlaytimeSeconds = int64_t(Message.entire_playtime_seconds());
    Data.playtimeReductionOnActiveBattleSign = Message.playtime_reduction_on_active_battle_sign();
    Data.deathPenaltyModifier = static_cast<uint16_t>(Message.death_penalty_modifier());
    Data.experienceMultiplier = static_cast<uint16_t>(Message.experience_multiplier());
    Data.skillMultiplier = static_cast<uint16_t>(Message.skill_multiplier());
    Data.spawnRateMultiplier = static_cast<uint16_t>(Message.spawn_rate_multiplier());
    Data.lootProbability = static_cast<uint16_t>(Message.loot_probability());
    Data.rentPercentage = static_cast<uint8_t>(Message.rent_percentage());
    Data.houseAuctionDurations = static_cast<uint8_t>(Message.house_auction_durations());
    Data.scoreText = fromUtf8(Message.score_rules());
    Data.rewardText = fromUtf8(Message.reward_rules());
    Data.cycleName = fromUtf8(Message.cycle_name());
    Data.sharedExperienceActive = isSharedExperienceCycle(Data.cycleName);
    return Data;
}

TTournamentInfoTicketConfigurationData
makeTicketConfigurationData(const pb::TournamentInfoTicketConfigurationData& Message)
{
    TTournamentInfoTicketConfigurationData Data;
    for (const auto& Region : Message.regular_regions())
    {
        Data.regularRegions.insert(fromUtf8(Region));
    }
    for (const auto& Region : Message.restricted_store_regions())
    {
        Data.regions.insert(fromUtf8(Region));
    }
    for (const int Vocation : Message.vocations())
    {
        Data.vocations.insert(static_cast<uint8_t>(norva::protocol::convertVocation(Vocation)));
    }
    for (const auto& Location : Message.starting_locations())
    {
        Data.startingLocations.insert(fromUtf8(Location));
    }
    if (Message.has_current_configuration())
    {
        const auto& Current = Message.current_configuration();
        Data.selectedRegion = fromUtf8(Current.region_name());
        Data.selectedVocation = static_cast<uint8_t>(norva::protocol::convertVocation(Current.vocation()));
        Data.selectedStartingLocation = fromUtf8(Current.starting_location_name());
    }
    return Data;
}

TTournamentInfoCharacterData makeTournamentCharacterData(const pb::TournamentCharacterData& Message)
{
    TTournamentInfoCharacterData Data;
    Data.characterId = Message.character_id();
    Data.name = fromUtf8(Message.character_name());
    Data.completedTournaments = Message.completed_tournaments();
    Data.highestRank = Message.highest_rank();
    Data.highestRankTime = Message.highest_rank_date();
    Data.highestRankText = fromUtf8(Message.highest_rank_details());
    Data.totalTournamentCoins = Message.tournament_coins();
    Data.totalNorvaCoins = Message.norva_coins();
    Data.totalVouchers = Message.vouchers();
    Data.totalPlaytimeSeconds = int64_t(Message.total_playtime_seconds());
    Data.totalDeaths = Message.total_deaths();
    const auto& Outfit = Message.outfit();
    Data.outfitLookType = static_cast<uint16_t>(Outfit.outfit_type_id());
    Data.outfitColours = {::shared::outfitColorIndexOrZero(Outfit.colors().head()),
                          ::shared::outfitColorIndexOrZero(Outfit.colors().torso()),
                          ::shared::outfitColorIndexOrZero(Outfit.colors().legs()),
                          ::shared::outfitColorIndexOrZero(Outfit.colors().detail())};
    Data.firstAddOn = (Outfit.addons() & 1u) != 0;
    Data.secondAddOn = (Outfit.addons() & 2u) != 0;
    for (const auto& Item : Message.unclaimed_items())
    {
        Data.unclaimedItems.push_back(
            {static_cast<uint8_t>(Item.reward_item_id()), static_cast<uint16_t>(Item.type_id())});
    }
    for (const auto& Item : Message.claimed_items())
    {
        Data.claimedItems.push_back({static_cast<uint16_t>(Item.type_id()), static_cast<uint8_t>(Item.amount())});
    }
    return Data;
}

} // namespace

std::vector<TTournamentReward> parseLeaderboardRewardSets(const QString& RewardText)
{
    std::vector<TTournamentReward> Rewards;
    if (RewardText.isEmpty())
    {
        return Rewards;
    }
    QJsonParseError Error;
    const QJsonDocument Document = QJsonDocument::fromJson(RewardText.toUtf8(), &Error);
    if (Error.error != QJsonParseError::NoError || !Document.isObject() || !Document.object().contains("reward_set"))
    {
        return Rewards;
    }
    for (const QJsonValue& Value : Document.object().value("reward_set").toArray())
    {
        const QJsonObject Object = Value.toObject();
        const auto read = [&Object](const char* Key) { return Object.contains(Key) ? Object.value(Key).toInt() : 0; };
        TTournamentReward Reward;
        Reward.rankRangeBegin = read("level_range_start");
        Reward.rankRangeEnd = read("level_range_end");
        Reward.norvaCoins = read("norva_coins");
        Reward.tournamentCoins = read("tournament_coins");
        Reward.vouchers = read("voucher");
        Reward.trophyId = static_cast<uint16_t>(read("trophy"));
        Reward.rewardItemId = static_cast<uint16_t>(read("rewarditem"));
        Reward.deedId = static_cast<uint16_t>(read("deed"));
        Rewards.push_back(Reward);
    }
    return Rewards;
}

TTournamentProtocolMessageHandler::TTournamentProtocolMessageHandler(
    std::shared_ptr<TTournamentInformationStorage> pInformationStorage,
    std::shared_ptr<TTournamentLeaderboardStorage> pLeaderboardStorage,
    std::shared_ptr<TTournamentLeaderboardWidgetStorage> pWidgetStorage)
    : m_pInformationStorage(std::move(pInformationStorage))
    , m_pLeaderboardStorage(std::move(pLeaderboardStorage))
    , m_pWidgetStorage(std::move(pWidgetStorage))
{
}

TTournamentProtocolMessageHandler::~TTournamentProtocolMessageHandler() = default;

void TTournamentProtocolMessageHandler::requestTournamentInformation()
{
    pb::GameclientMessageTournamentInformation Message;
    Message.set_requested_data(pb::TOURNAMENT_INFORMATION_DATA_EVERYTHING);
    emit sendTournamentInformation(Message);
}

void TTournamentProtocolMessageHandler::requestDefaultLeaderboardPage()
{
    pb::GameclientMessageTournamentLeaderboard Message;
    Message.set_request_type(pb::TOURNAMENT_LEADERBOARD_REQUEST_REGULAR);
    Message.set_page(1);
    Message.set_entries_per_page(TournamentLeaderboardEntriesPerPage);
    emit sendTournamentLeaderboard(Message);
}

void TTournamentProtocolMessageHandler::requestLeaderboardPage(const QString& World, int Page)
{
    pb::GameclientMessageTournamentLeaderboard Message;
    Message.set_request_type(pb::TOURNAMENT_LEADERBOARD_REQUEST_REGULAR);
    Message.set_world_name(utf8(World));
    Message.set_page(static_cast<uint32_t>(Page));
    Message.set_entries_per_page(TournamentLeaderboardEntriesPerPage);
    emit sendTournamentLeaderboard(Message);
}

void TTournamentProtocolMessageHandler::requestLeaderboardNameSearch(const QString& CharacterName, const QString& World)
{
    pb::GameclientMessageTournamentLeaderboard Message;
    Message.set_request_type(pb::TOURNAMENT_LEADERBOARD_REQUEST_NAMESEARCH);
    Message.set_world_name(utf8(World));
    Message.set_character_name(utf8(CharacterName));
    Message.set_entries_per_page(TournamentLeaderboardEntriesPerPage);
    emit sendTournamentLeaderboard(Message);
}

void TTournamentProtocolMessageHandler::requestOwnCharacterLeaderboardPage()
{
    pb::GameclientMessageTournamentLeaderboard Message;
    Message.set_request_type(pb::TOURNAMENT_LEADERBOARD_REQUEST_OWNCHARACTER);
    Message.set_entries_per_page(TournamentLeaderboardEntriesPerPage);
    emit sendTournamentLeaderboard(Message);
}

void TTournamentProtocolMessageHandler::subscribeToOwnRankWidgetUpdates(bool Subscribe)
{
    pb::GameclientMessageSubscribeToUpdates Message;
    Message.set_subscribe(Subscribe);
    Message.set_subscription(pb::TOURNAMENT_LEADERBOARD_WIDGET_OWNRANK);
    emit sendSubscribeToUpdates(Message);
}

void TTournamentProtocolMessageHandler::subscribeToTop10WidgetUpdates(bool Subscribe)
{
    pb::GameclientMessageSubscribeToUpdates Message;
    Message.set_subscribe(Subscribe);
    Message.set_subscription(pb::TOURNAMENT_LEADERBOARD_WIDGET_TOP10);
    emit sendSubscribeToUpdates(Message);
}

void TTournamentProtocolMessageHandler::sendTicketAction(int Action, const QString& Region, uint8_t Vocation,
                                                         const QString& StartingLocation)
{
    if (Action < TicketActionBuyRegular || Action > TicketActionConfigure)
    {
        throw std::runtime_error(QString("ETournamentTicketAction %1 couldn't be converted").arg(Action).toStdString());
    }
    pb::GameclientMessageTournamentTicketAction Message;
    Message.set_action(static_cast<pb::TOURNAMENT_TICKET_ACTION>(Action));
    Message.set_region_name(utf8(Region));
    Message.set_vocation(static_cast<pb::VOCATION>(norva::protocol::convertVocationToProtobuf(Vocation)));
    Message.set_starting_location_name(utf8(StartingLocation));
    emit sendTournamentTicketAction(Message);
}

void TTournamentProtocolMessageHandler::claimTournamentReward(uint8_t ItemId)
{
    pb::GameclientMessageClaimTournamentReward Message;
    Message.set_reward_item_id(ItemId);
    emit sendClaimTournamentReward(Message);
}

void TTournamentProtocolMessageHandler::handleTournamentLeaderboardMessage(
    const pb::GameserverMessageTournamentLeaderboard& Message)
{
    const auto Kind = tournamentEnum(Message.leaderboard_type(), pb::LEADERBOARD_WIDGET);
    const auto Result = static_cast<ETournamentLeaderboardResult>(
        tournamentEnum(Message.error(), LeaderboardResultNameSearchWithoutResult));
    m_pLeaderboardStorage->setResult(Result);
    if (Result != LeaderboardResultNoError)
    {
        emit m_pLeaderboardStorage->tournamentLeaderboardError();
        return;
    }
    if (Kind == pb::LEADERBOARD_WIDGET)
    {
        m_pWidgetStorage->setEntries(makeLeaderboardEntries(Message.entries(), QString()));
        emit m_pWidgetStorage->tournamentLeaderboardWidgetUpdated();
        return;
    }
    std::vector<TTournamentLeaderboardWorld> Worlds;
    for (const auto& World : Message.worlds())
    {
        Worlds.push_back({fromUtf8(World.world_name()), fromUtf8(World.world_description())});
    }
    const bool HasWorlds = !Worlds.empty();
    m_pLeaderboardStorage->setWorlds(std::move(Worlds));
    if (HasWorlds)
    {
        // Fields 5 to 7: seconds until the next update, the page held and the number of pages.
        m_pLeaderboardStorage->setSelectedWorld(fromUtf8(Message.selected_world()));
        m_pLeaderboardStorage->setSecondsUntilUpdate(Message.page_value_1());
        m_pLeaderboardStorage->setCurrentPage(Message.page_value_2());
        m_pLeaderboardStorage->setTotalPages(Message.page_value_3());
    }
    // Field 10 is the reward document, field 9 the row to highlight.
    m_pLeaderboardStorage->setEntries(makeLeaderboardEntries(Message.entries(), fromUtf8(Message.page_text())));
    m_pLeaderboardStorage->setSelectedIndex(Message.page_signed_value());
    emit m_pLeaderboardStorage->tournamentLeaderboardUpdated();
}

void TTournamentProtocolMessageHandler::handleTournamentInformationMessage(
    const pb::GameserverMessageTournamentInformation& Message)
{
    if (Message.has_purchase_data())
    {
        const TTournamentInfoPurchaseData Data = makePurchaseData(Message.purchase_data());
        m_pInformationStorage->setPurchaseData(Data);
        emit publishGameAction(
            std::make_shared<norva::input::TGameActionTournamentTicketPurchaseStateChanged>(Data.ticketPurchaseState));
    }
    if (Message.has_phase_data())
    {
        m_pInformationStorage->setPhaseData(makePhaseData(Message.phase_data()));
        m_pInformationStorage->setPhaseDataReceiptTime(m_pInformationStorage->getClockService()->elapsedMilliseconds() /
                                                       1000);
    }
    if (Message.has_server_configuration())
    {
        m_pInformationStorage->setConfigurationData(makeConfigurationData(Message.server_configuration()));
    }
    if (Message.has_ticket_configuration())
    {
        m_pInformationStorage->setTicketConfigurationData(makeTicketConfigurationData(Message.ticket_configuration()));
    }
    if (Message.has_characters())
    {
        const auto& Characters = Message.characters();
        if (Characters.has_regular_character())
        {
            m_pInformationStorage->setRegularCharacterData(makeTournamentCharacterData(Characters.regular_character()));
        }
        if (Characters.has_restricted_store_character())
        {
            m_pInformationStorage->setRestrictedStoreCharacterData(
                makeTournamentCharacterData(Characters.restricted_store_character()));
        }
    }
}

void TTournamentProtocolMessageHandler::handleMessageMessage(const pb::GameserverMessageMessage& Message)
{
    if (norva::protocol::convertChatMessageMode(Message.mode()) == ChatMessageModeTournamentDialog)
    {
        emit requestShowTournamentMessage(fromUtf8(Message.text()));
    }
}

void TTournamentProtocolMessageHandler::handleResourceBalanceMessage(
    const pb::GameserverMessageResourceBalance& Message)
{
    if (Message.resource_type() != ResourceTournamentTicketVouchers)
    {
        return;
    }
    const auto Balance = static_cast<int32_t>(static_cast<uint32_t>(Message.balance()));
    if (Balance != m_pInformationStorage->getTicketVoucherBalance())
    {
        m_pInformationStorage->setTicketVoucherBalance(Balance);
    }
}

} // namespace norva::tournament

#include "moc_tournamentprotocolmessagehandler.cpp"
