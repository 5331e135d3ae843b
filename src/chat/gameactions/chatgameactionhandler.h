#pragma once

#include "protobuf/protocol/gameclient_chat.pb.h"
#include "protobuf/protocol/gameclient_ranking.pb.h"

#include <QObject>

#include <memory>
#include <optional>

namespace shared
{
class IClockService;
}

namespace norva::config
{
class TClientOptions;
}

namespace norva::input
{
class IGameAction;
class TGameActionAddGUITutorialMarker;
class TGameActionAddTextMessage;
class TGameActionChatChannel;
class TGameActionExcludePlayerFromChatChannel;
class TGameActionIgnoreName;
class TGameActionInvitePlayerToChatChannel;
class TGameActionSendChatMessage;
class TGameActionSendChatMessageToNpc;
class TGameActionSendChatMessageWithChannelID;
class TGameActionSendChatMessageWithRecipient;
class TGameActionSendChatMessageWithSpeechVolume;
class TGameActionSetStatusLine;
class TGameActionUnignoreName;
} // namespace norva::input

namespace norva::chat
{

class TChatChannelStorage;
class TTextStorage;
class TWhiteBlacklist;
enum class EChatmessageMode : uint8_t;

// Carries out the player's chat requests: each chat action becomes a client message for the game
// server, or acts on the channel storage, the texts over the map or the client options. Private
// messages and messages to non-player characters are also written into the player's own channel
// at once, since the server does not send them back. One per game session; GUI thread only.
class TChatGameActionHandler : public QObject
{
    Q_OBJECT

public:
    TChatGameActionHandler(std::shared_ptr<TChatChannelStorage> pChannelStorage,
                           std::shared_ptr<TTextStorage> pTextStorage,
                           std::shared_ptr<norva::config::TClientOptions> pClientOptions,
                           std::shared_ptr<::shared::IClockService> pClockService);
    ~TChatGameActionHandler() override;

    // The client's white and black list, on which the ignore and unignore requests put and take
    // names; without one they change nothing.
    void setWhiteBlacklist(std::shared_ptr<TWhiteBlacklist> pWhiteBlacklist);

signals:
    void sendGetChanneList(const norva::protobuf::protocol::GameclientMessageGetChannels& GetChannelListMessage);
    void sendJoinChannel(const norva::protobuf::protocol::GameclientMessageJoinChannel& JoinChannelMessage);
    void sendOpenChannel(const norva::protobuf::protocol::GameclientMessageOpenChannel& OpenChannelMessage);
    void sendPrivateChannel(const norva::protobuf::protocol::GameclientMessagePrivateChannel& PrivateChannelMessage);
    void sendCloseNPCChannel(const norva::protobuf::protocol::GameclientMessageCloseNPCChannel& CloseNPCChannelMessage);
    void sendLeaveChannel(const norva::protobuf::protocol::GameclientMessageLeaveChannel& LeaveChannelMessage);
    void sendInviteToChannel(const norva::protobuf::protocol::GameclientMessageInviteToChannel& InviteToChannelMessage);
    void sendExcludeFromChannel(
        const norva::protobuf::protocol::GameclientMessageExcludeFromChannel& ExcludeFromChannelMessage);
    void sendGuildMessage(const norva::protobuf::protocol::GameclientMessageGuildMessage& GuildMessageMessage);
    void sendTalkMessage(const norva::protobuf::protocol::GameclientMessageTalk& TalkMessage);
    void sendSubscribeToUpdatesMessage(const norva::protobuf::protocol::GameclientMessageSubscribeToUpdates& Message);
    // Declared for the routing; the handler itself publishes nothing.
    void publishGameAction(std::shared_ptr<norva::input::IGameAction> pGameAction);

public slots:
    // Picks the chat actions by type id; every other action, and none, is ignored.
    virtual void handleGameAction(std::shared_ptr<norva::input::IGameAction> pGameAction);

    void handleGetChanneListGameAction();
    void handleOpenChatChannelGameAction(const std::shared_ptr<norva::input::TGameActionChatChannel>& pAction);
    void handleCloseChatChannelGameAction(const std::shared_ptr<norva::input::TGameActionChatChannel>& pAction);
    void handleClearChatChannelGameAction(const std::shared_ptr<norva::input::TGameActionChatChannel>& pAction);
    void handleSubscripeToServerLogGameAction(const std::shared_ptr<norva::input::TGameActionChatChannel>& pAction);
    void handleUnsubscripeServerLogGameAction(const std::shared_ptr<norva::input::TGameActionChatChannel>& pAction);
    void handleInvitePlayerToChannelGameAction(
        const std::shared_ptr<norva::input::TGameActionInvitePlayerToChatChannel>& pAction);
    void handleExcludePlayerFromChannelGameAction(
        const std::shared_ptr<norva::input::TGameActionExcludePlayerFromChatChannel>& pAction);
    void handleSetStatusLineGameAction(const std::shared_ptr<norva::input::TGameActionSetStatusLine>& pAction);
    void handleAddSystemChatMessageGameAction(const std::shared_ptr<norva::input::TGameActionAddTextMessage>& pAction);
    void handleAddBeneathMiddleWorldmapMessageGameAction(
        const std::shared_ptr<norva::input::TGameActionAddTextMessage>& pAction);
    void handleClearOldestMessageFromMapwindowGameAction();
    void handleIgnoreNameGameAction(const std::shared_ptr<norva::input::TGameActionIgnoreName>& pAction);
    void handleUnignoreNameGameAction(const std::shared_ptr<norva::input::TGameActionUnignoreName>& pAction);
    void handleGetGuildMessage();
    // Throws std::runtime_error for a volume other than whisper, say and yell; nothing is sent.
    void handleSendTalkChatMessageWithSpeechVolumeGameAction(
        const std::shared_ptr<norva::input::TGameActionSendChatMessageWithSpeechVolume>& pAction);
    void handleSendTalkChatMessageAsGamemeasterBroadcastGameAction(
        const std::shared_ptr<norva::input::TGameActionSendChatMessage>& pAction);
    void handleSendTalkChatMessageWithChannelIDGameAction(
        const std::shared_ptr<norva::input::TGameActionSendChatMessageWithChannelID>& pAction);
    void handleSendTalkChatMessageWidthRecipientGameAction(
        const std::shared_ptr<norva::input::TGameActionSendChatMessageWithRecipient>& pAction);
    void handleSendTalkChatMessageToNpcGameAction(
        const std::shared_ptr<norva::input::TGameActionSendChatMessageToNpc>& pAction);
    void
    handleAddGUITutorialMarkerGameAction(const std::shared_ptr<norva::input::TGameActionAddGUITutorialMarker>& pAction);
    void handleRemoveAllTutorialMarkersGameAction();
    void handleToggleChannelJoinLeaveMessagesGameAction(bool ShowJoinLeaveMessages);

private:
    // The channel id and the recipient are set only when given.
    void sendTalk(EChatmessageMode Mode, const QString& Text, std::optional<uint32_t> ChannelId = std::nullopt,
                  std::optional<QString> Recipient = std::nullopt);

    std::shared_ptr<TChatChannelStorage> m_pChannelStorage;
    std::shared_ptr<TTextStorage> m_pTextStorage;
    std::shared_ptr<norva::config::TClientOptions> m_pClientOptions;
    std::shared_ptr<::shared::IClockService> m_pClockService;
    std::shared_ptr<TWhiteBlacklist> m_pWhiteBlacklist;
};

} // namespace norva::chat
