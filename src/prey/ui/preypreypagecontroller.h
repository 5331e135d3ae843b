#pragma once

#include "contracts/dialogs/idialogtabpage.h"
#include "game/sessioninterface/sessionparts.h"
#include "input/actions/igameaction.h"
#include "prey/preytypes.h"
#include "shared/qtconnectionmanager.h"

#include <QList>
#include <QObject>
#include <QQmlContext> // declares QList<QObject*> a metatype, before moc's code for this class uses it
#include <QString>
#include <QTimer>

#include <memory>

class QQmlEngine;
class QQuickItem;

namespace norva::contracts
{
class TMessageDialogController;
} // namespace norva::contracts

namespace norva::config
{
class TClientOptions;
}

namespace norva::game
{
class IGameSession;
class TPlayerData;
} // namespace norva::game

namespace norva::prey
{
class TPreyStorage;

// The prey tab of the prey dialog: the three prey slots as slot views, the player's prey
// wildcards and the three prey prices with the flags that say a price is out of reach. Every paid
// request is confirmed in a message box that names the price and what the player owns; only a
// confirmed request becomes a game action. A new request closes any confirmation still open, so
// a box always acts on the slot it asked about.
class TPreyPreyPageController : public norva::contracts::IDialogTabPage
{
    Q_OBJECT
    Q_PROPERTY(QList<QObject*> preyList READ getPreyList NOTIFY preyListChanged)
    Q_PROPERTY(QString preyWildcards READ getPreyWildcards NOTIFY preyWildcardAmountChanged)
    Q_PROPERTY(QString listRerollPrice READ getListRerollPrice NOTIFY listRerollPriceChanged)
    Q_PROPERTY(bool listRerollTooExpensive READ isListRerollTooExpensive NOTIFY listRerollTooExpensiveChanged)
    Q_PROPERTY(QString bonusRerollPrice READ getBonusRerollPrice NOTIFY bonusRerollPriceChanged)
    Q_PROPERTY(bool bonusRerollTooExpensive READ isBonusRerollTooExpensive NOTIFY bonusRerollTooExpensiveChanged)
    Q_PROPERTY(QString choosePreyPrice READ getChoosePreyPrice NOTIFY choosePreyPriceChanged)
    Q_PROPERTY(bool choosePreyTooExpensive READ isChoosePreyTooExpensive NOTIFY choosePreyTooExpensiveChanged)
    Q_PROPERTY(bool clientSettingSmoothFiltering READ getClientSettingSmoothFiltering CONSTANT)

public:
    enum EDialogTab : int
    {
        NoTabInitialState = 0,
        Prey = 1,
        HuntingTasks = 2,
    };
    Q_ENUM(EDialogTab)

    // The countdown of the free list rerolls ticks this often while the page is shown.
    static constexpr int CountdownIntervalMilliseconds = 7000;

    TPreyPreyPageController(std::shared_ptr<norva::config::TClientOptions> pClientOptions, QQmlEngine* pQmlEngine,
                            QQuickItem* pParentItem, QObject* pParent = nullptr);
    ~TPreyPreyPageController() override;

    const QList<QObject*>& getPreyList() const;
    QString getPreyWildcards() const;
    QString getListRerollPrice() const;
    bool isListRerollTooExpensive() const;
    QString getBonusRerollPrice() const;
    bool isBonusRerollTooExpensive() const;
    QString getChoosePreyPrice() const;
    bool isChoosePreyTooExpensive() const;
    bool getClientSettingSmoothFiltering() const;

    // The confirmation boxes, in the order the page keeps them.
    norva::contracts::TMessageDialogController* getBonusRerollBox() const { return m_pBonusRerollBox.get(); }
    norva::contracts::TMessageDialogController* getListRerollBox() const { return m_pListRerollBox.get(); }
    norva::contracts::TMessageDialogController* getChoosePreyBox() const { return m_pChoosePreyBox.get(); }
    norva::contracts::TMessageDialogController* getAutoBonusRerollBox() const { return m_pAutoBonusRerollBox.get(); }
    norva::contracts::TMessageDialogController* getLockPreyBox() const { return m_pLockPreyBox.get(); }
    bool isCountdownRunning() const { return m_CountdownTimer.isActive(); }

signals:
    void preyListChanged();
    void preyWildcardAmountChanged();
    void listRerollPriceChanged();
    void listRerollTooExpensiveChanged();
    void bonusRerollPriceChanged();
    void bonusRerollTooExpensiveChanged();
    void choosePreyPriceChanged();
    void choosePreyTooExpensiveChanged();
    void publishGameAction(std::shared_ptr<norva::input::IGameAction> pGameAction);

public slots:
    // Keeps the session's prey storage and player data; the next showDialogTab uses them.
    void setGameSession(std::shared_ptr<norva::game::IGameSession> pGameSession) override;
    // Rebuilds the slot views, follows the storage and starts the countdown.
    void showDialogTab() override;
    void hideDialogTab() override;

    void handleGameAction(std::shared_ptr<norva::input::IGameAction> pGameAction);
    void getMorePreyWildcardsClicked();
    void onRequestBonusReroll(norva::prey::TPreyId PreyId);
    void onRequestListReroll(norva::prey::TPreyId PreyId);
    void onRequestChoosePrey(norva::prey::TPreyId PreyId);
    void onRequestChangeAutoExtendType(norva::prey::TPreyId PreyId,
                                       norva::prey::EPreyAutomaticExtendType AutoExtendType);
    void onConfirmBonusReroll();
    void onConfirmListReroll();
    void onConfirmChoosePrey();
    void onConfirmEnableAutoRerollBonus();
    void onConfirmEnableLockPrey();

private slots:
    void onAdvanceTimeUntilFreeListReroll();

private:
    // A new confirmation replaces the pending slot, so the boxes of an earlier one close first.
    void beginConfirmation(norva::prey::TPreyId PreyId);
    void closeConfirmations();
    void confirmPaymentWithWildcards(norva::contracts::TMessageDialogController& Box, int Price, bool Possible);
    void clearPreyList();
    void startListTimer();

    ::shared::TQtConnectionManager m_PermanentConnections;
    ::shared::TQtConnectionManager m_StorageConnections;
    ::shared::TQtConnectionManager m_SlotViewConnections;
    std::shared_ptr<norva::config::TClientOptions> m_pClientOptions;
    QList<QObject*> m_PreyList;
    // Whether anyone may hold the current list: it was read or announced.
    mutable bool m_PreyListExposed = false;
    std::unique_ptr<norva::contracts::TMessageDialogController> m_pBonusRerollBox;
    std::unique_ptr<norva::contracts::TMessageDialogController> m_pListRerollBox;
    std::unique_ptr<norva::contracts::TMessageDialogController> m_pChoosePreyBox;
    std::unique_ptr<norva::contracts::TMessageDialogController> m_pAutoBonusRerollBox;
    std::unique_ptr<norva::contracts::TMessageDialogController> m_pLockPreyBox;
    norva::prey::TPreyId m_PendingPreyId = 0;
    std::shared_ptr<norva::game::IGameSession> m_pGameSession;
    using TSessionParts = norva::game::TSessionParts<norva::prey::TPreyStorage>;
    TSessionParts m_SessionParts;
    std::shared_ptr<norva::prey::TPreyStorage> m_pPreyStorage;
    std::shared_ptr<norva::game::TPlayerData> m_pPlayerData;
    QTimer m_ListTimer;
    QTimer m_CountdownTimer;
};

} // namespace norva::prey
