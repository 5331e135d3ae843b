// The chat window's controller on a real game session with its real channel storage: typed lines
// through the current tab, history browsing, the secondary view, the saved channel text in the
// log folder and the chat record that the next login reopens.
#include "../../client/session/testgamesession.h"
#include "support/englishtexts.h"

#include "chat/chatchannel.h"
#include "chat/chatchannelidentifier.h"
#include "chat/chatchannelstorage.h"
#include "chat/chatentry.h"
#include "chat/chatmodemanager.h"
#include "game/sessiondumpgamesessionmetainfo.h"
#include "chat/ui/chatcontroller.h"
#include "input/actions/gameactionaddtextmessage.h"
#include "input/actions/gameactionchatchannel.h"
#include "input/actions/gameactionsendchatmessage.h"
#include "input/actions/gameactionsimple.h"
#include "input/actions/gameactionvisiblechatchannel.h"
#include "input/mouseinputtogameactionmapper.h"
#include "support/manualtimerservice.h"

#include <QDir>
#include <QFile>
#include <QQuickItem>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

#include <functional>
#include <vector>

namespace
{

using namespace norva::chat;
using namespace norva::gamewindow;
using norva::input::IGameAction;
using norva::input::TGameActionChatChannel;

class ChatControllerTest : public ::testing::Test
{
protected:
    ChatControllerTest()
    {
        m_pSession->start(m_pMetaInfo);
        // Stands in for the game window's chat item: the controller only sets and reads properties.
        m_ChatItem.setProperty("currentChatInput", QString());
        m_ChatItem.setProperty("currentSpeechVolume", 0);
    }

    std::unique_ptr<TChatController> makeController()
    {
        TChatControllerServices Services;
        Services.pClientOptions = m_Services.pClientOptions;
        Services.pFileSystemHelper = m_Services.pFileSystemHelper;
        Services.pClockService = m_Services.pClock;
        Services.pUrlTools = m_Services.pUrlTools;
        Services.pChatModeManager = m_pModes;
        Services.pMouseInputMapper = m_pMapper;
        Services.pTimerService = m_pTimers;
        auto pController = std::make_unique<TChatController>(3, nullptr, &m_ChatItem, nullptr, Services);
        QObject::connect(pController.get(), &TChatController::publishGameAction,
                         [this](std::shared_ptr<IGameAction> pAction) { m_Published.push_back(pAction); });
        return pController;
    }

    std::shared_ptr<TChatChannelStorage> storage() const { return m_pSession->getChatChannelStorage(); }

    // The open requests published, as "kind:id" ("loot" for the loot channel).
    QStringList openRequests() const
    {
        QStringList Requests;
        for (const auto& pAction : m_Published)
        {
            const auto* pOpen = dynamic_cast<const TGameActionChatChannel*>(pAction.get());
            if (!pOpen || pOpen->getType() != 43)
            {
                continue;
            }
            const auto* pNumbered = dynamic_cast<const TChannelIDChatChannelIdentifier*>(pOpen->getIdentifier().get());
            Requests << (pNumbered ? QString("channel:%1").arg(pNumbered->getChannelId())
                                   : QString("kind:%1").arg(static_cast<int>(pOpen->getIdentifier()->getType())));
        }
        return Requests;
    }

    norva::test::TEnglishTexts m_Texts;
    QTemporaryDir m_Folder;
    norva::test::TGameSessionServices m_Services{QDir(m_Folder.path())};
    std::shared_ptr<norva::game::TGameSessionMetaInfo> m_pMetaInfo =
        std::make_shared<norva::game::TSessiondumpGameSessionMetaInfo>();
    std::shared_ptr<norva::test::TTestGameSession> m_pSession = m_Services.makeSession();
    std::shared_ptr<TChatModeManager> m_pModes = std::make_shared<TChatModeManager>();
    std::shared_ptr<norva::input::TMouseInputToGameActionMapper> m_pMapper =
        std::make_shared<norva::input::TMouseInputToGameActionMapper>();
    std::shared_ptr<norva::test::TManualTimerService> m_pTimers = std::make_shared<norva::test::TManualTimerService>();
    QQuickItem m_ChatItem;
    std::vector<std::shared_ptr<IGameAction>> m_Published;
};

TEST_F(ChatControllerTest, TypedLinesGoToTheCurrentTabAndTheHistoryKeepsItsBounds)
{
    auto pController = makeController();
    pController->setGameSession(m_pSession);
    ASSERT_EQ(pController->getTabs().rowCount(), 2);

    EXPECT_EQ(pController->sendChatMessage("hello", 1), QString());
    ASSERT_EQ(m_Published.size(), 1u);
    const auto* pSay = dynamic_cast<const norva::input::TGameActionSendChatMessageWithSpeechVolume*>(m_Published[0].get());
    ASSERT_NE(pSay, nullptr);
    EXPECT_EQ(pSay->getText(), "hello");
    EXPECT_EQ(pSay->getSpeechVolume(), 2);

    // A numbered channel as current tab takes plain lines; a private prefix stays in the input.
    storage()->openChannel(std::make_shared<TChannelIDChatChannelIdentifier>(5, "Trade"));
    pController->getTabs().onMakeChannelWithRowIdCurrent(2);
    m_Published.clear();
    EXPECT_EQ(pController->sendChatMessage("sell", 0), QString());
    EXPECT_EQ(pController->sendChatMessage("*Bob* hi", 0), "*Bob* ");
    ASSERT_EQ(m_Published.size(), 2u);
    EXPECT_EQ(m_Published[0]->getType(), 199);
    EXPECT_EQ(m_Published[1]->getType(), 200);

    // The history holds at most three lines, newest first; browsing stops at both ends.
    pController->addEntryToChatInputHistory("fourth");
    EXPECT_EQ(pController->getNewerChatInputHistoryEntry(), QString());
    EXPECT_EQ(pController->getOlderChatInputHistoryEntry(), "fourth");
    EXPECT_EQ(pController->getOlderChatInputHistoryEntry(), "*Bob* hi");
    EXPECT_EQ(pController->getOlderChatInputHistoryEntry(), "sell");
    EXPECT_EQ(pController->getOlderChatInputHistoryEntry(), "sell");
    EXPECT_EQ(pController->getNewerChatInputHistoryEntry(), "*Bob* hi");
    EXPECT_EQ(pController->getNewerChatInputHistoryEntry(), "fourth");
    EXPECT_EQ(pController->getNewerChatInputHistoryEntry(), QString());
    EXPECT_EQ(pController->getNewerChatInputHistoryEntry(), QString());

    // Enter in the chat reads the item's input and leaves the returned text there.
    m_ChatItem.setProperty("currentChatInput", "*Ann* yo");
    pController->handleGameAction(std::make_shared<norva::input::TGameActionSimple>(61));
    EXPECT_EQ(m_ChatItem.property("currentChatInput").toString(), "*Ann* ");

    // Without a session a line only reaches the history.
    pController->setGameSession(nullptr);
    m_Published.clear();
    EXPECT_EQ(pController->sendChatMessage("alone", 0), QString());
    EXPECT_TRUE(m_Published.empty());
    EXPECT_EQ(pController->getHistory().entries.front(), "alone");
}

TEST_F(ChatControllerTest, TheChatRecordIsStoredOnLeavingAndReopenedAtTheNextLogin)
{
    m_Services.pClientOptions->setChatOptions({{5, 3}, true, false});
    {
        auto pController = makeController();
        pController->setGameSession(m_pSession);
        // Nothing is stored before the login has reopened the stored channels.
        emit m_pSession->gameLoginSuccessful();
        EXPECT_EQ(openRequests(), (QStringList{"channel:5", "channel:3"}));

        storage()->openChannel(std::make_shared<TChannelIDChatChannelIdentifier>(5, "Trade"));
        storage()->openChannel(std::make_shared<TChannelIDChatChannelIdentifier>(12, "Own"));
        storage()->openChannel(std::make_shared<TLootChannelIdentifier>());
        m_pModes->setChatMode(0);
        pController->setGameSession(nullptr);
    }
    // Private channels (above 9) are not kept; the loot channel is kept by its flag.
    const norva::config::TChatOptions Stored = m_Services.pClientOptions->getChatOptions();
    EXPECT_EQ(Stored.openChannels, (std::vector<quint16>{5}));
    EXPECT_TRUE(Stored.lootChannelOpen);
    EXPECT_FALSE(Stored.chatModeOn);

    // The record survives a restart of the options from their file.
    m_Services.pClientOptions->saveToJsonFile();
    const auto pReloaded = std::make_shared<norva::config::TClientOptions>(m_Services.pFileSystemHelper);
    pReloaded->loadFromJsonFile();
    EXPECT_EQ(pReloaded->getChatOptions(), Stored);

    // The next login asks for the same channels again, and the chat mode starts off.
    m_Published.clear();
    auto pNext = makeController();
    EXPECT_EQ(pNext->getChatMode(), 0);
    const auto pSecondSession = m_Services.makeSession();
    pSecondSession->start(m_pMetaInfo);
    pNext->setGameSession(pSecondSession);
    emit pSecondSession->gameLoginSuccessful();
    EXPECT_EQ(openRequests(), (QStringList{"channel:5", QString("kind:%1").arg(int(EChatChannelIdentifierType::Loot))}));
}

TEST_F(ChatControllerTest, SavingAChannelAppendsItsTextToAFileInTheLogFolder)
{
    auto pController = makeController();
    pController->setGameSession(m_pSession);
    const auto pTrade = std::make_shared<TChannelIDChatChannelIdentifier>(5, "Trade");
    const auto pChannel = storage()->openChannel(pTrade);
    pChannel->addEntry(makeTalkChatEntry(QDateTime::currentDateTime(), Qt::white, "Eve", 3, 0, "<i>first</i>", 0));
    pChannel->addEntry(makeTalkChatEntry(QDateTime::currentDateTime(), Qt::white, "Bob", 4, 0, "second", 0));
    pController->getTabs().onMakeChannelWithRowIdCurrent(pController->getTabs().indexOfChannel(*pTrade));

    const auto Save = std::make_shared<norva::input::TGameActionVisibleChatChannel>(54, false);
    ASSERT_TRUE(m_Texts.isInstalled());
    pController->handleGameAction(Save);
    pController->handleGameAction(Save);

    QFile File(m_Services.pFileSystemHelper->getLogDirectory().filePath("Trade.txt"));
    ASSERT_TRUE(File.open(QIODevice::ReadOnly | QIODevice::Text));
    const QString Text = QString::fromUtf8(File.readAll());
    // Each save appends a header and every line newest first, as plain text.
    EXPECT_EQ(Text.count(QRegularExpression("\nChannel Trade saved at \\w{3} \\w{3} \\d\\d \\d\\d:\\d\\d:\\d\\d \\d{4}\n")), 2)
        << Text.toStdString();
    EXPECT_EQ(Text.count(QRegularExpression("\\d\\d:\\d\\d Bob \\[4\\]: second\n\\d\\d:\\d\\d Eve \\[3\\]: <i>first</i>\n")), 2)
        << Text.toStdString();
    EXPECT_LT(Text.indexOf("second"), Text.indexOf("first"));
    // The server log tells where the file went.
    const auto pLog = storage()->getServerLogChannel();
    ASSERT_GT(pLog->getEntryCount(), 0u);
    EXPECT_EQ(pLog->getEntry(pLog->getAfterLastEntryId() - 1).text,
              QString("Channel Trade appended to '%1'").arg(File.fileName()));
}

TEST_F(ChatControllerTest, AChannelNameFromTheServerNamesAFileInsideTheLogFolder)
{
    auto pController = makeController();
    pController->setGameSession(m_pSession);
    ASSERT_TRUE(m_Texts.isInstalled());
    const QDir LogFolder = m_Services.pFileSystemHelper->getLogDirectory();
    const QString Absolute = m_Folder.filePath("escaped");
    struct TCase
    {
        QString channelName;
        QString fileName;
        QString outsidePath;
    };
    const std::vector<TCase> Cases = {
        {"../x", ".._x.txt", QDir(LogFolder.filePath("..")).filePath("x.txt")},
        {Absolute, QString(Absolute).replace('/', '_') + ".txt", Absolute + ".txt"},
    };
    std::uint16_t ChannelId = 20;
    for (const TCase& Case : Cases)
    {
        SCOPED_TRACE(Case.channelName.toStdString());
        const auto pIdentifier = std::make_shared<TChannelIDChatChannelIdentifier>(ChannelId++, Case.channelName);
        storage()
            ->openChannel(pIdentifier)
            ->addEntry(makeTalkChatEntry(QDateTime::currentDateTime(), Qt::white, "Eve", 3, 0, "kept", 0));
        pController->getTabs().onMakeChannelWithRowIdCurrent(pController->getTabs().indexOfChannel(*pIdentifier));

        pController->handleGameAction(std::make_shared<norva::input::TGameActionVisibleChatChannel>(54, false));

        QFile File(LogFolder.filePath(Case.fileName));
        ASSERT_TRUE(File.open(QIODevice::ReadOnly | QIODevice::Text));
        EXPECT_TRUE(QString::fromUtf8(File.readAll()).contains("Eve [3]: kept"));
        EXPECT_FALSE(QFile::exists(Case.outsidePath));
        const auto pLog = storage()->getServerLogChannel();
        EXPECT_EQ(pLog->getEntry(pLog->getAfterLastEntryId() - 1).text,
                  QString("Channel %1 appended to '%2'").arg(Case.channelName, File.fileName()));
    }
}

TEST_F(ChatControllerTest, AChannelTextThatCannotBeWrittenIsReportedInsteadOfClaimedSaved)
{
    auto pController = makeController();
    pController->setGameSession(m_pSession);
    ASSERT_TRUE(m_Texts.isInstalled());
    const QString Path = m_Services.pFileSystemHelper->getLogDirectory().filePath("Trade.txt");
    const auto pTrade = std::make_shared<TChannelIDChatChannelIdentifier>(5, "Trade");
    storage()->openChannel(pTrade)->addEntry(
        makeTalkChatEntry(QDateTime::currentDateTime(), Qt::white, "Eve", 3, 0, "lost?", 0));
    pController->getTabs().onMakeChannelWithRowIdCurrent(pController->getTabs().indexOfChannel(*pTrade));
    // The file cannot be opened (a folder is in its place), or it opens and the disk is full.
    const std::vector<std::pair<const char*, std::function<bool()>>> Cases = {
        {"cannot open", [&Path] { return QDir().mkpath(Path); }},
        {"disk full", [&Path] { return QDir(Path).removeRecursively() && QFile::link("/dev/full", Path); }},
    };
    for (const auto& [Name, MakeFault] : Cases)
    {
        SCOPED_TRACE(Name);
        ASSERT_TRUE(MakeFault());
        m_Published.clear();
        const auto pLog = storage()->getServerLogChannel();
        const auto LogEntriesBefore = pLog->getEntryCount();

        pController->handleGameAction(std::make_shared<norva::input::TGameActionVisibleChatChannel>(54, false));

        ASSERT_EQ(m_Published.size(), 1u);
        const auto pMessage = std::dynamic_pointer_cast<norva::input::TGameActionAddTextMessage>(m_Published[0]);
        ASSERT_TRUE(pMessage);
        const QString Prefix = QString("Channel Trade could not be saved to '%1': ").arg(Path);
        EXPECT_TRUE(pMessage->getText().startsWith(Prefix)) << pMessage->getText().toStdString();
        EXPECT_GT(pMessage->getText().size(), Prefix.size());
        EXPECT_EQ(pLog->getEntryCount(), LogEntriesBefore);
    }
}

TEST_F(ChatControllerTest, TheSecondaryViewShowsAChannelUntilItIsRemoved)
{
    auto pController = makeController();
    pController->setGameSession(m_pSession);
    const auto pTrade = std::make_shared<TChannelIDChatChannelIdentifier>(5, "Trade");
    const auto pChannel = storage()->openChannel(pTrade);

    pController->handleGameAction(std::make_shared<TGameActionChatChannel>(50, pTrade));
    EXPECT_EQ(pController->getSecondaryView().getChatChannel(), pChannel);
    EXPECT_TRUE(pChannel->isShownAsSecondary());
    EXPECT_EQ(m_ChatItem.property("secondaryChatChannelModel").value<QObject*>(), &pController->getSecondaryView());
    // Its entries no longer flash its tab.
    pChannel->addEntry(TChatEntry(QDateTime::currentDateTime(), Qt::white, "x"));
    EXPECT_EQ(pController->getTabs().getTab(pController->getTabs().indexOfChannel(*pTrade))->getHighlight(),
              TabHighlightNone);

    storage()->removeChannel(pTrade);
    EXPECT_EQ(pController->getSecondaryView().getChatChannel(), nullptr);
    EXPECT_EQ(m_ChatItem.property("secondaryChatChannelModel").value<QObject*>(), nullptr);
    EXPECT_FALSE(pChannel->isShownAsSecondary());

    // Closing the current tab asks the server, except for the two fixed channels.
    m_Published.clear();
    pController->getTabs().onMakeChannelWithRowIdCurrent(0);
    pController->handleGameAction(std::make_shared<norva::input::TGameActionSimple>(46));
    EXPECT_TRUE(m_Published.empty());
}

TEST_F(ChatControllerTest, AClickOnALinePublishesTheActionItsBindingNames)
{
    // Ctrl and the left button on a chat line copy the line; the middle button is bound to nothing.
    m_pMapper->registerMappingScheme(1, {{5, Qt::LeftButton, Qt::ControlModifier, {56}}});
    auto pController = makeController();
    pController->setGameSession(m_pSession);
    storage()->getLocalChatChannel()->addEntry(
        makeTalkChatEntry(QDateTime::currentDateTime(), Qt::yellow, "Eve", 3, 0, "copy me", 0));
    TChatChannelController& View = pController->getMainView();
    ASSERT_EQ(View.rowCount(), 1);

    m_Published.clear();
    View.onChannelClicked(0, Qt::MiddleButton, Qt::NoModifier);
    View.onChannelClicked(4, Qt::LeftButton, Qt::ControlModifier);
    EXPECT_TRUE(m_Published.empty());
    View.onChannelClicked(0, Qt::LeftButton, Qt::ControlModifier);
    ASSERT_EQ(m_Published.size(), 1u);
    EXPECT_EQ(m_Published[0]->getType(), 56);
}

TEST_F(ChatControllerTest, FlashesLastASecondAfterTheLastEvent)
{
    struct TFlash
    {
        const char* Name;
        void (TChatController::*Trigger)();
        bool (TChatController::*Flashing)() const;
        void (TChatController::*Changed)();
    };
    const TFlash Flashes[] = {
        {"message ignored", &TChatController::onMessageFiltered, &TChatController::getMessageIgnoredFlash,
         &TChatController::messageIgnoredFlashChanged},
        {"tracer suppressed", &TChatController::onTracerSuppressed, &TChatController::getTracerSuppressedFlash,
         &TChatController::tracerSuppressedFlashChanged},
    };
    for (const TFlash& Flash : Flashes)
    {
        auto pController = makeController();
        TChatController& Controller = *pController;
        QSignalSpy Changed(pController.get(), Flash.Changed);
        (Controller.*Flash.Trigger)();
        m_pTimers->advance(600);
        // A second event restarts the second.
        (Controller.*Flash.Trigger)();
        m_pTimers->advance(600);
        EXPECT_TRUE((Controller.*Flash.Flashing)()) << Flash.Name;
        EXPECT_EQ(Changed.count(), 1) << Flash.Name;
        m_pTimers->advance(399);
        EXPECT_TRUE((Controller.*Flash.Flashing)()) << Flash.Name;
        m_pTimers->advance(1);
        EXPECT_FALSE((Controller.*Flash.Flashing)()) << Flash.Name;
        EXPECT_EQ(Changed.count(), 2) << Flash.Name;
    }
}

} // namespace
