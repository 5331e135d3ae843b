// The quest log dialog with its real QML on a real test game session: quest lines sorted by name,
// the selected quest line's quest flags, tracking that follows the server's answer, the quest
// log action that opens it, and the stored tracked quest flags sent after the configuration loads.
#include "dialogtestwindow.h"
#include "support/englishtexts.h"
#include "testgamesession.h"

#include "config/characterconfiguration/characterconfigurationmanager.h"
#include "game/gameactionrouter.h"
#include "game/internalgameactionrouter.h"
#include "game/sessiondumpgamesessionmetainfo.h"
#include "input/actions/gameactionsimple.h"
#include "input/actions/gameactiontogglewidget.h"
#include "input/actions/gameactiontype.h"
#include "protobuf/protocol/cyclopediarecords.pb.h"
#include "protobuf/protocol/socialrecords.pb.h"
#include "protocol/protocolmessagequeue.h"
#include "qmlcomponents/appearancerendererqmltypes.h"
#include "qmlcomponents/qmllibraryqmltypes.h"
#include "questlog/qmlquestline.h"
#include "questlog/qmlquestlinepart.h"
#include "questlog/questloggameactionhandler.h"
#include "questlog/questlogprotocolmessagehandler.h"
#include "questlog/questlogstorage.h"
#include "questlog/ui/questlogcontroller.h"
#include "support/tempinstallation.h"

#include <QJsonDocument>
#include <QQuickItem>
#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace questlogdialogtest
{
namespace
{

namespace pb = norva::protobuf::protocol;
using norva::questlog::TQmlQuestLine;
using norva::questlog::TQmlQuestLinePart;
using norva::questlog::TQuestLogController;
using norva::questlog::TQuestLogStorage;
using norva::test::TDialogTestWindow;

// The dialog in a shown window, followed to a started test session whose router takes the
// dialog's actions; the quest log requests and the tracked sets sent are recorded.
class QuestLogDialog : public testing::Test
{
protected:
    QuestLogDialog()
    {
        norva::qmlcomponents::registerAppearanceRendererQmlTypes();
        norva::qmlcomponents::registerQmlLibraryQmlTypes();
        m_Placeholder.setParentItem(m_Window.contentItem());
        m_Placeholder.setSize(QSizeF(1000, 700));
        m_pSession->start(std::make_shared<norva::game::TSessiondumpGameSessionMetaInfo>());
        m_pQueue = m_pSession->getParts().find<norva::protocol::TProtocolMessageQueue>();
        m_pStorage = m_pSession->getParts().find<TQuestLogStorage>();
        using Handler = norva::questlog::TQuestLogProtocolMessageHandler;
        if (const auto pHandler = m_pSession->getParts().find<Handler>())
        {
            QObject::connect(pHandler.get(), &Handler::sendGetQuestLog,
                             [this](const pb::GameclientMessageGetQuestLog&)
                             { m_Sent << QStringLiteral("quest log"); });
            QObject::connect(pHandler.get(), &Handler::sendGetQuestLine,
                             [this](const pb::GameclientMessageGetQuestLine& Message)
                             { m_Sent << QStringLiteral("quest line %1").arg(Message.quest_line_id()); });
        }
        using ActionHandler = norva::questlog::TQuestLogGameActionHandler;
        if (const auto pActions = m_pSession->getParts().find<ActionHandler>())
        {
            QObject::connect(pActions.get(), &ActionHandler::sendTrackQuestflags,
                             [this](const pb::GameclientMessageTrackQuestflags& Message)
                             {
                                 QStringList Ids;
                                 for (const uint32_t Id : Message.questflag_ids())
                                 {
                                     Ids << QString::number(Id);
                                 }
                                 m_Sent << QStringLiteral("track [%1]").arg(Ids.join(QLatin1Char(',')));
                             });
        }
        const auto pInternal = m_pSession->getGameActionRouter()->getInternalRouter();
        QObject::connect(&m_Dialog, &TQuestLogController::publishGameAction, pInternal.get(),
                         [this, pInternal](std::shared_ptr<norva::input::IGameAction> pAction)
                         {
                             m_Published.push_back(pAction);
                             pInternal->handleGameActionInternal(pAction);
                         });
        m_Dialog.connectToGameSession(m_pSession);
    }

    ~QuestLogDialog() override
    {
        m_Dialog.connectToGameSession(nullptr);
        TDialogTestWindow::settle();
        EXPECT_EQ(m_Window.qmlWarnings(), QStringList());
    }

    void receiveQuestLog(const std::vector<std::pair<const char*, bool>>& Lines)
    {
        pb::GameserverMessageQuestLog Message;
        uint32_t Id = 1;
        for (const auto& [Name, Completed] : Lines)
        {
            pb::QuestLine* pLine = Message.add_quest_lines();
            pLine->set_quest_line_id(Id++);
            pLine->set_name(Name);
            pLine->set_is_completed(Completed);
        }
        emit m_pQueue->receivedQuestLogMessage(Message);
        TDialogTestWindow::settle();
    }

    void receiveQuestLine(uint32_t LineId, const std::vector<std::pair<uint32_t, const char*>>& Flags)
    {
        pb::GameserverMessageQuestLine Message;
        Message.set_quest_line_id(LineId);
        for (const auto& [Id, Name] : Flags)
        {
            pb::QuestFlag* pFlag = Message.add_quest_flags();
            pFlag->set_quest_flag_id(Id);
            pFlag->set_name(Name);
            pFlag->set_description(std::string("About ") + Name);
        }
        emit m_pQueue->receivedQuestLineMessage(Message);
        TDialogTestWindow::settle();
    }

    void receiveTrackedList(uint32_t Allowance, const std::vector<uint32_t>& Ids)
    {
        pb::GameserverMessageTrackQuestflags Message;
        Message.set_full_list(true);
        Message.set_list_value(Allowance);
        for (const uint32_t Id : Ids)
        {
            Message.add_questflags()->set_questflag_id(Id);
        }
        emit m_pQueue->receivedTrackedQuestflagsMessage(Message);
        TDialogTestWindow::settle();
    }

    QStringList shownQuestLines() const
    {
        QStringList Texts;
        for (QObject* pLine : m_Dialog.getQuestLines())
        {
            Texts << qobject_cast<TQmlQuestLine*>(pLine)->getDisplayText();
        }
        return Texts;
    }

    QStringList shownQuestFlags() const
    {
        QStringList Names;
        for (QObject* pPart : m_Dialog.getSelectedQuestLineParts())
        {
            Names << qobject_cast<TQmlQuestLinePart*>(pPart)->getName();
        }
        return Names;
    }

    QQuickItem* item(const char* Name) const
    {
        return norva::test::findItem(m_Dialog.getDialogItem(), QString::fromLatin1(Name));
    }

    norva::test::TEnglishTexts m_Texts;
    norva::test::TTempInstallation m_Installation;
    norva::test::TGameSessionServices m_Services{m_Installation.baseDirectory()};
    std::shared_ptr<norva::test::TTestGameSession> m_pSession = m_Services.makeSession();
    std::shared_ptr<norva::protocol::TProtocolMessageQueue> m_pQueue;
    std::shared_ptr<TQuestLogStorage> m_pStorage;
    TDialogTestWindow m_Window;
    QQuickItem m_Placeholder;
    TQuestLogController m_Dialog{m_Window.engine(), &m_Placeholder};
    QStringList m_Sent;
    std::vector<std::shared_ptr<norva::input::IGameAction>> m_Published;
};

TEST_F(QuestLogDialog, TheQuestLogActionOpensItAndQuestLinesAreSortedOrdinally)
{
    ASSERT_TRUE(m_Texts.isInstalled());
    ASSERT_TRUE(m_pQueue && m_pStorage);
    m_Dialog.handleGameAction(
        std::make_shared<norva::input::TGameActionSimple>(norva::input::GameActionType::ShowLenshelp));
    EXPECT_EQ(m_Dialog.getDialogItem(), nullptr);
    m_Dialog.handleGameAction(
        std::make_shared<norva::input::TGameActionSimple>(norva::input::GameActionType::ShowQuestlog));
    TDialogTestWindow::settle();
    ASSERT_NE(m_Dialog.getDialogItem(), nullptr);
    EXPECT_TRUE(m_Dialog.getDialogItem()->isVisible());
    EXPECT_EQ(m_Sent, QStringList{QStringLiteral("quest log")});

    receiveQuestLog({{"beta", false}, {"Alpha", true}, {"alpha", false}});
    EXPECT_EQ(shownQuestLines(),
              (QStringList{QStringLiteral("Alpha (completed)"), QStringLiteral("alpha"), QStringLiteral("beta")}));
    EXPECT_EQ(qobject_cast<TQmlQuestLine*>(m_Dialog.getQuestLines().at(0))->getQuestLineName(),
              QStringLiteral("Alpha"));
    QQuickItem* pTable = item("questLinesTable");
    ASSERT_NE(pTable, nullptr);
    EXPECT_EQ(pTable->property("rowCount").toInt(), 3);

    // Opening it again while it is open clears the list and asks again.
    m_Dialog.showDialog();
    EXPECT_TRUE(m_Dialog.getQuestLines().isEmpty());
    EXPECT_EQ(m_Sent.count(QStringLiteral("quest log")), 2);
}

TEST_F(QuestLogDialog, OnlyTheSelectedQuestLinesFlagsAreShown)
{
    receiveQuestLog({{"One", false}, {"Two", false}});
    m_Dialog.questLineDetailsRequest(2);
    EXPECT_TRUE(m_Sent.contains(QStringLiteral("quest line 2")));
    receiveQuestLine(2, {{7, "Zeta"}, {5, "Eta"}});
    EXPECT_EQ(shownQuestFlags(), (QStringList{QStringLiteral("Eta"), QStringLiteral("Zeta")}));

    QSignalSpy Parts(&m_Dialog, &TQuestLogController::selectedQuestLinePartsChanged);
    receiveQuestLine(1, {{9, "Other"}});
    EXPECT_EQ(Parts.count(), 0);
    EXPECT_EQ(shownQuestFlags(), (QStringList{QStringLiteral("Eta"), QStringLiteral("Zeta")}));
    receiveQuestLine(2, {{8, "Theta"}});
    EXPECT_EQ(shownQuestFlags(), QStringList{QStringLiteral("Theta")});

    // A new request empties the list until its answer comes.
    m_Dialog.questLineDetailsRequest(1);
    EXPECT_TRUE(m_Dialog.getSelectedQuestLineParts().isEmpty());
}

TEST_F(QuestLogDialog, TrackingIsAskedOfTheServerAndFollowsItsAnswer)
{
    m_Dialog.showDialog();
    receiveTrackedList(0, {3});
    QSignalSpy Tracking(&m_Dialog, &TQuestLogController::trackingChanged);
    m_Dialog.selectedQuestflag(9);
    m_Dialog.selectedQuestflag(9);
    EXPECT_EQ(Tracking.count(), 1);
    EXPECT_FALSE(m_Dialog.isTracked());
    EXPECT_FALSE(m_Dialog.canTrackAdditionalQuestflags());

    // No room and an untracked flag: the box is disabled and the help shows.
    QQuickItem* pBox = item("trackingCheckbox");
    QQuickItem* pHelp = item("trackingLimitHelp");
    ASSERT_NE(pBox, nullptr);
    ASSERT_NE(pHelp, nullptr);
    m_Dialog.getDialogItem()->setProperty("state", QStringLiteral("QUESTLINE"));
    TDialogTestWindow::settle();
    EXPECT_FALSE(pBox->property("enabled").toBool());
    EXPECT_TRUE(pHelp->isVisible());

    m_Dialog.setTrackingOfQuestflag(true);
    EXPECT_EQ(m_Sent.last(), QStringLiteral("track [3,9]"));
    // The client waits for the server.
    EXPECT_FALSE(m_Dialog.isTracked());
    receiveTrackedList(0, {3, 9});
    EXPECT_TRUE(m_Dialog.isTracked());
    EXPECT_TRUE(pBox->property("checked").toBool());
    // A tracked flag can always be untracked.
    EXPECT_TRUE(pBox->property("enabled").toBool());
    EXPECT_FALSE(pHelp->isVisible());

    m_Dialog.setTrackingOfQuestflag(false);
    EXPECT_EQ(m_Sent.last(), QStringLiteral("track [3]"));
    receiveTrackedList(1, {3});
    EXPECT_FALSE(m_Dialog.isTracked());
    EXPECT_TRUE(m_Dialog.canTrackAdditionalQuestflags());
    EXPECT_TRUE(pBox->property("enabled").toBool());

    m_Dialog.questTrackerButtonPressed();
    const auto pToggle = std::dynamic_pointer_cast<norva::input::TGameActionToggleWidget>(m_Published.back());
    ASSERT_NE(pToggle, nullptr);
    EXPECT_EQ(pToggle->getWidgetType(), 10);
    EXPECT_EQ(pToggle->getSidebarID(), 255);
}

TEST_F(QuestLogDialog, TheStoredTrackedFlagsAreSentOnceTheConfigurationLoads)
{
    const auto pManager = m_pSession->getCharacterConfigurationManager();
    ASSERT_NE(pManager, nullptr);
    struct Case
    {
        const char* json;
        QString sent;
    };
    for (const Case& Item : {Case{R"({"trackedQuests":[12,7]})", QStringLiteral("track [7,12]")},
                             Case{R"({"trackedQuests":[]})", QStringLiteral("track []")}})
    {
        m_Sent.clear();
        m_pStorage->fromJson(QJsonDocument::fromJson(Item.json).object());
        emit pManager->configurationLoadedForCharacter();
        EXPECT_EQ(m_Sent, QStringList{Item.sent}) << Item.json;
    }

    // Without a session nothing is sent.
    m_Dialog.connectToGameSession(nullptr);
    m_Sent.clear();
    emit pManager->configurationLoadedForCharacter();
    EXPECT_TRUE(m_Sent.isEmpty());
    EXPECT_FALSE(m_Dialog.isTracked());
    EXPECT_FALSE(m_Dialog.canTrackAdditionalQuestflags());
}

// The show button is off until a quest line is chosen, and its tooltip says so meanwhile.
TEST_F(QuestLogDialog, TheShowButtonSaysWhyItIsOffUntilAQuestLineIsChosen)
{
    m_Dialog.showDialog();
    receiveQuestLog({{"Second", false}, {"First", false}});
    TDialogTestWindow::settle();
    QQuickItem* pShow = item("showButton");
    QQuickItem* pLines = item("questLinesTable");
    ASSERT_TRUE(pShow && pLines);
    ASSERT_FALSE(pShow->isEnabled());
    QTest::mouseMove(m_Window.window(), QPoint(1, 1));
    const QObject* pTooltip = norva::test::restPointerForTooltip(m_Window.window(), pShow);
    ASSERT_NE(pTooltip, nullptr);
    EXPECT_EQ(pTooltip->property("text").toString(), qtTrId("quest_log_show_choose_quest_line"));
    QTest::mouseMove(m_Window.window(), QPoint(1, 1));

    QObject* pSelection = pLines->property("selection").value<QObject*>();
    ASSERT_NE(pSelection, nullptr);
    QMetaObject::invokeMethod(pSelection, "select", Q_ARG(QVariant, QVariant(0)), Q_ARG(QVariant, QVariant()));
    TDialogTestWindow::settle();
    EXPECT_TRUE(pShow->isEnabled());
}

TEST_F(QuestLogDialog, TheViewOpensAQuestLineAndSelectsItsFlagsThroughTheController)
{
    m_Dialog.showDialog();
    receiveQuestLog({{"Second", false}, {"First", false}});
    QQuickItem* pDialog = m_Dialog.getDialogItem();
    ASSERT_NE(pDialog, nullptr);
    // Row 1 of the sorted list is "Second", quest line id 1.
    QMetaObject::invokeMethod(pDialog, "requestQuestLineDetails", Q_ARG(QVariant, QVariant(1)));
    TDialogTestWindow::settle();
    EXPECT_EQ(pDialog->property("state").toString(), QStringLiteral("QUESTLINE"));
    EXPECT_EQ(item("questLineName")->property("text").toString(), QStringLiteral("Second"));
    EXPECT_TRUE(m_Sent.contains(QStringLiteral("quest line 1")));
    EXPECT_EQ(m_Dialog.getSelectedQuestLineID(), 1);
    // A row outside the list does nothing.
    QMetaObject::invokeMethod(pDialog, "requestQuestLineDetails", Q_ARG(QVariant, QVariant(5)));
    EXPECT_EQ(m_Dialog.getSelectedQuestLineID(), 1);

    receiveQuestLine(1, {{30, "Later"}, {31, "Earlier"}});
    receiveTrackedList(1, {30});
    QQuickItem* pFlags = item("questFlagsTable");
    ASSERT_NE(pFlags, nullptr);
    QObject* pSelection = pFlags->property("selection").value<QObject*>();
    ASSERT_NE(pSelection, nullptr);
    // Before a part is picked the empty description says how to fill it.
    TDialogTestWindow::settle();
    QQuickItem* pHint = item("questFlagDescriptionHint");
    ASSERT_NE(pHint, nullptr);
    EXPECT_TRUE(pHint->isVisible());
    EXPECT_EQ(pHint->property("text").toString(), qtTrId("questlog_pick_part_hint"));
    EXPECT_NE(pHint->property("text").toString(), QStringLiteral("questlog_pick_part_hint"));
    QMetaObject::invokeMethod(pSelection, "select", Q_ARG(QVariant, QVariant(1)), Q_ARG(QVariant, QVariant()));
    TDialogTestWindow::settle();
    EXPECT_EQ(item("questFlagDescription")->property("text").toString(), QStringLiteral("About Later"));
    EXPECT_FALSE(pHint->isVisible());
    EXPECT_TRUE(m_Dialog.isTracked());
    EXPECT_TRUE(item("trackingCheckbox")->property("checked").toBool());

    // Cancel goes back to the list first, then closes.
    QMetaObject::invokeMethod(pDialog, "goBack");
    TDialogTestWindow::settle();
    EXPECT_EQ(pDialog->property("state").toString(), QString());
    QSignalSpy Closed(&m_Dialog, &TQuestLogController::dialogClosed);
    QMetaObject::invokeMethod(pDialog, "goBack");
    TDialogTestWindow::settle();
    EXPECT_EQ(Closed.count(), 1);
}

} // namespace
} // namespace questlogdialogtest
