#pragma once

#include "input/actions/igameaction.h"

#include <QObject>

#include <memory>

namespace norva::game
{

class TInternalGameActionRouter;

// The router of one owner (the game client, a game session). Publishers connect their
// publishGameAction signal to the internal router's handleGameActionInternal and handlers are
// named to its addGameActionHandler (or connected to its publishGameActionInternal); there is no
// routing by action type, and no handler's exception leaves the router.
class TGameActionRouter : public QObject
{
    Q_OBJECT

public:
    TGameActionRouter();
    ~TGameActionRouter() override;

    std::shared_ptr<TInternalGameActionRouter> getInternalRouter() const { return m_pInternalRouter; }

private slots:
    void handleGameAction(std::shared_ptr<norva::input::IGameAction> pGameAction);

private:
    std::shared_ptr<TInternalGameActionRouter> m_pInternalRouter;
};

// Lets each router pass the actions it dispatches on to the other (automatic connections, so
// both must live on one thread). Unlinking removes both connections.
void linkGameActionRouters(const TGameActionRouter& First, const TGameActionRouter& Second);
void unlinkGameActionRouters(const TGameActionRouter& First, const TGameActionRouter& Second);

} // namespace norva::game
