#pragma once

#include "input/actions/igameaction.h"

#include <QObject>
#include <QPointer>

#include <cstddef>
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

    // Connects the handler's slot handleGameAction(std::shared_ptr<norva::input::IGameAction>)
    // to publishGameActionInternal, after the connections made before, through a guard that logs
    // and swallows whatever the slot throws. Throws std::logic_error for an object without that
    // slot.
    Q_INVOKABLE void addGameActionHandler(QObject* pHandler);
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

} // namespace norva::game
