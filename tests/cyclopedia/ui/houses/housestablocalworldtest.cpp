// The houses tab on the real game client's live session with the local world's server: the town's
// houses arrive in its list with their rents, every town's houses leave "updating", and a
// confirmed bid reaches the server with its fields, is answered with its result and lists the
// house among the character's own.
#include "client/gameclient/localworldsessiontest.h"
#include "dialogtestwindow.h"

#include "contracts/dialogs/messagedialogbutton.h"
#include "cyclopedia/houseaction.h"
#include "cyclopedia/staticdata.h"
#include "cyclopedia/ui/houses/housesinfodialogcontroller.h"
#include "cyclopedia/ui/houses/housesmodel.h"
#include "game/worldvolume/gameworldvolumestorage.h"
#include "support/assetgen/assetgenerator.h"
#include "support/englishtexts.h"
#include "support/gameserver/localworld/localworldhouses.h"
#include "support/gameserver/localworld/localworldopcodes.h"
#include "worldmap/model/worldmapfield.h"
#include "worldmap/model/worldmapstorage.h"

#include <QQuickItem>

#include <set>

namespace
{

using norva::cyclopedia::THousesInfoDialogController;
using norva::cyclopedia::THousesModel;
using norva::test::TLocalWorldHouses;

class HousesTabInTheLocalWorld : public norva::test::TLocalWorldSessionTest
{
protected:
    // The server's readings of the client's house actions, in order.
    QStringList houseActionLines()
    {
        QStringList Lines;
        for (const QByteArray& Message : localWorld.serverSession().clientMessages)
        {
            if (!Message.isEmpty() && uint8_t(Message.at(0)) == norva::test::clientopcodes::CyclopediaHouseAction)
            {
                Lines << TLocalWorldHouses::describeClientMessage(Message);
            }
        }
        return Lines;
    }

    int rowOfHouse(uint32_t HouseId)
    {
        for (int Row = 0; Row < m_pTab->getProxy().rowCount(); ++Row)
        {
            if (m_pTab->getProxy().index(Row, 0).data(THousesModel::HouseIdRole).toUInt() == HouseId)
            {
                return Row;
            }
        }
        return -1;
    }

    norva::test::TEnglishTexts m_Texts;
    norva::test::TDialogTestWindow m_Window;
    QQuickItem m_Placeholder;
    std::unique_ptr<THousesInfoDialogController> m_pTab;
};

TEST_F(HousesTabInTheLocalWorld, TheTownsHousesArriveAndAConfirmedBidReachesTheServer)
{
    m_Placeholder.setParentItem(m_Window.contentItem());
    m_pTab = std::make_unique<THousesInfoDialogController>(m_Window.engine(), &m_Placeholder);
    m_pTab->setGameSession(session);
    EXPECT_TRUE(m_pTab->getTownFilterModel().contains(TLocalWorldHouses::entryTown()));

    // Hiding the tab forgets the states; choosing the town asks the server again.
    m_pTab->hideDialogTab();
    m_pTab->setTownFilter(TLocalWorldHouses::entryTown());
    ASSERT_TRUE(waitFor(
        [&]
        {
            const int Row = rowOfHouse(TLocalWorldHouses::AuctionedHouseId);
            return Row >= 0 && m_pTab->getProxy().index(Row, 0).data(THousesModel::StateRole).toInt() ==
                                   norva::cyclopedia::HouseStateAuctioned;
        }))
        << houseActionLines().join('\n').toStdString();
    // Every house of the town has a rent a player can read: the shop's is its static 1,500 gold.
    const int ShopRow = rowOfHouse(TLocalWorldHouses::UnoccupiedHouseId);
    ASSERT_GE(ShopRow, 0);
    EXPECT_EQ(m_pTab->getProxy().index(ShopRow, 0).data(THousesModel::RentRole).toUInt(), 1500u);
    const QModelIndex Auctioned = m_pTab->getProxy().index(rowOfHouse(TLocalWorldHouses::AuctionedHouseId), 0);
    EXPECT_EQ(Auctioned.data(THousesModel::HighestBidderNameRole).toString(), TLocalWorldHouses::highestBidderName());
    EXPECT_EQ(Auctioned.data(THousesModel::HighestBidRole).toLongLong(), qlonglong(TLocalWorldHouses::HighestBid));

    m_pTab->selectHouse(TLocalWorldHouses::AuctionedHouseId);
    m_pTab->onActionBidClicked(15000);
    m_pTab->getConfirmationDialog().onDialogButtonClicked(QVariant::fromValue(int(norva::contracts::Yes)));
    ASSERT_TRUE(waitFor(
        [&]
        {
            return houseActionLines().contains(
                QStringLiteral("action 1 house %1 bid 15000").arg(TLocalWorldHouses::AuctionedHouseId));
        }))
        << houseActionLines().join('\n').toStdString();
    EXPECT_TRUE(houseActionLines().contains(QStringLiteral("request Norhaven")));
    // The world answers the bid: the result dialog tells it, and the house shows the bid.
    ASSERT_TRUE(waitFor([&] { return m_pTab->getResultDialog().getDialogItem() != nullptr; }));
    EXPECT_EQ(m_pTab->getResultDialog().getDialogItem()->property("message").toString(),
              qtTrId("houses_actions_bid_success"));
    ASSERT_TRUE(waitFor(
        [&]
        {
            const int Row = rowOfHouse(TLocalWorldHouses::AuctionedHouseId);
            return Row >= 0 && m_pTab->getProxy().index(Row, 0).data(THousesModel::OwnLimitSetRole).toBool();
        }));
    const QModelIndex Bid = m_pTab->getProxy().index(rowOfHouse(TLocalWorldHouses::AuctionedHouseId), 0);
    EXPECT_EQ(Bid.data(THousesModel::OwnBidLimitRole).toLongLong(), 15000);
    EXPECT_EQ(Bid.data(THousesModel::HighestBidRole).toLongLong(), 15000);
    m_pTab->getResultDialog().close();

    // Every town's houses arrive, not only those of the town the world sent on entering; and the
    // character's own houses are the one it bid on.
    for (const QString& Town : {QStringLiteral("Eastbrook"), qtTrId("houses_my_houses_town_name")})
    {
        m_pTab->setTownFilter(Town);
        ASSERT_TRUE(waitFor(
            [&]
            {
                if (m_pTab->getProxy().rowCount() == 0)
                {
                    return false;
                }
                for (int Row = 0; Row < m_pTab->getProxy().rowCount(); ++Row)
                {
                    if (m_pTab->getProxy().index(Row, 0).data(THousesModel::StateRole).toInt() ==
                        norva::cyclopedia::HouseStateUnknown)
                    {
                        return false;
                    }
                }
                return true;
            }))
            << Town.toStdString() << " stays updating: " << houseActionLines().join('\n').toStdString();
    }
    EXPECT_EQ(m_pTab->getProxy().rowCount(), 1);
    EXPECT_GE(rowOfHouse(TLocalWorldHouses::AuctionedHouseId), 0);
    EXPECT_TRUE(waitFor([&] { return houseActionLines().contains(QStringLiteral("request own houses")); }));

    // Every house of the world has a preview, in each town: each floor of its map area holds
    // things the world placed there.
    for (const norva::test::assetgen::TGeneratedHouse& House : norva::test::assetgen::generatedHouses())
    {
        m_pTab->selectHouse(House.Id);
        const norva::cyclopedia::TStaticMapArea Area = norva::cyclopedia::findStaticMapArea(House.Id);
        const norva::worldmap::TWorldMapCuboid Cuboid(
            norva::worldmap::TWorldMapCoordinate(Area.FirstCorner.getX(), Area.FirstCorner.getY(),
                                                 Area.FirstCorner.getZ()),
            norva::worldmap::TWorldMapExtent(Area.Extent.getX(), Area.Extent.getY(), Area.Extent.getZ()));
        ASSERT_TRUE(Cuboid.isValid()) << House.Name;
        std::set<int> FloorsShown;
        for (const auto& [At, pField] : m_pTab->getHousePreview()->getWorldMapStorage()->getFieldsInCuboid(Cuboid))
        {
            if (pField && !pField->getAppearanceInstances().empty())
            {
                FloorsShown.insert(At.getZ());
            }
        }
        EXPECT_EQ(FloorsShown.size(), size_t(Area.Extent.getZ())) << House.Name << " in " << House.Town;
    }

    m_pTab->getConfirmationDialog().close();
    m_pTab->getResultDialog().close();
    m_pTab->setGameSession(nullptr);
    norva::test::TDialogTestWindow::settle();
}

} // namespace
