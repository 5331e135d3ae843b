#pragma once

#include "contracts/dialogs/dialogcontrollerbase.h"
#include "dailyreward/types/dailyrewarditemwithcount.h"
#include "input/actions/igameaction.h"
#include "qmlcomponents/norvaenumsqmltype.h"
#include "shared/qtconnectionmanager.h"

#include <QList>
#include <QMetaObject>
#include <QObject>
#include <QQmlContext> // declares QList<QObject*> a metatype, before moc's code for this class uses it
#include <QString>
#include <QTimer>

#include <cstdint>
#include <memory>

namespace norva::contracts
{
class TMessageDialogController;
} // namespace norva::contracts

namespace shared
{
class IClockService;
}

namespace norva::game
{
class IGameSession;
class TPremiumTimeStorage;
} // namespace norva::game

namespace norva::dailyreward
{
class TDailyRewardBasic;
class TDailyRewardStorage;

class TDailyRewardPickItemsDialogController;

// The reward wall: the days with their free and premium rewards, the next day and the time until
// it unlocks, the reward streak with its state and time left, the resting-area bonuses, jokers,
// instant reward accesses and the history, and collecting the day's reward (through the pick
// dialog for a pick-items reward, with a confirmation where the collection spends an instant
// reward access). The server opens and closes it through the session's daily reward actions.
// One controller lives as long as the game window and follows its current session. The tooltips
// are rich text built here. GUI thread only.
class TRewardWallDialogController : public norva::contracts::TDialogControllerBase
{
    Q_OBJECT
    Q_PROPERTY(bool isPremium READ isPremium NOTIFY premiumStatusChanged)
    Q_PROPERTY(uint instantRewardAccessAmount READ getInstantRewardAccessAmount NOTIFY instantRewardAccessAmountChanged)
    Q_PROPERTY(uint dailyRewardJokerAmount READ getDailyRewardJokerAmount NOTIFY dailyRewardJokerAmountChanged)
    Q_PROPERTY(uint rewardStreakLength READ getRewardStreakLength NOTIFY restingAreaBonusesChanged)
    Q_PROPERTY(QList<QObject*> restingAreaBonuses READ getRestingAreaBonuses NOTIFY restingAreaBonusesChanged)
    Q_PROPERTY(QString rewardStreakTimeLeft READ getRewardStreakTimeLeft NOTIFY timeChanged)
    Q_PROPERTY(double rewardStreakTimeLeftProgress READ getRewardStreakTimeLeftProgress NOTIFY timeChanged)
    Q_PROPERTY(QList<QObject*> history READ getHistory NOTIFY historyChanged)
    Q_PROPERTY(QList<QObject*> dailyRewards READ getDailyRewards NOTIFY dailyRewardsChanged)
    Q_PROPERTY(uint nextDailyRewardPosition READ getNextDailyRewardPosition NOTIFY dailyRewardsChanged)
    Q_PROPERTY(bool isDailyRewardLocked READ isDailyRewardLocked NOTIFY timeChanged)
    Q_PROPERTY(QString dailyRewardTimeToUnlock READ getDailyRewardTimeToUnlock NOTIFY timeChanged)
    Q_PROPERTY(double dailyRewardTimeToUnlockProgress READ getDailyRewardTimeToUnlockProgress NOTIFY timeChanged)
    Q_PROPERTY(bool isUsingRewardShrine READ isUsingRewardShrine NOTIFY dailyRewardsChanged)
    Q_PROPERTY(uint jokersNeededForCollecting READ getJokersNeededForCollecting NOTIFY jokersNeededForCollectingChanged)
    Q_PROPERTY(norva::qmlcomponents::TNorvaEnumsQmlType::EDailyRewardStreakState dailyRewardStreakState READ
                   getDailyRewardStreakState NOTIFY dailyRewardStreakStateChanged)
    Q_PROPERTY(uint maxDailyRewardJokerAmount READ getMaxDailyRewardJokerAmount CONSTANT)

public:
    using EDailyRewardStreakState = norva::qmlcomponents::TNorvaEnumsQmlType::EDailyRewardStreakState;

    static constexpr const char* QmlUrl = "qrc:/qml/RewardWallDialog.qml";
    static constexpr uint MaxDailyRewardJokerAmount = 3;

    TRewardWallDialogController(std::shared_ptr<::shared::IClockService> pClockService, QQmlEngine* pQmlEngine,
                                QQuickItem* pParentItem, QObject* pParent = nullptr);
    ~TRewardWallDialogController() override;

    // Closes the wall and follows the new session's daily reward storage (or none).
    void connectToGameSession(std::shared_ptr<norva::game::IGameSession> pGameSession);
    // The premium status of the wall and its pick dialog follows this storage (none: not premium).
    void setPremiumTimeStorage(std::shared_ptr<norva::game::TPremiumTimeStorage> pPremiumTimeStorage);

    // Closes the message boxes, stops the clock, destroys the dialog, emits dialogClosed once and
    // drops the lists and any picked objects.
    void close() override;
    void createQml() override;

    bool isPremium() const;
    uint getInstantRewardAccessAmount() const;
    uint getDailyRewardJokerAmount() const;
    uint getRewardStreakLength() const;
    QList<QObject*> getRestingAreaBonuses() const { return m_RestingAreaBonuses; }
    QString getRewardStreakTimeLeft() const;
    double getRewardStreakTimeLeftProgress() const;
    QList<QObject*> getHistory() const { return m_History; }
    QList<QObject*> getDailyRewards() const { return m_DailyRewards; }
    uint getNextDailyRewardPosition() const;
    bool isDailyRewardLocked() const;
    QString getDailyRewardTimeToUnlock() const;
    double getDailyRewardTimeToUnlockProgress() const;
    bool isUsingRewardShrine() const;
    uint getJokersNeededForCollecting() const;
    EDailyRewardStreakState getDailyRewardStreakState() const;
    uint getMaxDailyRewardJokerAmount() const { return MaxDailyRewardJokerAmount; }

    TDailyRewardPickItemsDialogController* getPickItemsDialog() const { return m_pPickItemsDialog; }
    norva::contracts::TMessageDialogController* getInfoBox() const { return m_pInfoBox; }
    norva::contracts::TMessageDialogController* getConfirmBox() const { return m_pConfirmBox; }
    norva::contracts::TMessageDialogController* getCollectNoticeBox() const { return m_pCollectNoticeBox; }
    const norva::dailyreward::TDailyRewardItemWithCountList& getPickedItems() const { return m_PickedItems; }

signals:
    void publishGameAction(std::shared_ptr<norva::input::IGameAction> pGameAction);
    void premiumStatusChanged();
    void instantRewardAccessAmountChanged();
    void dailyRewardJokerAmountChanged();
    void restingAreaBonusesChanged();
    void timeChanged();
    void historyChanged();
    void dailyRewardsChanged();
    void jokersNeededForCollectingChanged();
    void dailyRewardStreakStateChanged();

public slots:
    void handleGameAction(std::shared_ptr<norva::input::IGameAction> pGameAction);
    void showDialog();
    void closeDialog();
    void closeButtonClicked();
    void getMoreInstantRewardAccessClicked();
    void getPremiumClicked();
    void historyButtonClicked();
    void collectRewardButtonClicked();
    QString rewardStreakLengthHoverText();
    QString jokersNeededCurrencyViewhHoverText();
    QString rewardStreakStateHoverText();
    QString restingBonusHoverText(int Index);
    QString dailyRewardHoverText(int Index);
    QString dailyRewardStateHoverText(int Index);
    void onPremiumTimeChanged();
    void onDailyRewardHistoryChanged();
    void showConfirmUsOfInstantRewardAccessDialogIfNeeded();
    void onConfirmedCollectReward();
    void onConfirmedPartialCollect();
    void onCancelCollectReward();
    void requestCollectFixedItemsReward();
    void onItemsPicked(norva::dailyreward::TDailyRewardItemWithCountList PickedItems);
    void requestCollectPickItemsReward();

private:
    bool isOpen() const;
    // Seconds since the epoch on the client's clock.
    std::int64_t now() const;
    std::int64_t secondsToUnlock() const;
    std::int64_t streakSecondsLeft() const;
    std::shared_ptr<norva::dailyreward::TDailyRewardBasic> currentReward() const;
    QString describeReward(const std::shared_ptr<norva::dailyreward::TDailyRewardBasic>& pReward) const;
    void rebuildRestingAreaBonuses();
    void rebuildDailyRewards();
    void rebuildHistory();
    void rebuildLists();
    void clearList(QList<QObject*>& List, void (TRewardWallDialogController::*NotifySignal)());
    void showInstantRewardAccessConfirmation();

    std::shared_ptr<::shared::IClockService> m_pClockService;
    QTimer m_Timer;
    TDailyRewardPickItemsDialogController* m_pPickItemsDialog = nullptr;
    norva::contracts::TMessageDialogController* m_pInfoBox = nullptr;
    norva::contracts::TMessageDialogController* m_pConfirmBox = nullptr;
    norva::contracts::TMessageDialogController* m_pCollectNoticeBox = nullptr;
    std::shared_ptr<norva::game::IGameSession> m_pGameSession;
    std::shared_ptr<norva::dailyreward::TDailyRewardStorage> m_pStorage;
    std::shared_ptr<norva::game::TPremiumTimeStorage> m_pPremiumTimeStorage;
    QMetaObject::Connection m_PremiumConnection;
    ::shared::TQtConnectionManager m_StorageConnections;
    QList<QObject*> m_RestingAreaBonuses;
    QList<QObject*> m_History;
    QList<QObject*> m_DailyRewards;
    norva::dailyreward::TDailyRewardItemWithCountList m_PickedItems;
};

} // namespace norva::dailyreward
