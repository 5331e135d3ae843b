#include "chat/chatclientmodule.h"

#include "chat/chatmodemanager.h"
#include "chat/whiteblacklist.h"
#include "client/module/clientmodulecontext.h"

namespace norva::chat
{

void TChatClientModule::declareServices(norva::client::TClientServiceRegistry& Services)
{
    Services.declare<TWhiteBlacklist>("m_pWhiteBlacklist");
    Services.declare<TChatModeManager>("m_pChatModeManager");
}

void TChatClientModule::createServices(norva::client::TClientModuleContext& Context, int Phase)
{
    switch (static_cast<EPhase>(Phase))
    {
    case WhiteBlacklist:
    {
        const auto pList = std::make_shared<TWhiteBlacklist>(Context.require<norva::config::TClientOptions>());
        Context.publish(pList);
        pList->loadFromClientOptions();
        return;
    }
    case ChatModeManager:
        Context.publish(std::make_shared<TChatModeManager>());
        return;
    }
}

} // namespace norva::chat
