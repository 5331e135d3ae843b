// The market in the real program against the local world: using the local world's market board
// on the map opens the market, a typed name finds the short sword and Return asks for its offers,
// a price and Return create a buy offer that reaches the server with its fields, and Escape leaves
// the market, which the server is told.
#include "config/controlscheme.h"
#include "support/programinlocalworld.h"
#include "support/programoptions/programoptions.h"
#include "support/programscreen.h"
#include "support/programsignin.h"
#include "support/programwaits.h"

#include <QImage>
#include <QRect>

#include <gtest/gtest.h>

namespace
{

using norva::test::waitFor;

constexpr int MarketScreenTimeoutMilliseconds = norva::test::ProgramScreenTimeoutMilliseconds;

using MarketInTheProgram = norva::test::TProgramInLocalWorldTest;

TEST_F(MarketInTheProgram, UsingTheBoardOpensTheMarketAndACreatedOfferReachesTheServer)
{
    // The classic mouse scheme: a right click uses an object.
    norva::test::chooseControlScheme(Installation, norva::config::EControlScheme::Classic);
    const QString Problem = enterWorld();
    ASSERT_TRUE(Problem.isEmpty()) << Problem.toStdString();
    QImage Map;
    const QRect MapArea = norva::test::waitForWorldMap(Window, Map);
    ASSERT_FALSE(MapArea.isEmpty()) << Client.logOfThisRun().toStdString();
    ASSERT_TRUE(World.worldOutput().contains(QStringLiteral("market: sent market board at 97,101,7")))
        << World.worldOutput().toStdString();
    ASSERT_FALSE(norva::test::waitForStillPicture(Window, Map.rect(), MarketScreenTimeoutMilliseconds).isNull());

    // A right click on the board uses it: the server enters the market with the depot's objects.
    ASSERT_TRUE(Window.click(norva::test::mapFieldCentre(MapArea, 97, 101), 3));
    ASSERT_TRUE(waitFor([&] { return World.worldOutput().contains(QStringLiteral("market: sent enter with")); },
                        MarketScreenTimeoutMilliseconds))
        << World.worldOutput().toStdString() << Client.logOfThisRun().toStdString();
    const QImage Opened = norva::test::waitForStillPicture(Window, Map.rect(), MarketScreenTimeoutMilliseconds);
    ASSERT_FALSE(Opened.isNull());
    norva::test::saveScreenshotWhenAsked(Opened, QStringLiteral("market-dialog.png"));

    // The name field has the keys: the name finds the sword, Return asks for its offers.
    ASSERT_TRUE(Window.focus());
    ASSERT_TRUE(Window.type(QStringLiteral("short")));
    ASSERT_FALSE(norva::test::waitForStillPicture(Window, Map.rect(), MarketScreenTimeoutMilliseconds).isNull());
    ASSERT_TRUE(Window.pressKeys({QStringLiteral("Return")}));
    ASSERT_TRUE(waitFor([&]
                        { return World.worldOutput().contains(QStringLiteral("market: received browse type 107")); },
                        MarketScreenTimeoutMilliseconds))
        << World.worldOutput().toStdString() << Client.logOfThisRun().toStdString();
    EXPECT_TRUE(waitFor([&] { return World.worldOutput().contains(QStringLiteral("market: sent offers of type 107")); },
                        MarketScreenTimeoutMilliseconds))
        << World.worldOutput().toStdString();

    // The price field has the keys now: a price and Return create a buy offer of one sword.
    ASSERT_FALSE(norva::test::waitForStillPicture(Window, Map.rect(), MarketScreenTimeoutMilliseconds).isNull());
    ASSERT_TRUE(Window.type(QStringLiteral("25")));
    ASSERT_TRUE(Window.pressKeys({QStringLiteral("Return")}));
    EXPECT_TRUE(waitFor(
        [&]
        {
            return World.worldOutput().contains(
                QStringLiteral("market: received create buy type 107 amount 1 price 25 anonymous 0"));
        },
        MarketScreenTimeoutMilliseconds))
        << World.worldOutput().toStdString() << Client.logOfThisRun().toStdString();

    // Escape leaves the market, and the server is told.
    ASSERT_FALSE(norva::test::waitForStillPicture(Window, Map.rect(), MarketScreenTimeoutMilliseconds).isNull());
    ASSERT_TRUE(Window.pressKeys({QStringLiteral("Escape")}));
    EXPECT_TRUE(waitFor([&] { return World.worldOutput().contains(QStringLiteral("market: received leave")); },
                        MarketScreenTimeoutMilliseconds))
        << World.worldOutput().toStdString() << Client.logOfThisRun().toStdString();

    ASSERT_TRUE(Client.quit());
    EXPECT_EQ(Client.process().exitCode(), 0);
}

} // namespace
