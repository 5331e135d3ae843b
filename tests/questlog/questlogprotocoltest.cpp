// The quest log protocol handler between the server's messages and the storage, its requests,
// and the tracking actions that become the complete set of tracked ids.
#include "input/actions/gameactionchangetrackedquestflags.h"
#include "input/actions/gameactionsimple.h"
#include "input/actions/gameactiontype.h"
#include "questlog/questloggameactionhandler.h"
#include "questlog/questlogprotocolmessagehandler.h"
#include "questlog/questlogstorage.h"
#include "shared/clockservice.h"

#include "protobuf/protocol/cyclopediarecords.pb.h"
#include "protobuf/protocol/socialrecords.pb.h"

#include <QSignalSpy>

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <tuple>
#include <vector>

namespace
{

namespace pb = norva::protobuf::protocol;
using namespace norva::questlog;

// A clock that stands where the test puts it.
class TQuestLogTestClock : public ::shared::IClockService
{
public:
    int64_t elapsedNanoseconds() const override { return m_Milliseconds * 1000000; }
    QDateTime currentDateTime() const override { return QDateTime::fromMSecsSinceEpoch(m_Milliseconds, Qt::UTC); }
    int64_t m_Milliseconds = 0;
};

class QuestLogProtocol : public ::testing::Test
{
protected:
    std::shared_ptr<TQuestLogTestClock> m_pClock = std::make_shared<TQuestLogTestClock>();
    std::shared_ptr<TQuestLogStorage> m_pStorage = std::make_shared<TQuestLogStorage>();
    TQuestLogProtocolMessageHandler m_Handler{m_pClock, m_pStorage};
    TQuestLogGameActionHandler m_ActionHandler{m_pStorage};

    void addFlag(pb::GameserverMessageTrackQuestflags& Message, uint32_t Id, const char* LineName, const char* Name,
                 const char* Description)
    {
        pb::QuestflagInfo* pInfo = Message.add_questflags();
        pInfo->set_questflag_id(Id);
        pInfo->set_quest_line_name(LineName);
        pInfo->set_quest_line_part(Name);
        pInfo->set_description(Description);
    }

    void track(std::vector<uint16_t> Ids)
    {
        std::vector<TTrackedQuestflag> Entries;
        for (uint16_t Id : Ids)
        {
            Entries.push_back({Id, {}, {}, {}, 0});
        }
        m_pStorage->setTrackedQuestflags(Entries);
    }

    // Every TrackQuestflags message the action handler sends from now on.
    std::shared_ptr<std::vector<pb::GameclientMessageTrackQuestflags>> captureSent()
    {
        auto pSent = std::make_shared<std::vector<pb::GameclientMessageTrackQuestflags>>();
        QObject::connect(&m_ActionHandler, &TQuestLogGameActionHandler::sendTrackQuestflags, &m_ActionHandler,
                         [pSent](const pb::GameclientMessageTrackQuestflags& Message) { pSent->push_back(Message); });
        return pSent;
    }

    static std::vector<uint32_t> idsOf(const pb::GameclientMessageTrackQuestflags& Message)
    {
        return {Message.questflag_ids().begin(), Message.questflag_ids().end()};
    }
};

TEST_F(QuestLogProtocol, QuestLogKeepsEveryLineInMessageOrder)
{
    pb::GameserverMessageQuestLog Message;
    for (const auto& [Id, Name, Completed] : {std::tuple{70001u, "Same", true}, std::tuple{3u, "Same", false}})
    {
        pb::QuestLine* pLine = Message.add_quest_lines();
        pLine->set_quest_line_id(Id);
        pLine->set_name(Name);
        pLine->set_is_completed(Completed);
    }
    m_Handler.handleQuestLogMessage(Message);

    const auto& Lines = m_pStorage->getQuestLines();
    ASSERT_EQ(Lines.size(), 2u);
    EXPECT_EQ(Lines[0].questLineId, 70001);
    EXPECT_TRUE(Lines[0].completed);
    EXPECT_EQ(Lines[1].questLineId, 3);
    EXPECT_EQ(Lines[1].name, QStringLiteral("Same"));
    EXPECT_FALSE(Lines[1].completed);

    pb::GameserverMessageQuestLine Parts;
    Parts.set_quest_line_id(3);
    pb::QuestFlag* pFlag = Parts.add_quest_flags();
    pFlag->set_quest_flag_id(65536 + 12);
    pFlag->set_name("Mission \xC3\xA4");
    pFlag->set_description(std::string("bad \xFF byte"));
    m_Handler.handleQuestLineMessage(Parts);
    Parts.set_quest_line_id(4);
    m_Handler.handleQuestLineMessage(Parts);

    const TQuestLine Line = m_pStorage->getQuestLine(3);
    ASSERT_EQ(Line.parts.size(), 1u);
    EXPECT_EQ(Line.parts[0].questflagId, 12);
    EXPECT_EQ(Line.parts[0].name, QString::fromUtf8("Mission \xC3\xA4"));
    EXPECT_EQ(Line.parts[0].description, QStringLiteral("bad \uFFFD byte"));
    EXPECT_TRUE(m_pStorage->getQuestLine(70001).parts.empty());
    EXPECT_EQ(m_pStorage->getQuestLine(4).questLineId, 0);
}

TEST_F(QuestLogProtocol, FullListReplacesTrackedListAndAllowanceWithoutTimes)
{
    m_pClock->m_Milliseconds = 777;
    pb::GameserverMessageTrackQuestflags Message;
    Message.set_full_list(true);
    Message.set_list_value(3);
    addFlag(Message, 65536 + 5, "Line", "Flag", "Text");
    addFlag(Message, 2, "Other", "Second", "More");
    m_Handler.handleTrackedQuestflagsMessage(Message);

    auto Entries = m_pStorage->getTrackedQuestflags();
    ASSERT_EQ(Entries.size(), 2u);
    EXPECT_EQ(Entries[0].questflagId, 5);
    EXPECT_EQ(Entries[0].questLineName, QStringLiteral("Line"));
    EXPECT_EQ(Entries[0].questflagName, QStringLiteral("Flag"));
    EXPECT_EQ(Entries[0].description, QStringLiteral("Text"));
    EXPECT_EQ(Entries[0].lastUpdate, 0);
    EXPECT_EQ(Entries[1].questflagId, 2);
    EXPECT_EQ(m_pStorage->getCanTrackAdditionalQuestflags(), 3);

    struct Case
    {
        bool hasAllowance;
        uint32_t allowance;
        int stored;
    };
    for (const Case& Item : {Case{true, 256, 0}, Case{true, 257, 1}, Case{false, 0, 0}})
    {
        m_pStorage->setCanTrackAdditionalQuestflags(9);
        pb::GameserverMessageTrackQuestflags Empty;
        Empty.set_full_list(true);
        if (Item.hasAllowance)
        {
            Empty.set_list_value(Item.allowance);
        }
        m_Handler.handleTrackedQuestflagsMessage(Empty);
        EXPECT_TRUE(m_pStorage->getTrackedQuestflags().empty());
        EXPECT_EQ(m_pStorage->getCanTrackAdditionalQuestflags(), Item.stored) << Item.allowance;
    }
}

TEST_F(QuestLogProtocol, UpdateStampsEntriesWithTheClockAndLeavesTheAllowance)
{
    track({3});
    m_pStorage->setCanTrackAdditionalQuestflags(1);
    m_pClock->m_Milliseconds = 42000;
    QSignalSpy Tracked(m_pStorage.get(), &TQuestLogStorage::trackedQuestFlagsChanged);

    pb::GameserverMessageTrackQuestflags Message;
    Message.set_list_value(0);
    addFlag(Message, 3, "ignored", "Renamed", "Changed");
    addFlag(Message, 8, "ignored too", "New", "Fresh");
    m_Handler.handleTrackedQuestflagsMessage(Message);

    const auto Entries = m_pStorage->getTrackedQuestflags();
    ASSERT_EQ(Entries.size(), 2u);
    EXPECT_EQ(Entries[0].questflagId, 3);
    EXPECT_TRUE(Entries[0].questLineName.isEmpty());
    EXPECT_EQ(Entries[0].questflagName, QStringLiteral("Renamed"));
    EXPECT_EQ(Entries[0].lastUpdate, 42000);
    EXPECT_EQ(Entries[1].questflagId, 8);
    EXPECT_TRUE(Entries[1].questLineName.isEmpty());
    EXPECT_EQ(Entries[1].description, QStringLiteral("Fresh"));
    EXPECT_EQ(Entries[1].lastUpdate, 42000);
    EXPECT_EQ(m_pStorage->getCanTrackAdditionalQuestflags(), 1);
    EXPECT_EQ(Tracked.count(), 2);

    m_Handler.handleTrackedQuestflagsMessage(pb::GameserverMessageTrackQuestflags());
    EXPECT_EQ(Tracked.count(), 2);
    EXPECT_EQ(m_pStorage->getTrackedQuestflags().size(), 2u);
}

TEST_F(QuestLogProtocol, RequestsCarryTheQuestLineId)
{
    int Logs = 0;
    std::vector<pb::GameclientMessageGetQuestLine> Lines;
    QObject::connect(&m_Handler, &TQuestLogProtocolMessageHandler::sendGetQuestLog, &m_Handler,
                     [&Logs](const pb::GameclientMessageGetQuestLog&) { ++Logs; });
    QObject::connect(&m_Handler, &TQuestLogProtocolMessageHandler::sendGetQuestLine, &m_Handler,
                     [&Lines](const pb::GameclientMessageGetQuestLine& Message) { Lines.push_back(Message); });
    m_Handler.requestQuestLog();
    m_Handler.requestQuestLine(321);
    EXPECT_EQ(Logs, 1);
    ASSERT_EQ(Lines.size(), 1u);
    EXPECT_TRUE(Lines[0].has_quest_line_id());
    EXPECT_EQ(Lines[0].quest_line_id(), 321u);
}

TEST_F(QuestLogProtocol, TrackingActionsSendTheWholeSetAscendingAndLeaveTheStorage)
{
    struct Case
    {
        std::vector<uint16_t> ids;
        int32_t mode;
        std::vector<uint32_t> sent;
    };
    const Case Cases[] = {
        {{9, 5, 5}, 0, {3, 5, 9}}, {{4}, 1, {3, 9}}, {{9, 3}, 1, {}}, {{1}, 2, {3, 9}}, {{}, 0, {3, 9}},
    };
    for (const Case& Item : Cases)
    {
        track({9, 3, 9});
        const auto pSent = captureSent();
        m_ActionHandler.handleGameAction(
            std::make_shared<norva::input::TGameActionChangeTrackedQuestflags>(Item.ids, Item.mode));
        ASSERT_EQ(pSent->size(), 1u);
        EXPECT_EQ(idsOf(pSent->front()), Item.sent) << "mode " << Item.mode;
        QObject::disconnect(&m_ActionHandler, &TQuestLogGameActionHandler::sendTrackQuestflags, &m_ActionHandler,
                            nullptr);
        EXPECT_EQ(m_pStorage->getTrackedQuestflags().size(), 3u);
    }
}

TEST_F(QuestLogProtocol, TrackingIdsAreWrittenOneFieldTagEach)
{
    const auto pSent = captureSent();
    m_ActionHandler.handleGameAction(
        std::make_shared<norva::input::TGameActionChangeTrackedQuestflags>(std::vector<uint16_t>{300, 1}, 0));
    ASSERT_EQ(pSent->size(), 1u);
    const std::string Bytes = pSent->front().SerializeAsString();
    // Field 1, varint: tag 0x08 before each id.
    EXPECT_EQ(Bytes, std::string("\x08\x01\x08\xAC\x02", 5));
}

TEST_F(QuestLogProtocol, OtherActionsAreIgnored)
{
    const auto pSent = captureSent();
    m_ActionHandler.handleGameAction(
        std::make_shared<norva::input::TGameActionSimple>(norva::input::GameActionType::ShowQuestlog));
    m_ActionHandler.handleGameAction(
        std::make_shared<norva::input::TGameActionSimple>(norva::input::GameActionType::ChangeTrackedQuestflags));
    m_ActionHandler.handleGameAction(nullptr);
    EXPECT_TRUE(pSent->empty());
}

} // namespace
