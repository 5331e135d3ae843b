#include "prey/ui/preywidgetcontroller.h"

#include "config/characterconfiguration/characterconfigurationmanager.h"
#include "config/sidebaroptions.h"
#include "game/sessioninterface/igamesession.h"
#include "input/actions/gameactionopenpreydialog.h"
#include "prey/preyhuntingtaskstorage.h"
#include "prey/preystorage.h"
#include "prey/ui/preyrenderinfo.h"
#include "prey/ui/singlepreyhuntingtaskcontroller.h"

#include <QQuickItem>
#include <QUrl>

namespace norva::prey
{

using contracts::TSidebarWidgetControllerBase;

TPreyWidgetController::TPreyWidgetController(QQuickItem* pGameWindowQuickItem, QQmlEngine* pQmlEngine)
    : TSidebarWidgetControllerBase(QUrl(QString::fromLatin1(QmlUrl)), pGameWindowQuickItem, pQmlEngine)
{
    if (QQuickItem* pItem = getWidgetItem())
    {
        pItem->setProperty("widgetController", QVariant::fromValue<QObject*>(this));
    }
}

TPreyWidgetController::~TPreyWidgetController()
{
    emptyPreyList();
    emptyPreyHuntingTaskList();
    m_SessionConnections.disconnectAll();
}

void TPreyWidgetController::emptyPreyList()
{
    const QList<QObject*> Old = m_PreyList;
    m_PreyList.clear();
    emit preyListChanged();
    qDeleteAll(Old);
}

void TPreyWidgetController::emptyPreyHuntingTaskList()
{
    const QList<QObject*> Old = m_PreyHuntingTaskList;
    m_PreyHuntingTaskList.clear();
    emit preyHuntingTaskListChanged();
    qDeleteAll(Old);
}

void TPreyWidgetController::connectToGameSession(const std::shared_ptr<norva::game::IGameSession>& pGameSession)
{
    emptyPreyList();
    emptyPreyHuntingTaskList();
    m_SessionConnections.disconnectAll();
    m_pPreyStorage.reset();
    m_pHuntingTaskStorage.reset();
    m_pSidebarOptions.reset();
    m_pGameSession = pGameSession;
    m_SessionParts = TSessionParts(m_pGameSession);
    if (!m_pGameSession)
    {
        // The flags read false again without the storages.
        emit bonusRerollPossibleChanged();
        emit lockPreyPossibleChanged();
        return;
    }
    m_pPreyStorage = m_SessionParts.get<norva::prey::TPreyStorage>();
    m_pHuntingTaskStorage = m_SessionParts.get<norva::prey::TPreyHuntingTaskStorage>();

    if (m_pPreyStorage)
    {
        for (const auto& pData : m_pPreyStorage->getPreyData())
        {
            m_PreyList.append(new TPreyRenderInfo(pData));
        }
    }
    emit preyListChanged();
    if (m_pHuntingTaskStorage)
    {
        for (const auto& pData : m_pHuntingTaskStorage->getHuntingTaskData())
        {
            m_PreyHuntingTaskList.append(new TSinglePreyHuntingTaskController(pData));
        }
    }
    emit preyHuntingTaskListChanged();

    if (m_pPreyStorage)
    {
        m_SessionConnections.add(connect(m_pPreyStorage.get(), &norva::prey::TPreyStorage::bonusRerollPossibleChanged,
                                         this, &TPreyWidgetController::bonusRerollPossibleChanged));
        m_SessionConnections.add(connect(m_pPreyStorage.get(), &norva::prey::TPreyStorage::choosePreyPossibleChanged,
                                         this, &TPreyWidgetController::lockPreyPossibleChanged));
    }
    emit bonusRerollPossibleChanged();
    emit lockPreyPossibleChanged();

    if (const auto pConfiguration = m_pGameSession->getCharacterConfigurationManager())
    {
        m_pSidebarOptions = pConfiguration->getSidebarOptions();
    }
    if (m_pSidebarOptions)
    {
        m_SessionConnections.add(connect(m_pSidebarOptions.get(),
                                         &norva::config::TSidebarOptions::preyWidgetOptionsChanged, this,
                                         &TPreyWidgetController::onWidgetOptionsChanged));
    }
    onWidgetOptionsChanged();
}

bool TPreyWidgetController::isBonusRerollPossible() const
{
    return m_pPreyStorage && m_pPreyStorage->isBonusRerollPossible();
}

bool TPreyWidgetController::isLockPreyPossible() const
{
    return m_pPreyStorage && m_pPreyStorage->isChoosePreyPossible();
}

void TPreyWidgetController::requestOpenPreyDialog()
{
    emit publishGameAction(std::make_shared<norva::input::TGameActionOpenPreyDialog>(PreyTab));
}

void TPreyWidgetController::requestOpenPreyHuntingTasksDialog()
{
    emit publishGameAction(std::make_shared<norva::input::TGameActionOpenPreyDialog>(HuntingTasksTab));
}

void TPreyWidgetController::saveWidgetOptions()
{
    if (!m_pSidebarOptions)
    {
        return;
    }
    norva::config::TWidgetOptions Options = m_pSidebarOptions->getPreyWidgetOptions();
    Options.contentHeight = getMaximizedContentHeight();
    Options.contentMaximized = isMaximized();
    m_pSidebarOptions->setPreyWidgetOptions(Options);
}

void TPreyWidgetController::onWidgetOptionsChanged()
{
    if (!m_pSidebarOptions)
    {
        return;
    }
    const auto& Options = m_pSidebarOptions->getPreyWidgetOptions();
    setInitialContentHeightAndMaximized(Options.contentHeight, Options.contentMaximized);
}

} // namespace norva::prey

#include "moc_preywidgetcontroller.cpp"
