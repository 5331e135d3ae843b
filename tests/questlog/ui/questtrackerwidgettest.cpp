// The quest tracker sidebar widget on its real QML and a test session on a clock the test sets:
// entries sorted by quest line and quest flag name showing their descriptions, the highlight of an
// updated entry for 5,000 ms, the list sent at login highlighted only within the session clock's
// first 5,000 ms, and the menus that stop tracking through the server.
#include "gamewindow/analysers/analyserwidgettestsupport.h"

#include "contracts/contextmenu/contextmenuentryitem.h"
#include "input/actions/gameactionchangetrackedquestflags.h"
#include "input/actions/gameactiontype.h"
#include "protobuf/protocol/cyclopediarecords.pb.h"
#include "protocol/protocolmessagequeue.h"
#include "qmlcomponents/lenshelp/lenshelpqmltypes.h"
#include "qmlcomponents/qmllibraryqmltypes.h"
#include "questlog/questloggameactionhandler.h"
#include "questlog/questlogstorage.h"
#include "questlog/ui/questtrackerinfo.h"
#include "questlog/ui/questtrackerwidgetcontroller.h"

#include <QSignalSpy>

namespace norva::test::questtrackerwidget
{
namespace
{

namespace pb = norva::protobuf::protocol;
using norva::questlog::TQuestTrackerInfo;
using norva::questlog::TQuestTrackerWidgetController;

// A clock that stands where the test puts it and counts how often it is read.
class TQuestTrackerTestClock : public ::shared::IClockService
{
public:
    int64_t elapsedNanoseconds() const override
    {
        ++m_Reads;
        return m_Milliseconds * 1000000;
    }
    QDateTime currentDateTime() const override { return QDateTime::fromMSecsSinceEpoch(m_Milliseconds, Qt::UTC); }
    int64_t m_Milliseconds = 0;
    mutable int m_Reads = 0;
};

class QuestTrackerWidget : public TAnalyserWidgetFixture
{
protected:
    QuestTrackerWidget()
    {
        norva::qmlcomponents::registerLenshelpQmlTypes();
        norva::qmlcomponents::registerQmlLibraryQmlTypes();
        m_pClockSession->start(std::make_shared<norva::game::TSessiondumpGameSessionMetaInfo>());
        m_pQueue = m_pClockSession->getParts().find<norva::protocol::TProtocolMessageQueue>();
        m_pStorage = m_pClockSession->findPart<norva::questlog::TQuestLogStorage>();
    }

    ~QuestTrackerWidget() override
    {
        TDialogTestWindow::settle();
        EXPECT_EQ(m_Menu.window.qmlWarnings(), QStringList());
    }

    std::unique_ptr<TQuestTrackerWidgetController> openWidget()
    {
        auto pWidget =
            std::make_unique<TQuestTrackerWidgetController>(m_Menu.window.contentItem(), m_Menu.window.engine());
        QObject::connect(pWidget.get(), &TQuestTrackerWidgetController::publishGameAction,
                         [this](std::shared_ptr<norva::input::IGameAction> pAction)
                         { m_Published.push_back(pAction); });
        pWidget->connectToGameSession(m_pClockSession);
        return pWidget;
    }

    void receive(bool FullList, const std::vector<std::tuple<uint32_t, const char*, const char*, const char*>>& Flags)
    {
        pb::GameserverMessageTrackQuestflags Message;
        Message.set_full_list(FullList);
        Message.set_list_value(1);
        for (const auto& [Id, Line, Name, Description] : Flags)
        {
            pb::QuestflagInfo* pInfo = Message.add_questflags();
            pInfo->set_questflag_id(Id);
            pInfo->set_quest_line_name(Line);
            pInfo->set_quest_line_part(Name);
            pInfo->set_description(Description);
        }
        emit m_pQueue->receivedTrackedQuestflagsMessage(Message);
    }

    static const TQuestTrackerInfo& entry(const TQuestTrackerWidgetController& Widget, int Index)
    {
        return *qobject_cast<TQuestTrackerInfo*>(Widget.getQuestTrackerList().at(Index));
    }

    std::vector<uint16_t> publishedUntrack(std::size_t Index) const
    {
        const auto pChange =
            std::dynamic_pointer_cast<norva::input::TGameActionChangeTrackedQuestflags>(m_Published.at(Index));
        EXPECT_NE(pChange, nullptr);
        EXPECT_EQ(pChange ? pChange->getMode() : -1, 1);
        return pChange ? pChange->getQuestflagIDs() : std::vector<uint16_t>{};
    }

    std::shared_ptr<TQuestTrackerTestClock> m_pClock = std::make_shared<TQuestTrackerTestClock>();
    std::shared_ptr<TTestGameSession> m_pClockSession = std::make_shared<TTestGameSession>(
        m_Services.pFileSystemHelper, m_Services.pAppearancesManager, m_Services.pInstanceFactory,
        m_Services.pClientOptions, m_Services.pClipboardHelper, m_Services.pUrlTools, m_pClock, m_Services.pItemPrices);
    std::shared_ptr<norva::protocol::TProtocolMessageQueue> m_pQueue;
    std::shared_ptr<norva::questlog::TQuestLogStorage> m_pStorage;
    std::vector<std::shared_ptr<norva::input::IGameAction>> m_Published;
};

TEST_F(QuestTrackerWidget, EntriesAreSortedByLineThenFlagAndShowTheirDescriptions)
{
    ASSERT_TRUE(m_pQueue && m_pStorage);
    const auto pWidget = openWidget();
    receive(true, {{1, "B", "a", "first"}, {2, "A", "z", "second"}, {3, "A", "b", "third"}});
    ASSERT_EQ(pWidget->getQuestTrackerList().size(), 3);
    EXPECT_EQ(entry(*pWidget, 0).getDescription(), QStringLiteral("third"));
    EXPECT_EQ(entry(*pWidget, 1).getDescription(), QStringLiteral("second"));
    EXPECT_EQ(entry(*pWidget, 2).getDescription(), QStringLiteral("first"));
    EXPECT_EQ(entry(*pWidget, 0).getTooltip(), QStringLiteral("A / b"));

    TDialogTestWindow::settle();
    const auto Texts = findItems(pWidget->getWidgetItem(), QStringLiteral("nameText"));
    ASSERT_EQ(Texts.size(), 3);
    EXPECT_EQ(Texts[0]->property("text").toString(), QStringLiteral("third"));
    // Each row's tooltip names its quest line and mission.
    const auto Tooltips = findItems(pWidget->getWidgetItem(), QStringLiteral("questTrackerRowTooltip"));
    ASSERT_EQ(Tooltips.size(), 3);
    EXPECT_EQ(Tooltips[0]->property("text").toString(), QStringLiteral("A / b"));
    EXPECT_EQ(Tooltips[2]->property("text").toString(), QStringLiteral("B / a"));
    const auto Separators = findItems(pWidget->getWidgetItem(), QStringLiteral("questTrackerSeparator"));
    ASSERT_EQ(Separators.size(), 3);
    EXPECT_FALSE(Separators[0]->isVisible());
    EXPECT_TRUE(Separators[1]->isVisible());
    EXPECT_TRUE(Separators[2]->isVisible());
}

TEST_F(QuestTrackerWidget, AnUpdatedEntryIsHighlightedFor5000MillisecondsAsIsTheLoginListEarlyInTheSession)
{
    // The list of the login carries no update time: while the session clock is still within its
    // first 5,000 ms its entries count as just updated, and the first frame after that ends it.
    m_pClock->m_Milliseconds = 1000;
    const auto pWidget = openWidget();
    receive(true, {{4, "Line", "Old", "old text"}, {5, "Line", "Other", "other text"}});
    ASSERT_EQ(pWidget->getQuestTrackerList().size(), 2);
    EXPECT_TRUE(entry(*pWidget, 0).isUpdated());
    EXPECT_TRUE(entry(*pWidget, 1).isUpdated());
    EXPECT_TRUE(pWidget->isHighlightActive());
    TDialogTestWindow::settle();
    const auto Texts = findItems(pWidget->getWidgetItem(), QStringLiteral("nameText"));
    ASSERT_EQ(Texts.size(), 2);
    EXPECT_EQ(Texts[0]->property("styleType").toString(), QStringLiteral("TrackedQuestHighlight"));
    m_pClock->m_Milliseconds = 5000;
    pWidget->triggerUpdate();
    EXPECT_TRUE(entry(*pWidget, 0).isUpdated());
    m_pClock->m_Milliseconds = 5001;
    pWidget->triggerUpdate();
    EXPECT_FALSE(entry(*pWidget, 0).isUpdated());
    EXPECT_FALSE(entry(*pWidget, 1).isUpdated());
    EXPECT_FALSE(pWidget->isHighlightActive());

    // A full list later in the session is not highlighted.
    m_pClock->m_Milliseconds = 6000;
    receive(true, {{4, "Line", "Old", "old text"}, {5, "Line", "Other", "other text"}});
    ASSERT_EQ(pWidget->getQuestTrackerList().size(), 2);
    EXPECT_FALSE(entry(*pWidget, 0).isUpdated());
    EXPECT_FALSE(entry(*pWidget, 1).isUpdated());
    EXPECT_FALSE(pWidget->isHighlightActive());
    // Nothing highlighted: the pass reads no clock.
    const int Reads = m_pClock->m_Reads;
    pWidget->triggerUpdate();
    EXPECT_EQ(m_pClock->m_Reads, Reads);

    m_pClock->m_Milliseconds = 100000;
    receive(false, {{5, "", "Other", "moved on"}});
    ASSERT_EQ(pWidget->getQuestTrackerList().size(), 2);
    const TQuestTrackerInfo& Updated = entry(*pWidget, 1);
    EXPECT_EQ(Updated.getDescription(), QStringLiteral("moved on"));
    EXPECT_EQ(Updated.getQuestLineName(), QStringLiteral("Line"));
    EXPECT_TRUE(Updated.isUpdated());
    EXPECT_FALSE(entry(*pWidget, 0).isUpdated());
    QSignalSpy Changed(&Updated, &TQuestTrackerInfo::updatedChanged);
    QSignalSpy ListChanged(pWidget.get(), &TQuestTrackerWidgetController::questTrackerListChanged);

    struct Step
    {
        int64_t now;
        bool updated;
    };
    for (const Step& Item : {Step{104999, true}, Step{105000, true}, Step{105001, false}, Step{106000, false}})
    {
        m_pClock->m_Milliseconds = Item.now;
        pWidget->triggerUpdate();
        EXPECT_EQ(Updated.isUpdated(), Item.updated) << Item.now;
    }
    EXPECT_EQ(Changed.count(), 1);
    EXPECT_EQ(ListChanged.count(), 0);
    EXPECT_FALSE(pWidget->isHighlightActive());
}

TEST_F(QuestTrackerWidget, TheMenusStopTrackingThroughTheServer)
{
    const auto pWidget = openWidget();
    // Remove-all with nothing tracked still asks the server, with an empty set.
    pWidget->requestConfigurationContextMenu();
    EXPECT_EQ(menuRows(), (std::vector<std::string>{"Track New Quest", "Stop Tracking All"}));
    ASSERT_NE(menuEntry(QStringLiteral("Stop Tracking All")), nullptr);
    emit menuEntry(QStringLiteral("Stop Tracking All"))->triggered();
    ASSERT_EQ(m_Published.size(), 1u);
    EXPECT_TRUE(publishedUntrack(0).empty());
    std::vector<std::vector<uint32_t>> Sent;
    using ActionHandler = norva::questlog::TQuestLogGameActionHandler;
    const auto pActions = m_pClockSession->findPart<ActionHandler>();
    ASSERT_NE(pActions, nullptr);
    QObject::connect(pActions.get(), &ActionHandler::sendTrackQuestflags,
                     [&Sent](const pb::GameclientMessageTrackQuestflags& Message)
                     { Sent.emplace_back(Message.questflag_ids().begin(), Message.questflag_ids().end()); });
    pActions->handleGameAction(m_Published.back());
    EXPECT_EQ(Sent, std::vector<std::vector<uint32_t>>{{}});

    receive(true, {{7, "L", "A", "a"}, {9, "L", "B", "b"}});
    pWidget->onShowContextMenuForQuestflag(65536 + 9);
    ASSERT_NE(menuEntry(QStringLiteral("Stop Tracking")), nullptr);
    emit menuEntry(QStringLiteral("Stop Tracking"))->triggered();
    EXPECT_EQ(publishedUntrack(1), std::vector<uint16_t>{9});

    pWidget->requestConfigurationContextMenu();
    emit menuEntry(QStringLiteral("Track New Quest"))->triggered();
    ASSERT_EQ(m_Published.size(), 3u);
    EXPECT_EQ(m_Published.back()->getType(), norva::input::GameActionType::ShowQuestlog);
    pWidget->requestConfigurationContextMenu();
    emit menuEntry(QStringLiteral("Stop Tracking All"))->triggered();
    EXPECT_EQ(publishedUntrack(3), (std::vector<uint16_t>{7, 9}));
}

} // namespace
} // namespace norva::test::questtrackerwidget
