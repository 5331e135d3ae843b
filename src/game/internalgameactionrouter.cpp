#include "game/internalgameactionrouter.h"

#include <QDebug>

#include <atomic>
#include <exception>
#include <stdexcept>
#include <string>

namespace norva::game
{

namespace
{

std::atomic<std::size_t> NextRouterId{1};

int32_t typeOf(const std::shared_ptr<norva::input::IGameAction>& pGameAction)
{
    return pGameAction ? pGameAction->getType() : 0;
}

// Runs Deliver; an exception is logged with who threw it and for which action type.
template <typename TDeliver>
void logExceptions(const char* Who, const std::shared_ptr<norva::input::IGameAction>& pGameAction, TDeliver&& Deliver)
{
    try
    {
        Deliver();
    }
    catch (const std::exception& Error)
    {
        qCritical().noquote() << "Game action" << typeOf(pGameAction) << "failed in" << Who << ":" << Error.what();
    }
    catch (...)
    {
        qCritical().noquote() << "Game action" << typeOf(pGameAction) << "failed in" << Who
                              << ": an exception of unknown type";
    }
}

} // namespace

TInternalGameActionRouter::TInternalGameActionRouter()
    : m_RouterId(NextRouterId.fetch_add(1))
{
}

TInternalGameActionRouter::~TInternalGameActionRouter() = default;

void TInternalGameActionRouter::addGameActionHandler(QObject* pHandler, TGameActionReceiver Receive)
{
    if (pHandler == nullptr || !Receive)
    {
        throw std::logic_error("no game-action handler was given");
    }
    m_GameActionHandlers.emplace_back(pHandler);
    connect(this, &TInternalGameActionRouter::publishGameActionInternal, pHandler,
            [pHandler, Receive = std::move(Receive)](std::shared_ptr<norva::input::IGameAction> pGameAction)
            { logExceptions(pHandler->metaObject()->className(), pGameAction, [&] { Receive(pGameAction); }); });
}

void TInternalGameActionRouter::publishToHandlers(const std::shared_ptr<norva::input::IGameAction>& pGameAction)
{
    logExceptions("a handler connected to the router", pGameAction,
                  [&] { emit publishGameActionInternal(pGameAction); });
}

void TInternalGameActionRouter::handleGameActionInternal(std::shared_ptr<norva::input::IGameAction> pGameAction)
{
    publishToHandlers(pGameAction);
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
    publishToHandlers(pGameAction);
    emit publishGameActionBetweenRouters(pGameAction, VisitedRouterIds);
}

} // namespace norva::game

#include "moc_internalgameactionrouter.cpp"
