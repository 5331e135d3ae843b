#include "chat/chatclientmodule.h"

#include "chat/chatmodemanager.h"
#include "chat/whiteblacklist.h"
#include "client/module/clientmodulecontext.h"

namespace norva::chat
{

TChatClientModule::TChatClientModule()
{
    declares<TWhiteBlacklist>("m_pWhiteBlacklist", WhiteBlacklist);
    step(WhiteBlacklist,
         [](norva::client::TClientModuleContext& Context)
         {
             const auto pList = std::make_shared<TWhiteBlacklist>(Context.require<norva::config::TClientOptions>());
             Context.publish(pList);
             pList->loadFromClientOptions();
         })
        .needs<norva::config::TClientOptions>();
    partFrom<TChatModeManager>("m_pChatModeManager", ChatModeManager);
}

void TChatClientModule::connectGameActionRouting(norva::client::TClientModuleContext& Context, int)
{
    if (const auto pChatModeManager = Context.find<TChatModeManager>())
    {
        Context.addGameActionHandler(pChatModeManager.get());
    }
}

} // namespace norva::chat
