#pragma once

#include "input/actions/igameaction.h"

#include <QObject>

#include <memory>

class QQmlEngine;
class QQuickItem;

namespace norva::appearances
{
class TAppearancesManager;
}

namespace norva::config
{
class TClientOptions;
}

namespace norva::game
{
class IGameSession;
class TTraderStorage;
} // namespace norva::game

namespace norva::input
{
class TMouseInputToGameActionMapper;
}

namespace norva::container
{

class TConfirmMoveObjectToStashDialogController;
class TStashDialogController;

// What the player sees of the depot beside the sidebar: the stash dialog and the stow
// confirmation, which live for the whole run. The client hands them each session and the actions
// of its router, and takes the actions they publish. The depot search is a sidebar widget, which
// the sidebar widgets manager opens and closes.
class TDepotWindows : public QObject
{
    Q_OBJECT

public:
    TDepotWindows(std::shared_ptr<norva::input::TMouseInputToGameActionMapper> pMouseMapper,
                  std::shared_ptr<norva::appearances::TAppearancesManager> pAppearances,
                  std::shared_ptr<norva::game::TTraderStorage> pTraderStorage,
                  std::shared_ptr<norva::config::TClientOptions> pClientOptions, QQuickItem* pDialogParentItem,
                  QQmlEngine* pQmlEngine);
    ~TDepotWindows() override;

    void setGameSession(const std::shared_ptr<norva::game::IGameSession>& pGameSession);

    TStashDialogController& getStashDialog() const { return *m_pStashDialog; }
    TConfirmMoveObjectToStashDialogController& getConfirmDialog() const { return *m_pConfirmDialog; }

signals:
    void publishGameAction(std::shared_ptr<norva::input::IGameAction> pGameAction);

public slots:
    void handleGameAction(std::shared_ptr<norva::input::IGameAction> pGameAction);

private:
    std::unique_ptr<TStashDialogController> m_pStashDialog;
    std::unique_ptr<TConfirmMoveObjectToStashDialogController> m_pConfirmDialog;
};

} // namespace norva::container
