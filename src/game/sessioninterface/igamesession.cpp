#include "game/sessioninterface/igamesession.h"

namespace norva::game
{

IGameSession::IGameSession() = default;

IGameSession::~IGameSession() = default;

void IGameSession::closeConnection() {}

void IGameSession::wakeUpMovementIntentHandler() {}

bool IGameSession::textContainsAccountPassword(const QString&) const
{
    return false;
}

} // namespace norva::game

#include "moc_igamesession.cpp"
