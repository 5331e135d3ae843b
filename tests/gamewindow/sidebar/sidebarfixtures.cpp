#include "sidebarfixtures.h"

#include "config/characterconfiguration/characterconfigurationmanager.h"
#include "game/sessioninterface/igamesession.h"
#include "gamewindow/sidebar/sidebarqmltypes.h"
#include "qmlcomponents/appearancerendererqmltypes.h"
#include "qmlcomponents/qmlcomponentloader.h"

#include <QQuickItem>

namespace norva::test
{

using contracts::TSidebarWidgetControllerBase;

TTestSidebarWidget::TTestSidebarWidget(const QUrl& Url, QQuickItem* pGameWindowItem, QQmlEngine* pEngine,
                                       const QString& Name, bool KeepsOptions)
    : TSidebarWidgetControllerBase(Url, pGameWindowItem, pEngine)
    , keepsOptions(KeepsOptions)
{
    setObjectName(Name);
    getWidgetItem()->setProperty("widgetController", QVariant::fromValue<QObject*>(this));
}

void TTestSidebarWidget::connectToGameSession(const std::shared_ptr<norva::game::IGameSession>& pGameSession)
{
    ++sessionConnections;
    m_SessionConnections.disconnectAll();
    m_pSidebarOptions.reset();
    m_pGameSession = pGameSession;
    if (!keepsOptions || !m_pGameSession || !m_pGameSession->getCharacterConfigurationManager())
    {
        return;
    }
    m_pSidebarOptions = m_pGameSession->getCharacterConfigurationManager()->getSidebarOptions();
    m_SessionConnections.add(connect(m_pSidebarOptions.get(), &norva::config::TSidebarOptions::preyWidgetOptionsChanged,
                                     this, &TTestSidebarWidget::onWidgetOptionsChanged));
    onWidgetOptionsChanged();
}

void TTestSidebarWidget::saveWidgetOptions()
{
    ++saves;
    if (!m_pSidebarOptions || !getWidgetItem())
    {
        return;
    }
    norva::config::TWidgetOptions Options;
    Options.contentHeight =
        static_cast<qint32>(getWidgetItem()->height()) - getWidgetItem()->property("_chromeHeight").toInt();
    Options.contentMaximized = isMaximized();
    m_pSidebarOptions->setPreyWidgetOptions(Options);
}

void TTestSidebarWidget::onWidgetOptionsChanged()
{
    if (m_pSidebarOptions)
    {
        const norva::config::TWidgetOptions& Options = m_pSidebarOptions->getPreyWidgetOptions();
        setInitialContentHeightAndMaximized(Options.contentHeight, Options.contentMaximized);
    }
}

TTestSidebarPanel::TTestSidebarPanel(const QString& Name, std::shared_ptr<QStringList> pLog)
    : log(std::move(pLog))
{
    setObjectName(Name);
}

void registerSidebarTestQmlTypes()
{
    norva::qmlcomponents::registerAppearanceRendererQmlTypes();
    norva::gamewindow::registerSidebarQmlTypes();
}

norva::contracts::TSidebarWidgetKind makeTestWidgetKind(const QString& QmlUrl, const QString& Name, bool KeepsOptions)
{
    norva::contracts::TSidebarWidgetKind Kind;
    Kind.create = [QmlUrl, Name, KeepsOptions](const norva::contracts::TSidebarWidgetCreationContext& Creation)
    {
        return std::make_unique<TTestSidebarWidget>(QUrl(QmlUrl), Creation.pGameWindowItem, Creation.pQmlEngine, Name,
                                                    KeepsOptions);
    };
    return Kind;
}

norva::gamewindow::TSidebarPanelFactory makeTestPanelFactory(const QString& Name, std::shared_ptr<QStringList> pLog)
{
    return [Name, pLog](const norva::gamewindow::TSidebarPanelCreationContext& Creation)
    {
        norva::gamewindow::TSidebarPanel Panel;
        auto pController = std::make_unique<TTestSidebarPanel>(Name, pLog);
        pController->setPanelItem(norva::qmlcomponents::createQuickItem(
            QUrl(QStringLiteral("qrc:/test/TestSidebarPanel.qml")), Creation.pQmlEngine, nullptr, nullptr));
        Panel.connectToGameSession = [Name, pLog](const std::shared_ptr<norva::game::IGameSession>& pSession)
        { pLog->append(Name + (pSession ? " session" : " no session")); };
        Panel.handleGameAction = [Name, pLog](const std::shared_ptr<norva::input::IGameAction>& pAction)
        { pLog->append(Name + " action " + QString::number(pAction->getType())); };
        Panel.pController = std::move(pController);
        return Panel;
    };
}

} // namespace norva::test

#include "moc_sidebarfixtures.cpp"
