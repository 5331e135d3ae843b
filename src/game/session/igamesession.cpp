#include "game/session/igamesession.h"

namespace norva::game
{

IGameSession::IGameSession() = default;

IGameSession::~IGameSession() = default;

} // namespace norva::game
