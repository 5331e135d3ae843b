// The bug report and rule violation report dialogs on their real QML, on a live session logged in
// to the local world's server: the game actions that open them, their send buttons, and the
// reports as the server reads them off the wire.
#include "dialogtestwindow.h"
#include "testgamesession.h"

#include "creatures/creature.h"
#include "game/gameprotocolmessagehandler.h"
#include "game/gameservergamesessionmetainfo.h"
#include "client/session/gameservergamesession.h"
#include "gamewindow/bugreportdialogcontroller.h"
#include "gamewindow/reportviolationcontroller.h"
#include "input/actions/gameactionaddtextmessage.h"
#include "input/actions/gameactionreportbug.h"
#include "input/actions/gameactionreportcharacter.h"
#include "input/actions/gameactionsetstatusline.h"
#include "input/actions/gameactionsimple.h"
#include "input/actions/gameactiontype.h"
#include "network/gameserverdualconnection.h"
#include "reporting/ruleviolationprotocolmessagehandler.h"
#include "support/clientprocess.h"
#include "support/gameserver/localworld/localworldopcodes.h"
#include "support/gameserver/localworld/localworldrsakey.h"
#include "support/gameserver/localworld/localworldserver.h"
#include "support/gameserver/testgameserver.h"
#include "support/tempinstallation.h"

#include "protobuf/protocol/gameserver_chat.pb.h"

#include <QQuickItem>
#include <QSignalSpy>

#include <gtest/gtest.h>

#include <functional>

namespace
{

namespace in = norva::input;
namespace pb = norva::protobuf::protocol;
using norva::gamewindow::TBugReportDialogController;
using norva::gamewindow::TReportViolationController;
using norva::gamewindow::TReportViolationReason;
using norva::test::findItem;
using norva::test::TDialogTestWindow;
using norva::test::TLocalWorldServer;
using norva::worldmap::TWorldMapCoordinate;

const QString SessionKey = QStringLiteral("5c1e-report-session");

// Session time that moves only when the test moves it.
class TManualClock : public ::shared::IClockService
{
public:
    int64_t elapsedNanoseconds() const override { return m_Milliseconds * 1000000; }
    QDateTime currentDateTime() const override
    {
        return QDateTime::fromMSecsSinceEpoch(1700000000000 + m_Milliseconds, Qt::UTC);
    }
    void advanceSeconds(int64_t Seconds) { m_Milliseconds += Seconds * 1000; }

private:
    int64_t m_Milliseconds = 0;
};

// One reason per kind, with the codes the server knows.
std::vector<TReportViolationReason> testReasons(int32_t Kind)
{
    switch (Kind)
    {
    case TReportViolationController::KindStatement:
        return {{"Spamming", "Repeating the same text.", 5}, {"Insulting", "Words that hurt.", 6}};
    case TReportViolationController::KindBot:
        return {{"Using software", "Playing by a program.", 12}};
    default:
        return {{"Other", "Anything else.", 20}};
    }
}

class ReportSendLocalWorld : public testing::Test
{
protected:
    ReportSendLocalWorld()
        : m_Server(norva::test::TLocalWorldRsaKey::forThisProgram(), world())
    {
        if (!m_Server.listen(QHostAddress::AnyIPv4))
        {
            throw std::runtime_error("the local world cannot listen");
        }
        m_pSession = std::make_shared<norva::client::TGameserverGameSession>(
            m_Services.pFileSystemHelper, m_Services.pAppearancesManager, m_Services.pInstanceFactory,
            m_Services.pClientOptions, m_Services.pClipboardHelper, m_Services.pUrlTools, m_pClock,
            m_Services.pItemPrices);
        QObject::connect(m_pSession.get(), &norva::game::IGameSession::worldEntered, [this] { ++m_WorldEntries; });
        QObject::connect(&m_Server, &TLocalWorldServer::logLine,
                         [this](const QString& Line)
                         {
                             if (Line.startsWith("client reports "))
                             {
                                 m_ReportLines << Line;
                             }
                         });
        QObject::connect(&m_BugReport, &TBugReportDialogController::publishGameAction,
                         [this](std::shared_ptr<in::IGameAction> pAction) { m_Published.push_back(pAction); });
        QObject::connect(&m_Violation, &TReportViolationController::publishGameAction,
                         [this](std::shared_ptr<in::IGameAction> pAction) { m_Published.push_back(pAction); });
    }

    ~ReportSendLocalWorld() override
    {
        m_BugReport.setGameSession(nullptr);
        m_Violation.setGameSession(nullptr);
    }

    static norva::test::TLocalWorldDescription world()
    {
        norva::test::TLocalWorldDescription Description;
        Description.sessionKey = SessionKey;
        // The session holds no appearances, so the map carries no thing it could not read.
        Description.map.items.clear();
        Description.map.playerCarriesThings = false;
        return Description;
    }

    std::shared_ptr<norva::game::TGameserverGameSessionMetaInfo> metaInfo() const
    {
        auto pMetaInfo = std::make_shared<norva::game::TGameserverGameSessionMetaInfo>();
        auto& Data = pMetaInfo->startData;
        Data.email = QStringLiteral("ilse@example.org");
        Data.password = QStringLiteral("a long password");
        Data.sessionKey = SessionKey;
        Data.character.characterName = QStringLiteral("Ilse Marrow");
        Data.character.worldName = m_Server.getWorld().worldName;
        Data.character.protectedAddress = QStringLiteral("127.0.0.1");
        Data.character.protectedPort = m_Server.getPort();
        Data.character.unprotectedAddress = QStringLiteral("127.0.0.2");
        Data.character.unprotectedPort = m_Server.getPort();
        Data.appearancesVersion = 4321;
        pMetaInfo->gameserverRsaPublicKey =
            QByteArray::fromHex(norva::test::TLocalWorldRsaKey::forThisProgram().getModulusHex().toLatin1());
        return pMetaInfo;
    }

    // Starts the session, logs in, enters the world, and hands the session to both dialogs.
    void enterWorld()
    {
        m_pSession->start(metaInfo());
        m_pSession->startGameserverLogin();
        const auto pDualConnection = m_pSession->getDualConnection();
        ASSERT_TRUE(norva::test::waitWithEvents(
            [&]
            {
                pDualConnection->processPendingData();
                pDualConnection->checkForStateChange();
                return m_WorldEntries == 1;
            }));
        m_BugReport.setGameSession(m_pSession);
        m_Violation.setGameSession(m_pSession);
    }

    // The messages of that opcode the server read, once Count of them have arrived.
    QList<QByteArray> received(uint8_t Opcode, int Count)
    {
        QList<QByteArray> Messages;
        norva::test::waitWithEvents(
            [&]
            {
                m_pSession->getDualConnection()->processPendingData();
                Messages.clear();
                for (const QByteArray& Message : m_Server.getSessions().front()->clientMessages)
                {
                    if (static_cast<uint8_t>(Message.at(0)) == Opcode)
                    {
                        Messages.append(Message);
                    }
                }
                return Messages.size() >= Count;
            },
            2000);
        return Messages;
    }

    // Runs the button's click handler in the dialog's QML. Pointer delivery to these buttons is
    // the dialogs' own tests' matter; here the reports the handlers send are.
    void click(QQuickItem* pDialog, const char* ObjectName)
    {
        ASSERT_NE(pDialog, nullptr);
        QQuickItem* pButton = findItem(pDialog, ObjectName);
        ASSERT_NE(pButton, nullptr) << ObjectName;
        ASSERT_TRUE(pButton->isEnabled()) << ObjectName;
        ASSERT_TRUE(QMetaObject::invokeMethod(pButton, "clicked")) << ObjectName;
        TDialogTestWindow::settle();
    }

    // Picks a reason as a click on its row does.
    static void selectReason(QQuickItem* pDialog, int Index)
    {
        ASSERT_TRUE(QMetaObject::invokeMethod(pDialog, "selectReason", Q_ARG(QVariant, Index)));
        TDialogTestWindow::settle();
    }

    void grantBugReports() { emit m_pSession->getGameProtocolMessageHandler()->canReportBugsSettingReceived(true); }

    TLocalWorldServer m_Server;
    norva::test::TTempInstallation m_Installation;
    norva::test::TGameSessionServices m_Services{m_Installation.baseDirectory()};
    std::shared_ptr<TManualClock> m_pClock = std::make_shared<TManualClock>();
    std::shared_ptr<norva::client::TGameserverGameSession> m_pSession;
    int m_WorldEntries = 0;
    TDialogTestWindow m_Window;
    TBugReportDialogController m_BugReport{m_Window.engine(), m_Window.contentItem()};
    TReportViolationController m_Violation{m_Window.engine(), m_Window.contentItem(), testReasons};
    std::vector<std::shared_ptr<in::IGameAction>> m_Published;
    // The reports in the world's output.
    QStringList m_ReportLines;
};

TEST_F(ReportSendLocalWorld, WithoutTheServersPermissionTheReportActionsOnlySetTheStatusLine)
{
    enterWorld();
    const std::vector<std::shared_ptr<in::IGameAction>> Actions = {
        std::make_shared<in::TGameActionSimple>(in::GameActionType::Bugreport),
        std::make_shared<in::TGameActionReportMapBug>(TWorldMapCoordinate(32000, 31000, 7)),
        std::make_shared<in::TGameActionReportTypo>("Sam", "teh"),
    };
    for (const auto& pAction : Actions)
    {
        SCOPED_TRACE(pAction->getType());
        m_Published.clear();
        m_BugReport.handleGameAction(pAction);
        EXPECT_EQ(m_BugReport.getDialogItem(), nullptr);
        ASSERT_EQ(m_Published.size(), 1u);
        const auto pStatus = std::dynamic_pointer_cast<in::TGameActionSetStatusLine>(m_Published.front());
        ASSERT_NE(pStatus, nullptr);
        EXPECT_EQ(pStatus->getText(), "bugreport_not_authorised");
        EXPECT_EQ(pStatus->getColor(), QColor(240, 240, 240));
    }
    // Handing the session over again closes the dialog and waits for the permission anew.
    grantBugReports();
    m_BugReport.handleGameAction(Actions.front());
    EXPECT_NE(m_BugReport.getDialogItem(), nullptr);
    m_BugReport.setGameSession(m_pSession);
    EXPECT_EQ(m_BugReport.getDialogItem(), nullptr);
    EXPECT_FALSE(m_BugReport.canReportBugs());
}

TEST_F(ReportSendLocalWorld, EachWayOfReportingABugArrivesAsTheServerReadsIt)
{
    enterWorld();
    grantBugReports();
    const auto pPlayer = m_pSession->getPlayerCreature().lock();
    ASSERT_NE(pPlayer, nullptr);
    const TWorldMapCoordinate Standing = pPlayer->getPosition();
    ASSERT_NE(Standing, TWorldMapCoordinate(0, 0, 0));
    QByteArray StandingBody = QByteArray::fromHex("e6 00 02 00 68 69");
    StandingBody.append(char(Standing.getX() & 0xff)).append(char(Standing.getX() >> 8));
    StandingBody.append(char(Standing.getY() & 0xff)).append(char(Standing.getY() >> 8));
    StandingBody.append(char(Standing.getZ()));

    struct TCase
    {
        const char* name;
        std::shared_ptr<in::IGameAction> open;
        // The classification the player picks in the dialog, -1 to keep the preset one.
        int pick;
        QString comment;
        QByteArray body;
    };
    const std::vector<TCase> Cases = {
        // Opcode, classification, the comment with its length, then the classification's payload.
        {"map bug at a field", std::make_shared<in::TGameActionReportMapBug>(TWorldMapCoordinate(32000, 31000, 7)), -1,
         "ab", QByteArray::fromHex("e6 00 02 00 61 62 00 7d 18 79 07")},
        {"typo", std::make_shared<in::TGameActionReportTypo>("Sam", "teh"), -1, "c",
         QByteArray::fromHex("e6 01 01 00 63 03 00 53 61 6d 03 00 74 65 68")},
        {"technical, picked in the dialog", std::make_shared<in::TGameActionSimple>(in::GameActionType::Bugreport), 2,
         "lag", QByteArray::fromHex("e6 02 03 00 6c 61 67")},
        {"typo, picked in the dialog: no statement", std::make_shared<in::TGameActionSimple>(in::GameActionType::Bugreport),
         1, "x", QByteArray::fromHex("e6 01 01 00 78 00 00 00 00")},
        {"other", std::make_shared<in::TGameActionSimple>(in::GameActionType::Bugreport), -1, "hm",
         QByteArray::fromHex("e6 03 02 00 68 6d")},
        {"map bug without a field: where the player stands",
         std::make_shared<in::TGameActionSimple>(in::GameActionType::Bugreport), 0, "hi", StandingBody},
    };
    QList<QByteArray> Expected;
    for (const TCase& Case : Cases)
    {
        SCOPED_TRACE(Case.name);
        m_BugReport.handleGameAction(Case.open);
        TDialogTestWindow::settle();
        QQuickItem* pDialog = m_BugReport.getDialogItem();
        ASSERT_NE(pDialog, nullptr);
        if (Case.pick >= 0)
        {
            click(pDialog, QStringLiteral("classification_%1").arg(Case.pick).toLatin1().constData());
            ASSERT_EQ(pDialog->property("selectedClassificationIndex").toInt(), Case.pick);
        }
        EXPECT_FALSE(findItem(pDialog, "sendButton")->isEnabled()) << "nothing to send without a comment";
        pDialog->setProperty("comment", Case.comment);
        TDialogTestWindow::settle();
        QSignalSpy Closed(&m_BugReport, &TBugReportDialogController::dialogClosed);
        click(pDialog, "sendButton");
        EXPECT_EQ(Closed.count(), 1);
        EXPECT_EQ(m_BugReport.getDialogItem(), nullptr);
        EXPECT_EQ(m_BugReport.getPreselectedClassificationIndex(), 3);
        Expected.append(Case.body);
        EXPECT_EQ(received(norva::test::clientopcodes::BugReport, Expected.size()), Expected);
    }

    // A position outside the list counts as "other".
    m_BugReport.requestSendBugReport(7, "zz");
    Expected.append(QByteArray::fromHex("e6 03 02 00 7a 7a"));
    EXPECT_EQ(received(norva::test::clientopcodes::BugReport, Expected.size()), Expected);
    // The world keeps each report in its output.
    EXPECT_EQ(m_ReportLines, QStringList({"client reports a map bug at 32000, 31000, 7: \"ab\"",
                                          "client reports a typo by \"Sam\" in \"teh\": \"c\"",
                                          "client reports a technical problem: \"lag\"", "client reports a typo: \"x\"",
                                          "client reports a bug: \"hm\"",
                                          QStringLiteral("client reports a map bug at %1, %2, %3: \"hi\"")
                                              .arg(Standing.getX())
                                              .arg(Standing.getY())
                                              .arg(Standing.getZ()),
                                          "client reports a bug: \"zz\""}));
    EXPECT_TRUE(m_Window.qmlWarnings().isEmpty()) << m_Window.qmlWarnings().join('\n').toStdString();
}

TEST_F(ReportSendLocalWorld, TheReportActionsOpenTheViolationReportOfTheirKind)
{
    enterWorld();
    struct TCase
    {
        std::shared_ptr<in::IGameAction> action;
        int32_t kind;
        QString statement;
        uint32_t statementId, hirelingId, textId;
    };
    const std::vector<TCase> Cases = {
        {std::make_shared<in::TGameActionReportCharacter>(in::GameActionType::ReportName, "Bo"), 0, "", 0, 0, 0},
        {std::make_shared<in::TGameActionReportStatement>("Bo", 77, "buy gold"), 1, "buy gold", 77, 0, 0},
        {std::make_shared<in::TGameActionReportCharacter>(in::GameActionType::ReportBot, "Bo"), 2, "", 0, 0, 0},
        {std::make_shared<in::TGameActionReportHireling>("Bo", 88), 3, "", 0, 88, 0},
        {std::make_shared<in::TGameActionReportText>("Bo", 99, "a rude letter"), 4, "a rude letter", 0, 0, 99},
    };
    for (const TCase& Case : Cases)
    {
        SCOPED_TRACE(Case.kind);
        m_Violation.handleGameAction(Case.action);
        TDialogTestWindow::settle();
        ASSERT_NE(m_Violation.getDialogItem(), nullptr);
        EXPECT_EQ(m_Violation.getReportKind(), Case.kind);
        EXPECT_EQ(m_Violation.getReportedCharacterName(), "Bo");
        EXPECT_EQ(m_Violation.getReportedStatement(), Case.statement);
        EXPECT_EQ(m_Violation.getStatementId(), Case.statementId);
        EXPECT_EQ(m_Violation.getHirelingId(), Case.hirelingId);
        EXPECT_EQ(m_Violation.getTextId(), Case.textId);
        EXPECT_EQ(m_Violation.getSelectedReportReasonCode(), -1);
        m_Violation.cancelReport();
    }
}

TEST_F(ReportSendLocalWorld, AViolationReportArrivesAndTheNextWaitsForTheServersConfirmation)
{
    enterWorld();
    m_Violation.handleGameAction(std::make_shared<in::TGameActionReportStatement>("Bo", 0x01020304, "buy gold"));
    TDialogTestWindow::settle();
    QQuickItem* pDialog = m_Violation.getDialogItem();
    ASSERT_NE(pDialog, nullptr);
    pDialog->setProperty("comment", "x");
    pDialog->setProperty("translation", "y");
    TDialogTestWindow::settle();

    // Without a reason the button is off, and the handler's refusal keeps the dialog and sends nothing.
    EXPECT_FALSE(findItem(pDialog, "submitButton")->isEnabled());
    m_Violation.submitReport("x", "y");
    EXPECT_EQ(m_Violation.getDialogItem(), pDialog);
    EXPECT_FALSE(m_Violation.getLastReportTime().isValid());

    selectReason(pDialog, 1);
    EXPECT_EQ(m_Violation.getSelectedReportReasonCode(), 6);
    click(pDialog, "submitButton");
    EXPECT_EQ(m_Violation.getDialogItem(), nullptr);
    EXPECT_EQ(m_Violation.getLastReportTime(), m_pClock->currentDateTime());
    // Kind 1, reason 6, name, comment, translation, statement id; the refused one never left.
    EXPECT_EQ(received(norva::test::clientopcodes::RuleViolationReport, 1),
              QList<QByteArray>{QByteArray::fromHex("f2 01 06 02 00 42 6f 01 00 78 01 00 79 04 03 02 01")});
    EXPECT_EQ(m_ReportLines,
              QStringList{"client reports statement 16909060 of \"Bo\" for reason 6: \"x\", translated \"y\""});

    // Two minutes on, unconfirmed: only the two messages.
    m_pClock->advanceSeconds(120);
    m_Published.clear();
    const auto pBotReport = std::make_shared<in::TGameActionReportCharacter>(in::GameActionType::ReportBot, "Bo");
    m_Violation.handleGameAction(pBotReport);
    EXPECT_EQ(m_Violation.getDialogItem(), nullptr);
    ASSERT_EQ(m_Published.size(), 2u);
    std::vector<int32_t> Places;
    for (const auto& pAction : m_Published)
    {
        const auto pMessage = std::dynamic_pointer_cast<in::TGameActionAddTextMessage>(pAction);
        ASSERT_NE(pMessage, nullptr);
        EXPECT_EQ(pMessage->getText(), "new_report_too_soon_error");
        Places.push_back(pMessage->getType());
    }
    EXPECT_EQ(Places, (std::vector<int32_t>{in::GameActionType::AddTextMessageToConsole,
                                            in::GameActionType::AddTextMessageToMapWindow}));

    // The server's confirmation (a message of mode 38) through the session's handler opens it again.
    pb::GameserverMessageMessage Confirmation;
    Confirmation.set_mode(pb::CHATMESSAGE_MODE_REPORT);
    m_pSession->getRuleViolationProtocolMessageHandler()->handleMessageMessage(Confirmation);
    EXPECT_FALSE(m_Violation.getLastReportTime().isValid());
    m_Violation.handleGameAction(pBotReport);
    TDialogTestWindow::settle();
    pDialog = m_Violation.getDialogItem();
    ASSERT_NE(pDialog, nullptr);
    selectReason(pDialog, 0);
    pDialog->setProperty("comment", "x");
    m_Violation.submitReport("x", "typed anyway");
    // A bot report carries no translation.
    EXPECT_EQ(received(norva::test::clientopcodes::RuleViolationReport, 2).value(1),
              QByteArray::fromHex("f2 02 0c 02 00 42 6f 01 00 78"));

    // Unconfirmed for ten minutes: a new report opens.
    m_pClock->advanceSeconds(599);
    m_Violation.handleGameAction(pBotReport);
    EXPECT_EQ(m_Violation.getDialogItem(), nullptr);
    m_pClock->advanceSeconds(1);
    m_Violation.handleGameAction(pBotReport);
    EXPECT_NE(m_Violation.getDialogItem(), nullptr);
    EXPECT_TRUE(m_Window.qmlWarnings().isEmpty()) << m_Window.qmlWarnings().join('\n').toStdString();
}

} // namespace
