#include "chat/chatchannelstorage.h"

#include "chat/chatchannel.h"
#include "chat/chatchannelidentifier.h"
#include "chat/chatmessagemodecolor.h"
#include "chat/clientchatentryfactory.h"
#include "shared/clockservice.h"

#include <algorithm>

namespace norva::chat
{

namespace
{

constexpr std::uint16_t FirstPrivateChannelId = 10;
constexpr std::uint16_t LastPrivateChannelId = 9999;
constexpr std::uint16_t FirstTeamFinderChannelId = 20000;
constexpr std::uint16_t LastTeamFinderChannelId = 29999;
constexpr std::uint16_t FirstAdvertisingChannelId = 5;
constexpr std::uint16_t LastAdvertisingChannelId = 6;

TChatEntry makeTalkEntry(const QDateTime& Time, const QColor& Colour, const QString& Text, const QString& Speaker,
                         uint16_t Level, bool Traded, uint32_t StatementId)
{
    return makeTalkChatEntry(Time, Colour, Speaker, Level, Traded ? 1 : 0, Text, int32_t(StatementId));
}

} // namespace

TChatChannelStorage::TChatChannelStorage(uint32_t MaxEntriesPerChannel,
                                         std::shared_ptr<TClientChatEntryFactory> pEntryFactory)
    : m_MaxEntriesPerChannel(MaxEntriesPerChannel)
    , m_pEntryFactory(pEntryFactory
                          ? std::move(pEntryFactory)
                          : std::make_shared<TClientChatEntryFactory>(std::make_shared<::shared::TClockService>()))
{
    m_pLocalChatChannel = openChannel(std::make_shared<TLocalChatChannelIdentifier>());
    m_pServerLogChannel = openChannel(std::make_shared<TServerLogChannelIdentifier>());
}

TChatChannelStorage::~TChatChannelStorage() = default;

void TChatChannelStorage::addToServerLogChannels(const TChatEntry& Entry)
{
    // A copy of the list: a receiver may open or remove channels.
    const std::vector<std::shared_ptr<TChatChannel>> Channels = m_Channels;
    for (const std::shared_ptr<TChatChannel>& pChannel : Channels)
    {
        if (pChannel->receivesServerLog())
        {
            pChannel->addEntry(Entry);
        }
    }
}

void TChatChannelStorage::addTextToServerLogChannels(const QDateTime& Time, const QColor& Colour, const QString& Text)
{
    addToServerLogChannels(TChatEntry(Time, Colour, Text));
}

void TChatChannelStorage::addLootText(const QDateTime& Time, const QColor& Colour, const QString& Text)
{
    const TChatEntry Entry = makeMarkupChatEntry(Time, Colour, Text);
    if (m_pLootChannel)
    {
        m_pLootChannel->addEntry(Entry);
        return;
    }
    addToServerLogChannels(Entry);
}

void TChatChannelStorage::addCharacterTrackingText(const QDateTime& Time, const QColor& Colour, const QString& Text)
{
    if (m_pCharacterTrackingChannel)
    {
        m_pCharacterTrackingChannel->addEntry(TChatEntry(Time, Colour, Text));
    }
}

void TChatChannelStorage::addLocalChatTalk(const QDateTime& Time, const QColor& Colour, const QString& Text,
                                           const QString& Speaker, uint16_t Level, bool Traded, uint32_t StatementId)
{
    m_pLocalChatChannel->addEntry(Level != 0 ? makeTalkEntry(Time, Colour, Text, Speaker, Level, Traded, StatementId)
                                             : makeTextChatEntry(Time, Colour, Speaker, Text));
}

void TChatChannelStorage::addNpcText(const QDateTime& Time, const QColor& Colour, const QString& Text,
                                     const QString& Speaker)
{
    openChannel(std::make_shared<TNpcChatChannelIdentifier>())
        ->addEntry(makeTextChatEntry(Time, Colour, Speaker, Text));
}

void TChatChannelStorage::addNpcTalk(const QDateTime& Time, const QColor& Colour, const QString& Text,
                                     const QString& Speaker, uint16_t Level)
{
    openChannel(std::make_shared<TNpcChatChannelIdentifier>())
        ->addEntry(makeTalkEntry(Time, Colour, Text, Speaker, Level, false, 0));
}

void TChatChannelStorage::addChannelTalk(const QDateTime& Time, const QColor& Colour, uint16_t ChannelId,
                                         const QString& Text, const QString& Speaker, uint16_t Level, bool Traded,
                                         uint32_t StatementId)
{
    if (const std::shared_ptr<TChatChannel> pChannel = findOpenChannelById(ChannelId))
    {
        pChannel->addEntry(makeTalkEntry(Time, Colour, Text, Speaker, Level, Traded, StatementId));
    }
}

void TChatChannelStorage::addChannelText(const QDateTime& Time, const QColor& Colour, uint16_t ChannelId,
                                         const QString& Text)
{
    if (const std::shared_ptr<TChatChannel> pChannel = findOpenChannelById(ChannelId))
    {
        pChannel->addEntry(TChatEntry(Time, Colour, Text));
        return;
    }
    addToServerLogChannels(TChatEntry(Time, Colour, Text));
}

void TChatChannelStorage::addTextToOpenChannel(const QDateTime& Time, const QColor& Colour, uint16_t ChannelId,
                                               const QString& Text)
{
    if (const std::shared_ptr<TChatChannel> pChannel = findOpenChannelById(ChannelId))
    {
        pChannel->addEntry(TChatEntry(Time, Colour, Text));
    }
}

void TChatChannelStorage::addPrivateTalk(const QDateTime& Time, const QColor& Colour, const QString& PartnerName,
                                         const QString& Text, const QString& Speaker, uint16_t Level, bool Traded,
                                         uint32_t StatementId)
{
    std::shared_ptr<TChatChannel> pChannel = findChannel(TMessageToChatChannelIdentifier(PartnerName));
    if (!pChannel)
    {
        pChannel = m_pLocalChatChannel;
    }
    pChannel->addEntry(makeTalkEntry(Time, Colour, Text, Speaker, Level, Traded, StatementId));
}

void TChatChannelStorage::addTalkToServerLogChannels(const QDateTime& Time, const QColor& Colour, const QString& Text,
                                                     const QString& Speaker, uint16_t Level, bool Traded,
                                                     uint32_t StatementId)
{
    addToServerLogChannels(makeTalkEntry(Time, Colour, Text, Speaker, Level, Traded, StatementId));
}

std::shared_ptr<TChatChannel>
TChatChannelStorage::openChannel(const std::shared_ptr<TChatChannelIdentifierBase>& pIdentifier)
{
    if (std::shared_ptr<TChatChannel> pChannel = findChannel(*pIdentifier))
    {
        pChannel->setClosed(false);
        emit chatChannelReopend(pIdentifier);
        return pChannel;
    }
    auto pChannel = std::make_shared<TChatChannel>(m_MaxEntriesPerChannel, pIdentifier);
    switch (pIdentifier->getType())
    {
    case EChatChannelIdentifierType::ChannelId:
    {
        const auto& Numbered = static_cast<const TChannelIDChatChannelIdentifier&>(*pIdentifier);
        const uint16_t ChannelId = Numbered.getChannelId();
        if (ChannelId == THelpChannelIdentifier::HelpChannelId)
        {
            pChannel->addEntry(m_pEntryFactory->createHelpChannelIntroductionEntry());
        }
        else if (ChannelId >= FirstAdvertisingChannelId && ChannelId <= LastAdvertisingChannelId)
        {
            pChannel->addEntry(m_pEntryFactory->createAdvertisingChannelIntroductionEntry());
        }
        break;
    }
    case EChatChannelIdentifierType::Loot:
        m_pLootChannel = pChannel;
        break;
    case EChatChannelIdentifierType::CharacterTracking:
        m_pCharacterTrackingChannel = pChannel;
        break;
    default:
        break;
    }
    m_Channels.push_back(pChannel);
    connect(pChannel.get(), &TChatChannel::chatEntryAdded, this, &TChatChannelStorage::entryAddedToChatChannel);
    emit newChatChannelOpened(pIdentifier);
    return pChannel;
}

std::shared_ptr<TChatChannel> TChatChannelStorage::openServerChannel(uint16_t ChannelId, const QString& Name, bool Own,
                                                                     const QStringList& Participants,
                                                                     const QStringList& Invitees, const QDateTime& Time)
{
    Q_UNUSED(Invitees);
    const std::shared_ptr<TChatChannel> pChannel =
        openChannel(std::make_shared<TChannelIDChatChannelIdentifier>(ChannelId, Name));
    pChannel->setOwnChannel(Own);
    if (!Participants.isEmpty())
    {
        pChannel->addEntry(
            TChatEntry(Time, getChatWhiteColor(),
                       qtTrId("chat_channel_participants").arg(Participants.join(QStringLiteral(", ")))));
    }
    return pChannel;
}

std::shared_ptr<TChatChannel> TChatChannelStorage::openPrivateConversation(const QString& Name)
{
    return openChannel(std::make_shared<TMessageToChatChannelIdentifier>(Name));
}

void TChatChannelStorage::closeChannelById(uint16_t ChannelId)
{
    const std::shared_ptr<TChatChannel> pChannel = findOpenChannelById(ChannelId);
    if (!pChannel)
    {
        return;
    }
    pChannel->addEntry(ChannelId >= FirstTeamFinderChannelId && ChannelId <= LastTeamFinderChannelId
                           ? m_pEntryFactory->createTeamFinderChannelClosedEntry()
                           : m_pEntryFactory->createChannelClosedEntry());
    pChannel->setClosed(true);
}

void TChatChannelStorage::clearAllChannels()
{
    for (const std::shared_ptr<TChatChannel>& pChannel : m_Channels)
    {
        pChannel->clearEntries();
    }
}

void TChatChannelStorage::removeChannel(const std::shared_ptr<TChatChannelIdentifierBase>& pIdentifier)
{
    const EChatChannelIdentifierType Type = pIdentifier->getType();
    if (Type == EChatChannelIdentifierType::LocalChat || Type == EChatChannelIdentifierType::ServerLog)
    {
        return;
    }
    const std::shared_ptr<TChatChannel> pChannel = findChannel(*pIdentifier);
    if (!pChannel)
    {
        return;
    }
    emit chatChannelRemoved(pChannel->getIdentifier());
    if (pChannel == m_pLootChannel)
    {
        m_pLootChannel.reset();
    }
    if (pChannel == m_pCharacterTrackingChannel)
    {
        m_pCharacterTrackingChannel.reset();
    }
    const auto It = std::find(m_Channels.begin(), m_Channels.end(), pChannel);
    if (It != m_Channels.end())
    {
        m_Channels.erase(It);
    }
}

int TChatChannelStorage::getChannelCount() const
{
    return int(m_Channels.size());
}

std::shared_ptr<TChatChannel> TChatChannelStorage::findChannel(const TChatChannelIdentifierBase& Identifier) const
{
    for (const std::shared_ptr<TChatChannel>& pChannel : m_Channels)
    {
        if (*pChannel->getIdentifier() == Identifier)
        {
            return pChannel;
        }
    }
    return nullptr;
}

std::shared_ptr<TChatChannel> TChatChannelStorage::findOpenChannelById(std::uint16_t ChannelId) const
{
    for (const std::shared_ptr<TChatChannel>& pChannel : m_Channels)
    {
        const auto pIdentifier = std::dynamic_pointer_cast<TChannelIDChatChannelIdentifier>(pChannel->getIdentifier());
        if (pIdentifier && !pChannel->isClosed() && pIdentifier->getChannelId() == ChannelId)
        {
            return pChannel;
        }
    }
    return nullptr;
}

std::shared_ptr<TChatChannel> TChatChannelStorage::getLocalChatChannel() const
{
    return m_pLocalChatChannel;
}

std::shared_ptr<TChatChannel> TChatChannelStorage::getServerLogChannel() const
{
    return m_pServerLogChannel;
}

std::shared_ptr<TChatChannel> TChatChannelStorage::getLootChannel() const
{
    return m_pLootChannel;
}

std::shared_ptr<TChatChannel> TChatChannelStorage::getCharacterTrackingChannel() const
{
    return m_pCharacterTrackingChannel;
}

std::shared_ptr<TChannelIDChatChannelIdentifier> TChatChannelStorage::getOwnPrivateChannelIdentifier() const
{
    for (const std::shared_ptr<TChatChannel>& pChannel : m_Channels)
    {
        const auto pIdentifier = std::dynamic_pointer_cast<TChannelIDChatChannelIdentifier>(pChannel->getIdentifier());
        if (pIdentifier && pChannel->isOwnChannel() && pIdentifier->getChannelId() >= FirstPrivateChannelId &&
            pIdentifier->getChannelId() <= LastPrivateChannelId)
        {
            return pIdentifier;
        }
    }
    return nullptr;
}

std::vector<std::shared_ptr<TChatChannelIdentifierBase>> TChatChannelStorage::getChannelIdentifiers() const
{
    std::vector<std::shared_ptr<TChatChannelIdentifierBase>> Identifiers;
    Identifiers.reserve(m_Channels.size());
    for (const std::shared_ptr<TChatChannel>& pChannel : m_Channels)
    {
        Identifiers.push_back(pChannel->getIdentifier());
    }
    return Identifiers;
}

void TChatChannelStorage::setNpcChannelTutorialMarker(int MarkerId, const QString& Keyword)
{
    if (const std::shared_ptr<TChatChannel> pChannel = findChannel(TNpcChatChannelIdentifier()))
    {
        pChannel->setTutorialMarker(MarkerId, Keyword);
    }
}

void TChatChannelStorage::clearAllTutorialMarkers()
{
    for (const std::shared_ptr<TChatChannel>& pChannel : m_Channels)
    {
        pChannel->clearTutorialMarker();
    }
}

} // namespace norva::chat

#include "moc_chatchannelstorage.cpp"
