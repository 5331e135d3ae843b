#include "gamewindow/social/socialsessionparts.h"

#include "friends/friendsprotocolmessagehandler.h"
#include "friends/friendsstorage.h"
#include "game/sessioninterface/igamesession.h"

namespace norva::gamewindow
{

std::shared_ptr<norva::friends::TFriendsStorage>
friendsStorageOf(const std::shared_ptr<norva::game::IGameSession>& pGameSession)
{
    return pGameSession ? pGameSession->findPart<norva::friends::TFriendsStorage>() : nullptr;
}

std::shared_ptr<norva::friends::TFriendsProtocolMessageHandler>
friendsHandlerOf(const std::shared_ptr<norva::game::IGameSession>& pGameSession)
{
    return pGameSession ? pGameSession->findPart<norva::friends::TFriendsProtocolMessageHandler>() : nullptr;
}

} // namespace norva::gamewindow
