#include "cyclopedia/ui/cyclopediabuttoncontroller.h"

#include "cyclopedia/cyclopediamapstorage.h"
#include "cyclopedia/cyclopediaprotocolmessagehandler.h"
#include "game/sessioninterface/igamesession.h"
#include "input/actions/gameactionopencyclopedia.h"

namespace norva::cyclopedia
{

namespace
{

constexpr int32_t PageItemInfo = 0;
constexpr int32_t PageMonsters = 1;
constexpr int32_t PageMap = 4;

} // namespace

TCyclopediaButtonController::TCyclopediaButtonController(QObject* pParent)
    : QObject(pParent)
{
    connect(&m_HighlightTimer, &::shared::THighlightTimer::changed, this, &TCyclopediaButtonController::changed);
    connect(&m_HighlightTimer, &::shared::THighlightTimer::timeout, this,
            &TCyclopediaButtonController::onHighlightCyclopediaButtonEnds);
}

TCyclopediaButtonController::~TCyclopediaButtonController() = default;

void TCyclopediaButtonController::onCyclopediaButtonClicked()
{
    std::shared_ptr<norva::input::TGameActionOpenCyclopedia> pAction;
    if (const auto* pMonster = std::get_if<TMonsterDetailsReason>(&m_Reason))
    {
        pAction = std::make_shared<norva::input::TGameActionOpenCyclopedia>(PageMonsters, 0, std::nullopt);
        pAction->setMonsterRaceID(pMonster->monsterRaceId);
    }
    else if (const auto* pActive = std::get_if<TActiveRaidReason>(&m_Reason))
    {
        pAction = std::make_shared<norva::input::TGameActionOpenCyclopedia>(PageMap, 0, pActive->coordinate);
    }
    else if (const auto* pImminent = std::get_if<TImminentRaidReason>(&m_Reason))
    {
        pAction = std::make_shared<norva::input::TGameActionOpenCyclopedia>(PageMap, 0, pImminent->coordinate,
                                                                            pImminent->scaleFactor);
    }
    else
    {
        pAction = std::make_shared<norva::input::TGameActionOpenCyclopedia>(PageItemInfo, 0, std::nullopt);
    }
    emit publishGameAction(pAction);
    endHighlight();
}

void TCyclopediaButtonController::connectToGameSession(std::shared_ptr<norva::game::IGameSession> pGameSession)
{
    endHighlight();
    m_pGameSession = std::move(pGameSession);
    m_SessionParts = TSessionParts(m_pGameSession);
    if (!m_pGameSession)
    {
        return;
    }
    // The connections end with the session's objects.
    if (const auto pHandler = m_SessionParts.get<norva::cyclopedia::TCyclopediaProtocolMessageHandler>())
    {
        connect(pHandler.get(),
                &norva::cyclopedia::TCyclopediaProtocolMessageHandler::monsterCyclopediaNewDetailsForMonster, this,
                &TCyclopediaButtonController::onMonsterCyclopediaNewDetailsMessage);
    }
    if (const auto pMapStorage = m_pGameSession->getCyclopediaMapStorage())
    {
        connect(pMapStorage.get(), &norva::cyclopedia::TCyclopediaMapStorage::activeRaidAdded, this,
                &TCyclopediaButtonController::onCyclopediaMapActiveRaidAdded);
        connect(pMapStorage.get(), &norva::cyclopedia::TCyclopediaMapStorage::imminentRaidAnnouncement, this,
                &TCyclopediaButtonController::onCyclopediaMapImminentRaidsChanged);
    }
}

void TCyclopediaButtonController::onMonsterCyclopediaNewDetailsMessage(quint16 MonsterRaceID)
{
    startHighlight(TMonsterDetailsReason{MonsterRaceID});
}

void TCyclopediaButtonController::onCyclopediaMapActiveRaidAdded(norva::worldmap::TWorldMapCoordinate Coordinate)
{
    startHighlight(TActiveRaidReason{Coordinate});
}

void TCyclopediaButtonController::onCyclopediaMapImminentRaidsChanged(norva::worldmap::TWorldMapCoordinate Coordinate,
                                                                      float ScaleFactor)
{
    startHighlight(TImminentRaidReason{Coordinate, ScaleFactor});
}

void TCyclopediaButtonController::onHighlightCyclopediaButtonEnds()
{
    endHighlight();
}

void TCyclopediaButtonController::startHighlight(THighlightReason Reason)
{
    m_Reason = std::move(Reason);
    m_HighlightTimer.start(false);
}

void TCyclopediaButtonController::endHighlight()
{
    m_HighlightTimer.stop();
    m_Reason = TNoReason{};
}

} // namespace norva::cyclopedia

#include "moc_cyclopediabuttoncontroller.cpp"
