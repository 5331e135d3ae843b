#include "questlog/questlogstorage.h"

#include <QJsonArray>
#include <QJsonValue>

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <limits>

namespace norva::questlog
{

namespace
{

const QString TrackedQuestsKey = QStringLiteral("trackedQuests");

// A whole number in the 32-bit range as it is, anything else as 0.
int32_t toInt32OrZero(const QJsonValue& Value)
{
    if (!Value.isDouble())
    {
        return 0;
    }
    const double Number = Value.toDouble();
    if (std::trunc(Number) != Number || Number < std::numeric_limits<int32_t>::min() ||
        Number > std::numeric_limits<int32_t>::max())
    {
        return 0;
    }
    return static_cast<int32_t>(Number);
}

} // namespace

TQuestLogStorage::TQuestLogStorage()
{
    qRegisterMetaType<TQuestLine>("norva::questlog::TQuestLine");
}

TQuestLogStorage::~TQuestLogStorage() = default;

QString TQuestLogStorage::getJsonKey() const
{
    return QStringLiteral("questtracking");
}

QJsonObject TQuestLogStorage::toJson() const
{
    QJsonArray Ids;
    for (const TTrackedQuestflag& Entry : m_TrackedQuestflags)
    {
        Ids.append(static_cast<int>(Entry.questflagId));
    }
    QJsonObject Object;
    Object.insert(TrackedQuestsKey, Ids);
    return Object;
}

void TQuestLogStorage::fromJson(const QJsonObject& Object)
{
    m_TrackedQuestflags.clear();
    const QJsonValue Value = Object.value(TrackedQuestsKey);
    if (!Value.isArray())
    {
        return;
    }
    for (const QJsonValue& Element : Value.toArray())
    {
        TTrackedQuestflag Entry;
        Entry.questflagId = static_cast<uint16_t>(static_cast<uint32_t>(toInt32OrZero(Element)) & 0xFFFFu);
        m_TrackedQuestflags.push_back(std::move(Entry));
    }
}

void TQuestLogStorage::clearQuestLines()
{
    m_QuestLines.clear();
    emit questLinesChanged();
}

const std::vector<TQuestLine>& TQuestLogStorage::getQuestLines() const
{
    return m_QuestLines;
}

void TQuestLogStorage::setQuestLines(const std::vector<TQuestLine>& QuestLines)
{
    m_QuestLines = QuestLines;
    emit questLinesChanged();
}

TQuestLine TQuestLogStorage::getQuestLine(int32_t QuestLineId) const
{
    const auto It = std::find_if(m_QuestLines.begin(), m_QuestLines.end(),
                                 [QuestLineId](const TQuestLine& Line) { return Line.questLineId == QuestLineId; });
    return It == m_QuestLines.end() ? TQuestLine() : *It;
}

void TQuestLogStorage::setQuestLineParts(int32_t QuestLineId, const std::vector<TQuestLinePart>& Parts)
{
    const auto It = std::find_if(m_QuestLines.begin(), m_QuestLines.end(),
                                 [QuestLineId](const TQuestLine& Line) { return Line.questLineId == QuestLineId; });
    if (It == m_QuestLines.end())
    {
        return;
    }
    It->parts = Parts;
    emit questLinePartsChanged(*It);
}

void TQuestLogStorage::setTrackedQuestflags(const std::vector<TTrackedQuestflag>& TrackedQuestflags)
{
    m_TrackedQuestflags = TrackedQuestflags;
    emit trackedQuestFlagsChanged();
    emit configurationChangedFromUserInput();
}

void TQuestLogStorage::setCanTrackAdditionalQuestflags(uint8_t Value)
{
    m_CanTrackAdditionalQuestflags = Value;
}

uint8_t TQuestLogStorage::getCanTrackAdditionalQuestflags() const
{
    return m_CanTrackAdditionalQuestflags;
}

void TQuestLogStorage::addOrUpdateTrackedQuestflag(const TTrackedQuestflag& TrackedQuestflag)
{
    const auto It = std::find_if(m_TrackedQuestflags.begin(), m_TrackedQuestflags.end(),
                                 [&TrackedQuestflag](const TTrackedQuestflag& Entry)
                                 { return Entry.questflagId == TrackedQuestflag.questflagId; });
    if (It != m_TrackedQuestflags.end())
    {
        It->questflagName = TrackedQuestflag.questflagName;
        It->description = TrackedQuestflag.description;
        It->lastUpdate = TrackedQuestflag.lastUpdate;
    }
    else
    {
        m_TrackedQuestflags.push_back(TrackedQuestflag);
    }
    emit trackedQuestFlagsChanged();
    emit configurationChangedFromUserInput();
    updateQuestLinePart(TrackedQuestflag.questflagId, TrackedQuestflag.questflagName, TrackedQuestflag.description);
}

void TQuestLogStorage::updateQuestLinePart(uint16_t QuestflagId, const QString& Name, const QString& Description)
{
    // By index: a receiver of the signal may change the cached quest lines.
    for (std::size_t Index = 0; Index < m_QuestLines.size(); ++Index)
    {
        TQuestLine& Line = m_QuestLines[Index];
        const auto It =
            std::find_if(Line.parts.begin(), Line.parts.end(),
                         [QuestflagId](const TQuestLinePart& Part) { return Part.questflagId == QuestflagId; });
        if (It == Line.parts.end())
        {
            continue;
        }
        It->name = Name;
        It->description = Description;
        emit questLinePartsChanged(TQuestLine(Line));
    }
}

std::vector<TTrackedQuestflag> TQuestLogStorage::getTrackedQuestflags() const
{
    return m_TrackedQuestflags;
}

} // namespace norva::questlog

#include "moc_questlogstorage.cpp"
