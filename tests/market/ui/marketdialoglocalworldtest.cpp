// The market of the real game client signed in to the local world over loopback: the player uses
// the world's market board and clicks through the market's pages, and the dialog keeps its size and
// place (so the page buttons stay under the pointer) inside the smallest window, its texts stay
// apart and inside it, and its QML reports no warning.
#include "gamewindow/localworlddialogs.h"

#include "input/actions/gameactionuse.h"
#include "input/actions/locationworldmapcoordinatewithstackpositioncontext.h"
#include "input/actions/objectapperancetypegameactioncontext.h"
#include "market/ui/marketcontroller.h"
#include "support/assetgen/assetgenerator.h"
#include "support/clientprocess.h"
#include "support/gameserver/localworld/localworldmarket.h"

#include <QTest>

#include <gtest/gtest.h>

namespace marketdialoglocalworldtest
{
namespace
{

using norva::test::findItem;
using norva::test::TLocalWorldMarket;

using MarketDialogInTheLocalWorld = norva::test::TDialogsInTheLocalWorld;

QRectF sceneRect(const QQuickItem* pItem)
{
    return pItem->mapRectToScene(QRectF(0, 0, pItem->width(), pItem->height()));
}

TEST_F(MarketDialogInTheLocalWorld, ClickingThroughThePagesKeepsTheDialogsSizeAndPlaceWithoutQmlWarnings)
{
    ASSERT_TRUE(resizeTo({800, 600}));
    const auto pMarket = client->findService<norva::market::TMarketController>();
    ASSERT_NE(pMarket, nullptr);

    // The player uses the market board beside the supply stash.
    const norva::worldmap::TWorldMapCoordinate Board{TLocalWorldMarket::MarketX, TLocalWorldMarket::MarketY,
                                                     TLocalWorldMarket::MarketZ};
    publish(std::make_shared<norva::input::TGameActionUse>(
        std::make_shared<norva::input::TLocationWorldMapCoordinateWithStackPositionContext>(Board, 1),
        std::make_shared<norva::input::TObjectApperanceTypeGameActionContext>(norva::test::assetgen::ids::Market)));
    ASSERT_TRUE(norva::test::waitWithEvents([&] { return pMarket->getDialogItem() != nullptr; }, 20000));
    QQuickItem* pDialog = pMarket->getDialogItem();
    norva::test::TDialogTestWindow::settle();
    const QRectF Opened = sceneRect(pDialog);
    ASSERT_FALSE(Opened.isEmpty());
    EXPECT_TRUE(QRectF(0, 0, 800, 600).contains(Opened))
        << Opened.x() << "," << Opened.y() << " " << Opened.width() << "x" << Opened.height();

    // Each page and back to the first, as the player clicks them; the offers page also with an
    // object picked, whose offers fill its lists.
    const char* const Pages[] = {"ownOffersButton", "historyButton", "offersPageButton"};
    QMap<QString, QRectF> Buttons;
    for (const char* Name : Pages)
    {
        QQuickItem* pButton = findItem(pDialog, QString::fromLatin1(Name));
        ASSERT_NE(pButton, nullptr) << Name;
        Buttons.insert(QString::fromLatin1(Name), sceneRect(pButton));
    }
    for (int Round = 0; Round < 2; ++Round)
    {
        for (const char* Name : Pages)
        {
            SCOPED_TRACE(Name);
            QQuickItem* pButton = findItem(pDialog, QString::fromLatin1(Name));
            const QRectF Button = sceneRect(pButton);
            QTest::mouseClick(&window, Qt::LeftButton, Qt::NoModifier, Button.center().toPoint());
            norva::test::TDialogTestWindow::settle();
            EXPECT_EQ(sceneRect(pDialog), Opened);
            for (auto It = Buttons.cbegin(); It != Buttons.cend(); ++It)
            {
                EXPECT_EQ(sceneRect(findItem(pDialog, It.key())), It.value()) << It.key().toStdString();
            }
        }
        if (Round == 0)
        {
            // The player looks for the short sword and picks it.
            pMarket->onMarketFilterSelected(QStringLiteral("short"), false, false, false, false, false);
            QQuickItem* pObjects = findItem(pDialog, QStringLiteral("objectList"));
            ASSERT_NE(pObjects, nullptr);
            ASSERT_TRUE(norva::test::waitWithEvents([&] { return pObjects->property("count").toInt() > 0; }, 10000));
            QMetaObject::invokeMethod(pDialog, "selectObjectRow", Q_ARG(QVariant, 0));
            ASSERT_TRUE(norva::test::waitWithEvents(
                [&] { return pDialog->property("selectedAppearanceTypeID").toInt() != 0; }, 20000));
        }
    }
    EXPECT_EQ(layoutFaults(pDialog), "");
    EXPECT_TRUE(qmlWarnings.texts().isEmpty()) << qmlWarnings.texts().join('\n').toStdString();
}

} // namespace
} // namespace marketdialoglocalworldtest
