// The team finder's two pages of the social dialog on a started test session: what they show,
// what they store and send, their context menus and filters, and their QML.
#include "contextmenufixture.h"
#include "dialogtestwindow.h"
#include "support/englishtexts.h"
#include "support/legibility.h"
#include "support/manualtimerservice.h"
#include "support/tempinstallation.h"
#include "testgamesession.h"

#include "contracts/contextmenu/contextmenuentryitem.h"
#include "contracts/dialogs/messagedialogcontroller.h"
#include "creatures/creature.h"
#include "cyclopedia/cyclopediamapstaticdatastorage.h"
#include "cyclopedia/staticdata.h"
#include "game/player/playerdata.h"
#include "game/premiumtimestorage.h"
#include "game/sessiondumpgamesessionmetainfo.h"
#include "friends/ui/socialdialogcontroller.h"
#include "teamfinder/ui/teamactivitiesmodel.h"
#include "teamfinder/ui/teamassemblepagecontroller.h"
#include "teamfinder/ui/teamjoinpagecontroller.h"
#include "teamfinder/ui/teammembersmodel.h"
#include "teamfinder/ui/teamslistmodel.h"
#include "input/actions/gameactionopenstore.h"
#include "protobuf/assets/map.pb.h"
#include "qmlcomponents/qmllibraryqmltypes.h"
#include "teamfinder/teamfinderprotocolmessagehandler.h"
#include "teamfinder/teamfinderstorage.h"
#include "teamfinder/teamsettings.h"
#include "teamfinder/teamstarttimemanager.h"

#include <QDateTime>
#include <QLocale>
#include <QQmlComponent>
#include <QQmlContext>
#include <QQuickItem>
#include <QTest>

#include <gtest/gtest.h>

#include <algorithm>

#include <map>
#include <memory>
#include <vector>

namespace
{

namespace pb = norva::protobuf::protocol;
using namespace norva::teamfinder;
using norva::teamfinder::TActivitiesModel;
using norva::contracts::IContextMenuController;
using norva::teamfinder::TTeamAssemblePageController;
using norva::teamfinder::TTeamJoinPageController;
using norva::teamfinder::TTeamsListModel;

// A test session whose player creature the test adds as the creature storage would.
class TTeamFinderSession : public norva::test::TTestGameSession
{
public:
    using TGameSessionBase::onPlayerCreatureAddedToCreatureStorage;
    using TTestGameSession::TTestGameSession;
};

// The real clock, or a moment the test sets.
class TSetClock : public ::shared::TClockService
{
public:
    QDateTime currentDateTime() const override { return m_Now.isValid() ? m_Now : TClockService::currentDateTime(); }
    void set(const QDateTime& Now) { m_Now = Now; }

private:
    QDateTime m_Now;
};

void addMapArea(norva::protobuf::map::Map& Map, std::uint32_t Id, bool SubArea, const char* Name,
                std::initializer_list<std::uint32_t> SubAreas = {}, const char* Alias = "")
{
    auto* pArea = Map.add_areas();
    pArea->set_area_id(Id);
    pArea->set_area_type(SubArea ? norva::protobuf::map::AREA_TYPE_SUBAREA : norva::protobuf::map::AREA_TYPE_AREA);
    pArea->set_name(Name);
    pArea->set_alias(Alias);
    for (const std::uint32_t SubAreaId : SubAreas)
    {
        pArea->add_subarea_ids(SubAreaId);
    }
}

// Area 1 with the one sub-area 10, area 2 with the sub-areas 20 to 22, area 3 without any.
std::shared_ptr<norva::cyclopedia::TCyclopediaMapStaticDataStorage> mapStaticData()
{
    norva::protobuf::map::Map Map;
    addMapArea(Map, 1, false, "Northern Plains", {10});
    addMapArea(Map, 2, false, "Dark Caves", {20, 21, 22}, "caverns");
    addMapArea(Map, 3, false, "Empty Isle");
    addMapArea(Map, 10, true, "Meadow");
    addMapArea(Map, 20, true, "Bat Cliffs", {}, "roost");
    addMapArea(Map, 21, true, "Deep Well");
    addMapArea(Map, 22, true, "Crystal Hall");
    const std::string Bytes = Map.SerializePartialAsString();
    auto pData = std::make_shared<norva::cyclopedia::TCyclopediaMapStaticDataStorage>(nullptr);
    pData->loadMap(QByteArray(Bytes.data(), int(Bytes.size())));
    return pData;
}

TTeamData team(std::uint16_t Id, std::uint16_t MinLevel, std::uint16_t MaxLevel, std::set<std::uint8_t> Vocations,
               std::uint32_t StartTime = TeamStartsImmediately, TTeamActivity Activity = TTeamActivity::other())
{
    TTeamData Team;
    Team.teamId = Id;
    Team.leaderName = QStringLiteral("Leader %1").arg(Id);
    Team.parameters.minLevel = MinLevel;
    Team.parameters.maxLevel = MaxLevel;
    Team.parameters.vocations = std::move(Vocations);
    Team.parameters.teamSize = 5;
    Team.parameters.freeSlots = 2;
    Team.parameters.startTime = StartTime;
    Team.parameters.activity = Activity;
    return Team;
}

class TeamFinderPages : public testing::Test
{
protected:
    TeamFinderPages()
    {
        norva::qmlcomponents::registerQmlLibraryQmlTypes();
        norva::cyclopedia::TStaticContentInformation Tables;
        Tables.Bosses.push_back({77, QStringLiteral("grim warden")});
        Tables.Quests.push_back({5, QStringLiteral("The Lost Bell")});
        norva::cyclopedia::storeStaticContentInformation(Tables);

        m_pMenu = norva::test::makeContextMenu(m_Window.engine(), m_Window.contentItem(), nullptr);
        IContextMenuController::setSharedInstance(m_pMenu);
        m_pSession->start(std::make_shared<norva::game::TSessiondumpGameSessionMetaInfo>());
        m_pStorage = m_pSession->findPart<TTeamFinderStorage>();
        m_pHandler = m_pSession->findPart<TTeamFinderProtocolMessageHandler>();
        QObject::connect(m_pHandler.get(), &TTeamFinderProtocolMessageHandler::sendTeamFinderAssembleTeam,
                         [this](const pb::GameclientMessageTeamFinderAssembleTeam& Message)
                         { m_Assembled.push_back(Message); });
        QObject::connect(m_pHandler.get(), &TTeamFinderProtocolMessageHandler::sendTeamFinderJoinTeam,
                         [this](const pb::GameclientMessageTeamFinderJoinTeam& Message)
                         { m_Joined.push_back(Message); });
        m_Assemble.setMapStaticData(m_pMapData);
        m_Join.setMapStaticData(m_pMapData);
        m_Assemble.setGameSession(m_pSession);
        m_Join.setGameSession(m_pSession);
    }

    ~TeamFinderPages() override
    {
        IContextMenuController::setSharedInstance(nullptr);
        norva::cyclopedia::storeStaticContentInformation({});
        norva::test::TDialogTestWindow::settle();
        EXPECT_EQ(m_Window.qmlWarnings(), QStringList());
    }

    void addPlayer(const QString& Name, std::uint16_t Level, std::uint8_t Vocation)
    {
        auto pPlayer = std::make_shared<norva::creatures::TCreature>();
        pPlayer->setName(Name);
        m_Players.push_back(pPlayer);
        m_pSession->getPlayerData()->setLevel(Level);
        m_pSession->getPlayerData()->setVocation(Vocation);
        m_pSession->onPlayerCreatureAddedToCreatureStorage(pPlayer);
    }

    QStringList menuTexts() const
    {
        QStringList Texts;
        for (QObject* pEntry : m_pMenu->getEntries())
        {
            Texts << static_cast<norva::contracts::TContextMenuEntryItem*>(pEntry)->getText();
        }
        return Texts;
    }

    void triggerMenuEntry(int Position)
    {
        emit static_cast<norva::contracts::TContextMenuEntryItem*>(m_pMenu->getEntries().at(Position))->triggered();
    }

    // The proxy row whose activity name is Name, or -1.
    int activityRow(const QString& Name) const
    {
        const auto* pProxy = m_Assemble.getActivityList();
        for (int Row = 0; Row < pProxy->rowCount(); ++Row)
        {
            if (pProxy->index(Row, 0).data(TActivitiesModel::NameRole).toString() == Name)
            {
                return Row;
            }
        }
        return -1;
    }

    // The QML page at Url on the test window with its controller, laid out at Size; null, with the
    // reason as a test failure, when it does not load.
    std::unique_ptr<QObject> showPage(const QString& Url, QObject* pController, QSizeF Size)
    {
        QQmlComponent Component(m_Window.engine(), QUrl(Url));
        std::unique_ptr<QObject> pPage(Component.beginCreate(m_Window.engine()->rootContext()));
        if (!pPage)
        {
            ADD_FAILURE() << Component.errorString().toStdString();
            return nullptr;
        }
        pPage->setProperty("controller", QVariant::fromValue(pController));
        Component.completeCreate();
        auto* pItem = qobject_cast<QQuickItem*>(pPage.get());
        if (!pItem)
        {
            ADD_FAILURE() << Url.toStdString() << " is not an item";
            return nullptr;
        }
        pItem->setParentItem(m_Window.contentItem());
        pItem->setSize(Size);
        norva::test::TDialogTestWindow::settle();
        return pPage;
    }

    // A left click in the middle of the shown item of that name below pRoot, as the pointer gives it.
    void clickItem(QQuickItem* pRoot, const char* Name)
    {
        QQuickItem* pTarget = norva::test::findItem(pRoot, QString::fromLatin1(Name));
        ASSERT_NE(pTarget, nullptr) << Name;
        ASSERT_TRUE(pTarget->isVisible()) << Name;
        QTest::mouseClick(m_Window.window(), Qt::LeftButton, Qt::NoModifier,
                          norva::test::sceneRect(pTarget).center().toPoint());
        norva::test::TDialogTestWindow::settle();
    }

    // Gives the field of that name below pRoot the keyboard and types the text into it.
    void typeInto(QQuickItem* pRoot, const char* Name, const QString& Text)
    {
        QQuickItem* pField = norva::test::findItem(pRoot, QString::fromLatin1(Name));
        ASSERT_NE(pField, nullptr) << Name;
        pField->forceActiveFocus();
        norva::test::typeText(m_Window.window(), Text);
    }

    QStringList shownTeamLeaders() const
    {
        QStringList Leaders;
        const auto* pProxy = m_Join.getTeamsList();
        for (int Row = 0; Row < pProxy->rowCount(); ++Row)
        {
            Leaders << pProxy->index(Row, 0).data(TTeamsListModel::LeaderNameRole).toString();
        }
        return Leaders;
    }

    norva::test::TEnglishTexts m_Texts;
    norva::test::TDialogTestWindow m_Window;
    norva::test::TTempInstallation m_Installation;
    norva::test::TGameSessionServices m_Services{m_Installation.baseDirectory()};
    std::shared_ptr<TSetClock> m_pClock = std::make_shared<TSetClock>();
    std::shared_ptr<TTeamFinderSession> m_pSession = std::make_shared<TTeamFinderSession>(
        m_Services.pFileSystemHelper, m_Services.pAppearancesManager, m_Services.pInstanceFactory,
        m_Services.pClientOptions, m_Services.pClipboardHelper, m_Services.pUrlTools, m_pClock, m_Services.pItemPrices);
    std::vector<std::shared_ptr<norva::creatures::TCreature>> m_Players;
    std::shared_ptr<IContextMenuController> m_pMenu;
    std::shared_ptr<norva::cyclopedia::TCyclopediaMapStaticDataStorage> m_pMapData = mapStaticData();
    std::shared_ptr<TTeamFinderStorage> m_pStorage;
    std::shared_ptr<TTeamFinderProtocolMessageHandler> m_pHandler;
    std::vector<pb::GameclientMessageTeamFinderAssembleTeam> m_Assembled;
    std::vector<pb::GameclientMessageTeamFinderJoinTeam> m_Joined;
    TTeamAssemblePageController m_Assemble{m_Window.engine(), m_Window.contentItem()};
    TTeamJoinPageController m_Join;
};

TEST_F(TeamFinderPages, TheActivityListHoldsTheUnspecifiedRowsAreasBossesAndQuests)
{
    m_Assemble.showDialogTab();

    const auto* pProxy = m_Assemble.getActivityList();
    // Four unspecified rows; area 1 only its sub-area; area 2 itself and its three; no row for
    // area 3; the boss and the quest.
    EXPECT_EQ(pProxy->rowCount(), 4 + 1 + 4 + 1 + 1);
    EXPECT_GE(activityRow("Meadow"), 0);
    EXPECT_LT(activityRow("Northern Plains"), 0);
    EXPECT_GE(activityRow("Dark Caves"), 0);
    EXPECT_LT(activityRow("Empty Isle"), 0);
    EXPECT_GE(activityRow("Grim Warden"), 0);
    EXPECT_GE(activityRow("The Lost Bell"), 0);
    EXPECT_EQ(pProxy->index(activityRow("Bat Cliffs"), 0).data(TActivitiesModel::AliasRole).toString(), "roost");
    // Sorted by kind text, then name.
    EXPECT_EQ(pProxy->index(0, 0).data(TActivitiesModel::TypeNameRole).toString(),
              qtTrId("teamfinder_activty_boss") + ":");

    auto* pFilter = m_Assemble.getActivityList();
    pFilter->setNameFilter(" ROOST  hunt ");
    EXPECT_EQ(pFilter->rowCount(), 1);
    pFilter->setNameFilter("roost quest");
    EXPECT_EQ(pFilter->rowCount(), 0);
    pFilter->setNameFilter("");
    pFilter->setShowHunts(false);
    EXPECT_LT(activityRow("Meadow"), 0);
    EXPECT_EQ(pFilter->rowCount(), 5);
}

TEST_F(TeamFinderPages, StartingATeamFillsTheMissingSlotsAndSendsTheListing)
{
    struct TCase
    {
        QString teamSize, freeSlots;
        std::uint32_t sentTeamSize, sentFreeSlots;
    };
    for (const TCase& Case :
         {TCase{"5", "", 5, 4}, TCase{"", "3", 4, 3}, TCase{"", "", 65535, 65535}, TCase{"1", "", 1, 65535}})
    {
        m_Assembled.clear();
        m_Assemble.showDialogTab();
        m_Assembled.clear();
        m_Assemble.getTeamSettings()->setTeamSize(Case.teamSize);
        m_Assemble.getTeamSettings()->setFreeSlots(Case.freeSlots);
        m_Assemble.onStartAssembleTeamClicked(activityRow("Deep Well"));

        ASSERT_EQ(m_Assembled.size(), 1u) << Case.teamSize.toStdString() << "/" << Case.freeSlots.toStdString();
        const auto& Sent = m_Assembled[0];
        EXPECT_EQ(Sent.action(), pb::ASSEMBLE_TEAM_ACTION_CREATEOREDITTEAM);
        EXPECT_EQ(Sent.team_settings().team_size(), Case.sentTeamSize);
        EXPECT_EQ(Sent.team_settings().free_slots(), Case.sentFreeSlots);
        EXPECT_EQ(Sent.team_settings().activity().hunting_subarea_id(), 21u);
        EXPECT_EQ(m_pStorage->getTeamParameters().activity, TTeamActivity::hunt(2, 21));
        EXPECT_TRUE(m_Assemble.isAssemblyStarted());
        m_pStorage->clearOwnTeam();
    }
}

// What the leader types into the page's number fields is what the listing carries, whether the
// leader clicks "List Team" straight after typing, or a check box first: neither takes the
// keyboard from the field.
TEST_F(TeamFinderPages, TheTypedSizeAndSlotsReachTheListingFromThePage)
{
    m_Assemble.showDialogTab();
    const std::unique_ptr<QObject> pPage =
        showPage(QStringLiteral("qrc:/qml/TeamAssemblePage.qml"), &m_Assemble, QSizeF(780, 580));
    auto* pItem = qobject_cast<QQuickItem*>(pPage.get());
    ASSERT_NE(pItem, nullptr);
    const auto click = [this, pItem](const char* Name) { clickItem(pItem, Name); };
    const auto type = [this, pItem](const char* Name, const QString& Text) { typeInto(pItem, Name, Text); };

    const struct
    {
        QString teamSize, freeSlots;
        bool clickCheckBoxFirst;
        std::uint32_t sentTeamSize, sentFreeSlots;
    } Cases[] = {{"5", "2", false, 5, 2},
                 {"6", "3", true, 6, 3},
                 {"5", "", false, 5, 4},
                 {"", "3", false, 4, 3},
                 {"", "", false, 65535, 65535}};
    for (const auto& Case : Cases)
    {
        SCOPED_TRACE((Case.teamSize + "/" + Case.freeSlots).toStdString());
        m_Assembled.clear();
        type("teamSizeField", Case.teamSize);
        type("freeSlotsField", Case.freeSlots);
        if (Case.clickCheckBoxFirst)
        {
            click("knightCheckBox");
            EXPECT_FALSE(m_Assemble.getTeamSettings()->getKnightNeeded());
            EXPECT_EQ(norva::test::visibleText(pItem, QStringLiteral("freeSlotsField")), Case.freeSlots);
        }
        click("startButton");

        ASSERT_EQ(m_Assembled.size(), 1u);
        EXPECT_EQ(m_Assembled[0].team_settings().team_size(), Case.sentTeamSize);
        EXPECT_EQ(m_Assembled[0].team_settings().free_slots(), Case.sentFreeSlots);
        EXPECT_EQ(m_pStorage->getTeamParameters().freeSlots, Case.sentFreeSlots);
        m_Assemble.onUnlistTeamClicked();
        m_Assemble.getTeamSettings()->setKnightNeeded(true);
        norva::test::TDialogTestWindow::settle();
    }

    // So does a later start typed into the hour and minute fields.
    m_Assembled.clear();
    click("startImmediatelyCheckBox");
    type("startHourField", QStringLiteral("7"));
    type("startMinuteField", QStringLiteral("05"));
    click("startButton");
    ASSERT_EQ(m_Assembled.size(), 1u);
    const auto* pManager = m_Assemble.getTeamSettings()->getStartTimeManager();
    EXPECT_EQ(pManager->getHour(), 7);
    EXPECT_EQ(pManager->getMinute(), 5);
    EXPECT_GT(m_Assembled[0].team_settings().start_time(), TeamStartsImmediately);
    EXPECT_EQ(m_Assembled[0].team_settings().start_time(), pManager->getStartTime());
    pItem->setParentItem(nullptr);
}

TEST_F(TeamFinderPages, StartingIsRefusedForInvalidSettingsAndRowsOutsideTheList)
{
    m_Assemble.showDialogTab();
    m_Assembled.clear();

    m_Assemble.onStartAssembleTeamClicked(m_Assemble.getActivityList()->rowCount());
    m_Assemble.onStartAssembleTeamClicked(-1);
    EXPECT_TRUE(m_Assembled.empty());
    EXPECT_FALSE(m_Assemble.isAssemblyStarted());

    m_Assemble.getTeamSettings()->setMinLevel("80");
    m_Assemble.getTeamSettings()->setMaxLevel("50");
    m_Assemble.onStartAssembleTeamClicked(0);
    EXPECT_TRUE(m_Assembled.empty());
    auto* pBox = m_Assemble.getMessageDialog();
    ASSERT_NE(pBox->getDialogItem(), nullptr);
    EXPECT_TRUE(pBox->getDialogItem()->isVisible());
    EXPECT_EQ(pBox->getDialogItem()->property("message").toString(), qtTrId("teamfinder_levelrange_error"));
    // Several errors stand on lines of their own, and OK closes the box.
    EXPECT_TRUE(pBox->getDialogItem()->property("useStyledText").toBool());
    pBox->onDialogButtonClicked(static_cast<int>(norva::contracts::EMessageDialogButtonIdentifier::Ok));
    EXPECT_EQ(pBox->getDialogItem(), nullptr);

    m_Assemble.onStartAssembleTeamClicked(0);
    ASSERT_NE(pBox->getDialogItem(), nullptr);
    EXPECT_TRUE(pBox->getDialogItem()->isVisible());
    pBox->onDialogReturnKeyPressed();
    EXPECT_EQ(pBox->getDialogItem(), nullptr);
}

TEST_F(TeamFinderPages, AnUpdateSendsTheActivityBackAndIncludePartyOnlyWhenTickedAgain)
{
    TTeamParameters Listed;
    Listed.activity = TTeamActivity::quest(5);
    Listed.includeParty = true;
    Listed.teamSize = 4;
    Listed.freeSlots = 2;
    Listed.startTime = TeamStartsImmediately;
    m_pStorage->setTeamParameters(Listed);
    m_Assemble.showDialogTab();
    EXPECT_EQ(m_Assemble.getActivityName(), qtTrId("teamfinder_activty_quest") + ": The Lost Bell");
    EXPECT_FALSE(m_Assemble.getTeamSettings()->getIncludeParty());
    m_Assembled.clear();

    m_Assemble.getTeamSettings()->setMinLevel("30");
    m_Assemble.getTeamSettings()->getStartTimeManager()->setStartImmediately(true);
    m_Assemble.onUpdateTeamSettingsClicked();
    m_Assemble.getTeamSettings()->setIncludeParty(true);
    m_Assemble.onUpdateTeamSettingsClicked();

    ASSERT_EQ(m_Assembled.size(), 2u);
    for (const auto& Update : m_Assembled)
    {
        const auto& Settings = Update.team_settings();
        EXPECT_EQ(Settings.activity().quest_id(), 5u);
        EXPECT_EQ(Settings.minimum_level(), 30u);
        EXPECT_EQ(Settings.free_slots(), 2u);
    }
    EXPECT_EQ(m_Assembled[0].team_settings().include_party(), 0u);
    EXPECT_EQ(m_Assembled[1].team_settings().include_party(), 1u);
    // The storage keeps the listed parameters until the server answers.
    EXPECT_EQ(m_pStorage->getTeamParameters(), Listed);

    m_Assemble.onUnlistTeamClicked();
    ASSERT_EQ(m_Assembled.size(), 3u);
    EXPECT_EQ(m_Assembled[2].action(), pb::ASSEMBLE_TEAM_ACTION_UNLISTTEAM);
    EXPECT_FALSE(m_Assembled[2].has_team_settings());
    EXPECT_FALSE(m_Assemble.isAssemblyStarted());
}

// The page's include-party box shows the settings' choice also after the leader clicked it: the
// server's next data for the listed team clears the choice, and the box with it.
TEST_F(TeamFinderPages, TheIncludePartyBoxFollowsTheSettingsAfterAClick)
{
    addPlayer("Boss Man", 100, 1);
    m_Players.back()->setPartyFlag(3);
    m_Assemble.showDialogTab();
    const std::unique_ptr<QObject> pPage =
        showPage(QStringLiteral("qrc:/qml/TeamAssemblePage.qml"), &m_Assemble, QSizeF(900, 600));
    auto* pItem = qobject_cast<QQuickItem*>(pPage.get());
    ASSERT_NE(pItem, nullptr);
    QQuickItem* pBox = norva::test::findItem(pItem, QStringLiteral("includePartyCheckBox"));
    ASSERT_NE(pBox, nullptr);
    ASSERT_TRUE(pBox->isEnabled());
    ASSERT_FALSE(m_Assemble.getTeamSettings()->getIncludeParty());
    ASSERT_FALSE(pBox->property("checked").toBool());

    clickItem(pItem, "includePartyCheckBox");
    EXPECT_TRUE(m_Assemble.getTeamSettings()->getIncludeParty());
    EXPECT_TRUE(pBox->property("checked").toBool());

    TTeamParameters Listed;
    Listed.activity = TTeamActivity::other();
    Listed.startTime = TeamStartsImmediately;
    m_pStorage->setTeamParameters(Listed);
    norva::test::TDialogTestWindow::settle();
    EXPECT_FALSE(m_Assemble.getTeamSettings()->getIncludeParty());
    EXPECT_FALSE(pBox->property("checked").toBool());

    clickItem(pItem, "includePartyCheckBox");
    EXPECT_TRUE(m_Assemble.getTeamSettings()->getIncludeParty());
    EXPECT_TRUE(pBox->property("checked").toBool());
    pItem->setParentItem(nullptr);
}

TEST_F(TeamFinderPages, MembersAreCountedAndAnsweredThroughTheMenu)
{
    addPlayer("Boss Man", 100, 1);
    m_Assemble.showDialogTab();
    // Showing the tab asks for the own team.
    ASSERT_FALSE(m_Assembled.empty());
    EXPECT_EQ(m_Assembled.back().action(), pb::ASSEMBLE_TEAM_ACTION_REQUESTTEAMDATA);

    m_pStorage->setMembers({{1, "Boss Man", 100, 1, ETeamMemberStatus::Accepted},
                            {2, "Knighty", 90, 1, ETeamMemberStatus::Accepted},
                            {3, "Druidy", 80, 4, ETeamMemberStatus::Request}});
    const auto* pMembers = m_Assemble.getTeamMembers();
    EXPECT_EQ(pMembers->getCountAccepted(), 2u);
    EXPECT_EQ(pMembers->getCountKnight(), 2u);
    EXPECT_EQ(pMembers->getCountDruid(), 0u);
    EXPECT_EQ(pMembers->getCountPending(), 1u);
    // The applicant first; the leader marked.
    EXPECT_EQ(pMembers->index(0, 0).data(norva::teamfinder::TTeamMembersModel::NameRole).toString(), "Druidy");
    EXPECT_TRUE(pMembers->index(1, 0).data(norva::teamfinder::TTeamMembersModel::IsLeaderRole).toBool());

    const QString Accept = qtTrId("temfinder_accept");
    const QString Invite = qtTrId("temfinder_invite");
    const QString Reject = qtTrId("temfinder_reject");
    const std::pair<uint, QStringList> Menus[] = {{0, {Accept, Invite, Reject}},
                                                  {1, {Accept, Invite, Reject}},
                                                  {2, {Accept, Reject}},
                                                  {3, {Invite, Reject}},
                                                  {4, {Accept, Invite}}};
    for (const auto& [Status, Texts] : Menus)
    {
        m_Assemble.onEditMemberStatusClicked(3, Status);
        EXPECT_EQ(menuTexts(), Texts) << Status;
    }
    m_Assembled.clear();
    m_Assemble.onEditMemberStatusClicked(3, 2);
    triggerMenuEntry(1);
    ASSERT_EQ(m_Assembled.size(), 1u);
    EXPECT_EQ(m_Assembled[0].character_id(), 3u);
    EXPECT_EQ(m_Assembled[0].member_status(), pb::TEAM_FINDER_STATUS_REJECTED);
    EXPECT_EQ(pMembers->getCountRejected(), 1u);
}

TEST_F(TeamFinderPages, WithoutASessionThePagesShowDefaultsAndRequestNothing)
{
    m_Assemble.setGameSession(nullptr);
    m_Join.setGameSession(nullptr);
    m_pStorage->setTeams({team(1, 0, 0, {})});
    m_Assemble.showDialogTab();
    m_Join.showDialogTab();
    m_Assemble.onStartAssembleTeamClicked(0);
    m_Join.onJoinLeaveTeamClicked(1, 0);

    EXPECT_TRUE(m_Assembled.empty());
    EXPECT_TRUE(m_Joined.empty());
    EXPECT_EQ(m_Assemble.getTeamSettings()->getTeamSize(), QString());
    EXPECT_TRUE(m_Assemble.getTeamSettings()->getStartTimeManager()->getStartImmediately());
    EXPECT_FALSE(m_Assemble.getTeamSettings()->getIncludeParty());
    EXPECT_EQ(m_Assemble.getLeaderlevel(), 2u);
    EXPECT_EQ(m_Join.getTeamsList()->rowCount(), 0);
}

TEST_F(TeamFinderPages, TheJoinListShowsLevelsVocationsAndTheJoinMenu)
{
    m_Join.setGameSession(m_pSession);
    m_pStorage->setTeams({team(1, 0, 0, {}), team(2, 100, 0, {1, 2, 3, 4}), team(3, 0, 200, {4, 1}),
                          team(4, 100, 200, {3}, 1700000000, TTeamActivity::boss(77))});
    m_Join.showDialogTab();
    ASSERT_FALSE(m_Joined.empty());
    EXPECT_EQ(m_Joined.back().action(), pb::JOIN_TEAM_ACTION_REQUESTTEAMLIST);

    const auto* pModel = m_Join.getTeamsModel();
    const auto roleOf = [pModel](int Row, int Role) { return pModel->index(Row, 0).data(Role).toString(); };
    EXPECT_EQ(roleOf(0, TTeamsListModel::LevelRangeRole), qtTrId("any"));
    EXPECT_EQ(roleOf(1, TTeamsListModel::LevelRangeRole), "> 100");
    EXPECT_EQ(roleOf(2, TTeamsListModel::LevelRangeRole), "< 200");
    EXPECT_EQ(roleOf(3, TTeamsListModel::LevelRangeRole), "100-200");
    EXPECT_EQ(roleOf(0, TTeamsListModel::VocationStringRole), qtTrId("spelllist_all_vocations"));
    EXPECT_EQ(roleOf(1, TTeamsListModel::VocationStringRole), qtTrId("spelllist_all_vocations"));
    EXPECT_EQ(roleOf(2, TTeamsListModel::VocationStringRole), qtTrId("druid") + ", " + qtTrId("knight"));
    EXPECT_EQ(roleOf(0, TTeamsListModel::TeamSizeStringRole), "2/5");
    EXPECT_EQ(roleOf(3, TTeamsListModel::NameRole), "Grim Warden");
    EXPECT_EQ(roleOf(0, TTeamsListModel::StartTimeStringRole), qtTrId("teamfinder_start_time_immediately"));
    EXPECT_TRUE(roleOf(0, TTeamsListModel::StartTimeDetailStringRole).isEmpty());
    EXPECT_FALSE(roleOf(3, TTeamsListModel::StartTimeDetailStringRole).isEmpty());

    const std::pair<uint, QStringList> Menus[] = {
        {0, {qtTrId("temfinder_join")}}, {1, {qtTrId("temfinder_leave")}}, {3, {qtTrId("temfinder_leave")}}, {4, {}}};
    for (const auto& [Status, Texts] : Menus)
    {
        m_Join.onJoinLeaveTeamClicked(3, Status);
        EXPECT_EQ(menuTexts(), Texts) << Status;
    }
    m_Joined.clear();
    m_Join.onJoinLeaveTeamClicked(3, 0);
    triggerMenuEntry(0);
    ASSERT_EQ(m_Joined.size(), 1u);
    EXPECT_EQ(m_Joined[0].action(), pb::JOIN_TEAM_ACTION_REQUESTJOINTEAM);
    EXPECT_EQ(m_Joined[0].team_id(), 3u);
    // The applied team sorts first.
    EXPECT_EQ(shownTeamLeaders().first(), "Leader 3");
}

TEST_F(TeamFinderPages, JoinFiltersStartFromThePlayerAndSelectTeams)
{
    const std::uint32_t T = 1800000000;
    m_pStorage->setTeams({team(1, 100, 0, {1}), team(2, 100, 140, {1}), team(3, 0, 0, {1, 2, 3, 4}), team(4, 0, 0, {3}),
                          team(5, 0, 0, {1}, T + 1800, TTeamActivity::quest(5)),
                          team(6, 0, 0, {1}, T + 1801, TTeamActivity::hunt(2, 20))});
    addPlayer("Knight Rider", 150, 1);
    m_Join.setGameSession(m_pSession);
    m_Join.showDialogTab();

    auto* pProxy = m_Join.getTeamsList();
    EXPECT_EQ(pProxy->getFilterLevel(), "150");
    EXPECT_TRUE(pProxy->getKnightWanted());
    EXPECT_FALSE(pProxy->getSorcererWanted());
    // Level 150 passes 100-open and fails 100-140; the all-vocations team passes the knight
    // filter, the sorcerers' team does not.
    EXPECT_EQ(shownTeamLeaders(), (QStringList{"Leader 6", "Leader 1", "Leader 3", "Leader 5"}));

    pProxy->setFilterLevel("");
    pProxy->setKnightWanted(false);
    pProxy->getStartTimeManager()->setStartImmediately(true);
    EXPECT_EQ(pProxy->getNumberOfTeams(), 4);
    pProxy->getStartTimeManager()->setStartImmediately(false);
    pProxy->getStartTimeManager()->setStartTime(T);
    pProxy->setJitterTime(30);
    EXPECT_EQ(shownTeamLeaders(), (QStringList{"Leader 5"}));
    pProxy->setJitterTime(31);
    pProxy->setShowQuests(false);
    EXPECT_EQ(shownTeamLeaders(), (QStringList{"Leader 6"}));
    pProxy->setNameFilter("roost leader");
    EXPECT_EQ(shownTeamLeaders(), (QStringList{"Leader 6"}));
    pProxy->setNameFilter("roost nobody");
    EXPECT_EQ(pProxy->getNumberOfTeams(), 0);

    // A new session resets every filter; the next showing takes them from its character.
    auto pOther = m_Services.makeSession();
    m_Join.setGameSession(pOther);
    EXPECT_EQ(pProxy->getFilterLevel(), QString());
    EXPECT_TRUE(pProxy->getShowQuests());
    EXPECT_EQ(pProxy->getStartTimeManager()->getStartTime(), 0u);
    m_Join.setGameSession(m_pSession);
    m_pSession->getPlayerData()->setLevel(20);
    m_Join.showDialogTab();
    EXPECT_EQ(pProxy->getFilterLevel(), "20");
}

// The size filter takes a team by its size or by its taken slots, each where the leader gave
// it: an unset figure is no size of 65535, and a team without figures passes only while the
// filter is off.
TEST_F(TeamFinderPages, TheSizeFilterTakesTheTeamSizeOrTheTakenSlots)
{
    TTeamData Unsized = team(2, 0, 0, {});
    Unsized.parameters.teamSize = norva::teamfinder::TeamSlotsNotGiven;
    Unsized.parameters.freeSlots = 3;
    TTeamData Large = team(3, 0, 0, {});
    Large.parameters.teamSize = 8;
    Large.parameters.freeSlots = 1;
    TTeamData NoFigures = team(4, 0, 0, {});
    NoFigures.parameters.teamSize = norva::teamfinder::TeamSlotsNotGiven;
    NoFigures.parameters.freeSlots = norva::teamfinder::TeamSlotsNotGiven;
    m_pStorage->setTeams({team(1, 0, 0, {}), Unsized, Large, NoFigures});
    m_Join.setGameSession(m_pSession);
    m_Join.showDialogTab();
    auto* pProxy = m_Join.getTeamsList();

    const struct
    {
        const char* Lowest;
        const char* Highest;
        QStringList Shown;
    } Cases[] = {{"", "", {"Leader 1", "Leader 2", "Leader 3", "Leader 4"}},
                 {"4", "6", {"Leader 1"}},
                 {"3", "3", {"Leader 2"}},
                 {"1", "2", {"Leader 1", "Leader 3"}},
                 {"6", "", {"Leader 3"}},
                 {"60000", "", {}},
                 {"", "65535", {"Leader 1", "Leader 2", "Leader 3"}}};
    for (const auto& Case : Cases)
    {
        SCOPED_TRACE(std::string(Case.Lowest) + " to " + Case.Highest);
        pProxy->setMinTeamSize(Case.Lowest);
        pProxy->setMaxTeamSize(Case.Highest);
        EXPECT_EQ(shownTeamLeaders(), Case.Shown);
    }
}

// A size or level typed into a filter field of the join page selects the teams at once, and
// stays when a check box is clicked after it.
TEST_F(TeamFinderPages, TheJoinPagesFilterFieldsTakeWhatIsTyped)
{
    TTeamData Large = team(2, 0, 0, {});
    Large.parameters.teamSize = 8;
    Large.parameters.freeSlots = 1;
    m_pStorage->setTeams({team(1, 0, 0, {}), Large, team(3, 100, 0, {})});
    m_Join.showDialogTab();
    const std::unique_ptr<QObject> pPage =
        showPage(QStringLiteral("qrc:/qml/TeamJoinPage.qml"), &m_Join, QSizeF(780, 580));
    auto* pItem = qobject_cast<QQuickItem*>(pPage.get());
    ASSERT_NE(pItem, nullptr);
    auto* pProxy = m_Join.getTeamsList();

    typeInto(pItem, "minTeamSizeField", QStringLiteral("6"));
    EXPECT_EQ(shownTeamLeaders(), (QStringList{"Leader 2"}));
    typeInto(pItem, "maxTeamSizeField", QStringLiteral("7"));
    EXPECT_EQ(shownTeamLeaders(), QStringList());
    clickItem(pItem, "showHuntsCheckBox");
    EXPECT_FALSE(pProxy->getShowHunts());
    EXPECT_EQ(norva::test::visibleText(pItem, QStringLiteral("maxTeamSizeField")), "7");
    EXPECT_EQ(pProxy->getMaxTeamSize(), "7");

    pProxy->setMinTeamSize(QString());
    pProxy->setMaxTeamSize(QString());
    typeInto(pItem, "filterLevelField", QStringLiteral("50"));
    EXPECT_EQ(pProxy->getFilterLevel(), "50");
    EXPECT_EQ(shownTeamLeaders(), (QStringList{"Leader 1", "Leader 2"}));
    pItem->setParentItem(nullptr);
}

// An empty join list says why it is empty: no team is listed, or the player's own filters hide
// every listed team; it says nothing while a team is shown.
TEST_F(TeamFinderPages, TheEmptyJoinListTellsHiddenTeamsFromNoTeams)
{
    const QString NoTeams = qtTrId("teamfinder_no_teams");
    const QString Hidden = qtTrId("teamfinder_no_teams_filtered");
    ASSERT_NE(Hidden, NoTeams);
    m_pStorage->setTeams({team(1, 0, 0, {}), team(2, 0, 0, {}, 1700000000, TTeamActivity::quest(5))});
    m_Join.showDialogTab();
    const std::unique_ptr<QObject> pPage =
        showPage(QStringLiteral("qrc:/qml/TeamJoinPage.qml"), &m_Join, QSizeF(780, 580));
    auto* pItem = qobject_cast<QQuickItem*>(pPage.get());
    ASSERT_NE(pItem, nullptr);
    const auto Shown = [pItem]
    {
        norva::test::TDialogTestWindow::settle();
        return std::pair{norva::test::visibleText(pItem, QStringLiteral("numberOfTeamsText")),
                         norva::test::visibleText(pItem, QStringLiteral("teamListEmptyText"))};
    };
    EXPECT_EQ(Shown(), std::pair(QStringLiteral("Teams found: 2"), QString()));

    typeInto(pItem, "teamFilterField", QStringLiteral("nobody"));
    EXPECT_EQ(Shown(), std::pair(QStringLiteral("Teams found: 0"), Hidden));
    m_Join.getTeamsList()->setNameFilter(QString());
    clickItem(pItem, "showOtherCheckBox");
    EXPECT_EQ(Shown(), std::pair(QStringLiteral("Teams found: 1"), QString()));
    clickItem(pItem, "showQuestsCheckBox");
    EXPECT_EQ(Shown(), std::pair(QStringLiteral("Teams found: 0"), Hidden));

    // The server's list empties while the filters still hide everything.
    m_pStorage->setTeams({});
    EXPECT_EQ(Shown(), std::pair(QStringLiteral("Teams found: 0"), NoTeams));
    m_pStorage->setTeams({team(3, 0, 0, {})});
    EXPECT_EQ(Shown(), std::pair(QStringLiteral("Teams found: 0"), Hidden));
    pItem->setParentItem(nullptr);
}

TEST_F(TeamFinderPages, BothPagesLoadTheirQmlAndOfferPremium)
{
    const auto pPremium = std::make_shared<norva::game::TPremiumTimeStorage>(m_Services.pClock);
    m_Join.setPremiumTimeStorage(pPremium);
    m_Assemble.setPremiumTimeStorage(pPremium);
    m_Assemble.setGameSession(m_pSession);
    m_Join.setGameSession(m_pSession);
    m_pStorage->setTeams({team(1, 0, 0, {}), team(2, 0, 0, {}, 1700000000)});
    m_Assemble.showDialogTab();
    m_Join.showDialogTab();

    for (const auto& [Url, pController] :
         {std::pair<const char*, QObject*>{"qrc:/qml/TeamAssemblePage.qml", &m_Assemble},
          std::pair<const char*, QObject*>{"qrc:/qml/TeamJoinPage.qml", &m_Join}})
    {
        const std::unique_ptr<QObject> pPage = showPage(QString::fromLatin1(Url), pController, QSizeF(900, 600));
        auto* pItem = qobject_cast<QQuickItem*>(pPage.get());
        ASSERT_NE(pItem, nullptr);
        // Every empty field says what it takes: a placeholder or a label beside it.
        EXPECT_EQ(norva::test::findWordlessFields(pItem).join(QLatin1Char('\n')).toStdString(), "") << Url;
        // The team size filter's two fields read as a range: a word stands between them.
        if (auto* pMinimum = pItem->findChild<QQuickItem*>(QStringLiteral("minTeamSizeField")))
        {
            auto* pMaximum = pItem->findChild<QQuickItem*>(QStringLiteral("maxTeamSizeField"));
            ASSERT_NE(pMaximum, nullptr);
            ASSERT_EQ(pMinimum->parentItem(), pMaximum->parentItem());
            const auto Children = pMinimum->parentItem()->childItems();
            const bool Worded = std::any_of(Children.cbegin(), Children.cend(), [&](const QQuickItem* pChild) {
                return pChild->isVisible() && !pChild->property("text").toString().isEmpty() &&
                       pChild->x() >= pMinimum->x() + pMinimum->width() && pChild->x() < pMaximum->x();
            });
            EXPECT_TRUE(Worded) << "nothing says what the second team size field is";
        }
        // Resting on a team that starts at a fixed time names it in local and server time; a team
        // that starts at once has nothing to add.
        if (pController == &m_Join)
        {
            std::map<QString, QString> Tooltips;
            for (QQuickItem* pRow : norva::test::findItems(pItem, QStringLiteral("teamRow")))
            {
                const QString Text = norva::test::findItem(pRow, QStringLiteral("teamStartTimeTooltip"))->property("text").toString();
                const QString Shown =
                    norva::test::findItem(pRow, QStringLiteral("teamRowText"))->property("text").toString();
                Tooltips[Shown.section(QStringLiteral(" | "), -1)] = Text;
            }
            ASSERT_EQ(Tooltips.size(), 2u);
            EXPECT_EQ(Tooltips["Leader 1"], QString());
            const QStringList Lines = Tooltips["Leader 2"].split(QLatin1Char('\n'));
            ASSERT_EQ(Lines.size(), 2) << Tooltips["Leader 2"].toStdString();
            EXPECT_TRUE(Lines[0].contains(QStringLiteral("2023-11-1")) && Lines[0].endsWith(QStringLiteral("(local time)")))
                << Lines[0].toStdString();
            EXPECT_TRUE(Lines[1].contains(QStringLiteral("2023-11-14, 23:13")) && Lines[1].endsWith(QStringLiteral("(server time)")))
                << Lines[1].toStdString();
        }
        pItem->setParentItem(nullptr);
    }

    std::shared_ptr<norva::input::IGameAction> pPublished;
    QObject::connect(&m_Join, &TTeamJoinPageController::publishGameAction,
                     [&pPublished](std::shared_ptr<norva::input::IGameAction> pAction) { pPublished = pAction; });
    m_Join.getPremiumClicked();
    const auto* pOpenStore = dynamic_cast<const norva::input::TGameActionOpenStore*>(pPublished.get());
    ASSERT_NE(pOpenStore, nullptr);
    EXPECT_EQ(pOpenStore->getParameters().openType, 1);
    EXPECT_EQ(pOpenStore->getParameters().categoryDeeplink, 0);
    EXPECT_EQ(pOpenStore->getParameters().offerDeeplink, -1);
}

// A listed team's row says what its figures count, and a row longer than a narrow list goes on
// in a second line instead of losing its end.
TEST_F(TeamFinderPages, AListedTeamsRowNamesItsLevelsAndTakenSlotsAndKeepsItsEnd)
{
    TTeamData Unsized = team(2, 0, 0, {}, 1700000000, TTeamActivity::quest(5));
    Unsized.parameters.teamSize = TeamSlotsNotGiven;
    // Listed without free slots: with neither figure, and with a team size of one.
    TTeamData NoFigures = team(3, 0, 0, {});
    NoFigures.parameters.teamSize = TeamSlotsNotGiven;
    NoFigures.parameters.freeSlots = TeamSlotsNotGiven;
    TTeamData SizeOnly = team(4, 0, 0, {});
    SizeOnly.parameters.teamSize = 1;
    SizeOnly.parameters.freeSlots = TeamSlotsNotGiven;
    m_pStorage->setTeams({team(1, 10, 50, {1, 2, 4}), Unsized, NoFigures, SizeOnly});
    m_Join.showDialogTab();
    const std::unique_ptr<QObject> pPage =
        showPage(QStringLiteral("qrc:/qml/TeamJoinPage.qml"), &m_Join, QSizeF(480, 400));
    auto* pItem = qobject_cast<QQuickItem*>(pPage.get());
    ASSERT_NE(pItem, nullptr);

    std::map<QString, QQuickItem*> Rows;
    for (QQuickItem* pRow : norva::test::findItems(pItem, QStringLiteral("teamRow")))
    {
        QQuickItem* pText = norva::test::findItem(pRow, QStringLiteral("teamRowText"));
        ASSERT_NE(pText, nullptr);
        Rows[pText->property("text").toString().section(QStringLiteral(" | "), -1)] = pText;
    }
    ASSERT_EQ(Rows.size(), 4u);
    const QStringList Sized = Rows["Leader 1"]->property("text").toString().split(QStringLiteral(" | "));
    ASSERT_EQ(Sized.size(), 6) << Sized.join('|').toStdString();
    EXPECT_EQ(Sized[1].toStdString(), "Level: 10-50");
    EXPECT_EQ(Sized[2].toStdString(), "Slots taken: 2/5");
    const QStringList Open = Rows["Leader 2"]->property("text").toString().split(QStringLiteral(" | "));
    ASSERT_EQ(Open.size(), 6) << Open.join('|').toStdString();
    EXPECT_EQ(Open[1].toStdString(), QStringLiteral("Level: %1").arg(qtTrId("any")).toStdString());
    EXPECT_EQ(Open[2].toStdString(), "Slots taken: 2");
    for (const char* Leader : {"Leader 3", "Leader 4"})
    {
        const QString Text = Rows[QString::fromLatin1(Leader)]->property("text").toString();
        EXPECT_FALSE(Text.contains(QStringLiteral("Slots taken"))) << Text.toStdString();
        EXPECT_FALSE(Text.contains(QStringLiteral("65535"))) << Text.toStdString();
        EXPECT_EQ(Text.split(QStringLiteral(" | ")).size(), 5) << Text.toStdString();
    }
    for (const auto& [Leader, pText] : Rows)
    {
        SCOPED_TRACE(Leader.toStdString());
        EXPECT_FALSE(pText->property("truncated").toBool());
        EXPECT_LE(pText->property("contentWidth").toReal(), pText->width());
        EXPECT_LE(pText->property("contentHeight").toReal(), pText->parentItem()->height());
    }
    // The first row does not fit one line of this list.
    EXPECT_GT(Rows["Leader 1"]->property("lineCount").toInt(), 1);
    pItem->setParentItem(nullptr);
}

// A row leads with the player's own standing towards the team, and follows it when the server
// reports a new one: applied, then accepted.
TEST_F(TeamFinderPages, AListedTeamsRowShowsThePlayersApplication)
{
    const std::pair<ETeamMemberStatus, const char*> Standings[] = {{ETeamMemberStatus::NotInTeam, ""},
                                                                   {ETeamMemberStatus::Request, "Applied"},
                                                                   {ETeamMemberStatus::Invited, "Invited"},
                                                                   {ETeamMemberStatus::Accepted, "Accepted"},
                                                                   {ETeamMemberStatus::Rejected, "Rejected"}};
    std::vector<TTeamData> Teams;
    for (const auto& Standing : Standings)
    {
        Teams.push_back(team(std::uint16_t(Teams.size() + 1), 0, 0, {}));
        Teams.back().status = Standing.first;
    }
    m_pStorage->setTeams(Teams);
    m_Join.showDialogTab();
    const std::unique_ptr<QObject> pPage =
        showPage(QStringLiteral("qrc:/qml/TeamJoinPage.qml"), &m_Join, QSizeF(900, 400));
    auto* pItem = qobject_cast<QQuickItem*>(pPage.get());
    ASSERT_NE(pItem, nullptr);

    // The shown text of each row by its leader.
    const auto rowTexts = [pItem]
    {
        std::map<QString, QString> Texts;
        for (QQuickItem* pRow : norva::test::findItems(pItem, QStringLiteral("teamRow")))
        {
            const QString Text =
                norva::test::findItem(pRow, QStringLiteral("teamRowText"))->property("text").toString();
            Texts[Text.section(QStringLiteral(" | "), -1)] = Text;
        }
        return Texts;
    };
    std::map<QString, QString> Texts = rowTexts();
    ASSERT_EQ(Texts.size(), std::size(Standings));
    const QString Unapplied = Texts["Leader 1"];
    EXPECT_TRUE(Unapplied.startsWith(QStringLiteral("Other: "))) << Unapplied.toStdString();
    for (std::size_t Position = 1; Position < std::size(Standings); ++Position)
    {
        const QString Leader = QStringLiteral("Leader %1").arg(Position + 1);
        const QString Expected =
            QString::fromLatin1(Standings[Position].second) + " | " + QString(Unapplied).replace("Leader 1", Leader);
        EXPECT_EQ(Texts[Leader].toStdString(), Expected.toStdString());
    }

    // The player applies to the first team, and its leader accepts the application.
    m_pHandler->joinTeam(1);
    norva::test::TDialogTestWindow::settle();
    EXPECT_TRUE(rowTexts()["Leader 1"].startsWith(QStringLiteral("Applied | Other: ")))
        << rowTexts()["Leader 1"].toStdString();
    Teams[0].status = ETeamMemberStatus::Accepted;
    m_pStorage->setTeams(Teams);
    norva::test::TDialogTestWindow::settle();
    EXPECT_TRUE(rowTexts()["Leader 1"].startsWith(QStringLiteral("Accepted | Other: ")))
        << rowTexts()["Leader 1"].toStdString();
    pItem->setParentItem(nullptr);
}

// A listed team's row shows its activity kind as a picture before its kind and name, how many of
// its slots are taken as a bar of its size, and a word when its start is within the hour or has
// passed; the word follows the clock while the tab shows, and rests while it is hidden.
TEST_F(TeamFinderPages, AListedTeamsRowShowsItsKindHowFullItIsAndAnApproachingStart)
{
    const auto pTimers = std::make_shared<norva::test::TManualTimerService>();
    m_Join.setTimerService(pTimers);
    constexpr std::uint32_t At = 1700000000;
    m_pClock->set(QDateTime::fromSecsSinceEpoch(At));
    struct TRow
    {
        TTeamActivity Activity;
        std::uint16_t TeamSize;
        std::uint16_t TakenSlots;
        std::uint32_t StartTime;
        const char* Icon;
        qreal Fill;
        const char* Tag;
    };
    const TRow Rows[] = {
        {TTeamActivity::boss(77), 5, 2, At + 30 * 60, "boss", 0.4, "Soon"},
        {TTeamActivity::hunt(2, 0), TeamSlotsNotGiven, 3, At + 2 * 3600, "hunt", -1, ""},
        {TTeamActivity::quest(5), 4, 4, TeamStartsImmediately, "quest", 1, ""},
        {TTeamActivity::other(), 5, 7, At - 600, "other", 1, "Started"},
        {TTeamActivity(), 3, TeamSlotsNotGiven, At + 3600, nullptr, -1, "Soon"},
    };
    std::vector<TTeamData> Teams;
    for (const TRow& Row : Rows)
    {
        Teams.push_back(team(std::uint16_t(Teams.size() + 1), 0, 0, {}, Row.StartTime, Row.Activity));
        Teams.back().parameters.teamSize = Row.TeamSize;
        Teams.back().parameters.freeSlots = Row.TakenSlots;
    }
    m_pStorage->setTeams(Teams);
    m_Join.showDialogTab();
    const std::unique_ptr<QObject> pPage =
        showPage(QStringLiteral("qrc:/qml/TeamJoinPage.qml"), &m_Join, QSizeF(780, 580));
    auto* pItem = qobject_cast<QQuickItem*>(pPage.get());
    ASSERT_NE(pItem, nullptr);

    // Each row's delegate by its leader.
    const auto rows = [pItem]
    {
        std::map<QString, QQuickItem*> ByLeader;
        for (QQuickItem* pRow : norva::test::findItems(pItem, QStringLiteral("teamRow")))
        {
            ByLeader[norva::test::findItem(pRow, QStringLiteral("teamRowText"))
                         ->property("text")
                         .toString()
                         .section(QStringLiteral(" | "), -1)] = pRow;
        }
        return ByLeader;
    };
    // The word beside a row's start, empty when none shows.
    const auto tagOf = [](QQuickItem* pRow)
    {
        QQuickItem* pTag = norva::test::findItem(pRow, QStringLiteral("teamStartTag"));
        return pTag && pTag->isVisible()
                   ? norva::test::findItem(pTag, QStringLiteral("teamStartTagText"))->property("text").toString()
                   : QString();
    };
    std::map<QString, QQuickItem*> Shown = rows();
    ASSERT_EQ(Shown.size(), std::size(Rows));
    for (std::size_t Position = 0; Position < std::size(Rows); ++Position)
    {
        const TRow& Row = Rows[Position];
        QQuickItem* pRow = Shown[QStringLiteral("Leader %1").arg(Position + 1)];
        ASSERT_NE(pRow, nullptr) << Position;
        SCOPED_TRACE(Position + 1);

        QQuickItem* pIcon = norva::test::findItem(pRow, QStringLiteral("teamActivityIcon"));
        ASSERT_NE(pIcon, nullptr);
        if (Row.Icon)
        {
            EXPECT_TRUE(pIcon->isVisible());
            EXPECT_EQ(
                pIcon->property("source").toUrl().path().toStdString(),
                QStringLiteral("/images/teamfinder/icon-activity-%1.png").arg(QLatin1String(Row.Icon)).toStdString());
            // Loaded from the graphics resource, and standing before the row's text.
            EXPECT_EQ(pIcon->property("status").toInt(), 1);
            EXPECT_EQ(pIcon->property("sourceSize").toSize(), QSize(16, 16));
            EXPECT_LE(norva::test::sceneRect(pIcon).right(),
                      norva::test::sceneRect(norva::test::findItem(pRow, QStringLiteral("teamRowText"))).left());
        }
        else
        {
            EXPECT_FALSE(pIcon->isVisible());
        }

        QQuickItem* pBar = norva::test::findItem(pRow, QStringLiteral("teamSlotsBar"));
        ASSERT_NE(pBar, nullptr);
        EXPECT_EQ(pBar->isVisible(), Row.Fill >= 0);
        if (Row.Fill >= 0)
        {
            QQuickItem* pFill = norva::test::findItem(pBar, QStringLiteral("teamSlotsBarFill"));
            ASSERT_NE(pFill, nullptr);
            EXPECT_NEAR(pFill->width(), (pBar->width() - 2) * Row.Fill, 1.0);
            // A team whose every slot is taken shows its bar in red.
            EXPECT_EQ(pFill->property("color").value<QColor>() == QColor(0xD3, 0x3C, 0x3C), Row.Fill >= 1);
        }
        EXPECT_EQ(tagOf(pRow).toStdString(), Row.Tag);
    }
    // The rows' texts, the start words on their tags among them, stand out from what lies behind.
    for (const auto& [Leader, pRow] : Shown)
    {
        EXPECT_EQ(norva::test::findLegibilityFaults(*m_Window.window(), pRow).join('\n').toStdString(), "")
            << Leader.toStdString();
    }

    // An hour on: the hunt two hours off comes within the hour, the boss's start has passed.
    m_pClock->set(QDateTime::fromSecsSinceEpoch(At + 61 * 60));
    pTimers->advance(30 * 1000);
    norva::test::TDialogTestWindow::settle();
    Shown = rows();
    EXPECT_EQ(tagOf(Shown["Leader 1"]).toStdString(), "Started");
    EXPECT_EQ(tagOf(Shown["Leader 2"]).toStdString(), "Soon");
    EXPECT_EQ(tagOf(Shown["Leader 5"]).toStdString(), "Started");

    // A hidden tab reads no clock; showing it again does.
    m_Join.hideDialogTab();
    m_pClock->set(QDateTime::fromSecsSinceEpoch(At + 3 * 3600));
    pTimers->advance(60 * 1000);
    norva::test::TDialogTestWindow::settle();
    EXPECT_EQ(tagOf(rows()["Leader 2"]).toStdString(), "Soon");
    m_Join.showDialogTab();
    norva::test::TDialogTestWindow::settle();
    EXPECT_EQ(tagOf(rows()["Leader 2"]).toStdString(), "Started");
    pItem->setParentItem(nullptr);
}

TEST_F(TeamFinderPages, TheListedTeamShowsEveryCountAndAChosenStartTimeOnThePage)
{
    addPlayer("Boss Man", 100, 1);
    m_Assemble.showDialogTab();
    const std::unique_ptr<QObject> pPage =
        showPage(QStringLiteral("qrc:/qml/TeamAssemblePage.qml"), &m_Assemble, QSizeF(900, 600));
    auto* pItem = qobject_cast<QQuickItem*>(pPage.get());
    ASSERT_NE(pItem, nullptr);

    m_Assemble.onStartAssembleTeamClicked(activityRow("Deep Well"));
    m_pStorage->setMembers({{1, "Boss Man", 100, 1, ETeamMemberStatus::Accepted},
                            {2, "Pally", 90, 2, ETeamMemberStatus::Accepted},
                            {3, "Sorcy", 90, 3, ETeamMemberStatus::Accepted},
                            {4, "Druidy", 80, 4, ETeamMemberStatus::Accepted},
                            {5, "Druidette", 81, 4, ETeamMemberStatus::Accepted},
                            {6, "Asker", 70, 1, ETeamMemberStatus::Request},
                            {7, "Gone", 60, 2, ETeamMemberStatus::Rejected},
                            {8, "Gone Too", 61, 3, ETeamMemberStatus::Rejected}});
    norva::test::TDialogTestWindow::settle();
    auto shownText = [pItem](const char* Name) {
        const QQuickItem* pText = norva::test::findItem(pItem, QString::fromLatin1(Name));
        EXPECT_NE(pText, nullptr) << Name;
        return pText && pText->isVisible() ? pText->property("text").toString() : QString();
    };
    EXPECT_EQ(shownText("memberCountsText"), "Accepted: 5, applications: 1, invited: 0, rejected: 2");
    EXPECT_EQ(shownText("vocationCountsText"), "Accepted knights: 1, paladins: 1, sorcerers: 1, druids: 2");

    // A later start: nothing is chosen until the player enters an hour and a minute.
    auto* pManager = m_Assemble.getTeamSettings()->getStartTimeManager();
    pManager->setStartImmediately(false);
    norva::test::TDialogTestWindow::settle();
    EXPECT_EQ(shownText("startDateText"), qtTrId("teamfinder_not_time_selected"));
    EXPECT_EQ(shownText("startTimeText"), QString());
    for (const auto& [Field, Value] : {std::pair<const char*, const char*>{"startHourField", "7"},
                                       std::pair<const char*, const char*>{"startMinuteField", "05"}})
    {
        auto* pField = norva::test::findItem(pItem, QString::fromLatin1(Field));
        ASSERT_NE(pField, nullptr) << Field;
        pField->forceActiveFocus();
        pField->setProperty("text", QString());
        norva::test::typeText(m_Window.window(), QString::fromLatin1(Value));
        ASSERT_NE(m_Window.window()->activeFocusItem(), nullptr);
        norva::test::sendKey(m_Window.window()->activeFocusItem(), Qt::Key_Return);
    }
    norva::test::TDialogTestWindow::settle();
    EXPECT_EQ(pManager->getHour(), 7);
    EXPECT_EQ(pManager->getMinute(), 5);
    ASSERT_NE(pManager->getStartTime(), 0u);
    const QDateTime Start = QDateTime::fromSecsSinceEpoch(pManager->getStartTime());
    EXPECT_EQ(shownText("startDateText"), QLocale().toString(Start, QStringLiteral("ddd yyyy-MM-dd")));
    EXPECT_EQ(shownText("startTimeText"),
              QStringLiteral("%1 (local time)\n%2 (server time)")
                  .arg(pManager->getLocalTimeString(), pManager->getServerTimeString()));
    EXPECT_TRUE(shownText("startTimeText").contains(QStringLiteral("07:05"))) << shownText("startTimeText").toStdString();
    pItem->setParentItem(nullptr);
}

// The leader sees every member's and applicant's standing in its row, and the row follows the
// leader's answer from its menu.
TEST_F(TeamFinderPages, TheListedTeamsRowsShowEachMembersStandingAndFollowTheLeadersAnswer)
{
    addPlayer("Boss Man", 100, 1);
    m_Assemble.showDialogTab();
    const std::unique_ptr<QObject> pPage =
        showPage(QStringLiteral("qrc:/qml/TeamAssemblePage.qml"), &m_Assemble, QSizeF(900, 600));
    auto* pItem = qobject_cast<QQuickItem*>(pPage.get());
    ASSERT_NE(pItem, nullptr);
    m_Assemble.onStartAssembleTeamClicked(activityRow("Deep Well"));
    m_pStorage->setMembers({{1, "Boss Man", 100, 1, ETeamMemberStatus::Accepted},
                            {2, "Asker", 70, 1, ETeamMemberStatus::Request},
                            {3, "Guest", 75, 2, ETeamMemberStatus::Invited},
                            {4, "Gone", 60, 3, ETeamMemberStatus::Rejected},
                            {5, "Stranger", 50, 4, ETeamMemberStatus::NotInTeam}});
    norva::test::TDialogTestWindow::settle();

    // The shown text of each row by the member's name, and the rows in their order.
    QStringList Order;
    const auto rowTexts = [pItem, &Order]
    {
        std::map<QString, QString> Texts;
        std::vector<std::pair<qreal, QString>> Rows;
        for (QQuickItem* pRow : norva::test::findItems(pItem, QStringLiteral("memberRow")))
        {
            const QString Text =
                norva::test::findItem(pRow, QStringLiteral("memberRowText"))->property("text").toString();
            const QString Name = Text.section(QStringLiteral(" | "), -1).section(QStringLiteral(" ("), 0, 0);
            Texts[Name] = Text;
            Rows.emplace_back(norva::test::sceneRect(pRow).top(), Name);
        }
        std::sort(Rows.begin(), Rows.end());
        Order.clear();
        for (const auto& Row : Rows)
        {
            Order << Row.second;
        }
        return Texts;
    };
    std::map<QString, QString> Texts = rowTexts();
    EXPECT_EQ(Texts["Asker"], "Applied | Asker (70, Knight)");
    EXPECT_EQ(Texts["Guest"], "Invited | Guest (75, Paladin)");
    EXPECT_EQ(Texts["Boss Man"], "Accepted | Boss Man (100, Knight)");
    EXPECT_EQ(Texts["Gone"], "Rejected | Gone (60, Sorcerer)");
    EXPECT_EQ(Texts["Stranger"], "Stranger (50, Druid)");
    EXPECT_EQ(Order, QStringList({"Asker", "Guest", "Boss Man", "Gone", "Stranger"}));

    // The leader clicks the applicant's row and accepts.
    QQuickItem* pAsker = nullptr;
    for (QQuickItem* pRow : norva::test::findItems(pItem, QStringLiteral("memberRow")))
    {
        if (norva::test::findItem(pRow, QStringLiteral("memberRowText"))->property("text").toString().contains("Asker"))
        {
            pAsker = pRow;
        }
    }
    ASSERT_NE(pAsker, nullptr);
    QTest::mouseClick(m_Window.window(), Qt::LeftButton, Qt::NoModifier,
                      norva::test::sceneRect(pAsker).center().toPoint());
    norva::test::TDialogTestWindow::settle();
    ASSERT_EQ(menuTexts(), QStringList({qtTrId("temfinder_accept"), qtTrId("temfinder_invite"), qtTrId("temfinder_reject")}));
    m_Assembled.clear();
    triggerMenuEntry(0);
    norva::test::TDialogTestWindow::settle();
    ASSERT_EQ(m_Assembled.size(), 1u);
    EXPECT_EQ(m_Assembled[0].character_id(), 2u);
    Texts = rowTexts();
    EXPECT_EQ(Texts["Asker"], "Accepted | Asker (70, Knight)");
    EXPECT_EQ(Order, QStringList({"Guest", "Asker", "Boss Man", "Gone", "Stranger"}));
    pItem->setParentItem(nullptr);
}

TEST_F(TeamFinderPages, TheSocialDialogHostsBothPagesAndHandsThemThePremiumStorage)
{
    norva::friends::TSocialDialogController Dialog(m_Window.engine(), m_Window.contentItem(),
                                                      m_Services.pClientOptions);
    auto* pJoin = qobject_cast<TTeamJoinPageController*>(Dialog.getJoinTeamController());
    auto* pAssemble = qobject_cast<TTeamAssemblePageController*>(Dialog.getAssembleTeamController());
    ASSERT_NE(pJoin, nullptr);
    ASSERT_NE(pAssemble, nullptr);

    const auto pPremium = std::make_shared<norva::game::TPremiumTimeStorage>(m_Services.pClock);
    pPremium->setPremiumTime(true, 0xFFFFFFFFu);
    Dialog.setPremiumTimeStorage(pPremium);
    EXPECT_TRUE(pJoin->hasPremium());
    EXPECT_TRUE(pAssemble->hasPremium());
}

} // namespace
