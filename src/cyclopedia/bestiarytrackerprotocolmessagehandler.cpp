#include "cyclopedia/bestiarytrackerprotocolmessagehandler.h"

#include "cyclopedia/bestiarytrackerstorage.h"
#include "cyclopedia/monsterstaticdata.h"
#include "protobuf/protocol/gameclient_stashandteam.pb.h"
#include "protobuf/protocol/gameserver_combat.pb.h"
#include "shared/textformatting.h"

namespace norva::cyclopedia
{

TBestiaryTrackerProtocolMessageHandler::TBestiaryTrackerProtocolMessageHandler(
    std::shared_ptr<TBestiaryTrackerStorage> pStorage)
    : m_pStorage(std::move(pStorage))
{
}

TBestiaryTrackerProtocolMessageHandler::~TBestiaryTrackerProtocolMessageHandler() = default;

void TBestiaryTrackerProtocolMessageHandler::trackBestiaryRace(std::uint16_t RaceId, bool Track)
{
    norva::protobuf::protocol::GameclientMessageTrackBestiaryRace Message;
    Message.set_race_id(RaceId);
    Message.set_track(Track);
    emit sendTrackBestiaryRace(Message);
}

void TBestiaryTrackerProtocolMessageHandler::handleBestiaryTrackerMessage(
    const norva::protobuf::protocol::GameserverMessageBestiaryTracker& Message)
{
    std::vector<TBestiaryTrackerEntry> Entries;
    Entries.reserve(std::size_t(Message.entries_size()));
    for (const norva::protobuf::protocol::BestiaryTrackerEntry& Entry : Message.entries())
    {
        TBestiaryTrackerEntry Tracked;
        Tracked.raceId = std::uint16_t(Entry.race_id());
        Tracked.name = ::shared::capitalizeWords(getMonsterStaticData(Tracked.raceId).Name);
        Tracked.currentKills = Entry.current_kills();
        Tracked.killsForDetails1 = std::uint16_t(Entry.kills_for_details_1());
        Tracked.killsForDetails2 = std::uint16_t(Entry.kills_for_details_2());
        Tracked.killsForDetails3 = std::uint16_t(Entry.kills_for_details_3());
        Tracked.isFullyUnlocked = Entry.is_fully_unlocked();
        Entries.push_back(std::move(Tracked));
    }
    m_pStorage->setTrackedMonsters(std::move(Entries));
}

} // namespace norva::cyclopedia

#include "moc_bestiarytrackerprotocolmessagehandler.cpp"
