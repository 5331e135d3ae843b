// The houses tab on a started test session whose houses storage and cyclopedia handler the
// session's modules made, with its message boxes on their real QML: the coalesced data requests,
// the confirmations and what they send, the result box, hiding, the preview's floors and the
// captured states.
#include "dialogtestwindow.h"
#include "houseslisttestsupport.h"
#include "support/display.h"
#include "support/englishtexts.h"
#include "support/legibility.h"
#include "support/tempinstallation.h"
#include "testgamesession.h"

#include "client/registration/qmltyperegistration.h"
#include "contracts/dialogs/messagedialogbutton.h"
#include "cyclopedia/cyclopediaprotocolmessagehandler.h"
#include "cyclopedia/housesstorage.h"
#include "cyclopedia/staticdata.h"
#include "cyclopedia/ui/houses/housesinfodialogcontroller.h"
#include "game/sessiondumpgamesessionmetainfo.h"
#include "game/worldvolume/gameworldvolumestorage.h"
#include "input/actions/gameactionopencyclopedia.h"
#include "protobuf/protocol/gameclient_ranking.pb.h"
#include "qmlcomponents/worldmapcameraqmltypes.h"
#include "renderer/volume/rendervolumeprovider.h"
#include "renderer/worldmapcameraviewport.h"
#include "worldmap/quickitem/worldmapquickitem.h"

#include <QDateTime>
#include <QFontMetricsF>
#include <QQmlComponent>
#include <QQuickItem>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <stdexcept>

namespace
{

using namespace norva::cyclopedia;
using norva::contracts::TMessageDialogController;
using norva::cyclopedia::THousesInfoCyclopediaContext;
using norva::cyclopedia::THousesInfoDialogController;
using norva::test::TDialogTestWindow;
using TSentAction = norva::protobuf::protocol::GameclientMessageCyclopediaHouseAction;

bool isBoxShown(const norva::contracts::TMessageDialogController& Box)
{
    return Box.getDialogItem() != nullptr && Box.getDialogItem()->isVisible();
}

QString boxText(const norva::contracts::TMessageDialogController& Box)
{
    return isBoxShown(Box) ? Box.getDialogItem()->property("message").toString() : QString();
}

void clickBoxButton(norva::contracts::TMessageDialogController& Box,
                    norva::contracts::EMessageDialogButtonIdentifier Identifier)
{
    Box.onDialogButtonClicked(QVariant::fromValue(static_cast<int>(Identifier)));
}

// Static data of four houses: 1 the shop "<b>Mill</b>" and 2 "Quay" (one bed) in "alpha", 3 the guild hall
// "Hall" in "Beta", 4 "Hut" in "alpha" without a map area. The map areas of 1 to 3 span floors 6
// and 7. Beta has twelve more guild halls, 5 to 16, a list longer than the page shows; only the
// last has a map area, one floor 7 fields wide and 6 deep north of its entrance, taller than half
// the preview at full size.
void storeHouseTables()
{
    TStaticContentInformation Content;
    TStaticMapData MapData;
    const struct
    {
        uint32_t Id;
        const char* Name;
        const char* Town;
        bool GuildHall;
        bool Shop;
        int32_t Rent;
        uint8_t Beds;
    } Houses[] = {{1, "<b>Mill</b>", "alpha", false, true, 1500000, 3},
                  {2, "Quay", "alpha", false, false, 25000, 1},
                  {3, "Hall", "Beta", true, false, 9999, 12},
                  {4, "Hut", "alpha", false, false, 10, 2}};
    std::vector<TStaticHouse> MoreHalls;
    for (uint32_t Id = 5; Id <= 16; ++Id)
    {
        TStaticHouse Hall;
        Hall.Id = Id;
        Hall.Name = QStringLiteral("Hall %1").arg(Id);
        Hall.Town = QStringLiteral("Beta");
        Hall.GuildHall = true;
        Hall.Rent = 5000;
        Hall.MaximumBeds = 4;
        Hall.Size = 30;
        Hall.Entrance = ::shared::TCoordinate(300 + int32_t(Id), 200, 7);
        MoreHalls.push_back(Hall);
        if (Id == 16)
        {
            TStaticMapArea Area;
            Area.HouseId = Id;
            Area.FirstCorner = ::shared::TCoordinate(313, 194, 7);
            Area.Extent = ::shared::TCoordinate(7, 6, 1);
            MapData.push_back(Area);
        }
    }
    for (const auto& House : Houses)
    {
        TStaticHouse Static;
        Static.Id = House.Id;
        Static.Name = House.Name;
        Static.Town = House.Town;
        Static.GuildHall = House.GuildHall;
        Static.Shop = House.Shop;
        Static.Rent = House.Rent;
        Static.MaximumBeds = House.Beds;
        Static.Size = 20;
        Static.Entrance = ::shared::TCoordinate(100 + int32_t(House.Id), 200, 7);
        Content.Houses.push_back(Static);
        if (House.Id != 4)
        {
            TStaticMapArea Area;
            Area.HouseId = House.Id;
            Area.FirstCorner = ::shared::TCoordinate(98 + int32_t(House.Id), 198, 6);
            Area.Extent = ::shared::TCoordinate(4, 4, 2);
            MapData.push_back(Area);
        }
    }
    Content.Houses.insert(Content.Houses.end(), MoreHalls.begin(), MoreHalls.end());
    storeStaticContentInformation(Content);
    storeStaticMapData(MapData);
}

class HousesTabTest : public ::testing::Test
{
protected:
    HousesTabTest()
    {
        m_Placeholder.setParentItem(m_Window.contentItem());
        m_Placeholder.setSize(QSizeF(1200, 800));
        m_pSession->start(std::make_shared<norva::game::TSessiondumpGameSessionMetaInfo>());
        QObject::connect(handler().get(), &TCyclopediaProtocolMessageHandler::sendCyclopediaHouseAction,
                         [this](const TSentAction& Message) { m_Sent.push_back(Message); });
        m_Tab.setGameSession(m_pSession);
    }

    ~HousesTabTest() override
    {
        m_Tab.getConfirmationDialog().close();
        m_Tab.getResultDialog().close();
        TDialogTestWindow::settle();
        EXPECT_EQ(m_Window.qmlWarnings(), QStringList());
        storeStaticContentInformation({});
        storeStaticMapData({});
    }

    std::shared_ptr<THousesStorage> storage() const { return m_pSession->findPart<THousesStorage>(); }
    std::shared_ptr<TCyclopediaProtocolMessageHandler> handler() const
    {
        return m_pSession->findPart<TCyclopediaProtocolMessageHandler>();
    }

    // The houses as the server reports them: 1 rented by the character, 2 auctioned, 3 offered
    // to the character, 4 unoccupied.
    void reportHouses()
    {
        THousesStorage& Storage = *storage();
        Storage.beginHousesUpdate();
        Storage.setHouseRented(1, "Me", 1700000000, true, 0, 0);
        Storage.setHouseAuctioned(2, "Rival", false, 0, 1700000000, 5000, 0);
        Storage.setHouseRented(3, "<i>Seller</i>", 1700000000, false, 0, 0);
        Storage.setHouseTransferPending(3, 1700000000, "Me", false, 1234567, true, 0, 0, 0);
        Storage.setHouseUnoccupied(4);
        Storage.endHousesUpdate();
    }

    // Waits until the coalescing request timer has run out, and with it every request the calls
    // before asked for: the timer is single-shot, so once it stands nothing more is sent. A loaded
    // machine may hold the event loop far longer than the timer's interval.
    void waitForRequests()
    {
        auto* pTimer = m_Tab.findChild<QTimer*>(QStringLiteral("townRequestTimer"));
        ASSERT_NE(pTimer, nullptr);
        ASSERT_TRUE(QTest::qWaitFor([pTimer] { return !pTimer->isActive(); }, 10000));
    }

    // The tab's page on its real QML, given the controller as the dialog's loader gives it once
    // the page stands; null with a failure when the page cannot be made.
    std::unique_ptr<QObject> makePage()
    {
        norva::client::registerQmlTypes();
        QQmlComponent Component(m_Window.engine(), QUrl(QStringLiteral("qrc:/qml/CyclopediaHousesTab.qml")));
        std::unique_ptr<QObject> pObject(Component.beginCreate(m_Window.engine()->rootContext()));
        auto* pPage = qobject_cast<QQuickItem*>(pObject.get());
        if (pPage == nullptr)
        {
            ADD_FAILURE() << Component.errorString().toStdString();
            return nullptr;
        }
        pPage->setParentItem(&m_Placeholder);
        pPage->setSize(QSizeF(900, 600));
        Component.completeCreate();
        pPage->setProperty("controller", QVariant::fromValue<QObject*>(&m_Tab));
        return pObject;
    }

    // The ids of the houses the list shows, in its order.
    std::vector<uint> listedHouseIds()
    {
        std::vector<uint> Ids;
        for (int Row = 0; Row < m_Tab.getProxy().rowCount(); ++Row)
        {
            Ids.push_back(m_Tab.getProxy().index(Row, 0).data(norva::cyclopedia::THousesModel::HouseIdRole).toUInt());
        }
        return Ids;
    }

    // The houses' tables must be in place before the session makes its storage.
    const int m_TablesStored = (storeHouseTables(), 0);
    norva::test::TEnglishTexts m_Texts;
    norva::test::TTempInstallation m_Installation;
    norva::test::TGameSessionServices m_Services{m_Installation.baseDirectory()};
    std::shared_ptr<norva::test::TTestGameSession> m_pSession = m_Services.makeSession();
    TDialogTestWindow m_Window;
    QQuickItem m_Placeholder;
    THousesInfoDialogController m_Tab{m_Window.engine(), &m_Placeholder};
    std::vector<TSentAction> m_Sent;
};

TEST_F(HousesTabTest, TownsListTheOwnHousesFirstAndFilterChangesInOneTurnRequestOnce)
{
    EXPECT_EQ(m_Tab.getTownFilterModel(), QStringList({"My Houses", "alpha", "Beta"}));
    m_Tab.setTownFilter("alpha");
    m_Tab.setTownFilter("Beta");
    m_Tab.setTownFilter("alpha");
    waitForRequests();
    ASSERT_EQ(m_Sent.size(), 1u);
    EXPECT_EQ(m_Sent[0].town_name(), "alpha");
    EXPECT_EQ(m_Tab.getTownFilterCurrentIndex(), 1);

    // The own houses ask with an empty town and show the character's rent, bid and offer.
    reportHouses();
    storage()->beginHousesUpdate();
    storage()->setHouseAuctioned(2, "Me", true, 0, 1700000000, 5000, 6000);
    storage()->endHousesUpdate();
    m_Tab.setTownFilter("My Houses");
    waitForRequests();
    ASSERT_EQ(m_Sent.size(), 2u);
    EXPECT_TRUE(m_Sent[1].has_town_name());
    EXPECT_EQ(m_Sent[1].town_name(), "");
    m_Tab.setHouseTypeFilter(1);
    EXPECT_EQ(m_Tab.getProxy().rowCount(), 1);
    m_Tab.setHouseTypeFilter(0);
    EXPECT_EQ(m_Tab.getProxy().rowCount(), 2);

    // Asking again for the shown town, twice in one turn, sends one request for it.
    m_Tab.requestDynamicDataForTown();
    m_Tab.requestDynamicDataForTown();
    waitForRequests();
    ASSERT_EQ(m_Sent.size(), 3u);
    EXPECT_EQ(m_Sent[2].town_name(), "");
}

TEST_F(HousesTabTest, ABidIsConfirmedWithEscapedNamesThenSentOnce)
{
    reportHouses();
    m_Tab.selectHouse(1);
    m_Tab.onActionBidClicked(1234567);
    ASSERT_TRUE(isBoxShown(m_Tab.getConfirmationDialog()));
    EXPECT_EQ(m_Tab.getConfirmationDialog().getDialogItem()->property("caption").toString(), "Confirm House Action");
    EXPECT_EQ(boxText(m_Tab.getConfirmationDialog()),
              "Do you want to bid up to 1,234,567 gold on &lt;b&gt;Mill&lt;/b&gt;? The rent is 1 kk gold per month.");
    EXPECT_TRUE(m_Sent.empty());

    QSignalSpy Confirmed(&m_Tab, &THousesInfoDialogController::houseActionConfirmed);
    clickBoxButton(m_Tab.getConfirmationDialog(), norva::contracts::Yes);
    ASSERT_EQ(m_Sent.size(), 1u);
    EXPECT_EQ(m_Sent[0].action(), norva::protobuf::protocol::HOUSE_ACTION_BID);
    EXPECT_EQ(m_Sent[0].house_id(), 1u);
    EXPECT_EQ(m_Sent[0].gold_amount(), 1234567u);
    EXPECT_EQ(Confirmed.count(), 1);
    EXPECT_EQ(m_Tab.getPendingAction(), HouseActionNone);

    // Declining sends nothing.
    m_Tab.onActionCancelMoveOutClicked();
    clickBoxButton(m_Tab.getConfirmationDialog(), norva::contracts::No);
    EXPECT_EQ(m_Sent.size(), 1u);
    EXPECT_EQ(m_Tab.getPendingAction(), HouseActionNone);
}

TEST_F(HousesTabTest, RentTextsShortenLargeRents)
{
    EXPECT_EQ(THousesInfoDialogController::formatRentText(1500000), "1 kk");
    EXPECT_EQ(THousesInfoDialogController::formatRentText(25000), "25 k");
    EXPECT_EQ(THousesInfoDialogController::formatRentText(9999), "9,999");
}

TEST_F(HousesTabTest, TransfersAndMoveOutsSendTheServerSaveOfTheChosenDay)
{
    reportHouses();
    m_Tab.selectHouse(1);
    // Winter: 10:00 CET is 09:00 UTC.
    m_Tab.onActionTransferClicked(QDate(2024, 1, 15), "<b>Heir</b>", 2500);
    EXPECT_EQ(boxText(m_Tab.getConfirmationDialog()),
              "Do you want to transfer &lt;b&gt;Mill&lt;/b&gt; to &lt;b&gt;Heir&lt;/b&gt; on 2024-01-15, 10:00 CET for "
              "2,500 gold?");
    clickBoxButton(m_Tab.getConfirmationDialog(), norva::contracts::Yes);
    // Summer: 10:00 CEST is 08:00 UTC.
    m_Tab.onActionMoveOutClicked(QDate(2024, 7, 15));
    clickBoxButton(m_Tab.getConfirmationDialog(), norva::contracts::Yes);
    ASSERT_EQ(m_Sent.size(), 2u);
    EXPECT_EQ(m_Sent[0].action(), norva::protobuf::protocol::HOUSE_ACTION_TRANSFER);
    EXPECT_EQ(m_Sent[0].date(), uint32_t(QDateTime(QDate(2024, 1, 15), QTime(9, 0), Qt::UTC).toSecsSinceEpoch()));
    EXPECT_EQ(m_Sent[0].new_owner(), "<b>Heir</b>");
    EXPECT_EQ(m_Sent[0].gold_amount(), 2500u);
    EXPECT_EQ(m_Sent[1].action(), norva::protobuf::protocol::HOUSE_ACTION_MOVEOUT);
    EXPECT_EQ(m_Sent[1].date(), uint32_t(QDateTime(QDate(2024, 7, 15), QTime(8, 0), Qt::UTC).toSecsSinceEpoch()));

    // An offered transfer names the renter, escaped.
    m_Tab.selectHouse(3);
    m_Tab.onActionRejectTransferClicked();
    EXPECT_EQ(boxText(m_Tab.getConfirmationDialog()),
              "Do you want to reject Hall offered by &lt;i&gt;Seller&lt;/i&gt;?");
    clickBoxButton(m_Tab.getConfirmationDialog(), norva::contracts::Yes);
    ASSERT_EQ(m_Sent.size(), 3u);
    EXPECT_EQ(m_Sent[2].action(), norva::protobuf::protocol::HOUSE_ACTION_REJECTTRANSFER);
    EXPECT_EQ(m_Sent[2].house_id(), 3u);
}

TEST_F(HousesTabTest, HidingResetsTheFiltersAndKeepsAnOpenConfirmation)
{
    reportHouses();
    m_Tab.setTownFilter("alpha");
    m_Tab.setStateFilter(2);
    m_Tab.setSortOrder(3);
    m_Tab.selectHouse(2);
    m_Tab.onActionBidClicked(100);
    ASSERT_TRUE(isBoxShown(m_Tab.getConfirmationDialog()));

    m_Tab.hideDialogTab();
    EXPECT_EQ(m_Tab.getProxy().getTownFilter(), "");
    EXPECT_EQ(m_Tab.getProxy().getSortOrder(), 0);
    EXPECT_EQ(m_Tab.getProxy().getStateFilter(), 2);
    EXPECT_EQ(m_Tab.getCurrentHouseId(), 0u);
    for (const THouseInformation& House : storage()->getHouses())
    {
        EXPECT_EQ(House.state, HouseStateUnknown);
    }
    waitForRequests();
    // The question stays open with its action; "yes" still bids on the house it names.
    EXPECT_TRUE(isBoxShown(m_Tab.getConfirmationDialog()));
    EXPECT_EQ(m_Tab.getPendingAction(), HouseActionBid);
    ASSERT_EQ(m_Sent.size(), 1u);
    EXPECT_EQ(m_Sent[0].action(), norva::protobuf::protocol::HOUSE_ACTION_REQUESTHOUSEDATA);
    m_Tab.getConfirmationDialog().onDialogButtonClicked(QVariant::fromValue(int(norva::contracts::Yes)));
    ASSERT_EQ(m_Sent.size(), 2u);
    EXPECT_EQ(m_Sent[1].action(), norva::protobuf::protocol::HOUSE_ACTION_BID);
    EXPECT_EQ(m_Sent[1].house_id(), 2u);
}

TEST_F(HousesTabTest, ResultBoxNamesSuccessOrTheReasonWithCountsAndLimits)
{
    storage()->setCharacterHousesInfo(0, 2, 1, 1);
    storage()->setHousesLimits(3, 2, 1);
    handler()->requestHouseActionResultDialog(2, HouseActionBid, 0, true);
    EXPECT_EQ(boxText(m_Tab.getResultDialog()), "Your bid has been placed, but another bid is still higher.");
    clickBoxButton(m_Tab.getResultDialog(), norva::contracts::Ok);
    handler()->requestHouseActionResultDialog(3, HouseActionBid, 12, false);
    EXPECT_EQ(boxText(m_Tab.getResultDialog()),
              "Your bid could not be placed.<br>You already hold 1 house of this kind; the limit is 1 house.");
    clickBoxButton(m_Tab.getResultDialog(), norva::contracts::Ok);
    handler()->requestHouseActionResultDialog(1, HouseActionMoveOut, 99, false);
    EXPECT_EQ(boxText(m_Tab.getResultDialog()), "Your move-out could not be scheduled.<br>An internal error occurred.");
}

TEST_F(HousesTabTest, SelectionSetsTheHouseFloorsAndReadsZeroForAnEmptyList)
{
    QSignalSpy Layers(&m_Tab, &THousesInfoDialogController::restrictingLayersChanged);
    m_Tab.selectHouse(2);
    EXPECT_EQ(m_Tab.minimumHouseLayer(), 6);
    EXPECT_EQ(m_Tab.maximumHouseLayer(), 7);
    m_Tab.selectHouse(2);
    EXPECT_EQ(Layers.count(), 1);
    m_Tab.selectHouse(4);
    EXPECT_EQ(m_Tab.minimumHouseLayer(), 0);
    EXPECT_EQ(m_Tab.maximumHouseLayer(), 0);
    m_Tab.centerHouse();
    EXPECT_EQ(Layers.count(), 3);
    EXPECT_EQ(m_Tab.getCurrentHouseId(), 4u);

    m_Tab.setTownFilter("nowhere");
    EXPECT_EQ(m_Tab.getCurrentHouseId(), 0u);
    EXPECT_EQ(m_Tab.captureContext(), norva::cyclopedia::TCyclopediaDialogContext(
                                          []
                                          {
                                              THousesInfoCyclopediaContext Context;
                                              Context.townFilter = "nowhere";
                                              Context.stateFilter = 5;
                                              Context.currentHouseId = 4;
                                              return Context;
                                          }()));
}

TEST_F(HousesTabTest, ContextsRoundTripAndAnotherKindIsRefused)
{
    m_Tab.makeHouseVisible(3);
    EXPECT_EQ(m_Tab.getProxy().getTownFilter(), "Beta");
    EXPECT_EQ(m_Tab.getProxy().getHouseTypeFilter(), 1);
    EXPECT_EQ(m_Tab.getProxy().getStateFilter(), 5);
    EXPECT_EQ(m_Tab.getCurrentHouseId(), 3u);
    EXPECT_FALSE(m_Tab.isQmlSelectDisabled());

    THousesInfoCyclopediaContext Context;
    Context.townFilter = "alpha";
    Context.stateFilter = 0;
    Context.houseTypeFilter = 0;
    Context.sortOrder = 2;
    Context.currentHouseId = 2;
    m_Tab.restoreContext(Context);
    EXPECT_EQ(m_Tab.captureContext(), norva::cyclopedia::TCyclopediaDialogContext(Context));

    try
    {
        m_Tab.restoreContext(norva::cyclopedia::TMapInfoCyclopediaContext());
        FAIL() << "a map context was taken";
    }
    catch (const std::invalid_argument& Error)
    {
        EXPECT_STREQ(Error.what(), "Invalid cyclopedia context type.");
    }

    // Showing the house on the map opens the map tab at its entrance.
    std::vector<std::shared_ptr<norva::input::IGameAction>> Published;
    QObject::connect(&m_Tab, &THousesInfoDialogController::publishGameAction,
                     [&Published](std::shared_ptr<norva::input::IGameAction> pAction)
                     { Published.push_back(pAction); });
    m_Tab.showOnCyclopediaMap();
    ASSERT_EQ(Published.size(), 1u);
    const auto* pOpen = dynamic_cast<const norva::input::TGameActionOpenCyclopedia*>(Published[0].get());
    ASSERT_NE(pOpen, nullptr);
    EXPECT_EQ(pOpen->getTab(), 4);
    ASSERT_TRUE(pOpen->getMapCoordinate().has_value());
    EXPECT_EQ(pOpen->getMapCoordinate()->getX(), 102);
}

TEST_F(HousesTabTest, WithoutASessionTheListIsEmptyAndNothingIsAsked)
{
    m_Tab.setGameSession(nullptr);
    EXPECT_EQ(m_Tab.getTownFilterModel(), QStringList({"My Houses"}));
    EXPECT_EQ(m_Tab.getProxy().rowCount(), 0);
    m_Tab.onActionBidClicked(5);
    EXPECT_FALSE(isBoxShown(m_Tab.getConfirmationDialog()));
    m_Tab.refresh();
    m_Tab.makeHouseVisible(1);
    waitForRequests();
    EXPECT_TRUE(m_Sent.empty());
}

TEST_F(HousesTabTest, ThePreviewFollowsTheViewportAndSwitchesFloorRangesAtTheGround)
{
    ASSERT_NE(m_Tab.getHousePreview(), nullptr);
    auto pItem = std::make_unique<norva::worldmap::TWorldMapQuickItem>();
    norva::qmlcomponents::TWorldMapCameraViewportQmlType Viewport;
    m_Tab.setHouseWorldMapQuickItem(pItem.get());
    m_Tab.setHouseCameraViewport(&Viewport);
    const auto pPreview = m_Tab.getHousePreview()->getCameraViewport();

    Viewport.getViewport().setSize(320, 0);
    Viewport.getViewport().setScaleFactor(2.0F);
    Viewport.getViewport().setCenter(norva::worldmap::TWorldMapSubfieldCoordinate(3200, 6400, 8));
    EXPECT_EQ(pPreview->getTopFloor(), 8);
    EXPECT_EQ(pPreview->getBottomFloor(), 15);
    EXPECT_EQ(pPreview->getCenter(), norva::worldmap::TWorldMapSubfieldCoordinate(3200, 6400, 8));
    EXPECT_EQ(pPreview->getWidth(), 0) << "a viewport without height has no size";
    EXPECT_FLOAT_EQ(pPreview->getScaleFactor(), 2.0F);
    EXPECT_FLOAT_EQ(pItem->getRenderScaleFactor(), 2.0F);

    Viewport.getViewport().setSize(320, 240);
    Viewport.getViewport().setCenter(norva::worldmap::TWorldMapSubfieldCoordinate(3200, 6400, 7));
    EXPECT_EQ(pPreview->getTopFloor(), 0);
    EXPECT_EQ(pPreview->getBottomFloor(), 7);
    EXPECT_EQ(pPreview->getWidth(), 320);
    EXPECT_EQ(pPreview->getCenter().getZ(), 7);

    // A selected house centres the viewport on its entrance.
    m_Tab.selectHouse(2);
    EXPECT_EQ(Viewport.getViewport().getCenter(), norva::worldmap::TWorldMapSubfieldCoordinate(102 * 32, 200 * 32, 7));

    // A destroyed item is forgotten.
    pItem.reset();
    Viewport.getViewport().setCenter(norva::worldmap::TWorldMapSubfieldCoordinate(3200, 6400, 9));
    EXPECT_EQ(pPreview->getTopFloor(), 0);
}

// The tab's page as the dialog loads it: the list shows the filtered houses, a click selects one
// and its bid button confirms through the tab.
TEST_F(HousesTabTest, ThePageListsTheHousesAndActsThroughTheTab)
{
    reportHouses();
    // As the dialog's loader does: the controller arrives after the page stands, and the page asks
    // for the town its box shows.
    std::unique_ptr<QObject> pObject = makePage();
    ASSERT_NE(pObject, nullptr);
    auto* pPage = qobject_cast<QQuickItem*>(pObject.get());
    EXPECT_EQ(m_Tab.getProxy().getTownFilter(), "My Houses");
    // Drawing the page in software may hold the event loop longer than the request's delay.
    ASSERT_TRUE(QTest::qWaitFor([this] { return !m_Sent.empty(); }, 20000));
    ASSERT_EQ(m_Sent.size(), 1u);
    EXPECT_EQ(m_Sent[0].town_name(), "");
    m_Tab.setTownFilter("alpha");
    TDialogTestWindow::settle();

    QQuickItem* pList = norva::test::findItem(pPage, "housesList");
    ASSERT_NE(pList, nullptr);
    EXPECT_EQ(pList->property("count").toInt(), 3);
    const qreal ListWidth = pList->width();
    m_Tab.selectHouse(2);
    TDialogTestWindow::settle();
    // The details count the one bed in words; their length leaves the list's width as it was.
    QQuickItem* pDetails = norva::test::findItem(pPage, "houseDetails");
    ASSERT_NE(pDetails, nullptr);
    EXPECT_EQ(pDetails->property("text").toString(), "Quay in alpha: 20 fields, 1 bed, rent 25,000 gold per month");
    // Its map area spans floors 6 and 7.
    QQuickItem* pFloors = norva::test::findItem(pPage, "houseFloors");
    ASSERT_NE(pFloors, nullptr);
    EXPECT_TRUE(pFloors->isVisible());
    EXPECT_EQ(pFloors->property("text").toString(), "2 floors");
    EXPECT_EQ(pList->width(), ListWidth);
    QQuickItem* pPreview = norva::test::findItem(pPage, "housePreview");
    ASSERT_NE(pPreview, nullptr);
    EXPECT_TRUE(pPreview->isVisible());
    // The plan's place says what fills it only while no house is chosen.
    QQuickItem* pPreviewHint = norva::test::findItem(pPage, "housePreviewHint");
    ASSERT_NE(pPreviewHint, nullptr);
    EXPECT_FALSE(pPreviewHint->isVisible());
    QQuickItem* pBidButton = norva::test::findItem(pPage, "bidButton");
    ASSERT_NE(pBidButton, nullptr);
    EXPECT_TRUE(pBidButton->isVisible());
    QQuickItem* pLimit = norva::test::findItem(pPage, "bidLimit");
    ASSERT_NE(pLimit, nullptr);
    pLimit->setProperty("text", "7000");
    if (!qEnvironmentVariableIsEmpty("NORVA_TEST_SCREENSHOT_DIR"))
    {
        norva::test::grabStillPicture(*m_Window.window())
            .save(qEnvironmentVariable("NORVA_TEST_SCREENSHOT_DIR") + "/houses-tab.png");
    }
    QMetaObject::invokeMethod(pBidButton, "clicked");
    EXPECT_EQ(m_Tab.getPendingAction(), HouseActionBid);
    EXPECT_TRUE(boxText(m_Tab.getConfirmationDialog()).startsWith("Do you want to bid up to 7,000 gold on Quay?"));
    m_Tab.getConfirmationDialog().close();

    // Another town's list does not show the house: neither its details nor its preview stay.
    m_Tab.setHouseTypeFilter(1);
    m_Tab.setTownFilter("Beta");
    TDialogTestWindow::settle();
    EXPECT_FALSE(pPreview->isVisible());
    EXPECT_FALSE(pDetails->isVisible());
    EXPECT_TRUE(pPreviewHint->isVisible());
    EXPECT_EQ(pPreviewHint->property("text").toString(), qtTrId("houses_preview_none"));
    m_Tab.selectHouse(3);
    TDialogTestWindow::settle();
    EXPECT_TRUE(pPreview->isVisible());
    EXPECT_EQ(pDetails->property("text").toString(), "Hall in Beta: 20 fields, 12 beds, rent 9,999 gold per month");
    pObject.reset();
    TDialogTestWindow::settle();
}

// The preview draws a chosen house around its entrance at full size where the whole plan fits
// inside the frame, and smaller where it would reach the frame: every corner of every floor of
// the plan (a floor above the entrance's one field up and left) keeps a margin to the frame.
TEST_F(HousesTabTest, ThePreviewShowsTheWholePlanInsideItsFrame)
{
    std::unique_ptr<QObject> pObject = makePage();
    ASSERT_NE(pObject, nullptr);
    m_Tab.setTownFilter("Beta");
    TDialogTestWindow::settle();
    const auto pPreview = m_Tab.getHousePreview()->getCameraViewport();
    const struct
    {
        uint HouseId;
        ::shared::TCoordinate First;
        ::shared::TCoordinate Extent;
        float Scale;
    } Plans[] = {{3, {101, 198, 6}, {4, 4, 2}, 1.0F}, {16, {313, 194, 7}, {7, 6, 1}, 0.5F}};
    for (const auto& Plan : Plans)
    {
        SCOPED_TRACE(Plan.HouseId);
        m_Tab.selectHouse(Plan.HouseId);
        TDialogTestWindow::settle();
        ASSERT_GT(pPreview->getHeight(), 200);
        EXPECT_FLOAT_EQ(pPreview->getScaleFactor(), Plan.Scale);
        const QRectF Frame(0, 0, pPreview->getWidth(), pPreview->getHeight());
        for (int Floor = Plan.First.getZ(); Floor < Plan.First.getZ() + Plan.Extent.getZ(); ++Floor)
        {
            for (const QPointF Corner : {QPointF(Plan.First.getX(), Plan.First.getY()),
                                         QPointF(Plan.First.getX() + Plan.Extent.getX(),
                                                 Plan.First.getY() + Plan.Extent.getY())})
            {
                const QPointF Drawn = pPreview->getViewMatrix().map((Corner + QPointF(Floor, Floor)) * 32);
                EXPECT_TRUE(Frame.adjusted(4, 4, -4, -4).contains(Drawn))
                    << "floor " << Floor << " corner at " << Drawn.x() << ", " << Drawn.y() << " in "
                    << Frame.width() << " by " << Frame.height();
            }
        }
    }
    pObject.reset();
    TDialogTestWindow::settle();
}

// A house of two floors shows either of them: its floor buttons and Page Up and Page Down move the
// preview between the house's floors and no further, and the plan keeps its place in the frame.
// A house of one floor has no floor buttons, one without a map area no floor line.
TEST_F(HousesTabTest, TheFloorButtonsAndPageKeysShowEachFloorOfTheHouse)
{
    std::unique_ptr<QObject> pObject = makePage();
    ASSERT_NE(pObject, nullptr);
    auto* pPage = qobject_cast<QQuickItem*>(pObject.get());
    m_Tab.setTownFilter("alpha");
    TDialogTestWindow::settle();
    m_Tab.selectHouse(2);
    TDialogTestWindow::settle();
    QQuickItem* pUp = norva::test::findItem(pPage, "houseFloorUpButton");
    QQuickItem* pDown = norva::test::findItem(pPage, "houseFloorDownButton");
    ASSERT_NE(pUp, nullptr);
    ASSERT_NE(pDown, nullptr);
    const auto pPreview = m_Tab.getHousePreview()->getCameraViewport();
    const auto pVolume = m_Tab.getHousePreview()->getRenderVolumeProvider();
    // Where the house's north-west corner on the entrance's floor lies in the frame.
    const auto entranceFloorCorner = [&] { return pPreview->getViewMatrix().map(QPointF(100 + 7, 198 + 7) * 32); };
    const QPointF Corner = entranceFloorCorner();
    const auto expectShown = [&](int Floor, bool UpEnabled, bool DownEnabled)
    {
        TDialogTestWindow::settle();
        EXPECT_EQ(m_Tab.getHouseLayer(), Floor);
        EXPECT_EQ(pPreview->getCenter().getZ(), Floor);
        EXPECT_EQ(pVolume->getVolume().getHighestTopLeftCoordinate().getZ(), Floor) << "the floors drawn";
        EXPECT_EQ(pUp->isEnabled(), UpEnabled);
        EXPECT_EQ(pDown->isEnabled(), DownEnabled);
        EXPECT_EQ(entranceFloorCorner(), Corner);
    };
    EXPECT_TRUE(pUp->isVisible());
    EXPECT_TRUE(pDown->isVisible());
    expectShown(7, true, false);

    QMetaObject::invokeMethod(pUp, "clicked");
    expectShown(6, false, true);
    norva::test::sendKey(pPage, Qt::Key_PageUp);
    expectShown(6, false, true);
    QMetaObject::invokeMethod(pDown, "clicked");
    expectShown(7, true, false);
    norva::test::sendKey(pPage, Qt::Key_PageDown);
    expectShown(7, true, false);
    norva::test::sendKey(pPage, Qt::Key_PageUp);
    expectShown(6, false, true);
    // Choosing the house again shows it from its entrance's floor.
    m_Tab.centerHouse();
    expectShown(7, true, false);

    // The hut has no map area: no floor line and no floor to move to.
    m_Tab.selectHouse(4);
    TDialogTestWindow::settle();
    QQuickItem* pFloors = norva::test::findItem(pPage, "houseFloors");
    ASSERT_NE(pFloors, nullptr);
    EXPECT_FALSE(pFloors->isVisible());
    norva::test::sendKey(pPage, Qt::Key_PageUp);
    EXPECT_EQ(m_Tab.getHouseLayer(), 7);

    // The hall at the end of Beta's list lies on one floor.
    m_Tab.setHouseTypeFilter(1);
    m_Tab.setTownFilter("Beta");
    TDialogTestWindow::settle();
    m_Tab.selectHouse(16);
    TDialogTestWindow::settle();
    EXPECT_TRUE(pFloors->isVisible());
    EXPECT_EQ(pFloors->property("text").toString(), "1 floor");
    EXPECT_FALSE(pUp->isVisible());
    EXPECT_FALSE(pDown->isVisible());
    pObject.reset();
    TDialogTestWindow::settle();
}

// Beside the house itself the details say what its state holds for the player: the time an
// auction has left, a pending transfer with its new owner, day, price and whether the new owner
// has accepted, a pending move-out, and a house scheduled for renovation.
TEST_F(HousesTabTest, TheStateDetailsNameTheAuctionsTimeLeftTransfersMoveOutsAndRenovation)
{
    const auto Now = uint32_t(QDateTime::currentSecsSinceEpoch());
    THousesStorage& Storage = *storage();
    Storage.beginHousesUpdate();
    Storage.setHouseRented(1, "Me", 1700000000, true, 0, 0);
    Storage.setHouseMoveOutPending(1, 1700086400, 0);
    Storage.setHouseAuctioned(2, "Rival", false, 0, Now + 10 * 86400, 5000, 0);
    Storage.setHouseRented(3, "Seller", 1700000000, false, 0, 0);
    Storage.setHouseTransferPending(3, 1700000000, "Heir", true, 1234567, false, 0, 0, 0);
    Storage.setHouseUnoccupied(4);
    Storage.setHouseRentable(4, false);
    Storage.endHousesUpdate();
    std::unique_ptr<QObject> pObject = makePage();
    ASSERT_NE(pObject, nullptr);
    auto* pPage = qobject_cast<QQuickItem*>(pObject.get());
    QQuickItem* pState = norva::test::findItem(pPage, "houseStateDetails");
    ASSERT_NE(pState, nullptr);
    const auto stateOf = [&](const char* Town, int TypeFilter, uint HouseId)
    {
        m_Tab.setHouseTypeFilter(TypeFilter);
        m_Tab.setTownFilter(Town);
        TDialogTestWindow::settle();
        m_Tab.selectHouse(HouseId);
        TDialogTestWindow::settle();
        return pState->property("text").toString();
    };
    EXPECT_EQ(stateOf("alpha", 0, 1), "Rented by Me, paid until 2023-11-14, 23:13 CET.\n"
                                      "The renter moves out on 2023-11-15, 23:13 CET.");
    const QString Auction = stateOf("alpha", 0, 2);
    EXPECT_TRUE(Auction.startsWith("Highest bid: 5,000 gold by Rival; the auction ends ")) << Auction.toStdString();
    EXPECT_TRUE(Auction.endsWith(" Time left: 10d 0h 0m.")) << Auction.toStdString();
    EXPECT_EQ(stateOf("alpha", 0, 4), "Scheduled for renovation");
    EXPECT_EQ(stateOf("Beta", 1, 3), "Rented by Seller, paid until 2023-11-14, 23:13 CET.\n"
                                     "Passes to Heir on 2023-11-14, 23:13 CET for 1,234,567 gold; Heir has accepted.");
    Storage.beginHousesUpdate();
    Storage.setHouseRented(3, "Seller", 1700000000, false, 0, 0);
    Storage.setHouseTransferPending(3, 1700000000, "Heir", false, 1234567, false, 0, 0, 0);
    Storage.endHousesUpdate();
    TDialogTestWindow::settle();
    EXPECT_TRUE(pState->property("text").toString().endsWith("; Heir has not accepted yet."))
        << pState->property("text").toString().toStdString();
    pObject.reset();
    TDialogTestWindow::settle();
}

TEST_F(HousesTabTest, ThePagesKeysWalkTheTownsAndHousesAndReturnBidsOnAnAuctionedHouse)
{
    reportHouses();
    std::unique_ptr<QObject> pObject = makePage();
    ASSERT_NE(pObject, nullptr);
    auto* pPage = qobject_cast<QQuickItem*>(pObject.get());
    TDialogTestWindow::settle();
    EXPECT_TRUE(pPage->hasActiveFocus());

    // Left and Right: the towns of the box in its order, going on at the other end past either end.
    const struct
    {
        int key;
        const char* town;
    } TownSteps[] = {{Qt::Key_Left, "Beta"},  {Qt::Key_Right, "My Houses"}, {Qt::Key_Right, "alpha"},
                     {Qt::Key_Right, "Beta"}, {Qt::Key_Right, "My Houses"}, {Qt::Key_Left, "Beta"},
                     {Qt::Key_Left, "alpha"}};
    for (const auto& Step : TownSteps)
    {
        norva::test::sendKey(pPage, Step.key);
        EXPECT_EQ(m_Tab.getProxy().getTownFilter(), Step.town) << Step.key;
    }

    // Up and Down: the houses of the list in its order, held at its ends; Up starts at the last.
    const std::vector<uint> Listed = listedHouseIds();
    ASSERT_EQ(Listed.size(), 3U);
    const struct
    {
        int key;
        std::size_t row;
    } HouseSteps[] = {{Qt::Key_Up, 2}, {Qt::Key_Down, 2}, {Qt::Key_Up, 1},
                      {Qt::Key_Up, 0}, {Qt::Key_Up, 0},   {Qt::Key_Down, 1}};
    for (const auto& Step : HouseSteps)
    {
        norva::test::sendKey(pPage, Step.key);
        EXPECT_EQ(m_Tab.getCurrentHouseId(), Listed[Step.row]) << Step.key << " to row " << Step.row;
    }

    // Return keeps the keys on the page for a house that is not auctioned; for the auctioned one it
    // moves them to the bid field, where Return asks to bid.
    QQuickItem* pLimit = norva::test::findItem(pPage, "bidLimit");
    ASSERT_NE(pLimit, nullptr);
    m_Tab.selectHouse(4);
    TDialogTestWindow::settle();
    norva::test::sendKey(pPage, Qt::Key_Return);
    EXPECT_TRUE(pPage->hasActiveFocus());
    EXPECT_FALSE(pLimit->hasActiveFocus());
    m_Tab.selectHouse(2);
    // Return moves the keys only while the auction's part of the page shows.
    ASSERT_TRUE(QTest::qWaitFor([pLimit] { return pLimit->isVisible(); }, 10000));
    norva::test::sendKey(pPage, Qt::Key_Return);
    EXPECT_TRUE(pLimit->hasActiveFocus());
    pLimit->setProperty("text", "7000");
    norva::test::sendKey(pLimit, Qt::Key_Return);
    EXPECT_EQ(m_Tab.getPendingAction(), HouseActionBid);
    EXPECT_TRUE(boxText(m_Tab.getConfirmationDialog()).startsWith("Do you want to bid up to 7,000 gold on Quay?"));
    pObject.reset();
    TDialogTestWindow::settle();
}

// The details say what kind of house a guild hall or a shop is; a plain house says nothing of it.
TEST_F(HousesTabTest, TheDetailsNameAGuildHallAndAShop)
{
    reportHouses();
    std::unique_ptr<QObject> pObject = makePage();
    ASSERT_NE(pObject, nullptr);
    auto* pPage = qobject_cast<QQuickItem*>(pObject.get());
    QQuickItem* pKind = norva::test::findItem(pPage, "houseKind");
    ASSERT_NE(pKind, nullptr);
    const struct
    {
        uint HouseId;
        const char* Town;
        int HouseType;
        QString Kind;
    } Cases[] = {{2, "alpha", 0, QString()}, {1, "alpha", 0, "Shop"}, {3, "Beta", 1, "Guild hall"}};
    for (const auto& Case : Cases)
    {
        SCOPED_TRACE(Case.HouseId);
        m_Tab.setHouseTypeFilter(Case.HouseType);
        m_Tab.setTownFilter(Case.Town);
        m_Tab.selectHouse(Case.HouseId);
        TDialogTestWindow::settle();
        ASSERT_EQ(m_Tab.getCurrentHouseId(), Case.HouseId);
        EXPECT_EQ(pKind->isVisible(), !Case.Kind.isEmpty());
        EXPECT_EQ(pKind->property("text").toString(), Case.Kind);
    }
    pObject.reset();
    TDialogTestWindow::settle();
}

// A house chosen by key that lies beyond the rows the list draws is still shown: the list scrolls
// to it and the details describe it. The list draws only the rows in view, as a town of many houses
// makes it beyond the rows drawn ahead.
TEST_F(HousesTabTest, AHouseChosenOutOfViewIsScrolledToAndDescribed)
{
    reportHouses();
    std::unique_ptr<QObject> pObject = makePage();
    ASSERT_NE(pObject, nullptr);
    auto* pPage = qobject_cast<QQuickItem*>(pObject.get());
    pPage->setHeight(300);
    QQuickItem* pList = norva::test::findItem(pPage, "housesList");
    ASSERT_NE(pList, nullptr);
    pList->setProperty("cacheBuffer", 0);
    m_Tab.setHouseTypeFilter(1);
    m_Tab.setTownFilter("Beta");
    TDialogTestWindow::settle();
    m_Window.window()->grabWindow();
    ASSERT_EQ(pList->property("count").toInt(), 13);
    ASSERT_GT(pList->property("contentHeight").toDouble(), pList->height()) << "every hall in view";

    const std::vector<uint> Listed = listedHouseIds();
    ASSERT_EQ(Listed.size(), 13u);
    norva::test::sendKey(pPage, Qt::Key_Up);
    TDialogTestWindow::settle();
    ASSERT_EQ(m_Tab.getCurrentHouseId(), Listed[12]);
    QQuickItem* pDetails = norva::test::findItem(pPage, "houseDetails");
    ASSERT_NE(pDetails, nullptr);
    EXPECT_TRUE(pDetails->isVisible());
    EXPECT_TRUE(pDetails->property("text").toString().startsWith(QStringLiteral("Hall %1 in Beta: ").arg(Listed[12])))
        << pDetails->property("text").toString().toStdString();
    EXPECT_GT(pList->property("contentY").toDouble(), 0.0) << "the list scrolled to the last hall";
    pObject.reset();
    TDialogTestWindow::settle();
}

// The date line of the row the list draws for a house, or null when no row of the list shows it.
QQuickItem* rowDateOf(QQuickItem* pList, uint HouseId)
{
    for (QQuickItem* pDate : norva::test::findItems(pList, "houseRowDate"))
    {
        for (QQuickItem* pRow = pDate; pRow != nullptr; pRow = pRow->parentItem())
        {
            auto* pData = pRow->property("rowData").value<QObject*>();
            if (pData != nullptr)
            {
                if (pData->property("houseId").toUInt() == HouseId)
                {
                    return pDate;
                }
                break;
            }
        }
    }
    return nullptr;
}

// Each row names the date of its house's state in the long form where the row has room, and in
// the short form, whole, where the long one would not fit; a house whose state has no date (an
// auction without bids, an unoccupied house) shows no date line.
TEST_F(HousesTabTest, TheListsRowsShowTheDateOfTheStateWholeInTheLongOrShortForm)
{
    THousesStorage& Storage = *storage();
    Storage.beginHousesUpdate();
    Storage.setHouseRented(1, "Me", 1700000000, true, 0, 0);
    Storage.setHouseAuctioned(2, "Rival", false, 0, 1700086400, 5000, 0);
    Storage.setHouseRented(3, "Seller", 1700000000, false, 0, 0);
    Storage.setHouseTransferPending(3, 1700172800, "Heir", true, 1234567, false, 0, 0, 0);
    Storage.setHouseAuctioned(4, "", false, 0, 0, 0, 0);
    Storage.endHousesUpdate();
    std::unique_ptr<QObject> pObject = makePage();
    ASSERT_NE(pObject, nullptr);
    auto* pPage = qobject_cast<QQuickItem*>(pObject.get());
    QQuickItem* pList = norva::test::findItem(pPage, "housesList");
    ASSERT_NE(pList, nullptr);

    // Where the row's date line shows Shown whole: Qt lays out that rendering, and neither cuts
    // it nor puts dots in it.
    const auto expectShown = [](QQuickItem* pDate, const QString& Shown, const char* Where)
    {
        norva::test::layOutAsTheNextFrame(pDate);
        const QFontMetricsF Metrics(pDate->property("font").value<QFont>());
        EXPECT_NEAR(pDate->property("contentWidth").toReal(), Metrics.horizontalAdvance(Shown), 1.0)
            << Where << ": " << Shown.toStdString() << " in " << pDate->width();
        EXPECT_FALSE(norva::test::isTextCut(pDate)) << Where;
    };
    const struct
    {
        const char* Town;
        int HouseType;
        uint HouseId;
        const char* Long;
        const char* Short;
    } Cases[] = {{"alpha", 0, 1, "Paid until 2023-11-14, 23:13 CET", "Paid until Nov 14, 23:13 CET"},
                 {"alpha", 0, 2, "Auction ends 2023-11-15, 23:13 CET", "Auction ends Nov 15, 23:13 CET"},
                 {"Beta", 1, 3, "Transfer on 2023-11-16, 23:13 CET", "Transfer on Nov 16, 23:13 CET"}};
    for (const auto& Case : Cases)
    {
        m_Tab.setHouseTypeFilter(Case.HouseType);
        m_Tab.setTownFilter(Case.Town);
        TDialogTestWindow::settle();
        QQuickItem* pDate = rowDateOf(pList, Case.HouseId);
        ASSERT_NE(pDate, nullptr) << Case.Long;
        EXPECT_TRUE(pDate->isVisible()) << Case.Long;
        EXPECT_EQ(pDate->property("text").toString(), QString(Case.Long) + QChar(0x9c) + Case.Short);
        expectShown(pDate, Case.Long, "the list's own width");

        // A row narrower than the long form but as wide as the short one shows the short one.
        const QFontMetricsF Metrics(pDate->property("font").value<QFont>());
        const qreal LongWidth = Metrics.horizontalAdvance(Case.Long);
        const qreal ShortWidth = Metrics.horizontalAdvance(Case.Short);
        ASSERT_LT(ShortWidth + 4, LongWidth);
        QQuickItem* pRow = pDate->parentItem()->parentItem();
        const qreal RowWidth = pRow->width();
        ASSERT_GE(pDate->width(), LongWidth) << "the list's rows have room for the long form";
        pRow->setWidth(RowWidth - pDate->width() + (ShortWidth + LongWidth) / 2);
        expectShown(pDate, Case.Short, "a narrow row");
        pRow->setWidth(RowWidth);
        expectShown(pDate, Case.Long, "the row widened again");
    }

    // An auction without bids has no end yet, an unoccupied house nothing to date.
    m_Tab.setHouseTypeFilter(0);
    m_Tab.setTownFilter("alpha");
    TDialogTestWindow::settle();
    QQuickItem* pUnbid = rowDateOf(pList, 4);
    ASSERT_NE(pUnbid, nullptr);
    EXPECT_FALSE(pUnbid->isVisible());
    Storage.beginHousesUpdate();
    Storage.setHouseMoveOutPending(1, 1700259200, 0);
    Storage.setHouseUnoccupied(4);
    Storage.endHousesUpdate();
    TDialogTestWindow::settle();
    QQuickItem* pMoveOut = rowDateOf(pList, 1);
    ASSERT_NE(pMoveOut, nullptr);
    EXPECT_EQ(pMoveOut->property("text").toString(),
              QString("Moves out on 2023-11-17, 23:13 CET") + QChar(0x9c) + "Moves out on Nov 17, 23:13 CET");
    expectShown(pMoveOut, "Moves out on 2023-11-17, 23:13 CET", "a move-out");
    QQuickItem* pUnoccupied = rowDateOf(pList, 4);
    ASSERT_NE(pUnoccupied, nullptr);
    EXPECT_FALSE(pUnoccupied->isVisible());
    pObject.reset();
    TDialogTestWindow::settle();
}

} // namespace
