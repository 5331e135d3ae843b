#include "questlog/ui/questlogcontroller.h"

#include "config/characterconfiguration/characterconfigurationmanager.h"
#include "contracts/sidebar/sidebartypes.h"
#include "game/sessioninterface/igamesession.h"
#include "input/actions/gameactionchangetrackedquestflags.h"
#include "input/actions/gameactiontogglewidget.h"
#include "input/actions/gameactiontype.h"
#include "questlog/qmlquestline.h"
#include "questlog/qmlquestlinepart.h"
#include "questlog/questlogprotocolmessagehandler.h"
#include "questlog/questlogstorage.h"

#include <QQmlEngine>
#include <QUrl>

#include <algorithm>
#include <vector>

namespace norva::questlog
{

namespace
{

constexpr int32_t QuestLogTrackMode = 0;
constexpr int32_t QuestLogUntrackMode = 1;
// The sidebar id that names no sidebar in particular.
constexpr quint8 QuestLogAnySidebar = 255;

// Objects handed to QML stay the controller's to delete.
template <typename TObject>
TObject* keptByTheQuestLog(TObject* pObject)
{
    QQmlEngine::setObjectOwnership(pObject, QQmlEngine::CppOwnership);
    return pObject;
}

// Ordinal order of names (UTF-16 code units, case-sensitive).
template <typename T>
void sortByName(std::vector<T>& Items)
{
    std::stable_sort(Items.begin(), Items.end(),
                     [](const T& Left, const T& Right) { return Left.name.compare(Right.name) < 0; });
}

} // namespace

TQuestLogController::TQuestLogController(QQmlEngine* pQmlEngine, QQuickItem* pParentItem, QObject* pParent)
    : norva::contracts::TDialogControllerBase(pQmlEngine, pParentItem, pParent)
{
}

TQuestLogController::~TQuestLogController()
{
    m_SessionConnections.disconnectAll();
    qDeleteAll(m_QuestLines);
    qDeleteAll(m_SelectedQuestLineParts);
}

std::shared_ptr<norva::questlog::TQuestLogStorage> TQuestLogController::storage() const
{
    return m_SessionParts.get<norva::questlog::TQuestLogStorage>();
}

std::shared_ptr<norva::questlog::TQuestLogProtocolMessageHandler> TQuestLogController::handler() const
{
    return m_SessionParts.get<norva::questlog::TQuestLogProtocolMessageHandler>();
}

void TQuestLogController::connectToGameSession(const std::shared_ptr<norva::game::IGameSession>& pGameSession)
{
    close();
    m_SessionConnections.disconnectAll();
    m_pGameSession = pGameSession;
    m_SessionParts = TSessionParts(m_pGameSession);
    if (!m_pGameSession)
    {
        return;
    }
    if (const auto pStorage = storage())
    {
        using Storage = norva::questlog::TQuestLogStorage;
        pStorage->clearQuestLines();
        m_SessionConnections.add(
            connect(pStorage.get(), &Storage::questLinesChanged, this, &TQuestLogController::onQuestLinesChanged));
        m_SessionConnections.add(connect(pStorage.get(), &Storage::questLinePartsChanged, this,
                                         &TQuestLogController::onQuestLinePartsChanged));
        m_SessionConnections.add(
            connect(pStorage.get(), &Storage::trackedQuestFlagsChanged, this, &TQuestLogController::trackingChanged));
    }
    if (const auto pManager = m_pGameSession->getCharacterConfigurationManager())
    {
        m_SessionConnections.add(
            connect(pManager.get(), &norva::config::TCharacterConfigurationManager::configurationLoadedForCharacter,
                    this, &TQuestLogController::onCharacterConfigurationLoaded));
    }
}

void TQuestLogController::createQml()
{
    createDialogQml(QUrl(QString::fromLatin1(QmlUrl)));
}

void TQuestLogController::showDialog()
{
    createQml();
    show();
    if (const auto pStorage = storage())
    {
        pStorage->clearQuestLines();
    }
    if (const auto pHandler = handler())
    {
        pHandler->requestQuestLog();
    }
}

void TQuestLogController::handleGameAction(std::shared_ptr<norva::input::IGameAction> pGameAction)
{
    if (pGameAction && pGameAction->getType() == norva::input::GameActionType::ShowQuestlog)
    {
        showDialog();
    }
}

void TQuestLogController::onQuestLinesChanged()
{
    const auto pStorage = storage();
    if (!pStorage)
    {
        return;
    }
    QList<QObject*> Old;
    Old.swap(m_QuestLines);
    std::vector<norva::questlog::TQuestLine> Lines = pStorage->getQuestLines();
    sortByName(Lines);
    for (const auto& Line : Lines)
    {
        m_QuestLines.append(
            keptByTheQuestLog(new norva::questlog::TQmlQuestLine(Line.questLineId, Line.name, Line.completed)));
    }
    emit questLinesChanged();
    // After the view let go of the old list.
    qDeleteAll(Old);
}

void TQuestLogController::onQuestLinePartsChanged(norva::questlog::TQuestLine UpdatedQuestLine)
{
    if (UpdatedQuestLine.questLineId != m_SelectedQuestLineID)
    {
        return;
    }
    QList<QObject*> Old;
    Old.swap(m_SelectedQuestLineParts);
    sortByName(UpdatedQuestLine.parts);
    for (const auto& Part : UpdatedQuestLine.parts)
    {
        m_SelectedQuestLineParts.append(
            keptByTheQuestLog(new norva::questlog::TQmlQuestLinePart(Part.questflagId, Part.name, Part.description)));
    }
    emit selectedQuestLinePartsChanged();
    qDeleteAll(Old);
}

void TQuestLogController::onTrackedQuestFlagsChanged()
{
    emit trackingChanged();
}

void TQuestLogController::onCharacterConfigurationLoaded()
{
    const auto pStorage = storage();
    if (!pStorage)
    {
        return;
    }
    std::vector<uint16_t> Ids;
    for (const auto& Entry : pStorage->getTrackedQuestflags())
    {
        Ids.push_back(Entry.questflagId);
    }
    emit publishGameAction(std::make_shared<norva::input::TGameActionChangeTrackedQuestflags>(Ids, QuestLogTrackMode));
}

void TQuestLogController::clearSelectedQuestLineParts()
{
    if (m_SelectedQuestLineParts.isEmpty())
    {
        return;
    }
    QList<QObject*> Old;
    Old.swap(m_SelectedQuestLineParts);
    emit selectedQuestLinePartsChanged();
    qDeleteAll(Old);
}

void TQuestLogController::closeButtonPressed()
{
    close();
}

void TQuestLogController::questLineDetailsRequest(int QuestLineID)
{
    clearSelectedQuestLineParts();
    const auto pHandler = handler();
    if (!pHandler)
    {
        return;
    }
    // Selected before the request: a synchronous answer must find it.
    m_SelectedQuestLineID = QuestLineID;
    pHandler->requestQuestLine(static_cast<uint32_t>(QuestLineID));
}

void TQuestLogController::setTrackingOfQuestflag(bool IsTracked)
{
    emit publishGameAction(std::make_shared<norva::input::TGameActionChangeTrackedQuestflags>(
        std::vector<uint16_t>{m_SelectedQuestflagID}, IsTracked ? QuestLogTrackMode : QuestLogUntrackMode));
}

bool TQuestLogController::canTrackAdditionalQuestflags() const
{
    const auto pStorage = storage();
    return pStorage && pStorage->getCanTrackAdditionalQuestflags() != 0;
}

bool TQuestLogController::isTracked() const
{
    const auto pStorage = storage();
    if (!pStorage)
    {
        return false;
    }
    const auto Entries = pStorage->getTrackedQuestflags();
    return std::any_of(Entries.begin(), Entries.end(),
                       [this](const auto& Entry) { return Entry.questflagId == m_SelectedQuestflagID; });
}

void TQuestLogController::selectedQuestflag(int QuestflagID)
{
    if (QuestflagID == static_cast<int>(m_SelectedQuestflagID))
    {
        return;
    }
    m_SelectedQuestflagID = static_cast<uint16_t>(static_cast<uint32_t>(QuestflagID) & 0xFFFFu);
    emit trackingChanged();
}

void TQuestLogController::questTrackerButtonPressed()
{
    emit publishGameAction(std::make_shared<norva::input::TGameActionToggleWidget>(
        static_cast<int32_t>(contracts::QUEST_TRACKER_WIDGET), QuestLogAnySidebar));
}

} // namespace norva::questlog

#include "moc_questlogcontroller.cpp"
