#pragma once

#include "chat/chatchannelidentifier.h"
#include "game/types/worldtournamenttype.h"
#include "protobuf/protocol/gameserver_chat.pb.h"
#include "protobuf/protocol/gameserver_information.pb.h"

#include <QObject>
#include <QString>

#include <cstdint>
#include <memory>

namespace shared
{
class IClockService;
}

namespace norva::config
{
class TClientOptions;
}
namespace norva::creatures
{
class TCreature;
}
namespace norva::cyclopedia
{
class TItemPriceStorage;
}
namespace norva::effects
{
class TEffectStorage;
}
namespace norva::shared
{
class TNorvaUrlTools;
}

namespace norva::chat
{

class TChatChannelStorage;
class TTextStorage;
class TWhiteBlacklist;
enum class EChatmessageMode : uint8_t;

// Turns the server's chat messages into chat lines, texts over the map and numbers over fields.
// The mode of a talk or message decides where it goes; the client options decide what is shown.
// Every text passes the URL tools' neutralising first. One per game session; GUI thread only.
class TChatProtocolMessageHandler : public QObject
{
    Q_OBJECT

public:
    static constexpr int64_t DefaultNumericalEffectDisplayDuration = 1000;

    TChatProtocolMessageHandler(std::shared_ptr<norva::effects::TEffectStorage> pEffectStorage,
                                std::shared_ptr<TTextStorage> pTextStorage,
                                std::shared_ptr<TChatChannelStorage> pChannelStorage,
                                std::shared_ptr<norva::cyclopedia::TItemPriceStorage> pItemPriceStorage,
                                std::shared_ptr<::shared::IClockService> pClockService,
                                std::shared_ptr<norva::config::TClientOptions> pClientOptions,
                                std::shared_ptr<norva::shared::TNorvaUrlTools> pUrlTools,
                                std::weak_ptr<norva::creatures::TCreature> pPlayer,
                                int64_t NumericalEffectDisplayDuration = DefaultNumericalEffectDisplayDuration);
    ~TChatProtocolMessageHandler() override;

    // The client's white and black list, which holds back the talk of ignored speakers; none keeps
    // every line.
    void setWhiteBlacklist(std::shared_ptr<TWhiteBlacklist> pWhiteBlacklist);

signals:
    void currentlyAvailableChannels(norva::chat::TChatChannelIdentifierList ChannelList);

public slots:
    // Modes outside the enumeration throw std::runtime_error.
    void handleTalkMessage(const norva::protobuf::protocol::GameserverMessageTalk& Message);
    void handleMessageMessage(const norva::protobuf::protocol::GameserverMessageMessage& Message);
    void handleOpenChannelMessage(const norva::protobuf::protocol::GameserverMessageOpenChannel& Message);
    void handleOpenOwnChannelMessage(const norva::protobuf::protocol::GameserverMessageOpenOwnChannel& Message);
    void handleCloseChannelMessage(const norva::protobuf::protocol::GameserverMessageCloseChannel& Message);
    void handleChannelsMessage(const norva::protobuf::protocol::GameserverMessageChannels& Message);
    void handlePrivateChannelMessage(const norva::protobuf::protocol::GameserverMessagePrivateChannel& Message);
    // Event types above 4 throw std::runtime_error.
    void handleChannelEventMessage(const norva::protobuf::protocol::GameserverMessageChannelEvent& Message);
    void onChatProtocolMessageHandlerOptionsChanged();
    void onPlayerCreatureAddedToCreatureStorage(std::weak_ptr<norva::creatures::TCreature> pPlayer);
    void onWorldTournamentTypeSet(norva::game::EWorldTournamentType TournamentType);

private:
    struct TOptionFlags
    {
        bool consoleShowEventMessages = true;
        bool consoleShowInfoMessages = true;
        bool consoleShowStatusMessagesOwn = true;
        bool consoleShowStatusMessagesOfOthers = true;
        bool consoleShowJoinLeaveMessages = true;
        bool gameWindowShowTextualEffects = true;
        bool gameWindowShowMessages = true;
        bool gameWindowShowPrivateMessages = true;
        bool gameWindowShowBoostedCreatureMessages = true;
        bool gameWindowShowOfflineTrainingMessages = true;
        bool gameWindowShowStoreMessages = true;
        bool gameWindowShowPotionMessages = true;
        bool gameWindowShowHotkeyUsageMessages = true;
        bool gameWindowShowLootMessages = true;
        bool gameWindowShowOwnSpells = true;
        bool gameWindowShowOthersSpells = true;
    };

    bool isHiddenFromChat(EChatmessageMode Mode) const;
    // Whether the lists hold back a talk of this mode by this speaker.
    bool isTalkIgnored(EChatmessageMode Mode, const QString& Speaker) const;
    void addNumericalEffect(int32_t Value, uint32_t ColourIndex, const norva::protobuf::protocol::Coordinate& Position);
    void handleLoot(const QString& Text);
    void openServerChannel(uint32_t ChannelId, const std::string& Name,
                           const norva::protobuf::protocol::ChatChannelParticipants& Participants, bool Own);

    std::shared_ptr<norva::effects::TEffectStorage> m_pEffectStorage;
    std::shared_ptr<TTextStorage> m_pTextStorage;
    std::shared_ptr<TChatChannelStorage> m_pChannelStorage;
    std::shared_ptr<norva::cyclopedia::TItemPriceStorage> m_pItemPriceStorage;
    std::shared_ptr<::shared::IClockService> m_pClockService;
    std::shared_ptr<norva::config::TClientOptions> m_pClientOptions;
    TOptionFlags m_Options;
    int m_LootColouringStyle = 0;
    std::shared_ptr<norva::shared::TNorvaUrlTools> m_pUrlTools;
    norva::game::EWorldTournamentType m_WorldTournamentType = norva::game::EWorldTournamentType(0);
    QString m_PlayerNameLowerCase;
    int64_t m_NumericalEffectDisplayDuration;
    std::shared_ptr<TWhiteBlacklist> m_pWhiteBlacklist;
};

} // namespace norva::chat
