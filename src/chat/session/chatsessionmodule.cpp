#include "chat/session/chatsessionmodule.h"

#include "chat/chatchannelstorage.h"
#include "chat/gameactions/chatgameactionprovider.h"
#include "config/clientoptions.h"
#include "game/sessionmodule/gamesessionmodulecontext.h"
#include "input/providers/genericchatgameactionprovider.h"

namespace norva::chat
{

void TChatSessionModule::declareParts(norva::client::TClientServiceRegistry& Parts)
{
    Parts.declare<TChatChannelStorage>("m_pChatChannelStorage");
    Parts.declare<TChatGameActionProvider>("m_pChatGameActionProvider");
}

void TChatSessionModule::runPhase(norva::game::TGameSessionModuleContext& Context, int Phase)
{
    switch (static_cast<EPhase>(Phase))
    {
    case ChatChannelStorage:
        Context.publish(std::make_shared<TChatChannelStorage>());
        return;
    case ChatGameActionProvider:
        Context.publish(std::make_shared<TChatGameActionProvider>(
            Context.require<TChatChannelStorage>(), Context.require<norva::input::TGenericChatGameActionProvider>(),
            Context.require<norva::config::TClientOptions>()));
        return;
    }
}

} // namespace norva::chat
