#include "game/gameactionrouter.h"

#include "game/internalgameactionrouter.h"

namespace norva::game
{

TGameActionRouter::TGameActionRouter()
    : m_pInternalRouter(std::make_shared<TInternalGameActionRouter>())
{
}

TGameActionRouter::~TGameActionRouter() = default;

void TGameActionRouter::handleGameAction(std::shared_ptr<norva::input::IGameAction> pGameAction)
{
    m_pInternalRouter->handleGameActionInternal(std::move(pGameAction));
}

void linkGameActionRouters(const TGameActionRouter& First, const TGameActionRouter& Second)
{
    const auto pFirst = First.getInternalRouter();
    const auto pSecond = Second.getInternalRouter();
    QObject::connect(pFirst.get(), &TInternalGameActionRouter::publishGameActionBetweenRouters, pSecond.get(),
                     &TInternalGameActionRouter::handleGameActionFromOtherRouter);
    QObject::connect(pSecond.get(), &TInternalGameActionRouter::publishGameActionBetweenRouters, pFirst.get(),
                     &TInternalGameActionRouter::handleGameActionFromOtherRouter);
}

void unlinkGameActionRouters(const TGameActionRouter& First, const TGameActionRouter& Second)
{
    const auto pFirst = First.getInternalRouter();
    const auto pSecond = Second.getInternalRouter();
    QObject::disconnect(pFirst.get(), &TInternalGameActionRouter::publishGameActionBetweenRouters, pSecond.get(),
                        &TInternalGameActionRouter::handleGameActionFromOtherRouter);
    QObject::disconnect(pSecond.get(), &TInternalGameActionRouter::publishGameActionBetweenRouters, pFirst.get(),
                        &TInternalGameActionRouter::handleGameActionFromOtherRouter);
}

} // namespace norva::game

#include "moc_gameactionrouter.cpp"
