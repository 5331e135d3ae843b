// The open-channel dialog, the white and black list dialog and the chat window's message dialog on
// their real QML in a shown window.
#include "../../client/session/testgamesession.h"
#include "dialogtestwindow.h"
#include "support/englishtexts.h"

#include "chat/chatchannelidentifier.h"
#include "chat/ui/chatcontroller.h"
#include "chat/ui/chatwindowqmltypes.h"
#include "chat/ui/openchatchanneldialogcontroller.h"
#include "chat/ui/whiteblacklistdialogcontroller.h"
#include "chat/ui/whiteblacklistqmlentry.h"
#include "chat/whiteblacklist.h"
#include "game/sessiondumpgamesessionmetainfo.h"
#include "input/actions/gameactionsimple.h"
#include "qmlcomponents/qmllibraryqmltypes.h"

#include <QQuickItem>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

namespace
{

using namespace norva::chat;
using namespace norva::gamewindow;
using norva::test::findItem;
using norva::test::findItems;
using norva::test::TDialogTestWindow;

using TRequested = std::shared_ptr<TChatChannelIdentifierBase>;

class ChatDialogsTest : public ::testing::Test
{
protected:
    ChatDialogsTest()
    {
        // The list dialog's check boxes carry tooltips.
        norva::qmlcomponents::registerQmlLibraryQmlTypes();
        registerChatWindowQmlTypes();
    }

    ~ChatDialogsTest() override
    {
        EXPECT_TRUE(m_Window.qmlWarnings().isEmpty()) << m_Window.qmlWarnings().join('\n').toStdString();
    }

    void click(QQuickItem* pItem)
    {
        ASSERT_NE(pItem, nullptr);
        const QPointF Centre = pItem->mapToScene(QPointF(pItem->width() / 2, pItem->height() / 2));
        QTest::mouseClick(m_Window.window(), Qt::LeftButton, Qt::NoModifier, Centre.toPoint());
        TDialogTestWindow::settle();
    }

    TDialogTestWindow m_Window;
};

TEST_F(ChatDialogsTest, TheOpenChannelDialogRequestsTheChosenChannelAfterClosing)
{
    TOpenChatChannelDialogController Dialog(m_Window.engine(), m_Window.contentItem());
    std::vector<TRequested> Requested;
    bool ClosedBeforeRequest = false;
    QObject::connect(&Dialog, &TOpenChatChannelDialogController::requestOpenChanel,
                     [&](const TRequested& pChannel)
                     {
                         ClosedBeforeRequest = Dialog.getDialogItem() == nullptr;
                         Requested.push_back(pChannel);
                     });

    const auto pTrade = std::make_shared<TChannelIDChatChannelIdentifier>(5, "Trade");
    Dialog.openWithChannels({std::make_shared<TChannelIDChatChannelIdentifier>(4, "Old"), pTrade});
    // A second list while the dialog is open replaces the rows in place.
    Dialog.openWithChannels({pTrade, std::make_shared<THelpChannelIdentifier>()});
    TDialogTestWindow::settle();
    ASSERT_NE(Dialog.getDialogItem(), nullptr);
    const QList<QQuickItem*> Rows = findItems(Dialog.getDialogItem(), "channelRow");
    ASSERT_EQ(Rows.size(), 2);
    EXPECT_EQ(Rows[0]->property("text").toString(), "Trade");

    // A double click on row 0 opens that channel unchanged.
    const QPointF Centre = Rows[0]->mapToScene(QPointF(Rows[0]->width() / 2, Rows[0]->height() / 2));
    QTest::mouseDClick(m_Window.window(), Qt::LeftButton, Qt::NoModifier, Centre.toPoint());
    TDialogTestWindow::settle();
    ASSERT_EQ(Requested.size(), 1u);
    EXPECT_TRUE(ClosedBeforeRequest);
    EXPECT_EQ(Requested[0], pTrade);

    // A typed name opens a private conversation with the name as typed.
    Dialog.openWithChannels({pTrade});
    TDialogTestWindow::settle();
    findItem(Dialog.getDialogItem(), "nameField")->setProperty("text", " bob Stone");
    click(findItem(Dialog.getDialogItem(), "openButton"));
    ASSERT_EQ(Requested.size(), 2u);
    EXPECT_EQ(Requested[1]->getType(), EChatChannelIdentifierType::MessageTo);
    EXPECT_EQ(Requested[1]->getDisplayName(), " bob Stone");

    // An invalid row and cancel request nothing.
    Dialog.openWithChannels({pTrade});
    Dialog.onOpenChannelFromList(3);
    QSignalSpy Abort(&Dialog, &TOpenChatChannelDialogController::abort);
    click(findItem(Dialog.getDialogItem(), "cancelButton"));
    EXPECT_EQ(Abort.count(), 1);
    EXPECT_EQ(Requested.size(), 2u);
    EXPECT_EQ(Dialog.getDialogItem(), nullptr);
}

TEST_F(ChatDialogsTest, TheListDialogAppliesItsEditsOnlyOnOk)
{
    const auto pLists = std::make_shared<TWhiteBlacklist>(nullptr);
    pLists->addBlacklistEntry("Mallory", true);
    pLists->addWhitelistEntry("Alice", false);
    TWhiteBlacklistDialogController Dialog(m_Window.engine(), m_Window.contentItem(), pLists);

    // The ignore-list action opens it with the current lists and switches.
    Dialog.handleGameAction(std::make_shared<norva::input::TGameActionSimple>(152));
    TDialogTestWindow::settle();
    ASSERT_NE(Dialog.getDialogItem(), nullptr);
    ASSERT_EQ(Dialog.getBlacklistRows().size(), 1u);
    EXPECT_EQ(Dialog.getBlacklistRows()[0]->getName(), "Mallory");
    EXPECT_TRUE(Dialog.getBlacklistActive());

    // Two new rows: one keeps its placeholder name, one is renamed; the earlier row leaves edit mode.
    Dialog.addNewBlacklistEntry();
    Dialog.addNewBlacklistEntry();
    ASSERT_EQ(Dialog.getBlacklistRows().size(), 3u);
    EXPECT_FALSE(Dialog.getBlacklistRows()[1]->getEditmodeEnabled());
    EXPECT_TRUE(Dialog.getBlacklistRows()[2]->getEditmodeEnabled());
    Dialog.getBlacklistRows()[2]->setName("Trudy");
    Dialog.getBlacklistRows()[2]->setPermanently(true);
    Dialog.addNewWhitelistEntry();
    Dialog.getWhitelistRows()[1]->setName("");
    Dialog.removeEntryAtIndexFromWhitelist(0);
    Dialog.removeEntryAtIndexFromWhitelist(7);
    Dialog.setIgnoreYelling(true);
    TDialogTestWindow::settle();
    // Nothing reaches the lists before OK.
    EXPECT_EQ(pLists->blacklist().size(), 1u);
    EXPECT_FALSE(pLists->ignoreYelling());

    click(findItem(Dialog.getDialogItem(), "okButton"));
    EXPECT_EQ(Dialog.getDialogItem(), nullptr);
    const auto Black = pLists->blacklist();
    ASSERT_EQ(Black.size(), 2u);
    EXPECT_EQ(Black[0].name, "Mallory");
    EXPECT_EQ(Black[1].name, "Trudy");
    EXPECT_TRUE(Black[1].permanently);
    EXPECT_TRUE(pLists->whitelist().empty());
    EXPECT_TRUE(pLists->ignoreYelling());

    // Cancel drops the edits.
    Dialog.openWithCurrentLists();
    TDialogTestWindow::settle();
    Dialog.removeEntryAtIndexFromBlacklist(0);
    Dialog.setAllowVips(true);
    click(findItem(Dialog.getDialogItem(), "cancelButton"));
    EXPECT_EQ(pLists->blacklist().size(), 2u);
    EXPECT_FALSE(pLists->allowVips());
}

TEST_F(ChatDialogsTest, EditingOneListLeavesTheOtherListsRowsInPlace)
{
    const auto pLists = std::make_shared<TWhiteBlacklist>(nullptr);
    pLists->addBlacklistEntry("Mallory", true);
    pLists->addWhitelistEntry("Alice", false);
    TWhiteBlacklistDialogController Dialog(m_Window.engine(), m_Window.contentItem(), pLists);
    Dialog.openWithCurrentLists();
    TDialogTestWindow::settle();
    QQuickItem* pItem = Dialog.getDialogItem();
    ASSERT_NE(pItem, nullptr);
    QSignalSpy Black(pItem, SIGNAL(blacklistSourceChanged()));
    QSignalSpy White(pItem, SIGNAL(whitelistSourceChanged()));
    ASSERT_TRUE(Black.isValid());
    ASSERT_TRUE(White.isValid());

    // Each edit hands the QML the changed list alone; the other list's view keeps its rows and place.
    Dialog.addNewBlacklistEntry();
    Dialog.removeEntryAtIndexFromBlacklist(0);
    EXPECT_EQ(Black.count(), 2);
    EXPECT_EQ(White.count(), 0);
    Dialog.addNewWhitelistEntry();
    Dialog.removeEntryAtIndexFromWhitelist(0);
    EXPECT_EQ(Black.count(), 2);
    EXPECT_EQ(White.count(), 2);
    EXPECT_EQ(pItem->property("whitelistSource").toList().size(), 1);
    EXPECT_EQ(pItem->property("blacklistSource").toList().size(), 1);
    Dialog.onCancelClicked();
}

// A session that knows its account's password, as a live session does from its start.
class TPasswordKnowingSession : public norva::test::TTestGameSession
{
public:
    using TTestGameSession::TTestGameSession;

    bool textContainsAccountPassword(const QString& Text) const override
    {
        return Text.contains(QStringLiteral("hunter2"));
    }
};

TEST_F(ChatDialogsTest, ALineHoldingTheAccountPasswordIsKeptBackAndThePlayerWarned)
{
    norva::test::TEnglishTexts Texts;
    QTemporaryDir Folder;
    norva::test::TGameSessionServices Services(QDir(Folder.path()));
    const auto pSession = std::make_shared<TPasswordKnowingSession>(
        Services.pFileSystemHelper, Services.pAppearancesManager, Services.pInstanceFactory, Services.pClientOptions,
        Services.pClipboardHelper, Services.pUrlTools, Services.pClock, Services.pItemPrices);
    pSession->start(std::make_shared<norva::game::TSessiondumpGameSessionMetaInfo>());
    QQuickItem ChatItem;
    TChatControllerServices ChatServices;
    ChatServices.pClientOptions = Services.pClientOptions;
    ChatServices.pUrlTools = Services.pUrlTools;
    TChatController Controller(3, m_Window.engine(), &ChatItem, m_Window.contentItem(), ChatServices);
    std::vector<std::shared_ptr<norva::input::IGameAction>> Published;
    QObject::connect(&Controller, &TChatController::publishGameAction,
                     [&](const std::shared_ptr<norva::input::IGameAction>& pAction) { Published.push_back(pAction); });
    Controller.setGameSession(pSession);

    // The line is not sent, the input empties, the history keeps it and the dialog says why.
    EXPECT_EQ(Controller.sendChatMessage("my pw is hunter2 ok", 0), QString());
    TDialogTestWindow::settle();
    EXPECT_TRUE(Published.empty());
    EXPECT_EQ(Controller.getHistory().entries.front(), "my pw is hunter2 ok");
    QQuickItem* pMessage = findItem(m_Window.contentItem(), "messageText");
    ASSERT_NE(pMessage, nullptr);
    EXPECT_TRUE(pMessage->isVisible());
    EXPECT_EQ(pMessage->property("text").toString(), qtTrId("chat_account_warning_description"));
    EXPECT_NE(qtTrId("chat_account_warning_description"), "chat_account_warning_description");
    const QList<QQuickItem*> Buttons = findItems(m_Window.contentItem(), "messageDialogButton");
    ASSERT_EQ(Buttons.size(), 1);
    EXPECT_EQ(Buttons[0]->property("text").toString(), qtTrId("ok"));

    // A line without it goes out as ever.
    EXPECT_EQ(Controller.sendChatMessage("hunter 2", 0), QString());
    ASSERT_EQ(Published.size(), 1u);
    EXPECT_EQ(Published[0]->getType(), 197);
    Controller.setGameSession(nullptr);
}

} // namespace
