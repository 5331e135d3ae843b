#pragma once

#include "contracts/sidebar/sidebarwidgetcontrollerbase.h"
#include "game/premiumtimefollower.h"
#include "game/sessioninterface/sessionparts.h"
#include "input/actions/igameaction.h"
#include "shared/clockservice.h"

#include <QMetaObject>
#include <QString>
#include <QVariantList>

#include <cstdint>
#include <memory>

namespace norva::contracts
{
class TGenericEnterTextDialogController;
} // namespace norva::contracts

namespace norva::cyclopedia
{
class TProgressStorage;
}

namespace norva::game
{
class TPlayerData;
class TPremiumTimeStorage;
} // namespace norva::game

namespace norva::gamewindow
{

class TContextMenuController;

// The experience a character still needs for Level: Level counts as a 16-bit unsigned number, the
// amount the level needs is 100 * ((((L - 6) * L + 17) * L - 12) / 6), and the result is that
// amount minus Experience, never below 0.
qint64 experienceMissingForLevel(int Level, qint64 Experience);

// The progress analyser widget: the experience gained in the session (with all bonuses and, on
// request, without), experience per hour, what the next level still needs with an estimate of the
// time to it, a gauge of the current rate against the player's target and a graph of the rate over
// two hours; gauge and graph are premium features. The progress storage changes nearly every
// frame, so the texts, the gauge and the graph are announced at most once a second, once in 50 ms
// and once in 10 s of the session clock.
class TProgressWidgetController : public contracts::TSidebarWidgetControllerBase
{
    Q_OBJECT
    Q_PROPERTY(bool isGaugeVisible READ isGaugeVisible NOTIFY optionsChanged)
    Q_PROPERTY(bool isGraphVisible READ isGraphVisible NOTIFY optionsChanged)
    Q_PROPERTY(double xpGaugeTargetValue READ getXpGaugeTargetValue NOTIFY optionsChanged)
    Q_PROPERTY(QString xpGaugeTargetValueString READ getXpGaugeTargetValueString NOTIFY optionsChanged)
    Q_PROPERTY(bool showBaseXp READ getShowBaseXp NOTIFY optionsChanged)
    Q_PROPERTY(double xpGaugeValue READ getXpGaugeValue NOTIFY experienceDataChangedForGauge)
    Q_PROPERTY(QVariantList xpHistory READ getXpHistory NOTIFY experienceDataChangedForGraph)
    Q_PROPERTY(double xpGraphMaxY READ getXpGraphMaxY NOTIFY experienceDataChangedForGraph)
    Q_PROPERTY(QString accumulatedXpString READ getAccumulatedXpString NOTIFY experienceDataChangedForTexts)
    Q_PROPERTY(QString xpPerHourString READ getXpPerHourString NOTIFY experienceDataChangedForTexts)
    Q_PROPERTY(QString baseAccumulatedXpString READ getBaseAccumulatedXpString NOTIFY experienceDataChangedForTexts)
    Q_PROPERTY(QString baseXpPerHourString READ getBaseXpPerHourString NOTIFY experienceDataChangedForTexts)
    Q_PROPERTY(QString experiencePointsNeededForNextLevel READ getExperiencePointsNeededForNextLevel NOTIFY
                   experienceDataChangedForTexts)
    Q_PROPERTY(double playerLevelProgress READ getPlayerLevelProgress NOTIFY experienceDataChangedForTexts)
    Q_PROPERTY(QString timeToNextLevel READ getTimeToNextLevel NOTIFY experienceDataChangedForTexts)

public:
    static constexpr const char* QmlUrl = "qrc:/qml/ProgressWidget.qml";
    static constexpr ::shared::TMilliseconds TextsPeriod = 1000;
    static constexpr ::shared::TMilliseconds GaugePeriod = 50;
    static constexpr ::shared::TMilliseconds GraphPeriod = 10000;
    static constexpr int GraphPoints = 60;
    // Estimates beyond this many minutes show as "-".
    static constexpr qint64 LongestEstimateMinutes = 5999;

    // Creates the widget's item and the gauge target dialog and sets the item's "widgetController".
    TProgressWidgetController(QQuickItem* pGameWindowQuickItem, QQmlEngine* pQmlEngine);
    ~TProgressWidgetController() override;

    void connectToGameSession(const std::shared_ptr<norva::game::IGameSession>& pGameSession) override;
    void setPremiumTimeStorage(const std::shared_ptr<norva::game::TPremiumTimeStorage>& pPremiumTimeStorage);

    bool isPremium() const;
    bool isGaugeVisible() const;
    bool isGraphVisible() const;
    double getXpGaugeTargetValue() const;
    QString getXpGaugeTargetValueString() const;
    bool getShowBaseXp() const;
    double getXpGaugeValue() const;
    const QVariantList& getXpHistory() const { return m_XpHistory; }
    double getXpGraphMaxY() const { return m_XpGraphMaxY; }
    QString getAccumulatedXpString() const;
    QString getXpPerHourString() const;
    QString getBaseAccumulatedXpString() const;
    QString getBaseXpPerHourString() const;
    QString getExperiencePointsNeededForNextLevel() const;
    double getPlayerLevelProgress() const;
    QString getTimeToNextLevel() const;
    norva::contracts::TGenericEnterTextDialogController& getGaugeTargetDialog() const { return *m_pGaugeTargetDialog; }

signals:
    void experienceDataChangedForTexts();
    void experienceDataChangedForGauge();
    void experienceDataChangedForGraph();
    void optionsChanged();
    void publishGameAction(std::shared_ptr<norva::input::IGameAction> pGameAction);

public slots:
    void onShowContextMenu();
    void onShowXPGaugeContextMenu();
    void onShowXPGraphContextMenu();
    // A number stores max(number, 1) per hour as the gauge target; other texts change nothing.
    void onXPGaugeTargetValueSelected(QString GaugeTargetString);
    void saveWidgetOptions() override;

protected slots:
    void onWidgetOptionsChanged() override;

private slots:
    void onExperienceInProgressStorageChanged();
    void appendXPGaugeContextMenuEntries();
    void appendXPGraphContextMenuEntries();
    void updateXPGraphData();

private:
    // A checkable entry of a premium feature that switches one of the progress storage's flags.
    using TFlagSetter = void (norva::cyclopedia::TProgressStorage::*)(bool);
    void addPremiumToggleEntry(TContextMenuController& Menu, const char* Id, bool Checked, TFlagSetter Setter);
    // The actual experience per second, weighted towards the newest complete seconds; 0 without storage.
    double weightedRatePerSecond() const;
    void openGaugeTargetDialog();
    void recomputeGraph();

    ::shared::TQtConnectionManager m_DialogConnections;
    std::shared_ptr<norva::contracts::TGenericEnterTextDialogController> m_pGaugeTargetDialog;
    std::shared_ptr<::shared::IClockService> m_pClock;
    std::shared_ptr<norva::cyclopedia::TProgressStorage> m_pProgressStorage;
    std::shared_ptr<norva::game::TPlayerData> m_pPlayerData;
    game::TPremiumTimeFollower m_PremiumTime;
    ::shared::TMilliseconds m_LastTextsAnnouncement = 0;
    ::shared::TMilliseconds m_LastGaugeAnnouncement = 0;
    ::shared::TMilliseconds m_LastGraphAnnouncement = 0;
    QVariantList m_XpHistory;
    double m_XpGraphMaxY = 1.0;
    using TSessionParts = norva::game::TSessionParts<norva::cyclopedia::TProgressStorage>;
    TSessionParts m_SessionParts;
};

} // namespace norva::gamewindow
