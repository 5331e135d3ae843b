// The imbuing dialog in the real program against the local world: using the local world's
// imbuing shrine on the map opens the dialog for the character's axe, Return imbues the selected
// empty slot with the chosen imbuement and Return on the confirmation sends the request, which
// reaches the server with its fields and is refused for want of gold; Escape closes the dialog and
// the server is told.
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

constexpr int ImbuingScreenTimeoutMilliseconds = norva::test::ProgramScreenTimeoutMilliseconds;

using ImbuingInTheProgram = norva::test::TProgramInLocalWorldTest;

TEST_F(ImbuingInTheProgram, UsingTheShrineOpensTheDialogAndAnAppliedImbuementReachesTheServer)
{
    // The classic mouse scheme: a right click uses an object.
    norva::test::chooseControlScheme(Installation, norva::config::EControlScheme::Classic);
    const QString Problem = enterWorld();
    ASSERT_TRUE(Problem.isEmpty()) << Problem.toStdString();
    QImage Map;
    const QRect MapArea = norva::test::waitForWorldMap(Window, Map);
    ASSERT_FALSE(MapArea.isEmpty()) << Client.logOfThisRun().toStdString();
    ASSERT_TRUE(World.worldOutput().contains(QStringLiteral("imbuing: sent shrine at 105,106,7")))
        << World.worldOutput().toStdString();
    ASSERT_FALSE(norva::test::waitForStillPicture(Window, Map.rect(), ImbuingScreenTimeoutMilliseconds).isNull());

    // A right click on the shrine uses it: the server opens the dialog for the axe.
    ASSERT_TRUE(Window.click(norva::test::mapFieldCentre(MapArea, 105, 106), 3));
    ASSERT_TRUE(waitFor(
        [&]
        {
            return World.worldOutput().contains(
                QStringLiteral("imbuing: sent dialog refresh: item 109 tier 1, slots [empty, 2 (3600 s)]"));
        },
        ImbuingScreenTimeoutMilliseconds))
        << World.worldOutput().toStdString() << Client.logOfThisRun().toStdString();
    // Each imbuement comes with a description of its own.
    EXPECT_TRUE(World.worldOutput().contains(
        QStringLiteral(R"(imbuements [1 "Leeches life from every hit.", 2 "Raises the chance of a critical hit."])")))
        << World.worldOutput().toStdString();
    const QImage Opened = norva::test::waitForStillPicture(Window, Map.rect(), ImbuingScreenTimeoutMilliseconds);
    ASSERT_FALSE(Opened.isNull());
    if (!qEnvironmentVariableIsEmpty("NORVA_TEST_SCREENSHOT_DIR"))
    {
        Opened.save(qEnvironmentVariable("NORVA_TEST_SCREENSHOT_DIR") + "/imbuing-dialog.png");
    }

    // Slot 0 is empty and selected; the first category ("Critical Hit") offers the strike, whose
    // sources the character owns but not its gold. Return asks, Return on the confirmation applies,
    // and the world refuses it for the gold, saying what it costs and what the character has.
    ASSERT_TRUE(Window.focus());
    ASSERT_TRUE(Window.pressKeys({QStringLiteral("Return")}));
    ASSERT_FALSE(norva::test::waitForStillPicture(Window, Map.rect(), ImbuingScreenTimeoutMilliseconds).isNull());
    ASSERT_TRUE(Window.pressKeys({QStringLiteral("Return")}));
    EXPECT_TRUE(waitFor(
        [&]
        {
            return World.worldOutput().contains(
                QStringLiteral("imbuing: received apply imbuement slot 0 id 2 protection charm 0"));
        },
        ImbuingScreenTimeoutMilliseconds))
        << World.worldOutput().toStdString() << Client.logOfThisRun().toStdString();
    EXPECT_TRUE(waitFor(
        [&]
        {
            return World.worldOutput().contains(
                QStringLiteral("imbuing: sent message dialog kind 1: You do not have enough gold: Basic Strike "
                               "costs 7,500 gold, you have 1,250 gold."));
        },
        ImbuingScreenTimeoutMilliseconds))
        << World.worldOutput().toStdString();

    // The result box takes Return; Escape then closes the dialog, which tells the server.
    ASSERT_FALSE(norva::test::waitForStillPicture(Window, Map.rect(), ImbuingScreenTimeoutMilliseconds).isNull());
    ASSERT_TRUE(Window.pressKeys({QStringLiteral("Return")}));
    ASSERT_FALSE(norva::test::waitForStillPicture(Window, Map.rect(), ImbuingScreenTimeoutMilliseconds).isNull());
    ASSERT_TRUE(Window.pressKeys({QStringLiteral("Escape")}));
    EXPECT_TRUE(waitFor([&] { return World.worldOutput().contains(QStringLiteral("imbuing: received close dialog")); },
                        ImbuingScreenTimeoutMilliseconds))
        << World.worldOutput().toStdString() << Client.logOfThisRun().toStdString();

    ASSERT_TRUE(Client.quit());
    EXPECT_EQ(Client.process().exitCode(), 0);
}

} // namespace
