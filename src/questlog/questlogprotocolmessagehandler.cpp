#include "questlog/questlogprotocolmessagehandler.h"

#include "questlog/questlogstorage.h"
#include "shared/clockservice.h"

#include "protobuf/protocol/cyclopediarecords.pb.h"
#include "protobuf/protocol/socialrecords.pb.h"

#include <vector>

namespace norva::questlog
{

namespace pb = norva::protobuf::protocol;

namespace
{

// Invalid sequences become replacement characters.
QString fromUtf8(const std::string& Text)
{
    return QString::fromUtf8(Text.data(), static_cast<int>(Text.size()));
}

uint16_t low16(uint32_t Value)
{
    return static_cast<uint16_t>(Value & 0xFFFFu);
}

} // namespace

TQuestLogProtocolMessageHandler::TQuestLogProtocolMessageHandler(std::shared_ptr<::shared::IClockService> pClock,
                                                                 std::shared_ptr<TQuestLogStorage> pStorage)
    : m_pClock(std::move(pClock))
    , m_pStorage(std::move(pStorage))
{
}

TQuestLogProtocolMessageHandler::~TQuestLogProtocolMessageHandler() = default;

void TQuestLogProtocolMessageHandler::requestQuestLog()
{
    emit sendGetQuestLog(pb::GameclientMessageGetQuestLog());
}

void TQuestLogProtocolMessageHandler::requestQuestLine(uint32_t QuestLineId)
{
    pb::GameclientMessageGetQuestLine Message;
    Message.set_quest_line_id(QuestLineId);
    emit sendGetQuestLine(Message);
}

void TQuestLogProtocolMessageHandler::handleQuestLogMessage(const pb::GameserverMessageQuestLog& QuestLogMessage)
{
    std::vector<TQuestLine> QuestLines;
    QuestLines.reserve(static_cast<std::size_t>(QuestLogMessage.quest_lines_size()));
    for (const pb::QuestLine& Line : QuestLogMessage.quest_lines())
    {
        TQuestLine QuestLine;
        QuestLine.questLineId = static_cast<int32_t>(Line.quest_line_id());
        QuestLine.name = fromUtf8(Line.name());
        QuestLine.completed = Line.is_completed();
        QuestLines.push_back(std::move(QuestLine));
    }
    m_pStorage->setQuestLines(QuestLines);
}

void TQuestLogProtocolMessageHandler::handleQuestLineMessage(const pb::GameserverMessageQuestLine& QuestLineMessage)
{
    std::vector<TQuestLinePart> Parts;
    Parts.reserve(static_cast<std::size_t>(QuestLineMessage.quest_flags_size()));
    for (const pb::QuestFlag& Flag : QuestLineMessage.quest_flags())
    {
        TQuestLinePart Part;
        Part.questflagId = low16(Flag.quest_flag_id());
        Part.name = fromUtf8(Flag.name());
        Part.description = fromUtf8(Flag.description());
        Parts.push_back(std::move(Part));
    }
    m_pStorage->setQuestLineParts(static_cast<int32_t>(QuestLineMessage.quest_line_id()), Parts);
}

void TQuestLogProtocolMessageHandler::handleTrackedQuestflagsMessage(
    const pb::GameserverMessageTrackQuestflags& TrackedQuestflagsMessage)
{
    const int64_t Now = m_pClock ? m_pClock->elapsedMilliseconds() : 0;
    const bool FullList = TrackedQuestflagsMessage.full_list();
    if (FullList)
    {
        m_pStorage->setCanTrackAdditionalQuestflags(
            static_cast<uint8_t>(TrackedQuestflagsMessage.list_value() & 0xFFu));
    }
    std::vector<TTrackedQuestflag> Entries;
    for (const pb::QuestflagInfo& Info : TrackedQuestflagsMessage.questflags())
    {
        TTrackedQuestflag Entry;
        Entry.questflagId = low16(Info.questflag_id());
        if (FullList)
        {
            Entry.questLineName = fromUtf8(Info.quest_line_name());
        }
        Entry.questflagName = fromUtf8(Info.quest_line_part());
        Entry.description = fromUtf8(Info.description());
        Entry.lastUpdate = FullList ? 0 : Now;
        Entries.push_back(std::move(Entry));
    }
    if (FullList)
    {
        m_pStorage->setTrackedQuestflags(Entries);
        return;
    }
    for (const TTrackedQuestflag& Entry : Entries)
    {
        m_pStorage->addOrUpdateTrackedQuestflag(Entry);
    }
}

} // namespace norva::questlog

#include "moc_questlogprotocolmessagehandler.cpp"
