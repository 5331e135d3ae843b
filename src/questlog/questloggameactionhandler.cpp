#include "questlog/questloggameactionhandler.h"

#include "input/actions/gameactionchangetrackedquestflags.h"
#include "input/actions/gameactiontype.h"
#include "questlog/questlogstorage.h"

#include <set>

namespace norva::questlog
{

namespace
{

constexpr int32_t TrackMode = 0;
constexpr int32_t UntrackMode = 1;

} // namespace

TQuestLogGameActionHandler::TQuestLogGameActionHandler(std::shared_ptr<TQuestLogStorage> pStorage)
    : m_pStorage(std::move(pStorage))
{
}

TQuestLogGameActionHandler::~TQuestLogGameActionHandler() = default;

void TQuestLogGameActionHandler::handleGameAction(std::shared_ptr<norva::input::IGameAction> pGameAction)
{
    if (!pGameAction || pGameAction->getType() != norva::input::GameActionType::ChangeTrackedQuestflags)
    {
        return;
    }
    if (auto pChange = std::dynamic_pointer_cast<norva::input::TGameActionChangeTrackedQuestflags>(pGameAction))
    {
        handleChangeTrackedQuestflagsGameAction(std::move(pChange));
    }
}

void TQuestLogGameActionHandler::handleChangeTrackedQuestflagsGameAction(
    std::shared_ptr<norva::input::TGameActionChangeTrackedQuestflags> pGameAction)
{
    if (!pGameAction)
    {
        return;
    }
    std::set<uint16_t> Ids;
    for (const TTrackedQuestflag& Entry : m_pStorage->getTrackedQuestflags())
    {
        Ids.insert(Entry.questflagId);
    }
    for (const uint16_t Id : pGameAction->getQuestflagIDs())
    {
        if (pGameAction->getMode() == TrackMode)
        {
            Ids.insert(Id);
        }
        else if (pGameAction->getMode() == UntrackMode)
        {
            Ids.erase(Id);
        }
    }
    norva::protobuf::protocol::GameclientMessageTrackQuestflags Message;
    for (const uint16_t Id : Ids)
    {
        Message.add_questflag_ids(Id);
    }
    emit sendTrackQuestflags(Message);
}

} // namespace norva::questlog

#include "moc_questloggameactionhandler.cpp"
