#pragma once

#include "contracts/sidebar/sidebartypes.h"
#include "contracts/sidebar/sidebarwidgetcontrollerbase.h"
#include "game/premiumtimefollower.h"
#include "input/actions/igameaction.h"

#include <QMetaObject>

#include <map>
#include <memory>

namespace norva::game
{
class TPremiumTimeStorage;
}

namespace norva::gamewindow
{

// The sidebar widget with one button per analyser widget: a button opens or closes its analyser
// and shows whether it is open. The hunting session analyser needs premium status; without it its
// button opens the store's premium time instead. The open flags follow the sidebar widgets
// manager's widgetVisible and widgetHidden.
class TAnalyticsSelectorWidgetController : public contracts::TSidebarWidgetControllerBase
{
    Q_OBJECT
    Q_PROPERTY(bool isPremium READ isPremium NOTIFY premiumTimeChanged)
    Q_PROPERTY(bool lootTrackerVisible READ isLootTrackerVisible NOTIFY widgetVisibilityChanged)
    Q_PROPERTY(bool lootAnalyserVisible READ isLootAnalyserVisible NOTIFY widgetVisibilityChanged)
    Q_PROPERTY(bool wasteAnalyserVisible READ isWasteAnalyserVisible NOTIFY widgetVisibilityChanged)
    Q_PROPERTY(bool impactAnalyserVisible READ isImpactAnalyserVisible NOTIFY widgetVisibilityChanged)
    Q_PROPERTY(bool damageInputAnalyserVisible READ isDamageInputAnalyserVisible NOTIFY widgetVisibilityChanged)
    Q_PROPERTY(bool progressAnalyserVisible READ isProgressAnalyserVisible NOTIFY widgetVisibilityChanged)
    Q_PROPERTY(bool huntingSessionAnalyserVisible READ isHuntingSessionAnalyserVisible NOTIFY widgetVisibilityChanged)
    Q_PROPERTY(bool partyHuntAnalyserVisible READ isPartyHuntAnalyserVisible NOTIFY widgetVisibilityChanged)

public:
    static constexpr const char* QmlUrl = "qrc:/qml/AnalyticsSelectorWidget.qml";
    // The sidebar a toggle names when the manager chooses the column.
    static constexpr quint8 AnySidebar = 255;

    // Creates the widget's item and sets its "widgetController"; every analyser counts as closed.
    TAnalyticsSelectorWidgetController(QQuickItem* pGameWindowQuickItem, QQmlEngine* pQmlEngine);
    ~TAnalyticsSelectorWidgetController() override;

    void connectToGameSession(const std::shared_ptr<norva::game::IGameSession>& pGameSession) override;
    void setPremiumTimeStorage(const std::shared_ptr<norva::game::TPremiumTimeStorage>& pPremiumTimeStorage);

    bool isPremium() const;
    // Whether the analyser widget of the type is open; false for a type that is no analyser.
    bool isWidgetVisible(contracts::EWidgetType WidgetType) const;
    bool isLootTrackerVisible() const { return isWidgetVisible(contracts::LOOT_TRACKER_WIDGET); }
    bool isLootAnalyserVisible() const { return isWidgetVisible(contracts::LOOT_ANALYSER_WIDGET); }
    bool isWasteAnalyserVisible() const { return isWidgetVisible(contracts::WASTE_ANALYSER_WIDGET); }
    bool isImpactAnalyserVisible() const { return isWidgetVisible(contracts::IMPACT_ANALYSER_WIDGET); }
    bool isDamageInputAnalyserVisible() const { return isWidgetVisible(contracts::DAMAGE_INPUT_ANALYSER_WIDGET); }
    bool isProgressAnalyserVisible() const { return isWidgetVisible(contracts::PROGRESS_ANALYSER_WIDGET); }
    bool isHuntingSessionAnalyserVisible() const { return isWidgetVisible(contracts::HUNTING_SESSION_ANALYSER_WIDGET); }
    bool isPartyHuntAnalyserVisible() const { return isWidgetVisible(contracts::PARTY_HUNT_ANALYSER_WIDGET); }

    Q_INVOKABLE void lootTrackerButtonClicked();
    Q_INVOKABLE void lootAnalyserButtonClicked();
    Q_INVOKABLE void wasteAnalyserButtonClicked();
    Q_INVOKABLE void impactAnalyserButtonClicked();
    Q_INVOKABLE void damageInputAnalyserButtonClicked();
    Q_INVOKABLE void huntingSessionAnalyserButtonClicked();
    Q_INVOKABLE void progressAnalyserButtonClicked();
    Q_INVOKABLE void partyHuntAnalyserButtonClicked();

signals:
    void widgetVisibilityChanged();
    void premiumTimeChanged();
    void publishGameAction(std::shared_ptr<norva::input::IGameAction> pGameAction);

public slots:
    // Both announce widgetVisibilityChanged for any type; only analyser types change a flag.
    void onWidgetVisible(norva::contracts::EWidgetType WidgetType);
    void onWidgetHidden(norva::contracts::EWidgetType WidgetType);
    void saveWidgetOptions() override;

protected slots:
    void onWidgetOptionsChanged() override;

private:
    void setWidgetVisible(contracts::EWidgetType WidgetType, bool Visible);
    void publishToggle(contracts::EWidgetType WidgetType);

    std::map<contracts::EWidgetType, bool> m_Visible;
    game::TPremiumTimeFollower m_PremiumTime;
};

} // namespace norva::gamewindow
