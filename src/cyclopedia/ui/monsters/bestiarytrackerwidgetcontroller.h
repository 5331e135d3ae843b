#pragma once

#include "contracts/sidebar/sidebarwidgetcontrollerbase.h"
#include "game/sessioninterface/sessionparts.h"
#include "input/actions/igameaction.h"

#include <QObject>
#include <QString>

#include <memory>

namespace norva::cyclopedia
{
class TBestiaryTrackerStorage;
class TBestiaryTrackerProtocolMessageHandler;
} // namespace norva::cyclopedia
namespace norva::cyclopedia
{

class TBestiaryTrackerSortProxyModel;

// The bestiary tracker sidebar widget: the tracked races with their kill progress in the order the
// player chose (kept per character in the sidebar options), a menu per race to stop tracking it, a
// configuration menu for the order, and shortcuts into the bestiary. GUI thread only.
class TBestiaryTrackerWidgetController : public contracts::TSidebarWidgetControllerBase
{
    Q_OBJECT
    Q_PROPERTY(QObject* trackedMonsters READ getTrackedMonsters CONSTANT)

public:
    static constexpr const char* QmlUrl = "qrc:/qml/BestiaryTrackerWidget.qml";
    // The cyclopedia's bestiary page.
    static constexpr int CyclopediaMonstersPage = 1;

    TBestiaryTrackerWidgetController(QQuickItem* pGameWindowQuickItem, QQmlEngine* pQmlEngine);
    ~TBestiaryTrackerWidgetController() override;

    void connectToGameSession(const std::shared_ptr<norva::game::IGameSession>& pGameSession) override;

    QObject* getTrackedMonsters() const;
    TBestiaryTrackerSortProxyModel& getSortProxy() const { return *m_pSortProxy; }

    Q_INVOKABLE void requestOpenBestiary();
    Q_INVOKABLE void requestContextMenu(uint RaceID, const QString& RaceName);
    Q_INVOKABLE void requestWidgetConfigurationMenu();
    Q_INVOKABLE void requestOpenBestiaryEntry(uint RaceID);

signals:
    void publishGameAction(std::shared_ptr<norva::input::IGameAction> pGameAction);

public slots:
    void saveWidgetOptions() override;
    void onWidgetOptionsChanged() override;
    void onTrackedMonstersChanged();

private:
    void chooseSortCriterion(int Criterion);
    void chooseSortDirection(int Direction);
    void publishOpenBestiary(uint RaceID);

    std::unique_ptr<TBestiaryTrackerSortProxyModel> m_pSortProxy;
    using TSessionParts = norva::game::TSessionParts<norva::cyclopedia::TBestiaryTrackerStorage,
                                                     norva::cyclopedia::TBestiaryTrackerProtocolMessageHandler>;
    TSessionParts m_SessionParts;
};

} // namespace norva::cyclopedia
