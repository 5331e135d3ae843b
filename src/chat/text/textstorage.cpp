#include "chat/text/textstorage.h"

#include "creatures/creature.h"
#include "shared/clockservice.h"
#include "shared/textformatting.h"

#include <QtGlobal>

#include <algorithm>
#include <cstdlib>

namespace norva::chat
{

namespace
{

constexpr int64_t StatusTextDuration = 5000;
// How far (in fields, x or y) the player may stand from a talking non-player character before
// its bubble goes.
constexpr int NpcBubbleReach = 3;
const QColor NpcKeywordColour(32, 160, 255);

QString getSpeechBubbleHeader(ESpeechVolume Volume, const QString& Speaker)
{
    switch (Volume)
    {
    case ESpeechVolume::Whisper:
        return qtTrId("speech_bubble_volume_whisper").arg(Speaker);
    case ESpeechVolume::Say:
        return qtTrId("speech_bubble_volume_say").arg(Speaker);
    case ESpeechVolume::Yell:
        return qtTrId("speech_bubble_volume_yell").arg(Speaker);
    case ESpeechVolume::Cast:
        return qtTrId("speech_bubble_volume_cast").arg(Speaker);
    case ESpeechVolume::Bark:
        break;
    }
    return QString();
}

QString withSpeaker(const QString& Speaker, const QString& Text)
{
    return QStringLiteral("%1:\n%2").arg(Speaker, Text);
}

} // namespace

TFleetingTextQueue::~TFleetingTextQueue() = default;

void TFleetingTextQueue::enqueue(const QString& Text, int64_t Duration, const QColor& Colour)
{
    enqueueItem(Text, Duration, Colour);
}

void TFleetingTextQueue::enqueueItem(const QString& Text, int64_t Duration, const QColor& Colour)
{
    m_Pending.push_back(TItem{Text, Duration, Colour});
}

void TFleetingTextQueue::updateQueue(int64_t Now)
{
    if (Now < m_EndTime)
    {
        m_Visible = true;
        return;
    }
    m_Visible = false;
    if (m_Pending.empty())
    {
        return;
    }
    const TItem Item = m_Pending.front();
    m_Pending.pop_front();
    m_CurrentText = Item.text;
    m_EndTime = Now + Item.duration;
    m_StartTime = Now;
    m_Colour = Item.colour;
    m_Visible = true;
    m_RendererFlag = false;
}

void TFleetingTextQueue::clearCurrent()
{
    m_CurrentText.clear();
    m_EndTime = 0;
    m_StartTime = 0;
    m_Visible = false;
}

void TFleetingTextQueue::resetCurrent()
{
    clearCurrent();
    m_RendererFlag = false;
}

TTextMessageQueue::TTextMessageQueue(int32_t MaxPending)
    : m_MaxPending(MaxPending)
{
}

void TTextMessageQueue::enqueue(const QString& Text, int64_t Duration, const QColor& Colour)
{
    if (!getPending().empty() && int64_t(getPending().size()) >= m_MaxPending)
    {
        dropOldestPending();
    }
    enqueueItem(Text, isVisible() ? Duration : 2 * Duration, Colour);
}

void TNpcSpeechBubble::enqueue(const QString& Text, int64_t Duration, const QColor& Colour)
{
    Q_UNUSED(Text);
    Q_UNUSED(Duration);
    Q_UNUSED(Colour);
}

QString TNpcSpeechBubble::getDisplayText() const
{
    return QStringLiteral("%1\n%2").arg(m_Header, getCurrentText());
}

void TNpcSpeechBubble::setNpc(const QString& Name, const QColor& Colour, const worldmap::TWorldMapCoordinate& Position)
{
    m_NpcName = Name;
    m_NpcColour = Colour;
    m_Position = Position;
    m_Header = qtTrId("speech_npc_header").arg(Name);
    dropPending();
    resetCurrent();
}

void TNpcSpeechBubble::addNpcLine(const QString& Text, int64_t Duration)
{
    QString Line = Text;
    Line.replace(QLatin1Char('<'), QStringLiteral("&lt;"));
    Line.replace(QLatin1Char('>'), QStringLiteral("&gt;"));
    Line.replace(::shared::MARKUP_BRACE_OPEN, ::shared::HTML_FONT_COLOR_BEGIN.arg(NpcKeywordColour.name()));
    Line.replace(::shared::MARKUP_BRACE_CLOSE, ::shared::HTML_FONT_END);
    enqueueItem(Line, Duration, m_NpcColour);
}

TPersonalizedSpeechBubble::TPersonalizedSpeechBubble(const QString& Speaker, ESpeechVolume Volume, const QColor& Colour,
                                                     const worldmap::TWorldMapCoordinate& Position)
    : m_Speaker(Speaker)
    , m_Volume(Volume)
    , m_Colour(Colour)
    , m_Position(Position)
    , m_Header(getSpeechBubbleHeader(Volume, Speaker))
{
}

void TPersonalizedSpeechBubble::addLine(const QString& Text, int64_t Now, int64_t Duration)
{
    TLine Line;
    Line.text = m_Volume == ESpeechVolume::Yell ? Text.toUpper() : Text;
    Line.endTime = Now + Duration;
    Line.startTime = Now;
    Line.colour = m_Colour;
    Line.visible = true;
    m_Lines.push_back(Line);
    while (m_Lines.size() > MaxLines)
    {
        m_Lines.pop_front();
    }
    m_LatestEndTime = std::max(m_LatestEndTime, Now + Duration);
}

void TPersonalizedSpeechBubble::updateLines(int64_t Now)
{
    for (TLine& Line : m_Lines)
    {
        Line.visible = Now < Line.endTime;
    }
    while (!m_Lines.empty() && !m_Lines.front().visible)
    {
        m_Lines.pop_front();
    }
}

void TPersonalizedSpeechBubble::clearFirstLine()
{
    if (m_Lines.empty())
    {
        return;
    }
    TLine& Line = m_Lines.front();
    Line.text.clear();
    Line.endTime = 0;
    Line.startTime = 0;
    Line.visible = false;
}

TTextStorage::TTextStorage(std::shared_ptr<::shared::IClockService> pClockService, int32_t MaxSpeechBubbles,
                           int32_t MaxPending)
    : m_pClockService(std::move(pClockService))
    , m_MaxSpeechBubbles(MaxSpeechBubbles)
    , m_MessageQueue(MaxPending)
    , m_PrivateMessageQueue(MaxPending)
{
    m_SpeechBubbles.reserve(std::size_t(std::max(0, MaxSpeechBubbles)));
}

TTextStorage::~TTextStorage() = default;

int64_t TTextStorage::now() const
{
    return m_pClockService->elapsedMilliseconds();
}

int64_t TTextStorage::getCentreTextDuration(const QString& Text)
{
    return 3000 + 50 * int64_t(Text.size());
}

int64_t TTextStorage::getMessageDuration(const QString& Text)
{
    return 3000 + 50 * int64_t(Text.size());
}

int64_t TTextStorage::getPrivateMessageDuration(const QString& Text)
{
    return 1500 + 25 * int64_t(Text.size());
}

int64_t TTextStorage::getSpeechBubbleLineDuration(const QString& Text)
{
    return 3000 + 50 * int64_t(Text.size());
}

int64_t TTextStorage::getNpcLineDuration(const QString& Text)
{
    return 4000 + (int64_t(Text.size()) * 4000) / 256;
}

void TTextStorage::updateTexts(int64_t Now)
{
    m_StatusText.visible = Now < m_StatusText.endTime;
    m_CentreText.visible = Now < m_CentreText.endTime;
    m_MessageQueue.updateQueue(Now);
    m_PrivateMessageQueue.updateQueue(Now);
    for (const std::shared_ptr<TPersonalizedSpeechBubble>& pBubble : m_SpeechBubbles)
    {
        pBubble->updateLines(Now);
    }
    m_SpeechBubbles.erase(std::remove_if(m_SpeechBubbles.begin(), m_SpeechBubbles.end(),
                                         [](const auto& pBubble) { return pBubble->getLines().empty(); }),
                          m_SpeechBubbles.end());
    if (const std::shared_ptr<creatures::TCreature> pPlayer = m_pPlayer.lock())
    {
        const worldmap::TWorldMapCoordinate PlayerPosition = pPlayer->getPosition();
        m_NpcBubbles.erase(
            std::remove_if(m_NpcBubbles.begin(), m_NpcBubbles.end(),
                           [&](const TNpcSpeechBubble& Bubble)
                           {
                               return Bubble.isVisible() &&
                                      (std::abs(Bubble.getPosition().getX() - PlayerPosition.getX()) > NpcBubbleReach ||
                                       std::abs(Bubble.getPosition().getY() - PlayerPosition.getY()) > NpcBubbleReach);
                           }),
            m_NpcBubbles.end());
    }
    for (TNpcSpeechBubble& Bubble : m_NpcBubbles)
    {
        Bubble.updateQueue(Now);
    }
}

int32_t TTextStorage::getMaxSpeechBubbles() const
{
    return m_MaxSpeechBubbles;
}

void TTextStorage::clearOldestMessage()
{
    enum class ECandidate
    {
        None,
        Centre,
        Message,
        PrivateMessage,
        Npc,
        Speech,
    };
    ECandidate Oldest = ECandidate::None;
    std::size_t OldestIndex = 0;
    int64_t OldestStart = 0;
    const auto consider = [&](bool Visible, int64_t StartTime, ECandidate Candidate, std::size_t Index)
    {
        if (Visible && (Oldest == ECandidate::None || StartTime < OldestStart))
        {
            Oldest = Candidate;
            OldestIndex = Index;
            OldestStart = StartTime;
        }
    };
    consider(m_CentreText.visible, m_CentreText.startTime, ECandidate::Centre, 0);
    consider(m_MessageQueue.isVisible(), m_MessageQueue.getStartTime(), ECandidate::Message, 0);
    consider(m_PrivateMessageQueue.isVisible(), m_PrivateMessageQueue.getStartTime(), ECandidate::PrivateMessage, 0);
    for (std::size_t I = 0; I < m_NpcBubbles.size(); ++I)
    {
        consider(m_NpcBubbles[I].isVisible(), m_NpcBubbles[I].getStartTime(), ECandidate::Npc, I);
    }
    for (std::size_t I = 0; I < m_SpeechBubbles.size(); ++I)
    {
        const auto& Lines = m_SpeechBubbles[I]->getLines();
        if (!Lines.empty())
        {
            consider(Lines.front().visible, Lines.front().startTime, ECandidate::Speech, I);
        }
    }
    switch (Oldest)
    {
    case ECandidate::None:
        return;
    case ECandidate::Centre:
        m_CentreText.text.clear();
        m_CentreText.endTime = 0;
        m_CentreText.startTime = 0;
        m_CentreText.visible = false;
        return;
    case ECandidate::Message:
        m_MessageQueue.clearCurrent();
        return;
    case ECandidate::PrivateMessage:
        m_PrivateMessageQueue.clearCurrent();
        return;
    case ECandidate::Npc:
        m_NpcBubbles[OldestIndex].clearCurrent();
        return;
    case ECandidate::Speech:
        m_SpeechBubbles[OldestIndex]->clearFirstLine();
        return;
    }
}

bool TTextStorage::isStatusTextVisible() const
{
    return m_StatusText.visible;
}

void TTextStorage::setStatusText(const QString& Text, const QColor& Colour, bool Rich)
{
    const int64_t Now = now();
    m_StatusText = TTimedText{Text, Now + StatusTextDuration, Now, true, Colour, Rich};
}

QString TTextStorage::getStatusText() const
{
    return m_StatusText.text;
}

QColor TTextStorage::getStatusColour() const
{
    return m_StatusText.colour;
}

bool TTextStorage::isStatusTextRich() const
{
    return m_StatusText.rich;
}

bool TTextStorage::isCentreTextVisible() const
{
    return m_CentreText.visible;
}

void TTextStorage::setCentreText(const QString& Text, const QColor& Colour, bool Rich)
{
    const int64_t Now = now();
    m_CentreText = TTimedText{Text, Now + getCentreTextDuration(Text), Now, true, Colour, Rich};
}

QString TTextStorage::getCentreText() const
{
    return m_CentreText.text;
}

QColor TTextStorage::getCentreColour() const
{
    return m_CentreText.colour;
}

bool TTextStorage::isCentreTextRich() const
{
    return m_CentreText.rich;
}

bool TTextStorage::isMessageVisible() const
{
    return m_MessageQueue.isVisible();
}

void TTextStorage::addMessage(const QString& Text, const QColor& Colour)
{
    m_MessageQueue.enqueue(Text, getMessageDuration(Text), Colour);
    m_MessageQueue.updateQueue(now());
}

void TTextStorage::addSpeakerMessage(const QString& Speaker, const QString& Text, const QColor& Colour)
{
    m_MessageQueue.enqueue(withSpeaker(Speaker, Text), getMessageDuration(Text), Colour);
    m_MessageQueue.updateQueue(now());
}

QString TTextStorage::getMessageText() const
{
    return m_MessageQueue.getCurrentText();
}

QColor TTextStorage::getMessageColour() const
{
    return m_MessageQueue.getColour();
}

bool TTextStorage::isPrivateMessageVisible() const
{
    return m_PrivateMessageQueue.isVisible();
}

void TTextStorage::addPrivateMessage(const QString& Speaker, const QString& Text, const QColor& Colour)
{
    m_PrivateMessageQueue.enqueue(withSpeaker(Speaker, Text), getPrivateMessageDuration(Text), Colour);
    m_PrivateMessageQueue.updateQueue(now());
}

QString TTextStorage::getPrivateMessageText() const
{
    return m_PrivateMessageQueue.getCurrentText();
}

QColor TTextStorage::getPrivateMessageColour() const
{
    return m_PrivateMessageQueue.getColour();
}

bool TTextStorage::hasSpeechBubbles() const
{
    return !m_SpeechBubbles.empty();
}

void TTextStorage::addSpeechBubble(const QString& Speaker, ESpeechVolume Volume, const QString& Text,
                                   const QColor& Colour, const worldmap::TWorldMapCoordinate& Position)
{
    const int64_t Now = now();
    const int64_t Duration = getSpeechBubbleLineDuration(Text);
    for (const std::shared_ptr<TPersonalizedSpeechBubble>& pBubble : m_SpeechBubbles)
    {
        const worldmap::TWorldMapCoordinate& Place = pBubble->getPosition();
        if (pBubble->getSpeaker() == Speaker && pBubble->getVolume() == Volume && pBubble->getColour() == Colour &&
            Place.getX() == Position.getX() && Place.getY() == Position.getY() && Place.getZ() == Position.getZ())
        {
            pBubble->addLine(Text, Now, Duration);
            return;
        }
    }
    if (!m_SpeechBubbles.empty() && int64_t(m_SpeechBubbles.size()) >= m_MaxSpeechBubbles)
    {
        const auto Earliest = std::min_element(m_SpeechBubbles.begin(), m_SpeechBubbles.end(),
                                               [](const auto& pLeft, const auto& pRight)
                                               { return pLeft->getLatestEndTime() < pRight->getLatestEndTime(); });
        m_SpeechBubbles.erase(Earliest);
    }
    auto pBubble = std::make_shared<TPersonalizedSpeechBubble>(Speaker, Volume, Colour, Position);
    pBubble->addLine(Text, Now, Duration);
    m_SpeechBubbles.push_back(std::move(pBubble));
}

int TTextStorage::getSpeechBubbleCount() const
{
    return int(m_SpeechBubbles.size());
}

std::shared_ptr<TPersonalizedSpeechBubble> TTextStorage::getSpeechBubble(int Index) const
{
    return m_SpeechBubbles.at(std::size_t(Index));
}

bool TTextStorage::hasVisibleNpcBubble() const
{
    return std::any_of(m_NpcBubbles.begin(), m_NpcBubbles.end(),
                       [](const TNpcSpeechBubble& Bubble) { return Bubble.isVisible(); });
}

void TTextStorage::setNpcBubble(const QString& NpcName, const QColor& Colour,
                                const worldmap::TWorldMapCoordinate& Position)
{
    const auto Found = std::find_if(m_NpcBubbles.begin(), m_NpcBubbles.end(),
                                    [&](const TNpcSpeechBubble& Bubble) { return Bubble.getNpcName() == NpcName; });
    if (Found != m_NpcBubbles.end())
    {
        Found->setNpc(NpcName, Colour, Position);
        std::rotate(m_NpcBubbles.begin(), Found, Found + 1);
        return;
    }
    m_NpcBubbles.insert(m_NpcBubbles.begin(), TNpcSpeechBubble());
    m_NpcBubbles.front().setNpc(NpcName, Colour, Position);
    if (m_NpcBubbles.size() > MaxNpcBubbles)
    {
        m_NpcBubbles.resize(MaxNpcBubbles);
    }
}

void TTextStorage::addNpcBubbleText(const QString& NpcName, const QString& Text)
{
    const auto Found = std::find_if(m_NpcBubbles.begin(), m_NpcBubbles.end(),
                                    [&](const TNpcSpeechBubble& Bubble) { return Bubble.getNpcName() == NpcName; });
    if (Found == m_NpcBubbles.end())
    {
        return;
    }
    Found->addNpcLine(Text, getNpcLineDuration(Text));
    Found->updateQueue(now());
}

int TTextStorage::getNpcBubbleCount() const
{
    return int(m_NpcBubbles.size());
}

const TNpcSpeechBubble& TTextStorage::getNpcBubble(int Index) const
{
    return m_NpcBubbles.at(std::size_t(Index));
}

void TTextStorage::onPlayerCreatureAddedToGameSession(std::weak_ptr<norva::creatures::TCreature> pPlayer)
{
    m_pPlayer = std::move(pPlayer);
}

} // namespace norva::chat

#include "moc_textstorage.cpp"
