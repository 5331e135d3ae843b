#pragma once

#include "contracts/sidebar/sidebarwidgetcontrollerbase.h"
#include "gamewindow/spellsandskills/spelllistdatamodelsortfilterproxy.h"

#include <QVariant>

namespace norva::gamewindow
{

// The spell list sidebar widget: the spells of the spell table through a filtering proxy that
// follows the player, with the twelve filters in a context menu and kept in the character's
// sidebar options, saved at every change.
class TSpellListWidgetController : public contracts::TSidebarWidgetControllerBase
{
    Q_OBJECT
    Q_PROPERTY(QVariant spellListModel READ getSpellListModel CONSTANT)

public:
    static constexpr const char* QmlUrl = "qrc:/qml/spelllistwidget.qml";

    // Creates the widget's item and sets its "widgetController" to this controller.
    TSpellListWidgetController(QQuickItem* pGameWindowQuickItem, QQmlEngine* pQmlEngine);
    ~TSpellListWidgetController() override;

    // Follows the character's stored filters and hands the session to the proxy.
    void connectToGameSession(const std::shared_ptr<norva::game::IGameSession>& pGameSession) override;

    TSpellListDataModelSortFilterProxy& getProxy() { return m_Proxy; }

public slots:
    void onShowContextMenu();
    void saveWidgetOptions() override;

protected slots:
    void onWidgetOptionsChanged() override;

private:
    QVariant getSpellListModel() { return QVariant::fromValue<QObject*>(&m_Proxy); }

    ::shared::TQtConnectionManager m_Connections;
    TSpellListDataModelSortFilterProxy m_Proxy;
    // Set while stored options are applied: the flags then change one by one and must not save.
    bool m_ApplyingOptions = false;
};

} // namespace norva::gamewindow
