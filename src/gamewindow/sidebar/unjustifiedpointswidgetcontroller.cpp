#include "gamewindow/sidebar/unjustifiedpointswidgetcontroller.h"

#include "config/characterconfiguration/characterconfigurationmanager.h"
#include "config/sidebaroptions.h"
#include "config/widgetoptions.h"
#include "game/sessioninterface/igamesession.h"

#include <QQuickItem>
#include <QUrl>
#include <QVariant>

namespace norva::gamewindow
{

using contracts::TSidebarWidgetControllerBase;

TUnjustifiedPointsWidgetController::TUnjustifiedPointsWidgetController(QQuickItem* pGameWindowQuickItem,
                                                                       QQmlEngine* pQmlEngine)
    : TSidebarWidgetControllerBase(QUrl(QString::fromLatin1(QmlUrl)), pGameWindowQuickItem, pQmlEngine)
{
    if (QQuickItem* pItem = getWidgetItem())
    {
        pItem->setProperty("widgetController", QVariant::fromValue<QObject*>(this));
    }
}

TUnjustifiedPointsWidgetController::~TUnjustifiedPointsWidgetController()
{
    m_SessionConnections.disconnectAll();
}

void TUnjustifiedPointsWidgetController::connectToGameSession(
    const std::shared_ptr<norva::game::IGameSession>& pGameSession)
{
    m_SessionConnections.disconnectAll();
    m_pSidebarOptions.reset();
    m_pGameSession = pGameSession;
    m_UnjustifiedPoints.connectToGameSession(pGameSession);
    if (!m_pGameSession)
    {
        return;
    }
    if (const auto pConfiguration = m_pGameSession->getCharacterConfigurationManager())
    {
        m_pSidebarOptions = pConfiguration->getSidebarOptions();
    }
    if (m_pSidebarOptions)
    {
        m_SessionConnections.add(connect(m_pSidebarOptions.get(),
                                         &norva::config::TSidebarOptions::unjustifiedPointsWidgetOptionsChanged, this,
                                         &TUnjustifiedPointsWidgetController::onWidgetOptionsChanged));
    }
    onWidgetOptionsChanged();
}

void TUnjustifiedPointsWidgetController::saveWidgetOptions()
{
    if (!m_pSidebarOptions)
    {
        return;
    }
    norva::config::TWidgetOptions Options;
    Options.contentHeight = 0;
    Options.contentMaximized = isMaximized();
    m_pSidebarOptions->setUnjustifiedPointsWidgetOptions(Options);
}

void TUnjustifiedPointsWidgetController::onWidgetOptionsChanged()
{
    if (m_pSidebarOptions)
    {
        setMaximized(m_pSidebarOptions->getUnjustifiedPointsWidgetOptions().contentMaximized);
    }
}

} // namespace norva::gamewindow

#include "moc_unjustifiedpointswidgetcontroller.cpp"
