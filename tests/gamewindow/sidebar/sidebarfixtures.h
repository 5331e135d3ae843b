#pragma once

#include "config/sidebaroptions.h"
#include "contracts/sidebar/sidebarpanelcontrollerbase.h"
#include "contracts/sidebar/sidebarwidgetcontrollerbase.h"
#include "contracts/sidebar/sidebarwidgetkind.h"
#include "gamewindow/sidebar/sidebarpanelsmanager.h"

#include <QStringList>
#include <QUrl>

#include <memory>

class QQuickItem;

namespace norva::test
{

// A sidebar widget that keeps its content height and maximised state in the character's prey
// widget options, as a feature widget keeps its own: saved when the base asks, applied when the
// options change or a session arrives.
class TTestSidebarWidget : public norva::contracts::TSidebarWidgetControllerBase
{
    Q_OBJECT

public:
    // KeepsOptions: whether the widget keeps its size in the prey widget options (one widget per
    // test does).
    TTestSidebarWidget(const QUrl& Url, QQuickItem* pGameWindowItem, QQmlEngine* pEngine, const QString& Name,
                       bool KeepsOptions = false);

    void connectToGameSession(const std::shared_ptr<norva::game::IGameSession>& pGameSession) override;
    const bool keepsOptions;
    int sessionConnections = 0;
    int saves = 0;

public slots:
    void saveWidgetOptions() override;

protected slots:
    void onWidgetOptionsChanged() override;
};

// A fixed panel that records, under its name, what the panels manager hands it.
class TTestSidebarPanel : public norva::contracts::TSidebarPanelControllerBase
{
    Q_OBJECT

public:
    TTestSidebarPanel(const QString& Name, std::shared_ptr<QStringList> pLog);

    std::shared_ptr<QStringList> log;
};

// The QML types the sidebar and the framed widgets use, as the program registers them.
void registerSidebarTestQmlTypes();

// How the widgets manager opens a fixture widget of the given QML file.
norva::contracts::TSidebarWidgetKind makeTestWidgetKind(const QString& QmlUrl, const QString& Name,
                                                         bool KeepsOptions = false);

// A factory of a fixture panel from "qrc:/test/TestSidebarPanel.qml" that logs its session and
// game actions into pLog as "<name> session" and "<name> action <type>".
norva::gamewindow::TSidebarPanelFactory makeTestPanelFactory(const QString& Name, std::shared_ptr<QStringList> pLog);

} // namespace norva::test
