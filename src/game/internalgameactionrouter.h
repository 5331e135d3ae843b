#pragma once

#include "input/actions/igameaction.h"

#include <QObject>
#include <QPointer>

#include <cstddef>
#include <functional>
#include <memory>
#include <set>
#include <vector>

namespace norva::game
{

// Hands every game action it dispatches to all handlers connected to publishGameActionInternal,
// in connection order, and passes it on to the routers linked with it. A handler named through
// addGameActionHandler is guarded: an exception it throws is logged and the action goes on to
// the next handler. No exception of a handler leaves the router; one thrown by a handler
// connected to the signal directly ends that action's delivery on this router, and is logged. An action carries the ids
// of the routers it has visited, so in any graph of linked routers each dispatches it once.
// The id set travels by reference: linked routers must live on one thread (direct connections).
class TInternalGameActionRouter : public QObject
{
    Q_OBJECT

public:
    // Takes the next id of the process, starting at 1; ids are never reused.
    TInternalGameActionRouter();
    ~TInternalGameActionRouter() override;

    std::size_t getRouterId() const { return m_RouterId; }

    using TGameActionReceiver = std::function<void(std::shared_ptr<norva::input::IGameAction>)>;

    // Hands every action published to the handlers to Receive while pHandler lives, after the
    // handlers added before, through a guard that logs and swallows whatever Receive throws.
    // Throws std::logic_error "no game-action handler was given" for a null handler.
    void addGameActionHandler(QObject* pHandler, TGameActionReceiver Receive);
    // The same with the handler's slot handleGameAction.
    template <typename THandler>
    void addGameActionHandler(THandler* pHandler)
    {
        addGameActionHandler(pHandler, [pHandler](std::shared_ptr<norva::input::IGameAction> pGameAction)
                             { pHandler->handleGameAction(std::move(pGameAction)); });
    }
    // The handlers named through addGameActionHandler, in delivery order; a deleted one is null.
    const std::vector<QPointer<QObject>>& getGameActionHandlers() const { return m_GameActionHandlers; }

signals:
    void publishGameActionInternal(std::shared_ptr<norva::input::IGameAction> pGameAction);
    void publishGameActionBetweenRouters(std::shared_ptr<norva::input::IGameAction> pGameAction,
                                         std::set<std::size_t>& VisitedRouterIds);

public slots:
    // An action published on this router: its handlers first, then the linked routers.
    void handleGameActionInternal(std::shared_ptr<norva::input::IGameAction> pGameAction);
    // An action from a linked router; ignored when this router has dispatched it already.
    void handleGameActionFromOtherRouter(std::shared_ptr<norva::input::IGameAction> pGameAction,
                                         std::set<std::size_t>& VisitedRouterIds);

private:
    // Emits publishGameActionInternal, logging an exception instead of passing it on.
    void publishToHandlers(const std::shared_ptr<norva::input::IGameAction>& pGameAction);

    const std::size_t m_RouterId;
    std::vector<QPointer<QObject>> m_GameActionHandlers;
};

// Makes Router the router of a module context's game-action routing (a client's or a session's).
template <typename TModuleContext>
void nameGameActionRouter(TModuleContext& Context, TInternalGameActionRouter& Router)
{
    TInternalGameActionRouter* pRouter = &Router;
    Context.setGameActionRouter(
        pRouter,
        [pRouter](std::shared_ptr<norva::input::IGameAction> pGameAction)
        { pRouter->handleGameActionInternal(std::move(pGameAction)); },
        [pRouter](QObject* pHandler, TInternalGameActionRouter::TGameActionReceiver Receive)
        { pRouter->addGameActionHandler(pHandler, std::move(Receive)); });
}

} // namespace norva::game
