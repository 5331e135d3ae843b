#pragma once

#include "contracts/dialogs/dialogcontrollerbase.h"
#include "input/actions/igameaction.h"

#include <memory>

namespace norva::config
{
class TClientOptions;
}

namespace norva::container
{

// Asks the player to confirm a move into the supply stash or the stowing of a container's
// content. Yes marks the waiting request as confirmed and publishes it again (and stores whether
// to ask next time); No drops it.
class TConfirmMoveObjectToStashDialogController : public norva::contracts::TDialogControllerBase
{
    Q_OBJECT
    Q_PROPERTY(bool showThisDialogAgain READ getShowThisDialogAgain CONSTANT)

public:
    static constexpr const char* QmlUrl = "qrc:/qml/ConfirmMoveObjectToStashDialog.qml";

    TConfirmMoveObjectToStashDialogController(std::shared_ptr<norva::config::TClientOptions> pClientOptions,
                                              QQmlEngine* pQmlEngine, QQuickItem* pParentItem,
                                              QObject* pParent = nullptr);
    ~TConfirmMoveObjectToStashDialogController() override;

    bool getShowThisDialogAgain() const;
    const std::shared_ptr<norva::input::IGameAction>& getPendingAction() const { return m_pPendingAction; }

    void close() override;
    void createQml() override;

signals:
    void publishGameAction(std::shared_ptr<norva::input::IGameAction> pGameAction);

public slots:
    void handleGameAction(std::shared_ptr<norva::input::IGameAction> pGameAction);
    void showDialog();
    void onYesClicked(bool ShowDialogAgain);
    void onNoClicked();

private:
    std::shared_ptr<norva::config::TClientOptions> m_pClientOptions;
    std::shared_ptr<norva::input::IGameAction> m_pPendingAction;
};

} // namespace norva::container
