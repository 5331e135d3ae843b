// Bug reports and rule-violation reports from the handlers' operations to the bytes the game
// server reads, through the session's client-message pipeline; and the handlers' refusals.
#include "../protocol/clientwriters/clientwriterfixture.h"

#include "input/actions/gameactiongettextforreport.h"
#include "input/actions/gameactionreportcharacter.h"
#include "input/actions/gameactiontype.h"
#include "input/actions/locationworldmapcoordinatewithstackpositioncontext.h"
#include "input/actions/objectapperancetypegameactioncontext.h"
#include "protobuf/protocol/gameclient_chat.pb.h"
#include "protobuf/protocol/gameclient_report.pb.h"
#include "protobuf/protocol/gameserver_chat.pb.h"
#include "protobuf/protocol/gameserver_inspection.pb.h"
#include "reporting/bugreportprotocolmessagehandler.h"
#include "reporting/ruleviolationprotocolmessagehandler.h"
#include "worldmap/worldmapcoordinate.h"

#include <QSignalSpy>

#include <functional>
#include <stdexcept>
#include <vector>

namespace norva::test
{
namespace
{

namespace proto = norva::protobuf::protocol;
using norva::reporting::TBugReportProtocolMessageHandler;
using norva::reporting::TRuleViolationProtocolMessageHandler;

class Reporting : public ClientWriterTest
{
protected:
    Reporting()
    {
        QObject::connect(&m_BugReports, &TBugReportProtocolMessageHandler::sendBugReport,
                         [this](const proto::GameclientMessageBugReport& Message)
                         { m_Sent.push_back(hexOf(bytesOf(Message))); });
        // The operation and the signal share their name; the signal takes the built message.
        QObject::connect(&m_Violations,
                         qOverload<const proto::GameclientMessageRuleViolationReport&>(
                             &TRuleViolationProtocolMessageHandler::sendRuleViolationReport),
                         [this](const proto::GameclientMessageRuleViolationReport& Message)
                         { m_Sent.push_back(hexOf(bytesOf(Message))); });
        QObject::connect(&m_Violations,
                         qOverload<const proto::GameclientMessageGetTextForReport&>(
                             &TRuleViolationProtocolMessageHandler::sendGetTextForReport),
                         [this](const proto::GameclientMessageGetTextForReport& Message)
                         { m_Sent.push_back(hexOf(bytesOf(Message))); });
    }

    TBugReportProtocolMessageHandler m_BugReports;
    TRuleViolationProtocolMessageHandler m_Violations;
    std::vector<QString> m_Sent;
};

} // namespace

TEST_F(Reporting, EachBugCategorySendsItsBody)
{
    const struct
    {
        const char* Name;
        std::function<void(TBugReportProtocolMessageHandler&)> Send;
        const char* Body;
    } Cases[] = {
        // Opcode 230, category, the comment with its length, then the category's payload.
        {"map", [](auto& H) { H.sendMapBugReport("ab", norva::worldmap::TWorldMapCoordinate(32000, 31000, 7)); },
         "e6 00 02 00 61 62 00 7d 18 79 07"},
        // A typo without a comment still names the speaker and the text.
        {"typo", [](auto& H) { H.sendTypoReport("", "Sam", "teh"); }, "e6 01 00 00 03 00 53 61 6d 03 00 74 65 68"},
        {"technical", [](auto& H) { H.sendTechnicalBugReport("lag"); }, "e6 02 03 00 6c 61 67"},
        {"other", [](auto& H) { H.sendOtherBugReport(""); }, "e6 03 00 00"},
    };
    for (const auto& Case : Cases)
    {
        m_Sent.clear();
        Case.Send(m_BugReports);
        ASSERT_EQ(m_Sent.size(), 1u) << Case.Name;
        EXPECT_EQ(m_Sent.front(), Case.Body) << Case.Name;
    }
}

TEST_F(Reporting, AViolationReportCarriesTheIdentifierOfItsKindAndABotReportNoTranslation)
{
    // Statement report: kind 1, reason 6, name, comment, translation, statement id.
    m_Violations.sendRuleViolationReport(1, 6, "Bo", "x", "y", 0x01020304, 9, 9);
    // Bot report: the translation is not on the wire.
    m_Violations.sendRuleViolationReport(2, 12, "Bo", "x", "", 0, 0, 0);
    // Text report: the text id follows.
    m_Violations.sendRuleViolationReport(4, 20, "Bo", "", "t", 0, 0, 7);
    ASSERT_EQ(m_Sent.size(), 3u);
    EXPECT_EQ(m_Sent[0], "f2 01 06 02 00 42 6f 01 00 78 01 00 79 04 03 02 01");
    EXPECT_EQ(m_Sent[1], "f2 02 0c 02 00 42 6f 01 00 78");
    EXPECT_EQ(m_Sent[2], "f2 04 14 02 00 42 6f 00 00 01 00 74 07 00 00 00");
}

TEST_F(Reporting, AViolationReportOutsideTheKindsOrReasonsIsRefusedAndNothingIsSent)
{
    const struct
    {
        int Kind;
        int Reason;
        bool LogicError;
        const char* Text;
    } Cases[] = {
        {5, 0, true, "unhandled enum value"},
        {-1, 0, true, "unhandled enum value"},
        {0, -1, false, "Invalid enum value"},
        {0, 21, false, "Invalid enum value"},
    };
    for (const auto& Case : Cases)
    {
        try
        {
            m_Violations.sendRuleViolationReport(Case.Kind, Case.Reason, "Bo", "", "", 0, 0, 0);
            ADD_FAILURE() << "accepted " << Case.Kind << " " << Case.Reason;
        }
        catch (const std::invalid_argument& Error)
        {
            EXPECT_FALSE(Case.LogicError) << Case.Kind << " " << Case.Reason;
            EXPECT_STREQ(Error.what(), Case.Text);
        }
        catch (const std::logic_error& Error)
        {
            EXPECT_TRUE(Case.LogicError) << Case.Kind << " " << Case.Reason;
            EXPECT_STREQ(Error.what(), Case.Text);
        }
    }
    EXPECT_TRUE(m_Sent.empty());
}

TEST_F(Reporting, TheTextOfAnObjectIsAskedForByItsFieldAndType)
{
    const norva::input::TGameActionGetTextForReport Action(
        std::make_shared<norva::input::TLocationWorldMapCoordinateWithStackPositionContext>(
            norva::worldmap::TWorldMapCoordinate(32000, 31000, 7), 3),
        std::make_shared<norva::input::TObjectApperanceTypeGameActionContext>(0x0123));
    m_Violations.sendGetTextForReport(Action);
    // Opcode 157, the field, the object type, the stack position.
    ASSERT_EQ(m_Sent.size(), 1u);
    EXPECT_EQ(m_Sent.front(), "9d 00 7d 18 79 07 23 01 03");
}

TEST_F(Reporting, TheServersConfirmationAndTextForReportReachTheDialog)
{
    QSignalSpy Confirmed(&m_Violations, &TRuleViolationProtocolMessageHandler::ruleViolationReportConfirmed);
    proto::GameserverMessageMessage Message;
    Message.set_mode(proto::CHATMESSAGE_MODE_SAY);
    m_Violations.handleMessageMessage(Message);
    EXPECT_EQ(Confirmed.count(), 0);
    Message.set_mode(proto::CHATMESSAGE_MODE_REPORT);
    m_Violations.handleMessageMessage(Message);
    EXPECT_EQ(Confirmed.count(), 1);

    std::vector<std::shared_ptr<norva::input::IGameAction>> Published;
    QObject::connect(&m_Violations, &TRuleViolationProtocolMessageHandler::publishGameAction,
                     [&](std::shared_ptr<norva::input::IGameAction> pAction) { Published.push_back(pAction); });
    proto::GameserverMessageTextForReport Text;
    Text.set_character_name("Writer");
    Text.set_text("scribble");
    Text.set_text_id(44);
    m_Violations.handleTextForReportMessage(Text);
    ASSERT_EQ(Published.size(), 1u);
    const auto pReport = std::dynamic_pointer_cast<norva::input::TGameActionReportText>(Published.front());
    ASSERT_NE(pReport, nullptr);
    EXPECT_EQ(pReport->getType(), norva::input::GameActionType::ReportText);
    EXPECT_EQ(pReport->getName(), "Writer");
    EXPECT_EQ(pReport->getText(), "scribble");
    EXPECT_EQ(pReport->getTextID(), 44u);
}

} // namespace norva::test
