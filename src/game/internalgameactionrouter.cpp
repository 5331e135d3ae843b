#include "game/internalgameactionrouter.h"

#include <atomic>

namespace norva::game
{

namespace
{

std::atomic<std::size_t> NextRouterId{1};

} // namespace

TInternalGameActionRouter::TInternalGameActionRouter()
    : m_RouterId(NextRouterId.fetch_add(1))
{
}

TInternalGameActionRouter::~TInternalGameActionRouter() = default;

void TInternalGameActionRouter::handleGameActionInternal(std::shared_ptr<norva::input::IGameAction> pGameAction)
{
    emit publishGameActionInternal(pGameAction);
    // A fresh set per publication: an action a handler publishes while handling another one
    // travels on its own and reaches every router again.
    std::set<std::size_t> VisitedRouterIds{m_RouterId};
    emit publishGameActionBetweenRouters(pGameAction, VisitedRouterIds);
}

void TInternalGameActionRouter::handleGameActionFromOtherRouter(std::shared_ptr<norva::input::IGameAction> pGameAction,
                                                                std::set<std::size_t>& VisitedRouterIds)
{
    if (!VisitedRouterIds.insert(m_RouterId).second)
    {
        return;
    }
    emit publishGameActionInternal(pGameAction);
    emit publishGameActionBetweenRouters(pGameAction, VisitedRouterIds);
}

} // namespace norva::game
