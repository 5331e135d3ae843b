#pragma once

#include "input/actions/igameaction.h"

#include <QObject>

#include <cstddef>
#include <memory>
#include <set>

namespace norva::game
{

// Hands every game action it dispatches to all handlers connected to publishGameActionInternal,
// in connection order, and passes it on to the routers linked with it. An action carries the ids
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
    const std::size_t m_RouterId;
};

} // namespace norva::game
