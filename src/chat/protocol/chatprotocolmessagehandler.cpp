#include "chat/protocol/chatprotocolmessagehandler.h"

#include "animation/durationtween.h"
#include "chat/chatchannel.h"
#include "chat/chatchannelstorage.h"
#include "chat/chatmessagemode.h"
#include "chat/chatmessagemodecolor.h"
#include "chat/speechvolume.h"
#include "chat/text/textstorage.h"
#include "chat/whiteblacklist.h"
#include "config/clientoptions.h"
#include "creatures/creature.h"
#include "cyclopedia/itempricestorage.h"
#include "effects/effectstorage.h"
#include "effects/numericaleffect.h"
#include "protocol/enumconverters.h"
#include "shared/clockservice.h"
#include "shared/colorpalette.h"
#include "shared/norvaurltools.h"
#include "shared/textformatting.h"

#include <QStringList>

#include <stdexcept>

namespace norva::chat
{

namespace
{

using Mode = EChatmessageMode;
using norva::config::EClientOption;

QString fromUtf8(const std::string& Text)
{
    return QString::fromStdString(Text);
}

worldmap::TWorldMapCoordinate toCoordinate(const norva::protobuf::protocol::Coordinate& Position)
{
    return worldmap::TWorldMapCoordinate(int32_t(Position.x()), int32_t(Position.y()), int32_t(Position.z()));
}

ESpeechVolume getSpeechVolume(Mode ChatMode)
{
    return ESpeechVolume(norva::protocol::convertChatMessageModeToSpeechVolume(int(ChatMode)));
}

QStringList toStringList(const google::protobuf::RepeatedPtrField<std::string>& Names)
{
    QStringList List;
    for (const std::string& Name : Names)
    {
        List << fromUtf8(Name);
    }
    return List;
}

} // namespace

TChatProtocolMessageHandler::TChatProtocolMessageHandler(
    std::shared_ptr<norva::effects::TEffectStorage> pEffectStorage, std::shared_ptr<TTextStorage> pTextStorage,
    std::shared_ptr<TChatChannelStorage> pChannelStorage,
    std::shared_ptr<norva::cyclopedia::TItemPriceStorage> pItemPriceStorage,
    std::shared_ptr<::shared::IClockService> pClockService,
    std::shared_ptr<norva::config::TClientOptions> pClientOptions,
    std::shared_ptr<norva::shared::TNorvaUrlTools> pUrlTools, std::weak_ptr<norva::creatures::TCreature> pPlayer,
    int64_t NumericalEffectDisplayDuration)
    : m_pEffectStorage(std::move(pEffectStorage))
    , m_pTextStorage(std::move(pTextStorage))
    , m_pChannelStorage(std::move(pChannelStorage))
    , m_pItemPriceStorage(std::move(pItemPriceStorage))
    , m_pClockService(std::move(pClockService))
    , m_pClientOptions(std::move(pClientOptions))
    , m_pUrlTools(std::move(pUrlTools))
    , m_NumericalEffectDisplayDuration(NumericalEffectDisplayDuration)
{
    qRegisterMetaType<TChatChannelIdentifierList>("norva::chat::TChatChannelIdentifierList");
    onChatProtocolMessageHandlerOptionsChanged();
    connect(m_pClientOptions.get(), &norva::config::TClientOptions::chatProtocolMessageHandlerOptionsChanged, this,
            &TChatProtocolMessageHandler::onChatProtocolMessageHandlerOptionsChanged);
    onPlayerCreatureAddedToCreatureStorage(std::move(pPlayer));
}

TChatProtocolMessageHandler::~TChatProtocolMessageHandler() = default;

void TChatProtocolMessageHandler::onChatProtocolMessageHandlerOptionsChanged()
{
    const auto option = [this](EClientOption Option) { return m_pClientOptions->getBoolOption(Option); };
    m_Options.consoleShowEventMessages = option(EClientOption::consoleShowEventMessages);
    m_Options.consoleShowInfoMessages = option(EClientOption::consoleShowInfoMessages);
    m_Options.consoleShowStatusMessagesOwn = option(EClientOption::consoleShowStatusMessagesOwn);
    m_Options.consoleShowStatusMessagesOfOthers = option(EClientOption::consoleShowStatusMessagesOfOthers);
    m_Options.consoleShowJoinLeaveMessages = option(EClientOption::consoleShowJoinLeaveMessages);
    m_Options.gameWindowShowTextualEffects = option(EClientOption::gameWindowShowTextualEffects);
    m_Options.gameWindowShowMessages = option(EClientOption::gameWindowShowMessages);
    m_Options.gameWindowShowPrivateMessages = option(EClientOption::gameWindowShowPrivateMessages);
    m_Options.gameWindowShowBoostedCreatureMessages = option(EClientOption::gameWindowShowBoostedCreatureMessages);
    m_Options.gameWindowShowOfflineTrainingMessages = option(EClientOption::gameWindowShowOfflineTrainingMessages);
    m_Options.gameWindowShowStoreMessages = option(EClientOption::gameWindowShowStoreMessages);
    m_Options.gameWindowShowPotionMessages = option(EClientOption::gameWindowShowPotionMessages);
    m_Options.gameWindowShowHotkeyUsageMessages = option(EClientOption::gameWindowShowHotkeyUsageMessages);
    m_Options.gameWindowShowLootMessages = option(EClientOption::gameWindowShowLootMessages);
    m_Options.gameWindowShowOwnSpells = option(EClientOption::gameWindowShowOwnSpells);
    m_Options.gameWindowShowOthersSpells = option(EClientOption::gameWindowShowOthersSpells);
    m_LootColouringStyle = m_pClientOptions->getColorizeLootStyle();
}

void TChatProtocolMessageHandler::onPlayerCreatureAddedToCreatureStorage(
    std::weak_ptr<norva::creatures::TCreature> pPlayer)
{
    if (const std::shared_ptr<norva::creatures::TCreature> pCreature = pPlayer.lock())
    {
        m_PlayerNameLowerCase = pCreature->getDisplayName().toLower();
    }
}

void TChatProtocolMessageHandler::onWorldTournamentTypeSet(norva::game::EWorldTournamentType TournamentType)
{
    m_WorldTournamentType = TournamentType;
}

void TChatProtocolMessageHandler::setWhiteBlacklist(std::shared_ptr<TWhiteBlacklist> pWhiteBlacklist)
{
    m_pWhiteBlacklist = std::move(pWhiteBlacklist);
}

bool TChatProtocolMessageHandler::isTalkIgnored(EChatmessageMode ChatMode, const QString& Speaker) const
{
    // Non-player characters, gamemasters and barks always get through; each list answer that holds
    // a line back flashes the chat window's mark once.
    if (!m_pWhiteBlacklist || m_pWhiteBlacklist->isModeNeverIgnored(ChatMode))
    {
        return false;
    }
    if (m_pWhiteBlacklist->isNameIgnored(Speaker))
    {
        return true;
    }
    if (ChatMode == Mode::Yell)
    {
        return m_pWhiteBlacklist->isYellIgnored(Speaker);
    }
    if (ChatMode == Mode::PrivateFrom)
    {
        return m_pWhiteBlacklist->isPrivateMessageIgnored(Speaker);
    }
    return false;
}

bool TChatProtocolMessageHandler::isHiddenFromChat(EChatmessageMode ChatMode) const
{
    switch (ChatMode)
    {
    case Mode::Login:
    case Mode::Game:
        return !m_Options.consoleShowEventMessages;
    case Mode::Look:
    case Mode::Loot:
    case Mode::TradeNpc:
    case Mode::HotkeyUse:
        return !m_Options.consoleShowInfoMessages;
    case Mode::DamageDealed:
    case Mode::DamageReceived:
    case Mode::Heal:
    case Mode::Exp:
    case Mode::Status:
    case Mode::Mana:
    case Mode::TournamentScore:
        return !m_Options.consoleShowStatusMessagesOwn;
    case Mode::DamageOthers:
    case Mode::HealOthers:
    case Mode::ExpOthers:
        return !m_Options.consoleShowStatusMessagesOfOthers;
    default:
        return false;
    }
}

void TChatProtocolMessageHandler::handleTalkMessage(const norva::protobuf::protocol::GameserverMessageTalk& Message)
{
    const auto ChatMode = Mode(norva::protocol::convertChatMessageMode(int(Message.mode())));
    QString Text = m_pUrlTools->neutraliseDottedWords(fromUtf8(Message.text()));
    const QString Speaker = fromUtf8(Message.speaker_name());
    const auto Level = uint16_t(Message.speaker_level());
    const bool Traded = Message.speaker_recently_traded();
    const uint32_t StatementId = Message.statement_id();
    const auto ChannelId = uint16_t(Message.channel_id());
    const worldmap::TWorldMapCoordinate Position = toCoordinate(Message.position());
    const QDateTime Now = m_pClockService->currentDateTime();
    const bool Shown = m_Options.gameWindowShowMessages;
    if (isTalkIgnored(ChatMode, Speaker))
    {
        return;
    }

    switch (ChatMode)
    {
    case Mode::Say:
    case Mode::Whisper:
    case Mode::Yell:
    case Mode::Spell:
    {
        if (ChatMode == Mode::Yell)
        {
            Text = Text.toUpper();
        }
        m_pChannelStorage->addLocalChatTalk(Now, getColorForChatMessageMode(ChatMode), Text, Speaker, Level, Traded,
                                            StatementId);
        bool Bubble = Shown;
        if (ChatMode == Mode::Spell)
        {
            const bool ByPlayer = Speaker.toLower() == m_PlayerNameLowerCase;
            Bubble = Shown && (m_Options.gameWindowShowOwnSpells || !ByPlayer) &&
                     (m_Options.gameWindowShowOthersSpells || ByPlayer);
        }
        if (Bubble)
        {
            m_pTextStorage->addSpeechBubble(Speaker, getSpeechVolume(ChatMode), Text,
                                            getTextOverlayColorForChatMessageMode(ChatMode), Position);
        }
        return;
    }
    case Mode::BarkLow:
    case Mode::BarkLoud:
    case Mode::Potion:
    case Mode::BarkLogged:
    {
        if (Shown && (ChatMode != Mode::Potion || m_Options.gameWindowShowPotionMessages))
        {
            m_pTextStorage->addSpeechBubble(Speaker, getSpeechVolume(ChatMode), Text,
                                            getTextOverlayColorForChatMessageMode(ChatMode), Position);
        }
        if (ChatMode == Mode::BarkLogged)
        {
            m_pChannelStorage->getLocalChatChannel()->addEntry(
                TChatEntry(Now, getColorForChatMessageMode(ChatMode), Text));
        }
        return;
    }
    case Mode::PrivateFrom:
        m_pChannelStorage->addPrivateTalk(Now, getColorForChatMessageMode(ChatMode), Speaker, Text, Speaker, Level,
                                          Traded, StatementId);
        if (Shown && m_Options.gameWindowShowPrivateMessages)
        {
            m_pTextStorage->addPrivateMessage(Speaker, Text, getTextOverlayColorForChatMessageMode(ChatMode));
        }
        return;
    case Mode::Channel:
    case Mode::ChannelHighlight:
    case Mode::GamemasterChannel:
        m_pChannelStorage->addChannelTalk(Now, getColorForChatMessageMode(ChatMode), ChannelId, Text, Speaker, Level,
                                          Traded, StatementId);
        return;
    case Mode::GamemasterBroadcast:
    case Mode::GamemasterPrivateFrom:
        m_pChannelStorage->addTalkToServerLogChannels(Now, getColorForChatMessageMode(ChatMode), Text, Speaker, Level,
                                                      Traded, StatementId);
        if (Shown)
        {
            m_pTextStorage->addSpeakerMessage(Speaker, Text, getTextOverlayColorForChatMessageMode(ChatMode));
        }
        return;
    case Mode::Game:
        if (Shown)
        {
            m_pTextStorage->addMessage(Text, getTextOverlayColorForChatMessageMode(ChatMode));
        }
        m_pChannelStorage->addTextToServerLogChannels(Now, getColorForChatMessageMode(ChatMode), Text);
        return;
    case Mode::NpcFromStartBlock:
    case Mode::NpcFrom:
        if (Shown)
        {
            if (ChatMode == Mode::NpcFromStartBlock)
            {
                m_pTextStorage->setNpcBubble(Speaker, getTextOverlayColorForChatMessageMode(ChatMode), Position);
            }
            m_pTextStorage->addNpcBubbleText(Speaker, Text);
        }
        m_pChannelStorage->addNpcText(Now, getColorForChatMessageMode(ChatMode), Text, Speaker);
        return;
    default:
        return;
    }
}

void TChatProtocolMessageHandler::addNumericalEffect(int32_t Value, uint32_t ColourIndex,
                                                     const norva::protobuf::protocol::Coordinate& Position)
{
    if (!m_Options.gameWindowShowTextualEffects || Value == 0)
    {
        return;
    }
    const int64_t Start = m_pClockService->elapsedMilliseconds();
    m_pEffectStorage->addNumericalEffect(std::make_shared<norva::effects::TNumericalEffect>(
        toCoordinate(Position), Value, ::shared::colorFromEightBitIndex(uint8_t(ColourIndex)),
        norva::animation::TDurationTween(Start, Start + m_NumericalEffectDisplayDuration)));
}

void TChatProtocolMessageHandler::handleLoot(const QString& Text)
{
    QString ChatText = Text;
    ::shared::replaceNumberMarkup(ChatText,
                                  [this](quint16 ObjectType, const QString& InnerText)
                                  {
                                      return m_LootColouringStyle != 0 && m_pItemPriceStorage
                                                 ? m_pItemPriceStorage->getLootValueColoredText(ObjectType, InnerText)
                                                 : InnerText;
                                  });
    QString MapText = ChatText;
    ::shared::replaceColorMarkup(MapText, &::shared::fontColorReplacement);
    const QColor Colour =
        m_LootColouringStyle != 0 ? getChatWhiteColor() : getTextOverlayColorForChatMessageMode(Mode::Loot);
    if (m_Options.gameWindowShowLootMessages && m_Options.gameWindowShowMessages)
    {
        m_pTextStorage->setCentreText(MapText, Colour, true);
    }
    if (m_pChannelStorage->getLootChannel() || !isHiddenFromChat(Mode::Loot))
    {
        m_pChannelStorage->addLootText(m_pClockService->currentDateTime(), Colour, ChatText);
    }
}

void TChatProtocolMessageHandler::handleMessageMessage(
    const norva::protobuf::protocol::GameserverMessageMessage& Message)
{
    const auto ChatMode = Mode(norva::protocol::convertChatMessageMode(int(Message.mode())));
    const QString Text = m_pUrlTools->neutraliseDottedWords(fromUtf8(Message.text()));
    const QDateTime Now = m_pClockService->currentDateTime();
    const bool Shown = m_Options.gameWindowShowMessages;
    const auto serverLogUnlessHidden = [&]()
    {
        if (!isHiddenFromChat(ChatMode))
        {
            m_pChannelStorage->addTextToServerLogChannels(Now, getColorForChatMessageMode(ChatMode), Text);
        }
    };
    const auto onMapAsMessage = [&](bool Allowed)
    {
        if (Shown && Allowed)
        {
            m_pTextStorage->addMessage(Text, getTextOverlayColorForChatMessageMode(ChatMode));
        }
    };
    const auto onMapAsCentreText = [&](bool Allowed)
    {
        if (Shown && Allowed)
        {
            m_pTextStorage->setCentreText(Text, getTextOverlayColorForChatMessageMode(ChatMode), false);
        }
    };

    switch (ChatMode)
    {
    case Mode::Login:
    case Mode::Status:
    case Mode::Failure:
        if (Shown)
        {
            m_pTextStorage->setStatusText(Text, getTextOverlayColorForChatMessageMode(ChatMode), false);
        }
        if (ChatMode != Mode::Failure)
        {
            serverLogUnlessHidden();
        }
        return;
    case Mode::DamageDealed:
    case Mode::DamageReceived:
    case Mode::DamageOthers:
        addNumericalEffect(Message.primary_value(), Message.primary_colour(), Message.position());
        addNumericalEffect(Message.secondary_value(), Message.secondary_colour(), Message.position());
        serverLogUnlessHidden();
        return;
    case Mode::Heal:
    case Mode::Exp:
    case Mode::HealOthers:
    case Mode::ExpOthers:
    case Mode::Mana:
    case Mode::TournamentScore:
        addNumericalEffect(Message.primary_value(), Message.primary_colour(), Message.position());
        serverLogUnlessHidden();
        return;
    case Mode::GameServerlog:
        m_pChannelStorage->addTextToServerLogChannels(Now, getColorForChatMessageMode(ChatMode), Text);
        return;
    case Mode::Look:
    case Mode::TradeNpc:
    case Mode::Achievement:
        onMapAsCentreText(true);
        serverLogUnlessHidden();
        return;
    case Mode::HotkeyUse:
        onMapAsCentreText(m_Options.gameWindowShowHotkeyUsageMessages);
        serverLogUnlessHidden();
        return;
    case Mode::Admin:
    case Mode::Game:
    case Mode::GameHighlight:
    case Mode::Report:
        onMapAsMessage(true);
        serverLogUnlessHidden();
        return;
    case Mode::BoostedCreature:
        onMapAsMessage(m_Options.gameWindowShowBoostedCreatureMessages);
        serverLogUnlessHidden();
        return;
    case Mode::OfflineTrainingProgress:
        onMapAsMessage(m_Options.gameWindowShowOfflineTrainingMessages);
        serverLogUnlessHidden();
        return;
    case Mode::Store:
        onMapAsMessage(m_Options.gameWindowShowStoreMessages);
        serverLogUnlessHidden();
        return;
    case Mode::Loot:
        handleLoot(Text);
        return;
    case Mode::CharacterTrackingChannel:
        m_pChannelStorage->addCharacterTrackingText(Now, getColorForChatMessageMode(ChatMode), Text);
        return;
    case Mode::PartyManagement:
        m_pChannelStorage->addChannelText(Now, getColorForChatMessageMode(ChatMode), uint16_t(Message.channel_id()),
                                          Text);
        onMapAsMessage(true);
        return;
    case Mode::Guild:
    case Mode::Party:
    case Mode::ChannelManagement:
        m_pChannelStorage->addChannelText(Now, getColorForChatMessageMode(ChatMode), uint16_t(Message.channel_id()),
                                          Text);
        return;
    default:
        return;
    }
}

void TChatProtocolMessageHandler::openServerChannel(
    uint32_t ChannelId, const std::string& Name, const norva::protobuf::protocol::ChatChannelParticipants& Participants,
    bool Own)
{
    m_pChannelStorage->openServerChannel(uint16_t(ChannelId), fromUtf8(Name), Own,
                                         toStringList(Participants.participant_names()),
                                         toStringList(Participants.other_names()), m_pClockService->currentDateTime());
}

void TChatProtocolMessageHandler::handleOpenChannelMessage(
    const norva::protobuf::protocol::GameserverMessageOpenChannel& Message)
{
    openServerChannel(Message.channel_id(), Message.channel_name(), Message.participants(), false);
}

void TChatProtocolMessageHandler::handleOpenOwnChannelMessage(
    const norva::protobuf::protocol::GameserverMessageOpenOwnChannel& Message)
{
    openServerChannel(Message.channel_id(), Message.channel_name(), Message.participants(), true);
}

void TChatProtocolMessageHandler::handleCloseChannelMessage(
    const norva::protobuf::protocol::GameserverMessageCloseChannel& Message)
{
    m_pChannelStorage->closeChannelById(uint16_t(Message.channel_id()));
}

void TChatProtocolMessageHandler::handleChannelsMessage(
    const norva::protobuf::protocol::GameserverMessageChannels& Message)
{
    constexpr uint32_t OwnPrivateChannelOffer = 0xFFFF;
    TChatChannelIdentifierList Channels;
    for (const auto& Channel : Message.channels())
    {
        const QString Name = fromUtf8(Channel.name());
        if (uint16_t(Channel.channel_id()) == OwnPrivateChannelOffer)
        {
            Channels.push_back(std::make_shared<TOwnPrivateChannelToOpenIdentifier>(Name));
        }
        else
        {
            Channels.push_back(std::make_shared<TChannelIDChatChannelIdentifier>(uint16_t(Channel.channel_id()), Name));
        }
    }
    Channels.push_back(std::make_shared<TNpcChatChannelIdentifier>());
    Channels.push_back(std::make_shared<TLootChannelIdentifier>());
    if (int(m_WorldTournamentType) != 0)
    {
        Channels.push_back(std::make_shared<TCharacterTrackingChannelIdentifier>());
    }
    emit currentlyAvailableChannels(Channels);
}

void TChatProtocolMessageHandler::handlePrivateChannelMessage(
    const norva::protobuf::protocol::GameserverMessagePrivateChannel& Message)
{
    m_pChannelStorage->openPrivateConversation(fromUtf8(Message.partner_name()));
}

void TChatProtocolMessageHandler::handleChannelEventMessage(
    const norva::protobuf::protocol::GameserverMessageChannelEvent& Message)
{
    const int EventType = int(Message.event_type());
    if (EventType < 0 || EventType > 4)
    {
        throw std::runtime_error(QStringLiteral("EChannelEvent %1 couldn't be converted").arg(EventType).toStdString());
    }
    if (EventType > 1 || !m_Options.consoleShowJoinLeaveMessages)
    {
        return;
    }
    const QString Text = fromUtf8(Message.player_name()) +
                         (EventType == 0 ? qtTrId("chat_user_entered_channel") : qtTrId("chat_user_left_channel"));
    m_pChannelStorage->addTextToOpenChannel(m_pClockService->currentDateTime(), getChatWhiteColor(),
                                            uint16_t(Message.channel_id()), Text);
}

} // namespace norva::chat

#include "moc_chatprotocolmessagehandler.cpp"
