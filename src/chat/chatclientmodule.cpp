#include "chat/chatclientmodule.h"

#include "chat/chatmodemanager.h"
#include "chat/whiteblacklist.h"
#include "contracts/module/clientmodulecontext.h"

namespace norva::chat
{

TChatClientModule::TChatClientModule()
{
    declares<TWhiteBlacklist>("m_pWhiteBlacklist", WhiteBlacklist);
    step(WhiteBlacklist,
         [](norva::contracts::TClientModuleContext& Context)
         {
             const auto pList = std::make_shared<TWhiteBlacklist>(Context.require<norva::config::TClientOptions>());
             Context.publish(pList);
             pList->loadFromClientOptions();
         })
        .needs<norva::config::TClientOptions>();
    partFrom<TChatModeManager>("m_pChatModeManager", ChatModeManager);
}

void TChatClientModule::connectGameActionRouting(norva::contracts::TClientModuleContext& Context, int)
{
    if (const auto pChatModeManager = Context.find<TChatModeManager>())
    {
        Context.addGameActionHandler(pChatModeManager.get());
    }
}

} // namespace norva::chat
