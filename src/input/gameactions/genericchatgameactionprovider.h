#pragma once

#include "input/actions/igameaction.h"

#include <QString>

#include <memory>
#include <vector>

namespace norva::chat
{
class TChatChannelStorage;
class TWhiteBlacklist;
} // namespace norva::chat

namespace norva::creatures
{
class TVipStorage;
}

namespace norva::input
{

// The actions on another character by name: write to them, invite them into the player's own
// private channel, report the name, ignore or unignore them, add them to the VIP list.
class TGenericChatGameActionProvider
{
public:
    TGenericChatGameActionProvider(std::shared_ptr<norva::chat::TChatChannelStorage> pChatChannelStorage,
                                   std::shared_ptr<norva::creatures::TVipStorage> pVipStorage);
    virtual ~TGenericChatGameActionProvider();

    // Until it is set, neither ignore nor unignore is offered.
    virtual void setWhiteBlacklist(std::shared_ptr<norva::chat::TWhiteBlacklist> pWhiteBlacklist);
    virtual void getGameActionsForCharacterName(std::vector<std::shared_ptr<IGameAction>>& GameActions,
                                                const QString& Name);

private:
    std::shared_ptr<norva::chat::TChatChannelStorage> m_pChatChannelStorage;
    std::shared_ptr<norva::creatures::TVipStorage> m_pVipStorage;
    std::shared_ptr<norva::chat::TWhiteBlacklist> m_pWhiteBlacklist;
};

} // namespace norva::input
