#include "chat/gameactions/chatgameactionprovider.h"

#include "chat/chatchannel.h"
#include "chat/chatchannelidentifier.h"
#include "chat/chatchannelstorage.h"
#include "config/clientoption.h"
#include "config/clientoptions.h"
#include "input/actions/gameactionchatchannel.h"
#include "input/actions/gameactioncontextmenu.h"
#include "input/actions/gameactioncopychatentrytoclipboard.h"
#include "input/actions/gameactioncopycreaturenametoclipboard.h"
#include "input/actions/gameactioncopytexttoclipboard.h"
#include "input/actions/gameactiongetguildmessage.h"
#include "input/actions/gameactionrecentlytraded.h"
#include "input/actions/gameactionreportbug.h"
#include "input/actions/gameactionreportcharacter.h"
#include "input/actions/gameactionsimple.h"
#include "input/actions/gameactionthankyou.h"
#include "input/actions/gameactiontype.h"
#include "input/actions/gameactionvisiblechatchannel.h"
#include "input/gameactions/genericchatgameactionprovider.h"

#include <QTextDocument>

#include <algorithm>

namespace norva::chat
{

namespace
{

namespace ActionType = norva::input::GameActionType;
using namespace norva::input;

constexpr std::uint16_t FirstGuildChannelId = 10000;
constexpr std::uint16_t LastGuildChannelId = 19999;
constexpr std::uint16_t LastTeamChannelId = 29999;

bool isLocalOrServerLog(EChatChannelIdentifierType Kind)
{
    return Kind == EChatChannelIdentifierType::LocalChat || Kind == EChatChannelIdentifierType::ServerLog;
}

} // namespace

TChatGameActionProvider::TChatGameActionProvider(
    std::shared_ptr<TChatChannelStorage> pChatChannelStorage,
    std::shared_ptr<norva::input::TGenericChatGameActionProvider> pGenericChatProvider,
    std::shared_ptr<norva::config::TClientOptions> pClientOptions)
    : m_pChatChannelStorage(std::move(pChatChannelStorage))
    , m_pGenericChatProvider(std::move(pGenericChatProvider))
    , m_pClientOptions(std::move(pClientOptions))
{
}

TChatGameActionProvider::~TChatGameActionProvider() = default;

TChatGameActionProvider::TGameActions
TChatGameActionProvider::getGameActionsForChatChannel(const std::shared_ptr<TChatChannelIdentifierBase>& pIdentifier)
{
    TGameActions GameActions;
    GameActions.push_back(std::make_shared<TGameActionContextMenu>());
    if (!pIdentifier)
    {
        std::vector<std::shared_ptr<TChatChannelIdentifierBase>> Identifiers =
            m_pChatChannelStorage->getChannelIdentifiers();
        std::sort(Identifiers.begin(), Identifiers.end(), [](const auto& pLeft, const auto& pRight) {
            return pLeft->getDisplayName() < pRight->getDisplayName();
        });
        for (const auto& pChannelIdentifier : Identifiers)
        {
            GameActions.push_back(std::make_shared<TGameActionChatChannel>(ActionType::SelectSecondaryChat,
                                                                           pChannelIdentifier));
        }
        return GameActions;
    }

    const EChatChannelIdentifierType Kind = pIdentifier->getType();
    GameActions.push_back(std::make_shared<TGameActionChatChannel>(ActionType::ClearChatChannel, pIdentifier));
    const std::size_t SaveIndex = GameActions.size();
    GameActions.push_back(std::make_shared<TGameActionVisibleChatChannel>(ActionType::SaveChatChannel, false));
    if (!isLocalOrServerLog(Kind))
    {
        GameActions.push_back(std::make_shared<TGameActionChatChannel>(ActionType::CloseChatChannel, pIdentifier));
    }
    const std::shared_ptr<TChatChannel> pChannel = m_pChatChannelStorage->findChannel(*pIdentifier);
    if (!pChannel)
    {
        return GameActions;
    }
    if (!isLocalOrServerLog(Kind))
    {
        GameActions.push_back(std::make_shared<TGameActionChatChannel>(
            pChannel->receivesServerLog() ? ActionType::UnsubscribeChatChannelFromServerLog
                                        : ActionType::SubscribeChatChannelToServerLog, pIdentifier));
    }
    const bool Secondary = pChannel->isShownAsSecondary();
    const auto pNumbered = std::dynamic_pointer_cast<TChannelIDChatChannelIdentifier>(pIdentifier);
    const std::uint16_t ChannelId =
        Kind == EChatChannelIdentifierType::ChannelId && pNumbered ? pNumbered->getChannelId() : 0;
    if (pChannel->isOwnChannel())
    {
        GameActions.push_back(
            std::make_shared<TGameActionVisibleChatChannel>(ActionType::InvitePlayerToVisibleChatChannel, Secondary));
        GameActions.push_back(
            std::make_shared<TGameActionVisibleChatChannel>(ActionType::ExcludePlayerFromVisibleChatChannel, Secondary));
        if (ChannelId >= FirstGuildChannelId && ChannelId <= LastGuildChannelId)
        {
            GameActions.push_back(std::make_shared<TGameActionGetGuildMessage>());
        }
    }
    if (ChannelId >= FirstGuildChannelId && ChannelId <= LastTeamChannelId)
    {
        const bool Shown =
            m_pClientOptions->getBoolOption(norva::config::EClientOption::consoleShowJoinLeaveMessages);
        GameActions.push_back(
            std::make_shared<TGameActionSimple>(Shown ? ActionType::HideJoinAndLeaveMessages : ActionType::ShowJoinAndLeaveMessages));
    }
    if (Secondary)
    {
        GameActions.push_back(std::make_shared<TGameActionChatChannel>(ActionType::HideSecondaryChat, pIdentifier));
        GameActions[SaveIndex] =
            std::make_shared<TGameActionVisibleChatChannel>(ActionType::SaveChatChannel, true);
    }
    else
    {
        GameActions.push_back(std::make_shared<TGameActionChatChannel>(ActionType::ShowSecondaryChat, pIdentifier));
    }
    return GameActions;
}

TChatGameActionProvider::TGameActions
TChatGameActionProvider::getGameActionsForChatEntry(const QString& MessageHtml, const TChatEntry& Entry,
                                                    const QString& SelectedText, const QString& OwnCharacterName,
                                                    bool IsHelpChannel, bool IsSecondaryView)
{
    TGameActions GameActions;
    GameActions.push_back(std::make_shared<TGameActionContextMenu>());
    GameActions.push_back(
        std::make_shared<TGameActionVisibleChatChannel>(ActionType::SelectAllInChatChannel, IsSecondaryView));
    QTextDocument Document;
    Document.setHtml(MessageHtml);
    GameActions.push_back(std::make_shared<TGameActionCopyChatEntryToClipboard>(Document.toPlainText()));
    const bool HasSpeaker = Entry.kind == TChatEntry::SpeakerText || Entry.kind == TChatEntry::SpeakerTalk;
    if (HasSpeaker)
    {
        GameActions.push_back(std::make_shared<TGameActionCopyCreatureNameToClipboard>(Entry.speakerName));
    }
    if (!SelectedText.isEmpty())
    {
        GameActions.push_back(std::make_shared<TGameActionCopyTextToClipboard>(SelectedText));
    }
    if (m_CanReportBugs && (Entry.kind == TChatEntry::ClientText || Entry.kind == TChatEntry::SpeakerText))
    {
        GameActions.push_back(std::make_shared<TGameActionReportTypo>(Entry.speakerName, Entry.text));
    }
    if (Entry.kind == TChatEntry::SpeakerTalk)
    {
        if (Entry.speakerName != OwnCharacterName)
        {
            m_pGenericChatProvider->getGameActionsForCharacterName(GameActions, Entry.speakerName);
            GameActions.push_back(std::make_shared<TGameActionReportStatement>(
                Entry.speakerName, std::uint32_t(Entry.statementId), Entry.text));
            if (IsHelpChannel)
            {
                GameActions.push_back(
                    std::make_shared<TGameActionThankYou>(std::uint32_t(Entry.statementId)));
            }
        }
        if (Entry.traded != 0)
        {
            GameActions.push_back(std::make_shared<TGameActionRecentlyTraded>(Entry.speakerName));
        }
    }
    return GameActions;
}

void TChatGameActionProvider::setCanReportBugs(bool CanReportBugs)
{
    m_CanReportBugs = CanReportBugs;
}

} // namespace norva::chat
