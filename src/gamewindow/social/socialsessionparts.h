#pragma once

#include <memory>

namespace norva::game
{
class IGameSession;
}

namespace norva::friends
{
class TFriendsStorage;
class TFriendsProtocolMessageHandler;
} // namespace norva::friends

namespace norva::gamewindow
{

// The friend system's parts of a game session; empty without a session or while it has none.
std::shared_ptr<norva::friends::TFriendsStorage>
friendsStorageOf(const std::shared_ptr<norva::game::IGameSession>& pGameSession);
std::shared_ptr<norva::friends::TFriendsProtocolMessageHandler>
friendsHandlerOf(const std::shared_ptr<norva::game::IGameSession>& pGameSession);

} // namespace norva::gamewindow
