#pragma once

#include "contracts/dialogs/idialogtabpage.h"
#include "game/sessioninterface/sessionparts.h"
#include "input/actions/igameaction.h"
#include "prey/preytypes.h"
#include "shared/qtconnectionmanager.h"

#include <QList>
#include <QObject>
#include <QQmlContext> // declares QList<QObject*> a metatype, before moc's code for this class uses it
#include <QTimer>

#include <functional>
#include <memory>

class QQmlEngine;
class QQuickItem;

namespace norva::contracts
{
class TMessageDialogController;
} // namespace norva::contracts

namespace norva::game
{
class IGameSession;
}

namespace norva::prey
{
class TPreyHuntingTaskStorage;
class TPreyProtocolMessageHandler;
class TPreyStorage;

// The hunting-tasks tab of the prey dialog: the three hunting-task slots as slot views and the
// four hunting-task prices. Rerolling the races, choosing among all races, starting, cancelling
// and rerolling the reward ask in one message box and, once accepted, go straight to the
// session's prey protocol handler; claiming a reward goes at once; unlocking a slot opens the
// store. At most one confirmation waits: a new request replaces the one before.
class TPreyHuntingTasksPageController : public norva::contracts::IDialogTabPage
{
    Q_OBJECT
    Q_PROPERTY(QList<QObject*> slots READ getSlots NOTIFY preyHuntingTasksChanged)
    Q_PROPERTY(int goldRerollPrice READ getGoldRerollPrice NOTIFY pricesChanged)
    Q_PROPERTY(int raceSelectionPrice READ getRaceSelectionPrice NOTIFY pricesChanged)
    Q_PROPERTY(int cancelHuntingTaskPrice READ getCancelHuntingTaskPrice NOTIFY pricesChanged)
    Q_PROPERTY(int rerollRewardPrice READ getRerollRewardPrice NOTIFY pricesChanged)

public:
    // The countdown of the free race-list rerolls ticks this often while the page is shown.
    static constexpr int CountdownIntervalMilliseconds = 7000;

    TPreyHuntingTasksPageController(QQmlEngine* pQmlEngine, QQuickItem* pParentItem, QObject* pParent = nullptr);
    ~TPreyHuntingTasksPageController() override;

    virtual const QList<QObject*>& getSlots() const { return m_Slots; }
    int getGoldRerollPrice() const;
    int getRaceSelectionPrice() const;
    int getCancelHuntingTaskPrice() const;
    int getRerollRewardPrice() const;

    norva::contracts::TMessageDialogController* getConfirmationBox() const { return m_pConfirmationBox.get(); }
    bool isCountdownRunning() const { return m_CountdownTimer.isActive(); }

signals:
    void publishGameAction(std::shared_ptr<norva::input::IGameAction> pGameAction);
    void preyHuntingTasksChanged();
    void pricesChanged();

public slots:
    // Keeps the session and its hunting-task storage; the next showDialogTab uses them. Any
    // confirmation of the previous session closes unanswered.
    void setGameSession(std::shared_ptr<norva::game::IGameSession> pGameSession) override;
    // Rebuilds the slot views and starts the countdown.
    void showDialogTab() override;
    void hideDialogTab() override;

    void handleGameAction(std::shared_ptr<norva::input::IGameAction> pGameAction);

private slots:
    void onConfirmListReroll(norva::prey::TPreyHuntingTaskID SlotID);
    void onConfirmRequestRaceSelection(norva::prey::TPreyHuntingTaskID SlotID);
    void onConfirmRequestStartHunt(norva::prey::TPreyHuntingTaskID SlotID, norva::cyclopedia::TMonsterRaceID RaceID,
                                   bool BigAmountSelected);
    void onConfirmRequestCancelHunt(norva::prey::TPreyHuntingTaskID SlotID);
    void onConfirmRequestRerollReward(norva::prey::TPreyHuntingTaskID SlotID);
    void onConfirmRequestClaimReward(norva::prey::TPreyHuntingTaskID SlotID);
    void onConfirmUnlockPermanently(norva::prey::TPreyHuntingTaskID SlotID);
    void onConfirmUnlockWithPremium(norva::prey::TPreyHuntingTaskID SlotID);
    void onAdvanceTimeUntilFreeListReroll();

private:
    using TSend = std::function<void(norva::prey::TPreyProtocolMessageHandler&)>;

    // Replaces the waiting action with Send, which the box's accept runs once on the session's
    // prey protocol handler. False without a session.
    bool armConfirmation(TSend Send);
    void showWildcardPayment(int Price);
    void clearHuntingTaskSlots();
    quint64 playerGold() const;

    ::shared::TQtConnectionManager m_PermanentConnections;
    ::shared::TQtConnectionManager m_SlotViewConnections;
    QTimer m_CountdownTimer;
    std::shared_ptr<norva::game::IGameSession> m_pGameSession;
    using TSessionParts =
        norva::game::TSessionParts<norva::prey::TPreyHuntingTaskStorage, norva::prey::TPreyProtocolMessageHandler,
                                   norva::prey::TPreyStorage>;
    TSessionParts m_SessionParts;
    std::shared_ptr<norva::prey::TPreyHuntingTaskStorage> m_pHuntingTaskStorage;
    QList<QObject*> m_Slots;
    std::unique_ptr<norva::contracts::TMessageDialogController> m_pConfirmationBox;
    ::shared::TQtConnectionManager m_AcceptConnection;
};

} // namespace norva::prey
