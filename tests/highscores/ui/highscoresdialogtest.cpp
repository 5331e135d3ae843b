// The highscores dialog with its real QML on a real test game session: the open action's request,
// the answer filling the page, the filters and the world-type selection, paging and the jump to the
// player's place, the server's errors, and the values without a session.
#include "dialogtestwindow.h"
#include "support/englishtexts.h"
#include "testgamesession.h"

#include "game/sessiondumpgamesessionmetainfo.h"
#include "highscores/highscoresdata.h"
#include "highscores/highscoresprotocolmessagehandler.h"
#include "highscores/highscoresstorage.h"
#include "highscores/ui/highscoresdialogclientmodule.h"
#include "highscores/ui/highscoresdialogcontroller.h"
#include "input/actions/gameactionopenhighscoresdialog.h"
#include "protocol/protocolmessagequeue.h"
#include "qmlcomponents/qmllibraryqmltypes.h"
#include "shared/clockservice.h"
#include "support/tempinstallation.h"

#include <QAbstractItemModel>
#include <QQuickItem>
#include <QSignalSpy>

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace highscoresdialogtest
{
namespace
{

namespace pb = norva::protobuf::protocol;
using norva::highscores::THighscoresDialogController;
using norva::highscores::THighscoresProtocolMessageHandler;
using norva::test::TDialogTestWindow;

// 1,700,000,000 s since the epoch, and 90 s later on the client's clock.
constexpr std::uint32_t UpdateTime = 1700000000u;

class TFixedClock : public ::shared::IClockService
{
public:
    int64_t elapsedNanoseconds() const override { return 0; }
    QDateTime currentDateTime() const override { return QDateTime::fromSecsSinceEpoch(UpdateTime + 90); }
};

// An answer on page Page of Total with the worlds "Alpha" and "Beta", the vocation filters any and
// druids, the categories 3 "Magic" and 6 "Experience", and Rows rows.
pb::GameserverMessageHighscores answer(int Page, int Total, int Rows)
{
    pb::GameserverMessageHighscores Message;
    Message.add_worlds("Alpha");
    Message.add_worlds("Beta");
    Message.set_selected_world("Beta");
    Message.add_selected_world_types(pb::HARDCORE_PVP);
    Message.add_selected_world_types(pb::OPEN_PVP);
    for (const auto& [Vocation, Name] :
         {std::pair{pb::VOCATION_FILTER_ANY, "Any"}, std::pair{pb::VOCATION_FILTER_DRUID, "Druids"}})
    {
        auto* pFilter = Message.add_vocation_filters();
        pFilter->set_vocation_filter(Vocation);
        pFilter->set_name(Name);
    }
    Message.set_selected_vocation(pb::VOCATION_FILTER_DRUID);
    for (const auto& [Id, Name] : {std::pair{3, "Magic"}, std::pair{6, "Experience"}})
    {
        auto* pCategory = Message.add_categories();
        pCategory->set_category_id(Id);
        pCategory->set_name(Name);
    }
    Message.set_selected_category(6);
    Message.set_page(std::uint32_t(Page));
    Message.set_total_pages(std::uint32_t(Total));
    for (int Row = 0; Row < Rows; ++Row)
    {
        auto* pEntry = Message.add_entries();
        pEntry->set_rank(std::uint32_t((Page - 1) * 20 + Row + 1));
        pEntry->set_character_name("Hero " + std::to_string(Row));
        pEntry->set_vocation(pb::VOCATION_DRUID);
        pEntry->set_world_name("Beta");
        pEntry->set_level(100);
        pEntry->set_value(1234567);
    }
    Message.set_selected_index(1);
    Message.set_value_type(pb::HIGHSCORES_SCORE);
    Message.set_last_update_time(UpdateTime);
    return Message;
}

pb::GameserverMessageHighscores failure(pb::HighscoresError Error)
{
    pb::GameserverMessageHighscores Message;
    Message.set_error(Error);
    return Message;
}

// "type 0 page 3 category 6 world "Beta" vocation 4 types [2 0] per page 20".
std::string describe(const pb::GameclientMessageHighscores& Message)
{
    std::string Types;
    for (const int Type : Message.world_types())
    {
        Types += (Types.empty() ? "" : " ") + std::to_string(Type);
    }
    return "type " + std::to_string(Message.request_type()) + " page " + std::to_string(Message.page()) + " category " +
           std::to_string(Message.category()) + " world \"" + Message.world_name() + "\" vocation " +
           std::to_string(Message.vocation_filter()) + " types [" + Types + "] per page " +
           std::to_string(Message.entries_per_page());
}

// The dialog in a shown window, following a started test session; the requests of the session's
// highscores handler are recorded.
class HighscoresDialog : public testing::Test
{
protected:
    HighscoresDialog()
    {
        // The dialog's check boxes and buttons use the library's tooltips.
        norva::qmlcomponents::registerQmlLibraryQmlTypes();
        // The page reads the controller's value types by name, as the program registers them.
        norva::highscores::THighscoresDialogClientModule().registerQmlTypes();
        m_Placeholder.setParentItem(m_Window.contentItem());
        m_Placeholder.setSize(QSizeF(1000, 700));
        m_pSession->start(std::make_shared<norva::game::TSessiondumpGameSessionMetaInfo>());
        m_pQueue = m_pSession->getParts().find<norva::protocol::TProtocolMessageQueue>();
        if (const auto pHandler = m_pSession->getParts().find<THighscoresProtocolMessageHandler>())
        {
            QObject::connect(pHandler.get(), &THighscoresProtocolMessageHandler::sendHighscoresMessage,
                             [this](const pb::GameclientMessageHighscores& Message)
                             { m_Sent.push_back(describe(Message)); });
        }
        m_Dialog.connectToGameSession(m_pSession);
    }

    ~HighscoresDialog() override
    {
        m_Dialog.connectToGameSession(nullptr);
        TDialogTestWindow::settle();
        EXPECT_EQ(m_Window.qmlWarnings(), QStringList());
    }

    void receive(const pb::GameserverMessageHighscores& Message)
    {
        ASSERT_TRUE(m_pQueue);
        emit m_pQueue->receivedHighscoresMessage(Message);
        TDialogTestWindow::settle();
    }

    void open()
    {
        m_Dialog.handleGameAction(std::make_shared<norva::input::TGameActionOpenHighscoresDialog>());
        TDialogTestWindow::settle();
    }

    // The texts of the list rows the page shows, in order.
    QStringList shownRows() const
    {
        QStringList Rows;
        for (int Row = 0;; ++Row)
        {
            QQuickItem* pRow = norva::test::findItem(m_Dialog.getDialogItem(), QStringLiteral("entry_%1").arg(Row));
            if (!pRow)
            {
                return Rows;
            }
            Rows << pRow->property("character").toString() + " " + pRow->property("score").toString();
        }
    }

    QString shownText(const char* ObjectName) const
    {
        QQuickItem* pItem = norva::test::findItem(m_Dialog.getDialogItem(), QString::fromLatin1(ObjectName));
        return pItem ? pItem->property("text").toString() : QStringLiteral("<none>");
    }

    bool shownVisible(const char* ObjectName) const
    {
        QQuickItem* pItem = norva::test::findItem(m_Dialog.getDialogItem(), QString::fromLatin1(ObjectName));
        return pItem && pItem->isVisible();
    }

    std::vector<std::tuple<int, QString, bool>> worldTypeRows() const
    {
        auto* pModel = qobject_cast<QAbstractItemModel*>(m_Dialog.getWorldTypeModel());
        std::vector<std::tuple<int, QString, bool>> Rows;
        for (int Row = 0; pModel && Row < pModel->rowCount(); ++Row)
        {
            const QModelIndex Index = pModel->index(Row, 0);
            Rows.emplace_back(pModel->data(Index, Qt::UserRole + 1).toInt(),
                              pModel->data(Index, Qt::UserRole + 2).toString(),
                              pModel->data(Index, Qt::UserRole + 3).toBool());
        }
        return Rows;
    }

    norva::test::TEnglishTexts m_Texts;
    norva::test::TTempInstallation m_Installation;
    norva::test::TGameSessionServices m_Services{m_Installation.baseDirectory()};
    std::shared_ptr<norva::test::TTestGameSession> m_pSession = m_Services.makeSession();
    std::shared_ptr<norva::protocol::TProtocolMessageQueue> m_pQueue;
    TDialogTestWindow m_Window;
    QQuickItem m_Placeholder;
    THighscoresDialogController m_Dialog{std::make_shared<TFixedClock>(), m_Window.engine(), &m_Placeholder};
    std::vector<std::string> m_Sent;
};

TEST_F(HighscoresDialog, TheOpenActionAsksForTheOwnWorldAndTheAnswerFillsThePage)
{
    ASSERT_TRUE(m_Texts.isInstalled());
    open();
    ASSERT_NE(m_Dialog.getDialogItem(), nullptr);
    EXPECT_TRUE(m_Dialog.getDialogItem()->isVisible());
    EXPECT_EQ(m_Sent,
              (std::vector<std::string>{"type 0 page 1 category 0 world \"OWN\" vocation -1 types [] per page 20"}));
    EXPECT_TRUE(m_Dialog.getShowLoadingComponent());
    EXPECT_TRUE(shownVisible("loadingText"));
    EXPECT_FALSE(shownVisible("entryList"));

    QSignalSpy DataChanged(&m_Dialog, &THighscoresDialogController::dataChanged);
    receive(answer(2, 5, 3));
    EXPECT_EQ(DataChanged.count(), 1);
    EXPECT_FALSE(m_Dialog.getShowLoadingComponent());
    EXPECT_TRUE(m_Dialog.getDataAvailable());
    EXPECT_TRUE(shownVisible("entryList"));
    EXPECT_EQ(shownRows(), (QStringList{"Hero 0 1,234,567", "Hero 1 1,234,567", "Hero 2 1,234,567"}));
    EXPECT_EQ(m_Dialog.getAvailableWorlds(), (QStringList{"All Worlds", "Alpha", "Beta"}));
    EXPECT_EQ(m_Dialog.getIndexOfSelectedWorld(), 2);
    EXPECT_EQ(m_Dialog.getAvailableVocations(), (QStringList{"Any", "Druids"}));
    EXPECT_EQ(m_Dialog.getIndexOfSelectedVocation(), 1);
    EXPECT_EQ(m_Dialog.getAvailableCategories(), (QStringList{"Magic", "Experience"}));
    EXPECT_EQ(m_Dialog.getIndexOfSelectedCategory(), 1);
    EXPECT_EQ(m_Dialog.getSelectedPage(), 2);
    EXPECT_EQ(m_Dialog.getTotalPages(), 5);
    EXPECT_EQ(m_Dialog.getSelectedIndex(), 1);
    EXPECT_EQ(m_Dialog.getValueType(), THighscoresDialogController::Score);
    EXPECT_EQ(shownText("pageText"), "Page 2 of 5");
    // 90 seconds ago: rounded up to whole minutes.
    EXPECT_EQ(m_Dialog.getDataActualisationText(), "Last update: 2 minutes ago");
    EXPECT_EQ(shownText("actualisationText"), m_Dialog.getDataActualisationText());

    // The answer listed the world types 2 and 0: the rows follow the filter's order.
    const std::vector<std::tuple<int, QString, bool>> ExpectedTypes = {{0, "Open PvP", true},
                                                                       {1, "Optional PvP", false},
                                                                       {2, "Hardcore PvP", true},
                                                                       {3, "Retro Open PvP", false},
                                                                       {4, "Retro Hardcore PvP", false}};
    EXPECT_EQ(worldTypeRows(), ExpectedTypes);
    EXPECT_EQ(m_Dialog.getSelectedWorldTypes(), (std::vector<int>{0, 2}));
}

TEST_F(HighscoresDialog, PagingAndTheOwnPlaceSendTheCurrentSelection)
{
    open();
    receive(answer(2, 3, 20));
    m_Sent.clear();
    // The player picks Alpha, any vocation and Magic, and adds retro open PvP.
    m_Dialog.setIndexOfSelectedWorld(1);
    m_Dialog.setIndexOfSelectedVocation(0);
    m_Dialog.setIndexOfSelectedCategory(0);
    m_Dialog.toggleSelectedWorldType(3);

    struct TCase
    {
        void (THighscoresDialogController::*Slot)();
        const char* Expected;
    };
    const TCase Cases[] = {
        {&THighscoresDialogController::onClickedNextPage,
         "type 0 page 3 category 3 world \"Alpha\" vocation -1 types [0 2 3] per page 20"},
        {&THighscoresDialogController::onClickedPreviousPage,
         "type 0 page 1 category 3 world \"Alpha\" vocation -1 types [0 2 3] per page 20"},
        {&THighscoresDialogController::onClickedLastPage,
         "type 0 page 3 category 3 world \"Alpha\" vocation -1 types [0 2 3] per page 20"},
        {&THighscoresDialogController::onClickedFirstPage,
         "type 0 page 1 category 3 world \"Alpha\" vocation -1 types [0 2 3] per page 20"},
        {&THighscoresDialogController::applyFilters,
         "type 0 page 1 category 3 world \"Alpha\" vocation -1 types [0 2 3] per page 20"},
        {&THighscoresDialogController::onClickedShowMyPlaceButton,
         "type 1 page 2 category 3 world \"Alpha\" vocation -1 types [] per page 20"},
    };
    for (const TCase& Case : Cases)
    {
        m_Sent.clear();
        (m_Dialog.*Case.Slot)();
        EXPECT_EQ(m_Sent, std::vector<std::string>{Case.Expected}) << Case.Expected;
        EXPECT_TRUE(m_Dialog.getShowLoadingComponent());
    }

    // All worlds: the first entry of the world list sends an empty name.
    m_Sent.clear();
    m_Dialog.setIndexOfSelectedWorld(0);
    m_Dialog.applyFilters();
    EXPECT_EQ(m_Sent,
              (std::vector<std::string>{"type 0 page 1 category 3 world \"\" vocation -1 types [0 2 3] per page 20"}));
}

TEST_F(HighscoresDialog, NoPageBeforeTheFirstNorAfterTheLastButTheLoadingStateComes)
{
    open();
    receive(answer(1, 1, 2));
    ASSERT_FALSE(m_Dialog.getShowLoadingComponent());
    m_Sent.clear();

    QSignalSpy Loading(&m_Dialog, &THighscoresDialogController::showLoadingComponentChanged);
    m_Dialog.onClickedPreviousPage();
    EXPECT_TRUE(m_Dialog.getShowLoadingComponent());
    EXPECT_EQ(Loading.count(), 1);
    receive(answer(1, 1, 2));
    m_Dialog.onClickedNextPage();
    EXPECT_TRUE(m_Dialog.getShowLoadingComponent());
    EXPECT_TRUE(m_Sent.empty());
}

TEST_F(HighscoresDialog, TheWorldTypeSelectionTogglesAndSkipsUnknownTypes)
{
    open();
    receive(answer(1, 1, 0));
    ASSERT_EQ(m_Dialog.getSelectedWorldTypes(), (std::vector<int>{0, 2}));
    m_Dialog.toggleSelectedWorldType(4);
    m_Dialog.toggleSelectedWorldType(4);
    EXPECT_EQ(m_Dialog.getSelectedWorldTypes(), (std::vector<int>{0, 2}));
    m_Dialog.toggleSelectedWorldType(0);
    m_Dialog.toggleSelectedWorldType(1);
    EXPECT_EQ(m_Dialog.getSelectedWorldTypes(), (std::vector<int>{2, 1}));
    // A type the filter does not offer would make every request fail; it is ignored.
    m_Dialog.toggleSelectedWorldType(7);
    m_Dialog.toggleSelectedWorldType(-1);
    EXPECT_EQ(m_Dialog.getSelectedWorldTypes(), (std::vector<int>{2, 1}));
    m_Sent.clear();
    m_Dialog.applyFilters();
    ASSERT_EQ(m_Sent.size(), 1u);
    EXPECT_NE(m_Sent[0].find("types [2 1]"), std::string::npos) << m_Sent[0];
}

TEST_F(HighscoresDialog, AnUnknownSelectedWorldOrVocationFallsBackToTheFirstEntry)
{
    open();
    auto Answer = answer(1, 1, 1);
    Answer.set_selected_world("Gamma");
    Answer.set_selected_vocation(pb::VOCATION_FILTER_KNIGHT);
    Answer.set_selected_category(99);
    receive(Answer);
    EXPECT_EQ(m_Dialog.getIndexOfSelectedWorld(), 0);
    EXPECT_EQ(m_Dialog.getIndexOfSelectedVocation(), 0);
    EXPECT_EQ(m_Dialog.getIndexOfSelectedCategory(), 0);
}

TEST_F(HighscoresDialog, ADatabaseErrorShowsNoDataAndAMissingOwnPlaceChangesNothing)
{
    open();
    receive(answer(1, 2, 2));
    m_Dialog.onClickedShowMyPlaceButton();
    receive(failure(pb::HIGHSCORES_OWN_CHARACTER_NOT_IN_SELECTED_HIGHSCORE));
    EXPECT_TRUE(m_Dialog.getShowLoadingComponent());
    EXPECT_TRUE(m_Dialog.getDataAvailable());

    receive(failure(pb::HIGHSCORES_CONNECTION_OR_DATABASE_ERROR));
    EXPECT_FALSE(m_Dialog.getShowLoadingComponent());
    EXPECT_FALSE(m_Dialog.getDataAvailable());
    EXPECT_TRUE(shownVisible("noDataText"));
    EXPECT_FALSE(shownVisible("entryList"));

    // The next answer brings the page back.
    receive(answer(1, 2, 2));
    EXPECT_TRUE(m_Dialog.getDataAvailable());
    EXPECT_TRUE(shownVisible("entryList"));
}

TEST_F(HighscoresDialog, EveryCloseResetsTheDialogAndReportsOnce)
{
    open();
    receive(answer(1, 1, 1));
    QSignalSpy Closed(&m_Dialog, &THighscoresDialogController::dialogClosed);
    m_Dialog.requestClose();
    EXPECT_EQ(Closed.count(), 1);
    EXPECT_EQ(m_Dialog.getDialogItem(), nullptr);
    EXPECT_EQ(m_Dialog.getIndexOfSelectedWorld(), -1);
    EXPECT_EQ(m_Dialog.getIndexOfSelectedVocation(), -1);
    EXPECT_EQ(m_Dialog.getIndexOfSelectedCategory(), -1);
    EXPECT_TRUE(m_Dialog.getSelectedWorldTypes().empty());
    EXPECT_TRUE(m_Dialog.getShowLoadingComponent());

    // Opening a closed dialog reports no close; another session closes an open one.
    open();
    EXPECT_EQ(Closed.count(), 1);
    m_Dialog.connectToGameSession(nullptr);
    EXPECT_EQ(Closed.count(), 2);
    EXPECT_EQ(m_Dialog.getDialogItem(), nullptr);
}

TEST_F(HighscoresDialog, AnUnknownValueTypeShowsPointsAndAFutureUpdateReadsAsJustNow)
{
    open();
    auto Answer = answer(1, 1, 1);
    Answer.set_last_update_time(UpdateTime + 3600);
    receive(Answer);
    EXPECT_EQ(m_Dialog.getDataActualisationText(), "Last update: 0 seconds ago");
    const auto pStorage = m_pSession->getParts().find<norva::highscores::THighscoresStorage>();
    ASSERT_NE(pStorage, nullptr);
    pStorage->ValueType = 7;
    EXPECT_EQ(m_Dialog.getValueType(), THighscoresDialogController::Points);
    pStorage->ValueType = norva::highscores::HighscoresSkillLevel;
    EXPECT_EQ(m_Dialog.getValueType(), THighscoresDialogController::Skill);
}

TEST(HighscoresDialogWithoutSession, GettersAreEmptyAndSlotsOnlyRaiseTheLoadingFlag)
{
    THighscoresDialogController Dialog(std::make_shared<TFixedClock>(), nullptr, nullptr);
    EXPECT_TRUE(Dialog.getAvailableWorlds().isEmpty());
    EXPECT_TRUE(Dialog.getAvailableVocations().isEmpty());
    EXPECT_TRUE(Dialog.getAvailableCategories().isEmpty());
    EXPECT_EQ(Dialog.getSelectedPage(), 0);
    EXPECT_EQ(Dialog.getTotalPages(), 0);
    EXPECT_FALSE(Dialog.getShowLoyaltyTitle());
    EXPECT_EQ(Dialog.getValueType(), THighscoresDialogController::Points);
    EXPECT_TRUE(Dialog.getDataActualisationText().isEmpty());
    EXPECT_EQ(Dialog.getHighscoreData(), nullptr);
    Dialog.onClickedNextPage();
    Dialog.onClickedShowMyPlaceButton();
    EXPECT_TRUE(Dialog.getShowLoadingComponent());
}

} // namespace
} // namespace highscoresdialogtest
