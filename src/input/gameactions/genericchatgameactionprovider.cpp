#include "input/gameactions/genericchatgameactionprovider.h"

#include "chat/chatchannelidentifier.h"
#include "chat/chatchannelstorage.h"
#include "chat/whiteblacklist.h"
#include "creatures/vip/vipstorage.h"
#include "input/actions/gameactionchatchannel.h"
#include "input/actions/gameactionchatchannelmoderation.h"
#include "input/actions/gameactionignorename.h"
#include "input/actions/gameactionreportcharacter.h"
#include "input/actions/gameactionvip.h"
#include "input/actions/gameactiontype.h"

namespace norva::input
{

TGenericChatGameActionProvider::TGenericChatGameActionProvider(
    std::shared_ptr<norva::chat::TChatChannelStorage> pChatChannelStorage,
    std::shared_ptr<norva::creatures::TVipStorage> pVipStorage)
    : m_pChatChannelStorage(std::move(pChatChannelStorage))
    , m_pVipStorage(std::move(pVipStorage))
{
}

TGenericChatGameActionProvider::~TGenericChatGameActionProvider() = default;

void TGenericChatGameActionProvider::setWhiteBlacklist(std::shared_ptr<norva::chat::TWhiteBlacklist> pWhiteBlacklist)
{
    m_pWhiteBlacklist = std::move(pWhiteBlacklist);
}

void TGenericChatGameActionProvider::getGameActionsForCharacterName(
    std::vector<std::shared_ptr<IGameAction>>& GameActions, const QString& Name)
{
    GameActions.push_back(std::make_shared<TGameActionChatChannel>(
        GameActionType::OpenPrivateChatChannel, std::make_shared<norva::chat::TMessageToChatChannelIdentifier>(Name)));
    if (const auto pOwnChannel = m_pChatChannelStorage->getOwnPrivateChannelIdentifier())
    {
        GameActions.push_back(
            std::make_shared<TGameActionInvitePlayerToPrivateChatChannel>(pOwnChannel->getChannelId(), Name));
    }
    GameActions.push_back(std::make_shared<TGameActionReportCharacter>(GameActionType::ReportName, Name));
    if (m_pWhiteBlacklist)
    {
        if (m_pWhiteBlacklist->isBlacklisted(Name))
        {
            GameActions.push_back(std::make_shared<TGameActionUnignoreName>(Name));
        }
        else
        {
            GameActions.push_back(std::make_shared<TGameActionIgnoreName>(Name));
        }
    }
    if (m_pVipStorage->getVipDataByName(Name).isEmpty())
    {
        GameActions.push_back(std::make_shared<TGameActionAddNewVip>(Name));
    }
}

} // namespace norva::input
