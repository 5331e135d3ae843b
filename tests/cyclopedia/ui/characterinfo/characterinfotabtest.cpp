#include "contextmenufixture.h"
#include "dialogtestwindow.h"
#include "support/englishtexts.h"
#include "support/tempinstallation.h"
#include "testgamesession.h"

#include "contracts/contextmenu/contextmenuentryitem.h"
#include "contracts/dialogs/messagedialogbutton.h"
#include "cyclopedia/achievementstorage.h"
#include "cyclopedia/characterinfostorage.h"
#include "cyclopedia/cyclopediaprotocolmessagehandler.h"
#include "cyclopedia/staticdata.h"
#include "cyclopedia/ui/characterinfo/characterinfodialogcontroller.h"
#include "cyclopedia/ui/characterinfo/characterinfoqmltypes.h"
#include "friends/friendsprotocolmessagehandler.h"
#include "game/blessingsprotocolmessagehandler.h"
#include "game/outfitdialogstorage.h"
#include "game/player/skillswidgetentrydata.h"
#include "game/playerprotocolmessagehandler.h"
#include "game/selectoutfitdialogdata.h"
#include "game/sessiondumpgamesessionmetainfo.h"
#include "input/actions/gameactionopencyclopedia.h"
#include "input/actions/gameactionopenstore.h"
#include "input/eventfiltermanager.h"
#include "protobuf/protocol/characterinforecords.pb.h"
#include "protobuf/protocol/gameclient_cyclopedia.pb.h"
#include "protobuf/protocol/gameclient_friends.pb.h"
#include "qmlcomponents/appearancerendererqmltypes.h"
#include "qmlcomponents/qmllibraryqmltypes.h"
#include "shared/imageproviders.h"

#include <QMap>
#include <QQmlComponent>
#include <QQuickItem>
#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

namespace norva::test
{
namespace
{

using norva::cyclopedia::ECharacterInfoDataType;
using norva::cyclopedia::ECharacterInfoErrorType;
using norva::cyclopedia::TCharacterInfoDialogController;
using TRow = norva::game::TSkillsWidgetEntryData;
namespace pbci = norva::protobuf::protocol;

// One request the tab made: character, category, page (0 for the base information's request).
struct TSentRequest
{
    uint32_t characterId;
    int category;
    uint32_t page;
    bool operator==(const TSentRequest& Other) const
    {
        return characterId == Other.characterId && category == Other.category && page == Other.page;
    }
};

std::ostream& operator<<(std::ostream& Stream, const TSentRequest& Request)
{
    return Stream << "{" << Request.characterId << ", " << Request.category << ", " << Request.page << "}";
}

class CharacterInfoTab : public testing::Test
{
protected:
    CharacterInfoTab()
    {
        // The page's controls (check boxes with their tooltips) are the QML library's types, the
        // inspection page's pictures the appearance renderers, the items' loot frames images.
        norva::qmlcomponents::registerQmlLibraryQmlTypes();
        norva::qmlcomponents::registerAppearanceRendererQmlTypes();
        ::shared::registerImageProviders(m_Window.engine());
        m_Placeholder.setParentItem(m_Window.contentItem());
        m_Placeholder.setSize(QSizeF(1000, 700));
        m_pSession->start(std::make_shared<norva::game::TSessiondumpGameSessionMetaInfo>());
        QObject::connect(
            handler().get(), &norva::cyclopedia::TCyclopediaProtocolMessageHandler::sendOpenCyclopediaCharacterInfo,
            [this](const pbci::GameclientMessageOpenCyclopediaCharacterInfo& Message) {
                m_Sent.push_back({Message.character_id(), static_cast<int>(Message.info_type()), Message.page()});
                m_EntriesPerPage.push_back(Message.has_entries_per_page() ? Message.entries_per_page() : 0);
            });
        QObject::connect(&m_Tab, &TCharacterInfoDialogController::publishGameAction,
                         [this](std::shared_ptr<norva::input::IGameAction> pAction)
                         { m_Published.push_back(std::move(pAction)); });
        m_Tab.setGameSession(m_pSession);
    }

    ~CharacterInfoTab() override
    {
        m_Tab.hideDialogTab();
        TDialogTestWindow::settle();
        EXPECT_EQ(m_Window.qmlWarnings(), QStringList());
    }

    std::shared_ptr<norva::cyclopedia::TCharacterInfoStorage> storage() const
    {
        return m_pSession->findPart<norva::cyclopedia::TCharacterInfoStorage>();
    }
    std::shared_ptr<norva::cyclopedia::TCyclopediaProtocolMessageHandler> handler() const
    {
        return m_pSession->findPart<norva::cyclopedia::TCyclopediaProtocolMessageHandler>();
    }
    void answer(ECharacterInfoDataType Category) { emit storage()->infoUpdated(Category); }

    // Shows the tab and forgets the requests that showing made.
    void showOn(ECharacterInfoDataType Category)
    {
        m_Tab.showDialogTab(Category);
        m_Sent.clear();
    }

    // The tab's page in QML on the placeholder, bound to the tab; null (with a failure) when it
    // cannot be made.
    std::unique_ptr<QObject> createPage()
    {
        norva::cyclopedia::registerCharacterInfoQmlTypes();
        QQmlComponent Component(m_Window.engine(), QUrl(QStringLiteral("qrc:/qml/CyclopediaCharacterInfoTab.qml")));
        std::unique_ptr<QObject> pPage(Component.create());
        auto* pItem = qobject_cast<QQuickItem*>(pPage.get());
        if (!pItem)
        {
            ADD_FAILURE() << Component.errorString().toStdString();
            return nullptr;
        }
        pItem->setParentItem(&m_Placeholder);
        return pPage;
    }

    // The client's shared context menu on the placeholder, for the tab's title menu; the test
    // hands the shared instance back (null) at its end.
    auto shareContextMenu(QQuickItem& Placeholder)
    {
        auto pMenu = norva::test::makeContextMenu(
            m_Window.engine(), &Placeholder,
            std::make_shared<norva::input::TEventFilterManager>(nullptr, nullptr, nullptr));
        norva::contracts::IContextMenuController::setSharedInstance(pMenu);
        return pMenu;
    }

    static std::vector<int> kindsOf(const QList<QObject*>& Rows)
    {
        std::vector<int> Kinds;
        for (QObject* pRow : Rows)
        {
            Kinds.push_back(static_cast<TRow*>(pRow)->getEntryKind());
        }
        return Kinds;
    }

    TEnglishTexts m_Texts;
    TTempInstallation m_Installation;
    TGameSessionServices m_Services{m_Installation.baseDirectory()};
    std::shared_ptr<TTestGameSession> m_pSession = m_Services.makeSession();
    TDialogTestWindow m_Window;
    QQuickItem m_Placeholder;
    TCharacterInfoDialogController m_Tab{m_Window.engine(), &m_Placeholder, m_Services.pClientOptions};
    std::vector<TSentRequest> m_Sent;
    // Of every request sent, in order; 0 where the message carries none.
    std::vector<uint32_t> m_EntriesPerPage;
    std::vector<std::shared_ptr<norva::input::IGameAction>> m_Published;
};

TEST_F(CharacterInfoTab, ShowingAsksForTheBaseInformationAndPageOneOfTheCategory)
{
    EXPECT_EQ(m_Tab.getCurrentCategory(), ECharacterInfoDataType::Inspection);
    m_Tab.setCharacterId(77);
    m_Tab.showDialogTab(ECharacterInfoDataType::GeneralStats);
    // General statistics bring the account information with them (a request without a page).
    const std::vector<TSentRequest> Expected = {{77, 0, 0}, {77, 1, 1}, {77, 10, 0}};
    EXPECT_EQ(m_Sent, Expected);
    EXPECT_EQ(m_Tab.getDialogCategory(), TCharacterInfoDialogController::GeneralStats);
    EXPECT_TRUE(m_Tab.isDataLoading());

    // The same category again without force is nothing; showing again still reloads.
    m_Sent.clear();
    QSignalSpy CategorySpy(&m_Tab, &TCharacterInfoDialogController::dialogCategoryChanged);
    m_Tab.setDialogCategory(TCharacterInfoDialogController::StatsMainMenu);
    EXPECT_TRUE(m_Sent.empty());
    EXPECT_EQ(CategorySpy.count(), 0);
    m_Tab.showDialogTab();
    EXPECT_EQ(m_Sent.size(), 3u);
    EXPECT_EQ(CategorySpy.count(), 1);

    // Shown twice without hiding, an answer still reaches the tab once.
    storage()->setGeneralStatistics(pbci::CharacterInfoGeneralStatistics());
    QSignalSpy LoadingSpy(&m_Tab, &TCharacterInfoDialogController::dataIsLoadingChanged);
    answer(ECharacterInfoDataType::GeneralStats);
    EXPECT_EQ(LoadingSpy.count(), 1);
    EXPECT_EQ(m_Tab.getCharacterStatsFirstBlock().size(), 12);
}

TEST_F(CharacterInfoTab, CategoriesMapBothWays)
{
    const struct
    {
        TCharacterInfoDialogController::EDialogCategory page;
        ECharacterInfoDataType category;
        TCharacterInfoDialogController::EDialogCategory shown;
    } Cases[] = {
        {TCharacterInfoDialogController::StatsMainMenu, ECharacterInfoDataType::GeneralStats,
         TCharacterInfoDialogController::GeneralStats},
        {TCharacterInfoDialogController::BattleMainMenu, ECharacterInfoDataType::RecentDeaths,
         TCharacterInfoDialogController::Deaths},
        {TCharacterInfoDialogController::Kills, ECharacterInfoDataType::RecentPvpKills,
         TCharacterInfoDialogController::Kills},
        {TCharacterInfoDialogController::Items, ECharacterInfoDataType::ItemSummary,
         TCharacterInfoDialogController::Items},
        {TCharacterInfoDialogController::InspectCharacter, ECharacterInfoDataType::Inspection,
         TCharacterInfoDialogController::InspectCharacter},
        {TCharacterInfoDialogController::Titles, ECharacterInfoDataType::Titles,
         TCharacterInfoDialogController::Titles},
    };
    for (const auto& Case : Cases)
    {
        EXPECT_EQ(TCharacterInfoDialogController::categoryOf(Case.page), Case.category) << Case.page;
        EXPECT_EQ(TCharacterInfoDialogController::dialogCategoryOf(Case.category), Case.shown) << Case.page;
    }
    EXPECT_EQ(TCharacterInfoDialogController::dialogCategoryOf(ECharacterInfoDataType::AccountInfos),
              TCharacterInfoDialogController::GeneralStats);
    EXPECT_EQ(TCharacterInfoDialogController::dialogCategoryOf(static_cast<ECharacterInfoDataType>(40)),
              TCharacterInfoDialogController::GeneralStats);
}

TEST_F(CharacterInfoTab, GeneralStatisticsRowsAndAccountInformation)
{
    showOn(ECharacterInfoDataType::GeneralStats);
    norva::cyclopedia::TCharacterBaseInformation Base;
    Base.name = "Local Knight";
    Base.isTournamentCharacter = true;
    storage()->setBaseInformation(Base);
    answer(ECharacterInfoDataType::BaseInformation);
    ASSERT_NE(m_Tab.getCharacterBaseInfo(), nullptr);
    EXPECT_EQ(m_Tab.getCharacterBaseInfo()->property("name").toString(), "Local Knight");

    pbci::CharacterInfoGeneralStatistics General;
    General.set_level(8);
    General.set_can_buy_xp_boost(true);
    storage()->setGeneralStatistics(General);
    QSignalSpy ModelSpy(&m_Tab, &TCharacterInfoDialogController::dataModelChanged);
    answer(ECharacterInfoDataType::GeneralStats);
    EXPECT_FALSE(m_Tab.isDataLoading());

    const auto First = m_Tab.getCharacterStatsFirstBlock();
    EXPECT_EQ(kindsOf(First), (std::vector<int>{2, 1, 3, 3, 6, 7, 18, 9, 8, 17, 19, 22}));
    const auto* pButton = static_cast<TRow*>(First[3]);
    EXPECT_EQ(pButton->getSeparatorType(), TRow::XP_BOOST_BUTTON);
    EXPECT_TRUE(pButton->getShowButton());
    EXPECT_EQ(static_cast<TRow*>(First[0])->getValueString(), "8") << "rows filled from the received statistics";
    EXPECT_FALSE(static_cast<TRow*>(First[10])->isEntryVisible()) << "a tournament character's stamina is hidden";
    EXPECT_EQ(kindsOf(m_Tab.getCharacterStatsSecondBlock()), (std::vector<int>{4, 15, 12, 13, 14, 11, 10, 16}));
    EXPECT_EQ(m_Tab.getAccountInfos(), nullptr);

    // The account information arrives as a general statistics update: the page is built anew.
    pbci::CharacterInfoAccountInfos Account;
    Account.set_is_premium(true);
    Account.set_loyalty_title("Warden");
    storage()->setAccountInfos(Account);
    ASSERT_NE(m_Tab.getAccountInfos(), nullptr);
    EXPECT_EQ(m_Tab.getAccountInfos()->property("loyaltyTitle").toString(), "Warden");
    EXPECT_EQ(m_Tab.getCharacterStatsFirstBlock().size(), 12);
    EXPECT_GE(ModelSpy.count(), 4);
}

TEST_F(CharacterInfoTab, BaseInformationAfterTheRowsHidesTheTournamentStamina)
{
    showOn(ECharacterInfoDataType::GeneralStats);
    storage()->setGeneralStatistics(pbci::CharacterInfoGeneralStatistics());
    answer(ECharacterInfoDataType::GeneralStats);
    const auto* pStamina = static_cast<TRow*>(m_Tab.getCharacterStatsFirstBlock()[10]);
    ASSERT_EQ(pStamina->getEntryKind(), 19);
    EXPECT_TRUE(pStamina->isEntryVisible());
    norva::cyclopedia::TCharacterBaseInformation Base;
    Base.isTournamentCharacter = true;
    storage()->setBaseInformation(Base);
    answer(ECharacterInfoDataType::BaseInformation);
    EXPECT_FALSE(pStamina->isEntryVisible());
}

TEST_F(CharacterInfoTab, CombatPageRowsAndValues)
{
    showOn(ECharacterInfoDataType::CombatStats);
    pbci::CharacterInfoCombatStatistics Combat;
    Combat.set_attack_value(1234);
    Combat.set_attack_damage_type(static_cast<pbci::DAMAGE_TYPE>(200));
    Combat.set_conversion_percent(25);
    Combat.set_conversion_damage_type(pbci::TYPE_FIRE);
    Combat.add_concoctions()->set_type_id(3031);
    Combat.mutable_concoctions(0)->set_seconds_remaining(90);
    storage()->setCombatStatistics(Combat);
    answer(ECharacterInfoDataType::CombatStats);

    const auto Second = m_Tab.getCharacterStatsSecondBlock();
    EXPECT_EQ(kindsOf(Second), (std::vector<int>{23, 23, 24, 25, 25, 26, 27, 27, 28, 0, 29, 30, 31}));
    EXPECT_EQ(static_cast<TRow*>(Second[0])->getSeparatorType(), TRow::CAPTION);
    EXPECT_EQ(static_cast<TRow*>(Second[9])->getSeparatorType(), TRow::BIGGER_SPACE);
    EXPECT_EQ(static_cast<TRow*>(Second[9])->getCaption(), qtTrId("dummy_unknown"));
    ASSERT_NE(m_Tab.getCombatStats(), nullptr);
    EXPECT_EQ(m_Tab.getCombatStats()->property("attackValueString").toString(), "1,234");
    EXPECT_EQ(m_Tab.getCombatStats()->property("attackTypeName").toString(), qtTrId("dummy_unknown"));
    const auto Concoctions = m_Tab.getCharacterConcoctionsBlock();
    ASSERT_EQ(Concoctions.size(), 1);
    EXPECT_EQ(Concoctions[0]->property("appearanceTypeID").toInt(), 3031);
    EXPECT_EQ(Concoctions[0]->property("secondsRemaining").toLongLong(), 90);
}

TEST_F(CharacterInfoTab, DeathsAndKillsPageThroughTheServer)
{
    showOn(ECharacterInfoDataType::RecentDeaths);
    storage()->setRecentDeaths({{100, "first"}, {200, "second"}}, 2, 3);
    answer(ECharacterInfoDataType::RecentDeaths);
    EXPECT_EQ(m_Tab.getCharacterDeaths().size(), 2);
    EXPECT_EQ(m_Tab.getCurrentPage(), 2);
    EXPECT_EQ(m_Tab.getNumberOfPages(), 3);

    m_Tab.nextPaginatedPage();
    m_Tab.previousPaginatedPage();
    EXPECT_EQ(m_Sent, (std::vector<TSentRequest>{{0, 3, 3}, {0, 3, 1}}));
    EXPECT_EQ(m_Tab.getCurrentPage(), 2) << "the page changes with the answer only";
    ASSERT_GE(m_EntriesPerPage.size(), 2u);
    EXPECT_EQ(m_EntriesPerPage[m_EntriesPerPage.size() - 2], 23u) << "pages of 23 deaths";
    EXPECT_EQ(m_EntriesPerPage.back(), 23u);

    // Back to the deaths from elsewhere while page 2 is stored: asked for page 1 again.
    m_Tab.setDialogCategory(TCharacterInfoDialogController::Kills);
    m_Sent.clear();
    m_Tab.setDialogCategory(TCharacterInfoDialogController::Deaths);
    EXPECT_EQ(m_Sent, (std::vector<TSentRequest>{{0, 3, 1}}));
    EXPECT_FALSE(storage()->getRecentDeaths().has_value()) << "the stored deaths are dropped";

    // At page 1 the stored deaths are shown at once, without asking.
    storage()->setRecentDeaths({{300, "only"}}, 1, 1);
    m_Tab.setDialogCategory(TCharacterInfoDialogController::Kills);
    m_Sent.clear();
    m_Tab.setDialogCategory(TCharacterInfoDialogController::Deaths);
    EXPECT_TRUE(m_Sent.empty());
    ASSERT_EQ(m_Tab.getCharacterDeaths().size(), 1);
    EXPECT_EQ(m_Tab.getCharacterDeaths()[0]->property("description").toString(), "only");
    m_Tab.previousPaginatedPage();
    m_Tab.nextPaginatedPage();
    EXPECT_TRUE(m_Sent.empty()) << "no page before the first or after the last";

    storage()->setRecentPvpKills({{1, "kill", 5}}, 1, 1);
    answer(ECharacterInfoDataType::RecentPvpKills);
    EXPECT_TRUE(m_Tab.getCharacterKills().isEmpty()) << "another category's update builds nothing";
}

TEST_F(CharacterInfoTab, AnUpdateOfAnotherCategoryClearsItsObjects)
{
    showOn(ECharacterInfoDataType::StorePurchases);
    storage()->setStorePurchases(pbci::CharacterInfoStorePurchases());
    answer(ECharacterInfoDataType::StorePurchases);
    QPointer<QObject> pPurchases = m_Tab.getStorePurchases();
    ASSERT_FALSE(pPurchases.isNull());
    m_Tab.setDialogCategory(TCharacterInfoDialogController::Items);
    answer(ECharacterInfoDataType::StorePurchases);
    EXPECT_EQ(m_Tab.getStorePurchases(), nullptr);
    EXPECT_TRUE(pPurchases.isNull());
}

TEST_F(CharacterInfoTab, InspectionFillsElevenSlotsAndAnEmptyAnswerBuildsNothing)
{
    showOn(ECharacterInfoDataType::Inspection);
    storage()->setInspection({});
    QSignalSpy ModelSpy(&m_Tab, &TCharacterInfoDialogController::dataModelChanged);
    answer(ECharacterInfoDataType::Inspection);
    EXPECT_TRUE(m_Tab.getInspectPlayerList().isEmpty());
    EXPECT_EQ(ModelSpy.count(), 1) << "only the clearing";

    norva::contracts::TInspectObjectData Helmet;
    Helmet.name = "helmet";
    Helmet.inventorySlot = 1;
    norva::contracts::TInspectObjectData Odd;
    Odd.name = "odd";
    Odd.inventorySlot = 42;
    storage()->setInspection({Helmet, Odd});
    answer(ECharacterInfoDataType::Inspection);
    const auto List = m_Tab.getInspectPlayerList();
    ASSERT_EQ(List.size(), 11);
    EXPECT_EQ(List[0]->property("objectName").toString(), "helmet");
    EXPECT_EQ(List[1]->property("objectName").toString(), "");
    EXPECT_EQ(List[10]->property("objectName").toString(), "") << "no outfit: the last slot stays empty";
}

// The inspection page shows the equipment slots, each with its slot's picture while it holds
// nothing, and the details of the object under the pointer; no bare list of names.
TEST_F(CharacterInfoTab, TheInspectionPageShowsTheSlotsAndTheDetailsUnderThePointer)
{
    std::unique_ptr<QObject> pPage = createPage();
    auto* pItem = qobject_cast<QQuickItem*>(pPage.get());
    ASSERT_NE(pItem, nullptr);
    pItem->setProperty("controller", QVariant::fromValue(static_cast<QObject*>(&m_Tab)));
    showOn(ECharacterInfoDataType::Inspection);
    norva::contracts::TInspectObjectData Helmet;
    Helmet.name = "helmet";
    Helmet.inventorySlot = 1;
    Helmet.details = {{"Armor", "5"}};
    storage()->setInspection({Helmet});
    answer(ECharacterInfoDataType::Inspection);
    TDialogTestWindow::settle();
    EXPECT_TRUE(pItem->property("pageLines").toList().isEmpty());

    const QList<QQuickItem*> Slots = norva::test::findItems(pItem, QStringLiteral("characterInfoInspectionSlot_2"));
    ASSERT_EQ(Slots.size(), 1);
    EXPECT_TRUE(Slots[0]->isVisible());
    const QQuickItem* pBackground = findItem(Slots[0], QStringLiteral("slotBackground"));
    ASSERT_NE(pBackground, nullptr);
    EXPECT_FALSE(pBackground->property("source").toString().isEmpty()) << "an empty slot shows its picture";

    QQuickItem* pHelmet = findItem(pItem, QStringLiteral("characterInfoInspectionSlot_1"));
    ASSERT_NE(pHelmet, nullptr);
    const QQuickItem* pName = findItem(pItem, QStringLiteral("characterInfoInspectionName"));
    const QQuickItem* pDetails = findItem(pItem, QStringLiteral("characterInfoInspectionDetails"));
    ASSERT_NE(pName, nullptr);
    ASSERT_NE(pDetails, nullptr);
    EXPECT_EQ(pName->property("text").toString(), "") << "no outfit entry: nothing until the pointer rests on a slot";
    QTest::mouseMove(m_Window.window(), pHelmet->mapToScene(QPointF(pHelmet->width() / 2, pHelmet->height() / 2)).toPoint());
    TDialogTestWindow::settle();
    EXPECT_EQ(pName->property("text").toString(), "helmet");
    EXPECT_TRUE(pDetails->property("text").toString().contains("Armor:")) << pDetails->property("text").toString().toStdString();
    EXPECT_TRUE(pDetails->isVisible());
    EXPECT_EQ(m_Window.qmlWarnings(), QStringList());
}

TEST_F(CharacterInfoTab, ErrorsShowABoxAndInspectionRefusalSignalsOnOk)
{
    showOn(ECharacterInfoDataType::GeneralStats);
    QSignalSpy Loading(&m_Tab, &TCharacterInfoDialogController::errorLoadingCharacter);
    QSignalSpy View(&m_Tab, &TCharacterInfoDialogController::noPermissionsToViewCharacter);
    QSignalSpy Inspect(&m_Tab, &TCharacterInfoDialogController::noPermissionsToInspectCharacter);

    emit storage()->errorReceived(ECharacterInfoDataType::Inspection, ECharacterInfoErrorType::NoPermissionForInspect);
    auto& Box = m_Tab.getMessageDialog();
    ASSERT_NE(Box.getDialogItem(), nullptr);
    EXPECT_EQ(Box.getDialogItem()->property("message").toString(), qtTrId("charinfo_error_no_permission_for_inspect"));
    EXPECT_EQ(Inspect.count(), 0);
    ASSERT_EQ(Box.getButtons().size(), 1u);
    Box.onDialogButtonClicked(QVariant::fromValue(static_cast<int>(Box.getButtons()[0]->getIdentifier())));
    EXPECT_EQ(Inspect.count(), 1);

    emit storage()->errorReceived(ECharacterInfoDataType::GeneralStats, ECharacterInfoErrorType::NoData);
    EXPECT_EQ(Loading.count(), 1);
    EXPECT_EQ(Box.getDialogItem()->property("message").toString(), qtTrId("charinfo_error_no_data"));
    emit storage()->errorReceived(ECharacterInfoDataType::GeneralStats,
                                  ECharacterInfoErrorType::NoPermissionForCharacter);
    EXPECT_EQ(View.count(), 1);
    Box.onDialogButtonClicked(QVariant::fromValue(static_cast<int>(Box.getButtons()[0]->getIdentifier())));
    EXPECT_EQ(Inspect.count(), 1) << "OK after another error signals nothing";
}

TEST_F(CharacterInfoTab, HidingEmptiesEveryPageOnce)
{
    showOn(ECharacterInfoDataType::GeneralStats);
    storage()->setBaseInformation({});
    answer(ECharacterInfoDataType::BaseInformation);
    storage()->setGeneralStatistics(pbci::CharacterInfoGeneralStatistics());
    answer(ECharacterInfoDataType::GeneralStats);
    QPointer<QObject> pBase = m_Tab.getCharacterBaseInfo();
    QPointer<QObject> pRow = m_Tab.getCharacterStatsFirstBlock().value(0);
    ASSERT_FALSE(pBase.isNull());
    QObject* pSeenBase = nullptr;
    // The watcher goes with this test's variables, before the tab.
    QObject Watcher;
    QObject::connect(&m_Tab, &TCharacterInfoDialogController::dataModelChanged, &Watcher,
                     [&] { pSeenBase = m_Tab.getCharacterBaseInfo(); });
    QSignalSpy ModelSpy(&m_Tab, &TCharacterInfoDialogController::dataModelChanged);
    m_Tab.hideDialogTab();
    EXPECT_EQ(ModelSpy.count(), 1);
    EXPECT_EQ(pSeenBase, nullptr) << "QML sees the base information gone before it is deleted";
    EXPECT_TRUE(pBase.isNull());
    EXPECT_TRUE(m_Tab.getCharacterStatsFirstBlock().isEmpty());
    TDialogTestWindow::settle();
    EXPECT_TRUE(pRow.isNull());

    // Hidden, the storage's updates no longer reach the tab.
    storage()->setGeneralStatistics(pbci::CharacterInfoGeneralStatistics());
    answer(ECharacterInfoDataType::GeneralStats);
    EXPECT_TRUE(m_Tab.getCharacterStatsFirstBlock().isEmpty());
}

TEST_F(CharacterInfoTab, ContextsAndActions)
{
    showOn(ECharacterInfoDataType::RecentPvpKills);
    storage()->setRecentPvpKills({}, 4, 5);
    const auto Captured = m_Tab.captureContext();
    const auto* pContext = std::get_if<norva::cyclopedia::TCharacterInfoCyclopediaContext>(&Captured);
    ASSERT_NE(pContext, nullptr);
    EXPECT_EQ(pContext->category, 4);
    EXPECT_EQ(pContext->page, 4);
    EXPECT_THROW(m_Tab.restoreContext(norva::cyclopedia::TMapInfoCyclopediaContext{}), std::invalid_argument);

    m_Tab.restoreContext(norva::cyclopedia::TCharacterInfoCyclopediaContext{3, 2});
    EXPECT_EQ(m_Tab.getCurrentCategory(), ECharacterInfoDataType::RecentDeaths);
    EXPECT_EQ(m_Sent, (std::vector<TSentRequest>{{0, 3, 1}, {0, 3, 2}}));

    m_Tab.openItemInformation(3031);
    m_Tab.openStoreWithXpBoostCategory();
    ASSERT_EQ(m_Published.size(), 3u);
    auto pOpen = std::dynamic_pointer_cast<norva::input::TGameActionOpenCyclopedia>(m_Published[0]);
    ASSERT_NE(pOpen, nullptr);
    EXPECT_EQ(pOpen->getTab(), 0);
    EXPECT_EQ(pOpen->getObjectTypeID(), 3031);
    auto pStore = std::dynamic_pointer_cast<norva::input::TGameActionOpenStore>(m_Published[1]);
    ASSERT_NE(pStore, nullptr);
    EXPECT_EQ(pStore->getType(), 221);
    EXPECT_EQ(pStore->getParameters().openType, 1);
    EXPECT_EQ(pStore->getParameters().categoryDeeplink, 1);
    EXPECT_EQ(m_Published[2]->getType(), 245);

    // A new session starts over on the inspection page.
    m_Tab.setGameSession(m_pSession);
    EXPECT_EQ(m_Tab.getCurrentCategory(), ECharacterInfoDataType::Inspection);
}

TEST_F(CharacterInfoTab, WithoutASessionOnlyTheCategoryChanges)
{
    m_Tab.setGameSession(nullptr);
    QSignalSpy CategorySpy(&m_Tab, &TCharacterInfoDialogController::dialogCategoryChanged);
    m_Tab.setDialogCategory(TCharacterInfoDialogController::Deaths);
    EXPECT_EQ(CategorySpy.count(), 1);
    EXPECT_TRUE(m_Tab.isDataLoading());
    EXPECT_EQ(m_Tab.getCurrentPage(), 1);
    m_Tab.nextPaginatedPage();
    m_Tab.openOutfitDialog(1, true, false, false);
    m_Tab.openBlessingsDialog();
    EXPECT_TRUE(m_Sent.empty());
    EXPECT_FALSE(m_Tab.titleMenuEntry(1).has_value());
}

TEST_F(CharacterInfoTab, TheTitleMenuOffersResetForTheCurrentTitleAndSetForOthers)
{
    showOn(ECharacterInfoDataType::Titles);
    EXPECT_FALSE(m_Tab.titleMenuEntry(1).has_value()) << "no titles yet";
    pbci::CharacterInfoTitles Titles;
    Titles.set_current_title_id(3);
    for (const uint32_t Id : {3u, 4u})
    {
        auto* pTitle = Titles.add_titles();
        pTitle->set_title_id(Id);
        pTitle->set_name(QStringLiteral("Title %1").arg(Id).toStdString());
    }
    storage()->setTitles(Titles);
    answer(ECharacterInfoDataType::Titles);
    ASSERT_NE(m_Tab.getTitlesInfo(), nullptr);
    const auto Current = m_Tab.titleMenuEntry(3);
    ASSERT_TRUE(Current.has_value());
    EXPECT_EQ(Current->text, qtTrId("charinfo_character_title_context_rest_title"));
    EXPECT_EQ(Current->titleId, 0);
    const auto Other = m_Tab.titleMenuEntry(0x104);
    ASSERT_TRUE(Other.has_value());
    EXPECT_EQ(Other->text, qtTrId("charinfo_character_title_context_set_title"));
    EXPECT_EQ(Other->titleId, 4) << "the low 8 bits";
}

TEST_F(CharacterInfoTab, TheTitleMenuAndTheResetSendTheTitleThroughTheFriendSystem)
{
    QQuickItem MenuPlaceholder(m_Window.contentItem());
    const auto pMenu = shareContextMenu(MenuPlaceholder);
    std::vector<std::pair<int, uint32_t>> TitleActions;
    QObject::connect(m_pSession->findPart<norva::friends::TFriendsProtocolMessageHandler>().get(),
                     &norva::friends::TFriendsProtocolMessageHandler::sendFriendSystemAction,
                     [&TitleActions](const norva::protobuf::protocol::GameclientMessageFriendSystemAction& Message)
                     { TitleActions.emplace_back(Message.action(), Message.character_title_id()); });

    showOn(ECharacterInfoDataType::Titles);
    m_Tab.showContextMenuForCharacterTitleID(4);
    EXPECT_TRUE(pMenu->getEntries().isEmpty()) << "no menu before the titles arrive";
    pbci::CharacterInfoTitles Titles;
    Titles.set_current_title_id(3);
    for (const uint32_t Id : {3u, 4u})
    {
        Titles.add_titles()->set_title_id(Id);
    }
    storage()->setTitles(Titles);
    answer(ECharacterInfoDataType::Titles);

    // The current title resets, another one is set by its low 8 bits, and the reset sends 0.
    for (const uint Id : {3u, 0x104u})
    {
        m_Tab.showContextMenuForCharacterTitleID(Id);
        ASSERT_EQ(pMenu->getEntries().size(), 1);
        emit qobject_cast<norva::contracts::TContextMenuEntryItem*>(pMenu->getEntries().at(0))->triggered();
    }
    m_Tab.resetCharacterTitle();
    const std::vector<std::pair<int, uint32_t>> Expected = {{14, 0}, {14, 4}, {14, 0}};
    EXPECT_EQ(TitleActions, Expected);

    // A menu left open across a session change sends nothing.
    m_Tab.showContextMenuForCharacterTitleID(4);
    m_Tab.setGameSession(nullptr);
    emit qobject_cast<norva::contracts::TContextMenuEntryItem*>(pMenu->getEntries().at(0))->triggered();
    m_Tab.resetCharacterTitle();
    EXPECT_EQ(TitleActions.size(), 3u);
    norva::contracts::IContextMenuController::setSharedInstance(nullptr);
}

// A right click on a title's line offers what the character may do with it: the current title
// resets, a title it may choose (won, or temporary) is set, and a locked permanent title offers
// nothing.
TEST_F(CharacterInfoTab, ATitlesLineOffersOnlyWhatTheCharacterMayChoose)
{
    QQuickItem MenuPlaceholder(m_Window.contentItem());
    const auto pMenu = shareContextMenu(MenuPlaceholder);
    std::unique_ptr<QObject> pPage = createPage();
    auto* pItem = qobject_cast<QQuickItem*>(pPage.get());
    ASSERT_NE(pItem, nullptr);
    pItem->setSize(QSizeF(900, 600));
    pItem->setProperty("controller", QVariant::fromValue(static_cast<QObject*>(&m_Tab)));

    showOn(ECharacterInfoDataType::Titles);
    m_Tab.setDialogCategory(TCharacterInfoDialogController::Titles);
    pbci::CharacterInfoTitles Titles;
    const struct
    {
        uint32_t Id;
        const char* Name;
        bool Permanent;
        bool Unlocked;
    } Kinds[] = {{3, "Worn", true, true},
                 {4, "Won", true, true},
                 {5, "Out Of Reach", true, false},
                 {6, "For A While", false, false}};
    for (const auto& Kind : Kinds)
    {
        auto* pTitle = Titles.add_titles();
        pTitle->set_title_id(Kind.Id);
        pTitle->set_name(Kind.Name);
        pTitle->set_is_permanent(Kind.Permanent);
        pTitle->set_is_unlocked(Kind.Unlocked);
    }
    Titles.set_current_title_id(3);
    storage()->setTitles(Titles);
    answer(ECharacterInfoDataType::Titles);
    TDialogTestWindow::settle();
    m_Window.window()->grabWindow();

    std::map<std::string, std::string> Offered;
    for (QQuickItem* pArea : norva::test::findItems(pItem, QStringLiteral("characterTitleMenuArea")))
    {
        const QString Caption = pArea->parentItem()->property("text").toString();
        if (!pArea->isVisible() || Caption == QStringLiteral("Current Title"))
        {
            continue;
        }
        pMenu->onRequestClose();
        pMenu->clearEntries();
        const QPointF Centre = pArea->mapToScene(QPointF(pArea->width() / 2, pArea->height() / 2));
        QTest::mouseClick(m_Window.window(), Qt::RightButton, Qt::NoModifier, Centre.toPoint());
        TDialogTestWindow::settle();
        QStringList Entries;
        for (QObject* pEntry : pMenu->getEntries())
        {
            Entries.append(pEntry->property("text").toString());
        }
        Offered[Caption.toStdString()] = Entries.join(QStringLiteral(", ")).toStdString();
    }
    pMenu->onRequestClose();
    const std::string Reset = qtTrId("charinfo_character_title_context_rest_title").toStdString();
    const std::string Set = qtTrId("charinfo_character_title_context_set_title").toStdString();
    const std::map<std::string, std::string> Expected = {
        {"Worn", Reset}, {"Won", Set}, {"Out Of Reach", ""}, {"For A While", Set}};
    EXPECT_EQ(Offered, Expected);
    norva::contracts::IContextMenuController::setSharedInstance(nullptr);
}

TEST_F(CharacterInfoTab, TheOutfitsPageOpensTheOutfitDialogWithItsColours)
{
    showOn(ECharacterInfoDataType::OutfitsMountsSummonSkins);
    pbci::CharacterInfoOutfitsMountsSummonSkins Message;
    for (const auto& [Id, Addons] : {std::pair<uint32_t, uint32_t>{128, 1}, {136, 3}})
    {
        auto* pOutfit = Message.add_outfits();
        pOutfit->set_outfit_id(Id);
        pOutfit->set_addons(Addons);
    }
    Message.mutable_outfit_colors()->set_head(7);
    Message.mutable_outfit_colors()->set_detail(9);
    Message.add_mounts()->set_outfit_id(368);
    Message.mutable_mount_colors()->set_torso(5);
    storage()->setOutfitsMountsSummonSkins(Message);
    answer(ECharacterInfoDataType::OutfitsMountsSummonSkins);
    ASSERT_NE(m_Tab.getOutfitMountModel(), nullptr);

    const auto pHandler = m_pSession->getPlayerProtocolMessageHandler();
    ASSERT_TRUE(pHandler);
    QSignalSpy Shown(pHandler.get(), &norva::game::TPlayerProtocolMessageHandler::showSelectOutfitDialog);
    m_Tab.openOutfitDialog(136, false, false, false);
    EXPECT_EQ(Shown.count(), 0) << "nothing chosen";

    m_Tab.openOutfitDialog(136, true, false, false);
    ASSERT_EQ(Shown.count(), 1);
    const auto pData = m_pSession->getOutfitDialogStorage()->getCurrentOutfitDialogData();
    ASSERT_TRUE(pData);
    using TData = norva::game::TSelectOutfitDialogData;
    EXPECT_EQ(pData->dialogMode, TData::EDialogMode::CharacterInfoShowSelection);
    EXPECT_EQ(pData->currentOutfit.lookType, 136);
    EXPECT_EQ(pData->currentOutfit.addons, 3);
    EXPECT_EQ(pData->currentOutfit.head, 7);
    EXPECT_EQ(pData->currentOutfit.detail, 9);
    EXPECT_FALSE(pData->isMounted);
    EXPECT_EQ(pData->currentMount.lookType, 368) << "the first mount";
    EXPECT_EQ(pData->currentMount.torso, 5);
    ASSERT_EQ(pData->outfits.size(), 2u);

    m_Tab.openOutfitDialog(368, false, true, false);
    const auto pMountData = m_pSession->getOutfitDialogStorage()->getCurrentOutfitDialogData();
    EXPECT_EQ(pMountData->currentMount.lookType, 368);
    EXPECT_EQ(pMountData->currentOutfit.lookType, 128) << "the first outfit with its addons";
    EXPECT_EQ(pMountData->currentOutfit.addons, 1);
}

// The tab's page in QML, on every category with data, without a QML warning; server texts stay
// as written.
TEST_F(CharacterInfoTab, ThePageShowsEveryCategory)
{
    std::unique_ptr<QObject> pPage = createPage();
    auto* pItem = qobject_cast<QQuickItem*>(pPage.get());
    ASSERT_NE(pItem, nullptr);
    pItem->setProperty("controller", QVariant::fromValue(static_cast<QObject*>(&m_Tab)));
    const auto lines = [&] { return pItem->property("pageLines").toList(); };
    EXPECT_TRUE(lines().isEmpty());

    showOn(ECharacterInfoDataType::GeneralStats);
    norva::cyclopedia::TCharacterBaseInformation Base;
    Base.name = "<b>Knight</b>";
    storage()->setBaseInformation(Base);
    answer(ECharacterInfoDataType::BaseInformation);
    storage()->setGeneralStatistics(pbci::CharacterInfoGeneralStatistics());
    answer(ECharacterInfoDataType::GeneralStats);
    EXPECT_EQ(lines().size(), 19) << "every row but the boost button";
    const auto* pName = findItem(pItem, QStringLiteral("characterInfoName"));
    ASSERT_NE(pName, nullptr);
    EXPECT_EQ(pName->property("text").toString(), "<b>Knight</b>");
    EXPECT_EQ(pName->property("textFormat").toInt(), Qt::PlainText);

    // The account's badges follow its loyalty title under their own heading, each with its icon;
    // an account without badges shows no heading.
    pbci::CharacterInfoAccountInfos Account;
    Account.set_loyalty_title("Warden");
    storage()->setAccountInfos(Account);
    ASSERT_EQ(lines().size(), 20);
    EXPECT_EQ(lines().back().toMap().value("caption").toString(), QStringLiteral("Loyalty Title"));
    for (const auto& [Id, Name] : {std::pair<uint32_t, const char*>{3, "Explorer"}, {7, "<b>Veteran</b>"}})
    {
        auto* pBadge = Account.add_badges();
        pBadge->set_badge_id(Id);
        pBadge->set_badge_name(Name);
    }
    storage()->setAccountInfos(Account);
    ASSERT_EQ(lines().size(), 23);
    EXPECT_EQ(lines()[20].toMap().value("caption").toString(), QStringLiteral("Account Badges"));
    EXPECT_TRUE(lines()[20].toMap().value("heading").toBool());
    EXPECT_EQ(lines()[21].toMap().value("caption").toString(), QStringLiteral("Explorer"));
    EXPECT_EQ(lines()[22].toMap().value("caption").toString(), QStringLiteral("<b>Veteran</b>"));
    EXPECT_EQ(lines()[22].toMap().value("icon").toString(), ::shared::friendBadgeIconImageSource(7));
    TDialogTestWindow::settle();
    const QList<QQuickItem*> Icons = norva::test::findItems(pItem, QStringLiteral("characterInfoLineIcon"));
    EXPECT_EQ(std::count_if(Icons.begin(), Icons.end(), [](const QQuickItem* pIcon) { return pIcon->isVisible(); }), 2)
        << "the two badges' icons";

    // Under the name the header marks a tournament character, and only such a one.
    const auto* pTournament = findItem(pItem, QStringLiteral("characterInfoTournamentCharacter"));
    ASSERT_NE(pTournament, nullptr);
    EXPECT_FALSE(pTournament->isVisible());
    Base.isTournamentCharacter = true;
    storage()->setBaseInformation(Base);
    answer(ECharacterInfoDataType::BaseInformation);
    EXPECT_TRUE(pTournament->isVisible());
    EXPECT_EQ(pTournament->property("text").toString(), QStringLiteral("Tournament Character"));

    const struct
    {
        TCharacterInfoDialogController::EDialogCategory page;
        std::function<void()> fill;
        int minimumLines;
    } Cases[] = {
        {TCharacterInfoDialogController::CombatStats,
         [this] { storage()->setCombatStatistics(pbci::CharacterInfoCombatStatistics()); }, 4},
        {TCharacterInfoDialogController::Deaths,
         [this] {
             storage()->setRecentDeaths({{1, "<i>x</i>"}}, 1, 1);
         },
         1},
        {TCharacterInfoDialogController::Kills,
         [this] {
             storage()->setRecentPvpKills({{1, "k", 2}}, 1, 1);
         },
         1},
        {TCharacterInfoDialogController::Achievements, [] {}, 0},
        {TCharacterInfoDialogController::Items, [this] { storage()->setItemSummary({}); }, 0},
        {TCharacterInfoDialogController::OutfitsMountsSummonSkins,
         [this] { storage()->setOutfitsMountsSummonSkins(pbci::CharacterInfoOutfitsMountsSummonSkins()); }, 0},
        {TCharacterInfoDialogController::StorePurchases,
         [this] { storage()->setStorePurchases(pbci::CharacterInfoStorePurchases()); }, 3},
        {TCharacterInfoDialogController::InspectCharacter, [this] { storage()->setInspection({}); }, 0},
        {TCharacterInfoDialogController::Titles, [this] { storage()->setTitles(pbci::CharacterInfoTitles()); }, 1},
    };
    for (const auto& Case : Cases)
    {
        m_Tab.setDialogCategory(Case.page);
        Case.fill();
        answer(TCharacterInfoDialogController::categoryOf(Case.page));
        TDialogTestWindow::settle();
        EXPECT_GE(lines().size(), Case.minimumLines) << Case.page;
        EXPECT_EQ(m_Window.qmlWarnings(), QStringList()) << Case.page;
    }
    m_Tab.setDialogCategory(TCharacterInfoDialogController::Deaths);
    ASSERT_FALSE(lines().isEmpty());
    EXPECT_EQ(lines().front().toMap().value("caption").toString(), "<i>x</i>");

    // Of the kills, the unjustified one's kind stands out in red; the others read as usual.
    m_Tab.setDialogCategory(TCharacterInfoDialogController::Kills);
    storage()->setRecentPvpKills({{1, "a", 0}, {2, "b", 1}, {3, "c", 5}}, 1, 1);
    answer(ECharacterInfoDataType::RecentPvpKills);
    TDialogTestWindow::settle();
    m_Window.window()->grabWindow();
    QList<QQuickItem*> Values = norva::test::findItems(pItem, QStringLiteral("characterInfoLineValue"));
    ASSERT_EQ(Values.size(), 3);
    std::sort(Values.begin(), Values.end(), [](QQuickItem* pA, QQuickItem* pB) { return pA->y() < pB->y(); });
    const QColor Usual = Values[0]->property("color").value<QColor>();
    EXPECT_EQ(Values[0]->property("text").toString(), qtTrId("charinfo_kill_justified"));
    EXPECT_EQ(Values[1]->property("text").toString(), qtTrId("charinfo_kill_unjustified"));
    EXPECT_EQ(Values[1]->property("color").value<QColor>(), QColor("#D33C3C"));
    EXPECT_NE(Usual, QColor("#D33C3C"));
    EXPECT_EQ(Values[2]->property("text").toString(), qtTrId("dummy_unknown"));
    EXPECT_EQ(Values[2]->property("color").value<QColor>(), Usual);
}

// On the combat page the damage reductions and the running concoctions stand under headings of
// their own, so that neither reads as the line above it; without them no heading shows.
TEST_F(CharacterInfoTab, TheCombatPageHeadsItsReductionsAndConcoctions)
{
    std::unique_ptr<QObject> pPage = createPage();
    auto* pItem = qobject_cast<QQuickItem*>(pPage.get());
    ASSERT_NE(pItem, nullptr);
    pItem->setProperty("controller", QVariant::fromValue(static_cast<QObject*>(&m_Tab)));
    const auto captions = [&]
    {
        QStringList Captions;
        for (const QVariant& Line : pItem->property("pageLines").toList())
        {
            Captions << Line.toMap().value("caption").toString()
                            + (Line.toMap().value("heading").toBool() ? QStringLiteral(" (heading)") : QString());
        }
        return Captions;
    };
    const QString Reductions = qtTrId("charinfo_damage_reductions") + QStringLiteral(" (heading)");
    const QString Concoctions = qtTrId("charinfo_active_concoctions") + QStringLiteral(" (heading)");

    showOn(ECharacterInfoDataType::CombatStats);
    pbci::CharacterInfoCombatStatistics Combat;
    auto* pReduction = Combat.add_damage_reductions();
    pReduction->set_damage_type(pbci::TYPE_FIRE);
    pReduction->set_reduction_percent(10);
    Combat.set_conversion_percent(25);
    Combat.set_conversion_damage_type(pbci::TYPE_FIRE);
    Combat.add_concoctions()->set_type_id(3031);
    Combat.mutable_concoctions(0)->set_seconds_remaining(600);
    storage()->setCombatStatistics(Combat);
    answer(ECharacterInfoDataType::CombatStats);
    TDialogTestWindow::settle();
    QStringList Lines = captions();
    const int Blessings = Lines.indexOf(qtTrId("charinfo_blessings"));
    ASSERT_GE(Blessings, 0) << Lines.join(" | ").toStdString();
    EXPECT_EQ(Lines.value(Blessings + 1).toStdString(), Reductions.toStdString());
    // The converted share of the attack stands beside the attack, with its element.
    const QVariantList Shown = pItem->property("pageLines").toList();
    const auto Converted = std::find_if(Shown.begin(), Shown.end(), [](const QVariant& Line)
                                        { return Line.toMap().value("caption") == qtTrId("charinfo_special_attack"); });
    ASSERT_NE(Converted, Shown.end()) << Lines.join(" | ").toStdString();
    EXPECT_EQ(Converted->toMap().value("value").toString(), QStringLiteral("25% ") + qtTrId("damagetype_fire"));
    EXPECT_EQ(Converted - Shown.begin(), 1) << "right after the attack";
    EXPECT_EQ(Lines.value(Blessings + 2).toStdString(), qtTrId("damagetype_fire").toStdString());
    ASSERT_GE(Lines.size(), 2);
    EXPECT_EQ(Lines[Lines.size() - 2].toStdString(), Concoctions.toStdString());
    EXPECT_EQ(Lines.back().toStdString(), qtTrId("dummy_unknown").toStdString()) << "type 3031 is not in the test's appearances";
    EXPECT_EQ(m_Window.qmlWarnings(), QStringList());

    storage()->setCombatStatistics(pbci::CharacterInfoCombatStatistics());
    answer(ECharacterInfoDataType::CombatStats);
    TDialogTestWindow::settle();
    Lines = captions();
    EXPECT_FALSE(Lines.contains(Reductions)) << Lines.join(" | ").toStdString();
    EXPECT_FALSE(Lines.contains(Concoctions)) << Lines.join(" | ").toStdString();
    EXPECT_FALSE(Lines.contains(qtTrId("charinfo_special_attack"))) << "no conversion, no line";
}

// The store purchases page lists every count the character has from the store, and the
// blessings, hireling outfits and house objects under headings of their own, only when it has
// some; a house object shows its picture.
TEST_F(CharacterInfoTab, TheStorePurchasesPageListsEveryPurchaseAndItsLists)
{
    std::unique_ptr<QObject> pPage = createPage();
    auto* pItem = qobject_cast<QQuickItem*>(pPage.get());
    ASSERT_NE(pItem, nullptr);
    pItem->setProperty("controller", QVariant::fromValue(static_cast<QObject*>(&m_Tab)));
    const auto lines = [&]
    {
        QStringList Lines;
        for (const QVariant& Line : pItem->property("pageLines").toList())
        {
            const QVariantMap Map = Line.toMap();
            Lines << Map.value("caption").toString() + (Map.value("heading").toBool() ? QStringLiteral(" (heading)")
                                                                                          : QStringLiteral(": ") +
                                                                                                Map.value("value").toString()) +
                         (Map.contains("typeId") ? QStringLiteral(" [%1]").arg(Map.value("typeId").toInt()) : QString());
        }
        return Lines;
    };
    showOn(ECharacterInfoDataType::StorePurchases);
    m_Tab.setDialogCategory(TCharacterInfoDialogController::StorePurchases);
    pbci::CharacterInfoStorePurchases Purchases;
    Purchases.set_store_xp_boost_seconds(3600 + 120);
    Purchases.set_daily_reward_xp_boost_seconds(1800);
    Purchases.set_prey_slots(1);
    Purchases.set_prey_wildcards(7);
    Purchases.set_collection_tokens(3);
    Purchases.set_has_charm_expansion(true);
    Purchases.set_hirelings(2);
    Purchases.add_hireling_jobs(pbci::BANKER);
    Purchases.add_hireling_jobs(pbci::COOK);
    auto* pBlessing = Purchases.add_store_blessings();
    pBlessing->set_name("Spark of the Phoenix");
    pBlessing->set_count(2);
    auto* pHouseItem = Purchases.add_house_items();
    pHouseItem->set_type_id(3031);
    pHouseItem->set_name("Small Lamp");
    pHouseItem->set_count(4);
    storage()->setStorePurchases(Purchases);
    answer(ECharacterInfoDataType::StorePurchases);
    TDialogTestWindow::settle();
    const QStringList Expected = {
        qtTrId("charinfo_store_xp_boost") + ": 01:02",
        qtTrId("charinfo_daily_reward_xp_boost") + ": 00:30",
        qtTrId("charinfo_prey_slots") + ": 1",
        qtTrId("charinfo_prey_wildcards") + ": 7",
        qtTrId("charinfo_collection_tokens") + ": 3",
        qtTrId("charinfo_charm_expansion") + ": " + qtTrId("yes"),
        qtTrId("charinfo_hirelings") + ": 2",
        qtTrId("charinfo_hireling_jobs") + ": " + qtTrId("charinfo_hireling_job_banker") + ", " +
            qtTrId("charinfo_hireling_job_cook"),
        qtTrId("charinfo_store_blessings") + " (heading)",
        QStringLiteral("Spark of the Phoenix: 2"),
        qtTrId("charinfo_house_items") + " (heading)",
        QStringLiteral("Small Lamp: 4 [3031]"),
    };
    EXPECT_EQ(lines(), Expected) << lines().join(" | ").toStdString();
    EXPECT_EQ(m_Window.qmlWarnings(), QStringList());
}

// The achievements page heads its list with the character's points, grouped, and how many of the
// regular and of the secret achievements it has.
TEST_F(CharacterInfoTab, TheAchievementsPageSaysThePointsAndTheCounts)
{
    norva::cyclopedia::TStaticContentInformation Static;
    Static.Achievements = {{1, 1, "Apple", "Eat"}, {2, 3, "Zebra", "Ride"}};
    norva::cyclopedia::storeStaticContentInformation(Static);
    std::unique_ptr<QObject> pPage = createPage();
    auto* pItem = qobject_cast<QQuickItem*>(pPage.get());
    ASSERT_NE(pItem, nullptr);
    pItem->setProperty("controller", QVariant::fromValue(static_cast<QObject*>(&m_Tab)));
    showOn(ECharacterInfoDataType::Achievements);
    m_Tab.setDialogCategory(TCharacterInfoDialogController::Achievements);
    const auto pAchievements = storage()->achievements();
    pAchievements->addAchievement(norva::cyclopedia::TAchievementEntry{2, 100, false, QString(), QString(), 0});
    pAchievements->addAchievement(norva::cyclopedia::TAchievementEntry{900, 200, true, "Hidden", "Secret", 4});
    pAchievements->setAchievementPoints(1234);
    pAchievements->setSecretAchievementTotal(2);
    answer(ECharacterInfoDataType::Achievements);
    TDialogTestWindow::settle();
    const QQuickItem* pSummary = findItem(pItem, QStringLiteral("characterInfoAchievementsSummary"));
    ASSERT_NE(pSummary, nullptr);
    EXPECT_TRUE(pSummary->isVisible());
    EXPECT_EQ(pSummary->property("text").toString(),
              "Achievement points: 1,234. Achievements: 1 of 2, secret ones: 1 of 2.");
    // Zebra is of grade 3, the secret one of grade 4.
    const QQuickItem* pGrades = findItem(pItem, QStringLiteral("characterInfoAchievementGrades"));
    ASSERT_NE(pGrades, nullptr);
    EXPECT_EQ(pGrades->property("text").toString(), qtTrId("charinfo_achievements_grades").arg(0).arg(0).arg(1).arg(1));
    norva::cyclopedia::storeStaticContentInformation({});
}

// The page buttons keep their width whatever page is shown, also on a page whose controls are
// wide (the items' filters) in a dialog of the smallest window's width.
TEST_F(CharacterInfoTab, ThePageButtonsKeepTheirWidthFromPageToPage)
{
    std::unique_ptr<QObject> pPage = createPage();
    auto* pItem = qobject_cast<QQuickItem*>(pPage.get());
    ASSERT_NE(pItem, nullptr);
    pItem->setSize(QSizeF(740, 440));
    pItem->setProperty("controller", QVariant::fromValue(static_cast<QObject*>(&m_Tab)));
    const QString ButtonName =
        QStringLiteral("characterInfoPageButton%1").arg(int(TCharacterInfoDialogController::CombatStats));
    const auto buttonWidth = [&]
    {
        TDialogTestWindow::settle();
        m_Window.window()->grabWindow();
        QQuickItem* pButton = findItem(pItem, ButtonName);
        return pButton != nullptr ? pButton->width() : -1.0;
    };
    showOn(ECharacterInfoDataType::GeneralStats);
    const qreal GeneralWidth = buttonWidth();
    ASSERT_GT(GeneralWidth, 0.0);
    m_Tab.setDialogCategory(TCharacterInfoDialogController::Items);
    answer(ECharacterInfoDataType::ItemSummary);
    EXPECT_EQ(buttonWidth(), GeneralWidth);
}

// What the tab can do is reached through its page: the boost button, the blessings button, the
// item and appearance filters, and a click on an item's or an appearance's line.
TEST_F(CharacterInfoTab, ThePageReachesTheTabsActions)
{
    std::unique_ptr<QObject> pPage = createPage();
    auto* pItem = qobject_cast<QQuickItem*>(pPage.get());
    ASSERT_NE(pItem, nullptr);
    pItem->setSize(QSizeF(900, 600));
    pItem->setProperty("controller", QVariant::fromValue(static_cast<QObject*>(&m_Tab)));
    const auto lines = [&] { return pItem->property("pageLines").toList(); };
    const auto click = [&](QQuickItem* pTarget) {
        TDialogTestWindow::settle();
        // A rendered frame lays the page out first, as the player's screen would.
        m_Window.window()->grabWindow();
        ASSERT_NE(pTarget, nullptr);
        ASSERT_TRUE(pTarget->isVisible()) << pTarget->objectName().toStdString();
        const QPointF Centre = pTarget->mapToScene(QPointF(pTarget->width() / 2, pTarget->height() / 2));
        QTest::mouseClick(m_Window.window(), Qt::LeftButton, Qt::NoModifier, Centre.toPoint());
        TDialogTestWindow::settle();
    };

    // General page: the server offers a boost, the button opens the store on the boosts.
    showOn(ECharacterInfoDataType::GeneralStats);
    pbci::CharacterInfoGeneralStatistics General;
    General.set_can_buy_xp_boost(true);
    storage()->setGeneralStatistics(General);
    answer(ECharacterInfoDataType::GeneralStats);
    click(findItem(pItem, QStringLiteral("characterInfoXpBoostButton")));
    ASSERT_EQ(m_Published.size(), 2u);
    const auto pStore = std::dynamic_pointer_cast<norva::input::TGameActionOpenStore>(m_Published[0]);
    ASSERT_NE(pStore, nullptr);
    EXPECT_EQ(pStore->getParameters().openType, 1);
    EXPECT_EQ(pStore->getParameters().categoryDeeplink, 1);
    EXPECT_EQ(m_Published[1]->getType(), 245) << "the cyclopedia closes";
    m_Published.clear();

    // Combat page: the blessings button asks the server for the blessings dialog.
    QSignalSpy Blessings(m_pSession->getBlessingsProtocolMessageHandler().get(),
                         &norva::game::TBlessingsProtocolMessageHandler::sendBlessingsDialog);
    m_Tab.setDialogCategory(TCharacterInfoDialogController::CombatStats);
    storage()->setCombatStatistics(pbci::CharacterInfoCombatStatistics());
    answer(ECharacterInfoDataType::CombatStats);
    click(findItem(pItem, QStringLiteral("characterInfoBlessingsButton")));
    EXPECT_EQ(Blessings.count(), 1);

    // Items page: the inventory's items first; the depot's join them; the name narrows them; a
    // click on a line opens the item's information.
    m_Tab.setDialogCategory(TCharacterInfoDialogController::Items);
    norva::cyclopedia::TItemInformation Sword;
    Sword.appearanceTypeId = 3264;
    Sword.name = QStringLiteral("sword");
    Sword.inventoryAmount = 1;
    norva::cyclopedia::TItemInformation Shield;
    Shield.appearanceTypeId = 3409;
    Shield.name = QStringLiteral("steel shield");
    Shield.depotAmount = 2;
    Shield.inboxAmount = 1;
    Shield.lootValueClass = 3;
    m_Services.pClientOptions->setColorizeLootStyle(1);
    storage()->setItemSummary({Sword, Shield});
    answer(ECharacterInfoDataType::ItemSummary);
    TDialogTestWindow::settle();
    ASSERT_EQ(lines().size(), 1);
    click(findItem(pItem, QStringLiteral("characterInfoItemPlace_showDepot")));
    ASSERT_EQ(lines().size(), 2);
    // Each line gives the total and the amount in each place that holds some, and frames the item
    // by its loot value.
    const QVariantMap ShieldLine = lines().front().toMap();
    EXPECT_EQ(ShieldLine.value("value").toString(), QStringLiteral("3 (Depot 2, Inbox 1)"));
    EXPECT_EQ(lines().back().toMap().value("value").toString(), QStringLiteral("1 (Inventory 1)"));
    EXPECT_EQ(ShieldLine.value("lootUnder").toString(), ::shared::containerSlotGlowingBordersImageSource(3));
    QStringList Frames;
    for (QQuickItem* pFrame : norva::test::findItems(pItem, QStringLiteral("characterInfoLineLootUnder")))
    {
        if (pFrame->isVisible())
        {
            Frames.append(pFrame->property("source").toString());
        }
    }
    EXPECT_EQ(Frames, QStringList{::shared::containerSlotGlowingBordersImageSource(3)});
    QQuickItem* pFilter = findItem(pItem, QStringLiteral("characterInfoItemFilter"));
    ASSERT_NE(pFilter, nullptr);
    pFilter->setProperty("text", QStringLiteral("SHIELD"));
    TDialogTestWindow::settle();
    ASSERT_EQ(lines().size(), 1);
    EXPECT_EQ(lines().front().toMap().value("caption").toString(), "steel shield");
    click(findItem(pItem, QStringLiteral("characterInfoLineArea")));
    ASSERT_EQ(m_Published.size(), 1u);
    const auto pOpen = std::dynamic_pointer_cast<norva::input::TGameActionOpenCyclopedia>(m_Published[0]);
    ASSERT_NE(pOpen, nullptr);
    EXPECT_EQ(pOpen->getTab(), 0);
    EXPECT_EQ(pOpen->getObjectTypeID(), 3409);

    // Appearances page: the mounts have a button of their own; a click on a mount shows it in the
    // outfit dialog.
    m_Tab.setDialogCategory(TCharacterInfoDialogController::OutfitsMountsSummonSkins);
    pbci::CharacterInfoOutfitsMountsSummonSkins Appearances;
    auto* pDressed = Appearances.add_outfits();
    pDressed->set_outfit_id(128);
    pDressed->set_addons(2);
    auto* pMount = Appearances.add_mounts();
    pMount->set_outfit_id(368);
    pMount->set_name("Widow Queen");
    storage()->setOutfitsMountsSummonSkins(Appearances);
    answer(ECharacterInfoDataType::OutfitsMountsSummonSkins);
    TDialogTestWindow::settle();
    ASSERT_EQ(lines().size(), 1) << "the outfits first";
    EXPECT_EQ(lines().front().toMap().value("value").toString(), QStringLiteral("Addon 2")) << "the add-ons owned";
    click(findItem(pItem, QStringLiteral("characterInfoOutfitKind1")));
    ASSERT_EQ(lines().size(), 1);
    EXPECT_EQ(lines().front().toMap().value("caption").toString(), "Widow Queen");
    const auto pHandler = m_pSession->getPlayerProtocolMessageHandler();
    ASSERT_TRUE(pHandler);
    QSignalSpy Shown(pHandler.get(), &norva::game::TPlayerProtocolMessageHandler::showSelectOutfitDialog);
    click(findItem(pItem, QStringLiteral("characterInfoLineArea")));
    ASSERT_EQ(Shown.count(), 1);
    const auto pData = m_pSession->getOutfitDialogStorage()->getCurrentOutfitDialogData();
    ASSERT_TRUE(pData);
    EXPECT_EQ(pData->currentMount.lookType, 368);

    // Achievements page: its buttons choose the list's order and filter.
    m_Tab.setDialogCategory(TCharacterInfoDialogController::Achievements);
    answer(ECharacterInfoDataType::Achievements);
    QObject* pAchievements = m_Tab.getAchievementsController();
    ASSERT_NE(pAchievements, nullptr);
    click(findItem(pItem, QStringLiteral("characterInfoAchievementsSort2")));
    click(findItem(pItem, QStringLiteral("characterInfoAchievementsFilter0")));
    EXPECT_EQ(pAchievements->property("sortingCriterion").toInt(), 2);
    EXPECT_EQ(pAchievements->property("filterCriterion").toInt(), 0);

    // Titles page: the name and the kind narrow the titles; the current title's line stays.
    m_Tab.setDialogCategory(TCharacterInfoDialogController::Titles);
    pbci::CharacterInfoTitles Titles;
    for (const uint32_t Id : {3u, 4u, 5u})
    {
        auto* pTitle = Titles.add_titles();
        pTitle->set_title_id(Id);
        pTitle->set_name(QStringLiteral("Title %1").arg(Id).toStdString());
        pTitle->set_is_permanent(Id != 5);
        pTitle->set_is_unlocked(Id == 3);
    }
    // A current title the character has not won says so.
    Titles.set_current_title_id(5);
    storage()->setTitles(Titles);
    answer(ECharacterInfoDataType::Titles);
    TDialogTestWindow::settle();
    ASSERT_EQ(lines().size(), 4);
    EXPECT_EQ(lines().front().toMap().value("caption").toString(), QStringLiteral("Current Title"));
    EXPECT_EQ(lines().front().toMap().value("value").toString(), QStringLiteral("Title 5 (locked)"));
    Titles.set_current_title_id(3);
    storage()->setTitles(Titles);
    answer(ECharacterInfoDataType::Titles);
    TDialogTestWindow::settle();
    ASSERT_EQ(lines().size(), 4);
    EXPECT_EQ(lines().front().toMap().value("value").toString(), QStringLiteral("Title 3"));
    // Each title says whether it lasts and whether the character has won it.
    QMap<QString, QString> TitleStates;
    for (const QVariant& Line : lines())
    {
        TitleStates[Line.toMap().value("caption").toString()] = Line.toMap().value("value").toString();
    }
    EXPECT_EQ(TitleStates.value("Title 3"), QStringLiteral("Permanent, Unlocked"));
    EXPECT_EQ(TitleStates.value("Title 5"), QStringLiteral("Temporary, Locked"));
    click(findItem(pItem, QStringLiteral("characterInfoTitleKind2")));
    EXPECT_EQ(lines().size(), 2) << "the temporary title";
    click(findItem(pItem, QStringLiteral("characterInfoTitleKind0")));
    QQuickItem* pTitleFilter = findItem(pItem, QStringLiteral("characterInfoTitleFilter"));
    ASSERT_NE(pTitleFilter, nullptr);
    pTitleFilter->setProperty("text", QStringLiteral("title 4"));
    TDialogTestWindow::settle();
    ASSERT_EQ(lines().size(), 2);
    EXPECT_EQ(lines().back().toMap().value("caption").toString(), "Title 4");
    EXPECT_EQ(m_Window.qmlWarnings(), QStringList());
}

} // namespace
} // namespace norva::test
