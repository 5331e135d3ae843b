#include "chat/chatclientmodule.h"

#include "chat/chatmodemanager.h"
#include "chat/whiteblacklist.h"
#include "client/module/clientmodulecontext.h"
#include "client/module/phaseservices.h"

namespace norva::chat
{

void TChatClientModule::declareServices(norva::client::TClientServiceRegistry& Services)
{
    Services.declare<TWhiteBlacklist>("m_pWhiteBlacklist");
    Services.declare<TChatModeManager>("m_pChatModeManager");
}

void TChatClientModule::declarePhase(int Phase, norva::client::TPhaseServices& Services) const
{
    switch (static_cast<EPhase>(Phase))
    {
    case WhiteBlacklist:
        Services.provides<TWhiteBlacklist>().needs<norva::config::TClientOptions>();
        return;
    case ChatModeManager:
        Services.provides<TChatModeManager>();
        return;
    default:
        return;
    }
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
    default:
        return;
    }
}

void TChatClientModule::connectGameActionRouting(norva::client::TClientModuleContext& Context, int)
{
    if (const auto pChatModeManager = Context.find<TChatModeManager>())
    {
        Context.addGameActionHandler(pChatModeManager.get());
    }
}

} // namespace norva::chat
