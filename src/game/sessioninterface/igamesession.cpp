#include "game/sessioninterface/igamesession.h"

namespace norva::game
{

IGameSession::IGameSession() = default;

IGameSession::~IGameSession() = default;

void IGameSession::closeConnection() {}

} // namespace norva::game

#include "moc_igamesession.cpp"
