#include "chat/gameactions/chatgameactionhandler.h"

#include "chat/chatchannel.h"
#include "chat/chatchannelidentifier.h"
#include "chat/chatchannelstorage.h"
#include "chat/chatmessagemode.h"
#include "chat/chatmessagemodecolor.h"
#include "chat/speechvolume.h"
#include "chat/text/textstorage.h"
#include "chat/whiteblacklist.h"
#include "config/clientoptions.h"
#include "input/actions/gameactionaddtextmessage.h"
#include "input/actions/gameactionchatchannel.h"
#include "input/actions/gameactionchatchannelmoderation.h"
#include "input/actions/gameactionignorename.h"
#include "input/actions/gameactionsendchatmessage.h"
#include "input/actions/gameactionsetstatusline.h"
#include "input/actions/gameactiontutorialmarkers.h"
#include "input/actions/gameactiontype.h"
#include "input/actions/igameaction.h"
#include "input/actions/locationnpcchatkeywordgameactioncontext.h"
#include "protocol/enumconverters.h"
#include "shared/clockservice.h"

#include <QDateTime>

#include <stdexcept>

namespace norva::chat
{

namespace
{

namespace Type = norva::input::GameActionType;
using Mode = EChatmessageMode;

constexpr uint16_t FirstPrivateChannelId = 10;
constexpr uint16_t LastPrivateChannelId = 9999;
// The recipient kind of a private message to a gamemaster.
constexpr int32_t GamemasterRecipient = 1;

bool isPrivateChannelId(uint16_t ChannelId)
{
    return ChannelId >= FirstPrivateChannelId && ChannelId <= LastPrivateChannelId;
}

norva::protobuf::protocol::GameclientMessageSubscribeToUpdates characterTrackingSubscription(bool Subscribe)
{
    norva::protobuf::protocol::GameclientMessageSubscribeToUpdates Message;
    Message.set_subscribe(Subscribe);
    Message.set_subscription(norva::protobuf::protocol::TOURNAMENT_CHARACTER_TRACKING);
    return Message;
}

template <typename TAction>
std::shared_ptr<TAction> as(const std::shared_ptr<norva::input::IGameAction>& pGameAction)
{
    return std::static_pointer_cast<TAction>(pGameAction);
}

} // namespace

TChatGameActionHandler::TChatGameActionHandler(std::shared_ptr<TChatChannelStorage> pChannelStorage,
                                               std::shared_ptr<TTextStorage> pTextStorage,
                                               std::shared_ptr<norva::config::TClientOptions> pClientOptions,
                                               std::shared_ptr<::shared::IClockService> pClockService)
    : m_pChannelStorage(std::move(pChannelStorage))
    , m_pTextStorage(std::move(pTextStorage))
    , m_pClientOptions(std::move(pClientOptions))
    , m_pClockService(std::move(pClockService))
{
}

TChatGameActionHandler::~TChatGameActionHandler() = default;

void TChatGameActionHandler::handleGameAction(std::shared_ptr<norva::input::IGameAction> pGameAction)
{
    if (!pGameAction)
    {
        return;
    }
    using namespace norva::input;
    switch (pGameAction->getType())
    {
    case Type::GetChatChannelList:
        handleGetChanneListGameAction();
        return;
    case Type::OpenChatChannel:
    case Type::OpenPrivateChatChannel:
        handleOpenChatChannelGameAction(as<TGameActionChatChannel>(pGameAction));
        return;
    case Type::CloseChatChannel:
        handleCloseChatChannelGameAction(as<TGameActionChatChannel>(pGameAction));
        return;
    case Type::ClearChatChannel:
        handleClearChatChannelGameAction(as<TGameActionChatChannel>(pGameAction));
        return;
    case Type::SubscribeChatChannelToServerLog:
        handleSubscripeToServerLogGameAction(as<TGameActionChatChannel>(pGameAction));
        return;
    case Type::UnsubscribeChatChannelFromServerLog:
        handleUnsubscripeServerLogGameAction(as<TGameActionChatChannel>(pGameAction));
        return;
    case Type::InvitePlayerToChatChannel:
    case Type::InvitePlayerToPrivateChatChannel:
        handleInvitePlayerToChannelGameAction(as<TGameActionInvitePlayerToChatChannel>(pGameAction));
        return;
    case Type::ExcludePlayerFromChatChannel:
        handleExcludePlayerFromChannelGameAction(as<TGameActionExcludePlayerFromChatChannel>(pGameAction));
        return;
    case Type::SetStatusLine:
        handleSetStatusLineGameAction(as<TGameActionSetStatusLine>(pGameAction));
        return;
    case Type::ClearOldestMessageFromMapwindow:
        handleClearOldestMessageFromMapwindowGameAction();
        return;
    case Type::AddTextMessageToConsole:
        handleAddSystemChatMessageGameAction(as<TGameActionAddTextMessage>(pGameAction));
        return;
    case Type::AddTextMessageToMapWindow:
        handleAddBeneathMiddleWorldmapMessageGameAction(as<TGameActionAddTextMessage>(pGameAction));
        return;
    case Type::IgnoreName:
        handleIgnoreNameGameAction(as<TGameActionIgnoreName>(pGameAction));
        return;
    case Type::UnignoreName:
        handleUnignoreNameGameAction(as<TGameActionUnignoreName>(pGameAction));
        return;
    case Type::GetGuildMessage:
        handleGetGuildMessage();
        return;
    case Type::ShowJoinAndLeaveMessages:
    case Type::HideJoinAndLeaveMessages:
        handleToggleChannelJoinLeaveMessagesGameAction(pGameAction->getType() == Type::ShowJoinAndLeaveMessages);
        return;
    case Type::SendChatMessageWithSpeechVolume:
        handleSendTalkChatMessageWithSpeechVolumeGameAction(
            as<TGameActionSendChatMessageWithSpeechVolume>(pGameAction));
        return;
    case Type::SendBroadcastChatMessage:
        handleSendTalkChatMessageAsGamemeasterBroadcastGameAction(as<TGameActionSendChatMessage>(pGameAction));
        return;
    case Type::SendChatMessageWithChannelID:
        handleSendTalkChatMessageWithChannelIDGameAction(as<TGameActionSendChatMessageWithChannelID>(pGameAction));
        return;
    case Type::SendChatMessageWithRecipient:
        handleSendTalkChatMessageWidthRecipientGameAction(as<TGameActionSendChatMessageWithRecipient>(pGameAction));
        return;
    case Type::SendChatMessageToNpc:
        handleSendTalkChatMessageToNpcGameAction(as<TGameActionSendChatMessageToNpc>(pGameAction));
        return;
    case Type::AddGUITutorialMarker:
        handleAddGUITutorialMarkerGameAction(as<TGameActionAddGUITutorialMarker>(pGameAction));
        return;
    case Type::RemoveAllTutorialMarkers:
        handleRemoveAllTutorialMarkersGameAction();
        return;
    default:
        return;
    }
}

void TChatGameActionHandler::handleGetChanneListGameAction()
{
    emit sendGetChanneList(norva::protobuf::protocol::GameclientMessageGetChannels());
}

void TChatGameActionHandler::handleOpenChatChannelGameAction(
    const std::shared_ptr<norva::input::TGameActionChatChannel>& pAction)
{
    const std::shared_ptr<TChatChannelIdentifierBase>& pIdentifier = pAction->getIdentifier();
    switch (pIdentifier->getType())
    {
    case EChatChannelIdentifierType::ChannelId:
    {
        norva::protobuf::protocol::GameclientMessageJoinChannel Message;
        Message.set_channel_id(static_cast<const TChannelIDChatChannelIdentifier&>(*pIdentifier).getChannelId());
        emit sendJoinChannel(Message);
        return;
    }
    case EChatChannelIdentifierType::MessageTo:
    {
        norva::protobuf::protocol::GameclientMessagePrivateChannel Message;
        Message.set_character_name(pIdentifier->getDisplayName().toStdString());
        emit sendPrivateChannel(Message);
        return;
    }
    case EChatChannelIdentifierType::OwnPrivateChannelToOpen:
        emit sendOpenChannel(norva::protobuf::protocol::GameclientMessageOpenChannel());
        return;
    case EChatChannelIdentifierType::CharacterTracking:
        if (!m_pChannelStorage->getCharacterTrackingChannel())
        {
            emit sendSubscribeToUpdatesMessage(characterTrackingSubscription(true));
        }
        m_pChannelStorage->openChannel(pIdentifier);
        return;
    case EChatChannelIdentifierType::LocalChat:
    case EChatChannelIdentifierType::ServerLog:
    case EChatChannelIdentifierType::Npc:
    case EChatChannelIdentifierType::Loot:
        m_pChannelStorage->openChannel(pIdentifier);
        return;
    }
}

void TChatGameActionHandler::handleCloseChatChannelGameAction(
    const std::shared_ptr<norva::input::TGameActionChatChannel>& pAction)
{
    const std::shared_ptr<TChatChannelIdentifierBase>& pIdentifier = pAction->getIdentifier();
    switch (pIdentifier->getType())
    {
    case EChatChannelIdentifierType::Npc:
        emit sendCloseNPCChannel(norva::protobuf::protocol::GameclientMessageCloseNPCChannel());
        break;
    case EChatChannelIdentifierType::ChannelId:
    {
        const uint16_t ChannelId = static_cast<const TChannelIDChatChannelIdentifier&>(*pIdentifier).getChannelId();
        if (isPrivateChannelId(ChannelId))
        {
            const std::shared_ptr<TChatChannel> pChannel = m_pChannelStorage->findChannel(*pIdentifier);
            if (!pChannel || pChannel->isClosed())
            {
                break;
            }
        }
        norva::protobuf::protocol::GameclientMessageLeaveChannel Message;
        Message.set_channel_id(ChannelId);
        emit sendLeaveChannel(Message);
        break;
    }
    case EChatChannelIdentifierType::CharacterTracking:
        emit sendSubscribeToUpdatesMessage(characterTrackingSubscription(false));
        break;
    default:
        break;
    }
    m_pChannelStorage->removeChannel(pIdentifier);
}

void TChatGameActionHandler::handleClearChatChannelGameAction(
    const std::shared_ptr<norva::input::TGameActionChatChannel>& pAction)
{
    if (const std::shared_ptr<TChatChannel> pChannel = m_pChannelStorage->findChannel(*pAction->getIdentifier()))
    {
        pChannel->clearEntries();
    }
}

void TChatGameActionHandler::handleSubscripeToServerLogGameAction(
    const std::shared_ptr<norva::input::TGameActionChatChannel>& pAction)
{
    if (const std::shared_ptr<TChatChannel> pChannel = m_pChannelStorage->findChannel(*pAction->getIdentifier()))
    {
        pChannel->setServerLogSubscription(true);
    }
}

void TChatGameActionHandler::handleUnsubscripeServerLogGameAction(
    const std::shared_ptr<norva::input::TGameActionChatChannel>& pAction)
{
    if (const std::shared_ptr<TChatChannel> pChannel = m_pChannelStorage->findChannel(*pAction->getIdentifier()))
    {
        pChannel->setServerLogSubscription(false);
    }
}

void TChatGameActionHandler::handleInvitePlayerToChannelGameAction(
    const std::shared_ptr<norva::input::TGameActionInvitePlayerToChatChannel>& pAction)
{
    norva::protobuf::protocol::GameclientMessageInviteToChannel Message;
    Message.set_character_name(pAction->getName().toStdString());
    Message.set_channel_id(pAction->getChannelID());
    emit sendInviteToChannel(Message);
}

void TChatGameActionHandler::handleExcludePlayerFromChannelGameAction(
    const std::shared_ptr<norva::input::TGameActionExcludePlayerFromChatChannel>& pAction)
{
    norva::protobuf::protocol::GameclientMessageExcludeFromChannel Message;
    Message.set_character_name(pAction->getName().toStdString());
    Message.set_channel_id(pAction->getChannelID());
    emit sendExcludeFromChannel(Message);
}

void TChatGameActionHandler::handleSetStatusLineGameAction(
    const std::shared_ptr<norva::input::TGameActionSetStatusLine>& pAction)
{
    if (m_pClientOptions->getBoolOption(norva::config::EClientOption::gameWindowShowMessages))
    {
        m_pTextStorage->setStatusText(pAction->getText(), pAction->getColor(), false);
    }
}

void TChatGameActionHandler::handleAddSystemChatMessageGameAction(
    const std::shared_ptr<norva::input::TGameActionAddTextMessage>& pAction)
{
    m_pChannelStorage->addTextToServerLogChannels(QDateTime::currentDateTime(), pAction->getColor(),
                                                  pAction->getText());
}

void TChatGameActionHandler::handleAddBeneathMiddleWorldmapMessageGameAction(
    const std::shared_ptr<norva::input::TGameActionAddTextMessage>& pAction)
{
    if (m_pClientOptions->getBoolOption(norva::config::EClientOption::gameWindowShowMessages))
    {
        m_pTextStorage->addMessage(pAction->getText(), pAction->getColor());
    }
}

void TChatGameActionHandler::handleClearOldestMessageFromMapwindowGameAction()
{
    m_pTextStorage->clearOldestMessage();
}

void TChatGameActionHandler::setWhiteBlacklist(std::shared_ptr<TWhiteBlacklist> pWhiteBlacklist)
{
    m_pWhiteBlacklist = std::move(pWhiteBlacklist);
}

// The name goes on the black list for this program run, and the server log says so.
void TChatGameActionHandler::handleIgnoreNameGameAction(
    const std::shared_ptr<norva::input::TGameActionIgnoreName>& pAction)
{
    if (!m_pWhiteBlacklist || !pAction)
    {
        return;
    }
    m_pWhiteBlacklist->addBlacklistEntry(pAction->getName(), false);
    m_pChannelStorage->addTextToServerLogChannels(m_pClockService->currentDateTime(), getChatWhiteColor(),
                                                  qtTrId("ignoring_player_log_message").arg(pAction->getName()));
}

void TChatGameActionHandler::handleUnignoreNameGameAction(
    const std::shared_ptr<norva::input::TGameActionUnignoreName>& pAction)
{
    if (!m_pWhiteBlacklist || !pAction)
    {
        return;
    }
    m_pWhiteBlacklist->removeBlacklistEntry(pAction->getName());
    m_pChannelStorage->addTextToServerLogChannels(m_pClockService->currentDateTime(), getChatWhiteColor(),
                                                  qtTrId("unignoring_player_log_message").arg(pAction->getName()));
}

void TChatGameActionHandler::handleGetGuildMessage()
{
    emit sendGuildMessage(norva::protobuf::protocol::GameclientMessageGuildMessage());
}

void TChatGameActionHandler::sendTalk(EChatmessageMode ChatMode, const QString& Text, std::optional<uint32_t> ChannelId,
                                      std::optional<QString> Recipient)
{
    norva::protobuf::protocol::GameclientMessageTalk Message;
    Message.set_mode(norva::protobuf::protocol::CHATMESSAGE_MODE(
        norva::protocol::convertChatMessageModeToProtobuf(static_cast<uint8_t>(ChatMode))));
    if (ChannelId)
    {
        Message.set_channel_id(*ChannelId);
    }
    if (Recipient)
    {
        Message.set_recipient(Recipient->toStdString());
    }
    Message.set_text(Text.toStdString());
    emit sendTalkMessage(Message);
}

void TChatGameActionHandler::handleSendTalkChatMessageWithSpeechVolumeGameAction(
    const std::shared_ptr<norva::input::TGameActionSendChatMessageWithSpeechVolume>& pAction)
{
    Mode ChatMode = Mode::Say;
    switch (ESpeechVolume(pAction->getSpeechVolume()))
    {
    case ESpeechVolume::Whisper:
        ChatMode = Mode::Whisper;
        break;
    case ESpeechVolume::Say:
        ChatMode = Mode::Say;
        break;
    case ESpeechVolume::Yell:
        ChatMode = Mode::Yell;
        break;
    default:
        throw std::runtime_error(QStringLiteral("ESpeechVolume %1 should not be converted to EChatmessageMode!")
                                     .arg(pAction->getSpeechVolume())
                                     .toStdString());
    }
    sendTalk(ChatMode, pAction->getText());
}

void TChatGameActionHandler::handleSendTalkChatMessageAsGamemeasterBroadcastGameAction(
    const std::shared_ptr<norva::input::TGameActionSendChatMessage>& pAction)
{
    sendTalk(Mode::GamemasterBroadcast, pAction->getText());
}

void TChatGameActionHandler::handleSendTalkChatMessageWithChannelIDGameAction(
    const std::shared_ptr<norva::input::TGameActionSendChatMessageWithChannelID>& pAction)
{
    sendTalk(pAction->isGamemaster() ? Mode::GamemasterChannel : Mode::Channel, pAction->getText(),
             uint32_t(pAction->getChannelID()));
}

void TChatGameActionHandler::handleSendTalkChatMessageWidthRecipientGameAction(
    const std::shared_ptr<norva::input::TGameActionSendChatMessageWithRecipient>& pAction)
{
    const QDateTime Now = m_pClockService->currentDateTime();
    const QColor Colour = getColorForChatMessageMode(Mode::PrivateTo);
    Mode ChatMode = Mode::PrivateTo;
    if (pAction->getRecipientKind() == GamemasterRecipient)
    {
        m_pChannelStorage->addLocalChatTalk(Now, Colour, pAction->getText(), pAction->getOwnName(),
                                            pAction->getOwnLevel(), false, 0);
        ChatMode = Mode::GamemasterPrivateTo;
    }
    else
    {
        m_pChannelStorage->addPrivateTalk(Now, Colour, pAction->getRecipient(), pAction->getText(),
                                          pAction->getOwnName(), pAction->getOwnLevel(), false, 0);
    }
    sendTalk(ChatMode, pAction->getText(), std::nullopt, pAction->getRecipient());
}

void TChatGameActionHandler::handleSendTalkChatMessageToNpcGameAction(
    const std::shared_ptr<norva::input::TGameActionSendChatMessageToNpc>& pAction)
{
    m_pChannelStorage->addNpcTalk(m_pClockService->currentDateTime(), getColorForChatMessageMode(Mode::NpcTo),
                                  pAction->getText(), pAction->getOwnName(), pAction->getOwnLevel());
    sendTalk(Mode::NpcTo, pAction->getText());
}

void TChatGameActionHandler::handleAddGUITutorialMarkerGameAction(
    const std::shared_ptr<norva::input::TGameActionAddGUITutorialMarker>& pAction)
{
    const auto pKeywordContext =
        std::dynamic_pointer_cast<norva::input::TLocationNPCChatKeywordGameActionContext>(pAction->getContext());
    if (pKeywordContext && !pAction->getTarget())
    {
        m_pChannelStorage->setNpcChannelTutorialMarker(pAction->getMarkerId(), pKeywordContext->getKeyword());
    }
}

void TChatGameActionHandler::handleRemoveAllTutorialMarkersGameAction()
{
    m_pChannelStorage->clearAllTutorialMarkers();
}

void TChatGameActionHandler::handleToggleChannelJoinLeaveMessagesGameAction(bool ShowJoinLeaveMessages)
{
    m_pClientOptions->setBoolOption(norva::config::EClientOption::consoleShowJoinLeaveMessages, ShowJoinLeaveMessages);
}

} // namespace norva::chat

#include "moc_chatgameactionhandler.cpp"
