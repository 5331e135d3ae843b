#pragma once

#include "contracts/dialogs/messagedialogcontroller.h"
#include "game/types/deathtype.h"
#include "input/actions/igameaction.h"
#include "shared/qtconnectionmanager.h"
#include "store/storeopenparameters.h"

#include <cstdint>
#include <memory>

namespace norva::game
{
class IGameSession;
}

namespace norva::gamewindow
{

// Tells the player of a death and its penalty a few frames after the server reports it: "ok"
// re-enters the world, "cancel" logs out, "store" re-enters the world and opens the store once
// the world is entered.
class TDeathDialogController : public norva::contracts::TMessageDialogController
{
    Q_OBJECT

public:
    // The number of frames between the server's report and the dialog.
    static constexpr int32_t FramesBeforeShowing = 5;

    TDeathDialogController(QQmlEngine* pQmlEngine, QQuickItem* pParentItem, QObject* pParent = nullptr);
    ~TDeathDialogController() override;

    // Closes the dialog and listens to the new session; a pending countdown stays.
    void connectToGameSession(std::shared_ptr<game::IGameSession> pGameSession);
    // One frame of the countdown: on its last frame the dialog shows the stored death.
    void onFrame();

    int32_t getPendingCountdown() const { return m_PendingCountdown; }
    bool isOpenStoreOnWorldEnteredSet() const { return m_OpenStoreOnWorldEntered; }

    // What the store button asks the store to show once the world is entered.
    static store::TStoreOpenParameters storeOpenParametersAfterDeath();

signals:
    void publishGameAction(std::shared_ptr<norva::input::IGameAction> pGameAction);
    // Asks the owner to open the store with these parameters.
    void openStoreRequested(norva::store::TStoreOpenParameters Parameters);

public slots:
    void showDeadMessage(norva::game::EDeathType DeathType, norva::game::TFairFightFactor FairFightFactor,
                         bool ApplicableForSubsequentBlessing);
    void onRequestOpenDeathDialog(norva::game::EDeathType DeathType, norva::game::TFairFightFactor FairFightFactor,
                                  bool ApplicableForSubsequentBlessing);
    void onLogoutRequested();
    void onButtonClicked(norva::contracts::EMessageDialogButtonIdentifier ButtonIdentifier);

private:
    void onWorldEntered();

    std::shared_ptr<game::IGameSession> m_pGameSession;
    ::shared::TQtConnectionManager m_Connections;
    bool m_OpenStoreOnWorldEntered = false;
    int32_t m_PendingCountdown = -1;
    game::EDeathType m_PendingDeathType = game::EDeathType::DeathTypeRegular;
    game::TFairFightFactor m_PendingFairFightFactor = 0;
    bool m_PendingApplicableForSubsequentBlessing = false;
};

} // namespace norva::gamewindow
