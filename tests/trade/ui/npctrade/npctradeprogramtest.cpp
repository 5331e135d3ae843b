// Trade with the local world's trader in the real program: the character says "trade" in the chat
// field, the trader's offer opens the NPC trade widget in a sidebar, a Shift click looks at the
// first good, a click picks it and the trade button buys one, which the local world's game server
// receives and answers; "bye" ends the conversation and closes the widget. Input goes through the
// X server; the widget is found in the window's pictures by the colours of its rows and button.
#include "support/programinlocalworld.h"
#include "support/programscreen.h"
#include "support/programsignin.h"
#include "support/programwaits.h"

#include <QColor>
#include <QImage>

#include <gtest/gtest.h>

#include <algorithm>

namespace
{

using norva::test::chatFieldCentre;
using norva::test::waitFor;

constexpr int ScreenTimeoutMilliseconds = 60000;
// The widget's first row, unselected, and its trade button once the selected good can be bought.
const QColor FirstRow(QStringLiteral("#32362f"));
const QColor TradeButtonEnabled(QStringLiteral("#4f6f3f"));

// The middle of the first run of at least MinimumWidth pixels of the colour, with as many rows of
// it below, searched from the top in the right half of the picture (where the sidebars are).
QPoint findPatch(const QImage& Image, const QColor& Colour, int MinimumWidth, int MinimumHeight)
{
    for (int Y = 0; Y + MinimumHeight <= Image.height(); ++Y)
    {
        int RunStart = -1;
        for (int X = Image.width() / 2; X <= Image.width(); ++X)
        {
            const bool Match = X < Image.width() && Image.pixelColor(X, Y) == Colour;
            if (Match && RunStart < 0)
            {
                RunStart = X;
            }
            else if (!Match && RunStart >= 0)
            {
                const int Middle = (RunStart + X) / 2;
                if (X - RunStart >= MinimumWidth && Image.pixelColor(Middle, Y + MinimumHeight - 1) == Colour)
                {
                    return QPoint(Middle, Y + MinimumHeight / 2);
                }
                RunStart = -1;
            }
        }
    }
    return QPoint(-1, -1);
}

using NPCTradeInTheProgram = norva::test::TProgramInLocalWorldTest;

TEST_F(NPCTradeInTheProgram, SayingTradeOpensTheWidgetAndTheTradeButtonBuys)
{
    const QString Problem = enterWorld();
    ASSERT_TRUE(Problem.isEmpty()) << Problem.toStdString();

    QPoint Field(-1, -1);
    ASSERT_TRUE(waitFor(
        [&]
        {
            Field = chatFieldCentre(Window.screenshot());
            return Field.x() >= 0;
        },
        ScreenTimeoutMilliseconds));
    ASSERT_TRUE(norva::test::typeIntoChatField(Window, Field, QStringLiteral("trade"), ScreenTimeoutMilliseconds))
        << "the chat field did not take the line";
    ASSERT_TRUE(Window.pressKeys({QStringLiteral("Return")}));
    ASSERT_TRUE(waitFor([&] { return World.worldOutput().contains(QStringLiteral("client says \"trade\"")); },
                        ScreenTimeoutMilliseconds))
        << World.worldOutput().toStdString();

    // The widget shows the trader's goods, sorted by name: the short sword first.
    QImage Picture;
    QPoint Row(-1, -1);
    const bool Opened = waitFor(
        [&]
        {
            Picture = Window.screenshot();
            Row = findPatch(Picture, FirstRow, 100, 18);
            return Row.x() >= 0;
        },
        ScreenTimeoutMilliseconds);
    if (!qEnvironmentVariableIsEmpty("NORVA_TEST_SCREENSHOT_DIR"))
    {
        Picture.save(qEnvironmentVariable("NORVA_TEST_SCREENSHOT_DIR") + "/npc-trade-opened.png");
    }
    ASSERT_TRUE(Opened) << Client.logOfThisRun().toStdString();
    // The look click picks the short sword and looks at it; the world answers as it answers any look.
    ASSERT_TRUE(Window.clickWithKeys(Row, 1, {QStringLiteral("shift")}));
    EXPECT_TRUE(waitFor(
        [&]
        {
            return World.worldOutput().contains(QStringLiteral("client npc trade look 107 data 0")) &&
                   World.worldOutput().contains(QStringLiteral("client npc trade sent You see a short sword."));
        },
        ScreenTimeoutMilliseconds))
        << World.worldOutput().toStdString() << Client.logOfThisRun().toStdString();
    ASSERT_TRUE(Window.click(Row));

    // With the short sword picked, the trade button turns green; a click buys one.
    QPoint Button(-1, -1);
    ASSERT_TRUE(waitFor(
        [&]
        {
            Button = findPatch(Window.screenshot(), TradeButtonEnabled, 40, 12);
            return Button.x() >= 0;
        },
        ScreenTimeoutMilliseconds))
        << Client.logOfThisRun().toStdString();
    ASSERT_TRUE(Window.click(Button));
    EXPECT_TRUE(waitFor(
        [&]
        {
            return World.worldOutput().contains(
                QStringLiteral("client npc trade buy 107 data 0 amount 1 ignore capacity 0 backpacks 0"));
        },
        ScreenTimeoutMilliseconds))
        << World.worldOutput().toStdString() << Client.logOfThisRun().toStdString();
    // The trader answers the purchase in words, as it answers a sale.
    EXPECT_TRUE(waitFor(
        [&] {
            return World.worldOutput().contains(
                QStringLiteral("client npc trade sent Bought 1x short sword for 400 gold."));
        },
        ScreenTimeoutMilliseconds))
        << World.worldOutput().toStdString();

    // The trader greets in the NPC channel, and its next greeting makes that channel the chat's
    // current one (the first makes it current once the session has played a while): a line typed
    // then goes to the trader there, and the trader answers it as it answers a line said aloud.
    const QString Offer = QStringLiteral("client npc trade sent the offer of Ilka to ");
    for (const QString& Words : {QStringLiteral("trade"), QStringLiteral("hi")})
    {
        const int Offers = World.worldOutput().count(Offer);
        ASSERT_TRUE(norva::test::typeIntoChatField(Window, Field, Words, ScreenTimeoutMilliseconds))
            << "the chat field did not take the line";
        ASSERT_TRUE(Window.pressKeys({QStringLiteral("Return")}));
        ASSERT_TRUE(waitFor([&] { return World.worldOutput().count(Offer) > Offers; }, ScreenTimeoutMilliseconds))
            << World.worldOutput().toStdString();
    }
    EXPECT_TRUE(World.worldOutput().contains(QStringLiteral(", asked in the NPC channel")))
        << World.worldOutput().toStdString();

    // "bye" to the trader there: it bids farewell, and the trade it ends closes the widget, whose
    // trade button shows while the short sword stays picked.
    const auto widgetShown = [&] { return findPatch(Window.screenshot(), TradeButtonEnabled, 40, 12).x() >= 0; };
    ASSERT_TRUE(waitFor(widgetShown, ScreenTimeoutMilliseconds))
        << "the widget is not open before the farewell";
    ASSERT_TRUE(norva::test::typeIntoChatField(Window, Field, QStringLiteral("bye"), ScreenTimeoutMilliseconds))
        << "the chat field did not take the line";
    ASSERT_TRUE(Window.pressKeys({QStringLiteral("Return")}));
    EXPECT_TRUE(waitFor([&] { return World.worldOutput().contains(QStringLiteral("client npc trade Ilka bade ")); },
                        ScreenTimeoutMilliseconds))
        << World.worldOutput().toStdString();
    EXPECT_TRUE(waitFor([&] { return !widgetShown(); }, ScreenTimeoutMilliseconds))
        << Client.logOfThisRun().toStdString();
    // The session goes on after the farewell: a new greeting brings the trader's offer again.
    const int Offers = World.worldOutput().count(Offer);
    ASSERT_TRUE(norva::test::typeIntoChatField(Window, Field, QStringLiteral("hi"), ScreenTimeoutMilliseconds))
        << "the chat field did not take the line";
    ASSERT_TRUE(Window.pressKeys({QStringLiteral("Return")}));
    EXPECT_TRUE(waitFor([&] { return World.worldOutput().count(Offer) > Offers; }, ScreenTimeoutMilliseconds))
        << World.worldOutput().toStdString() << Client.logOfThisRun().toStdString();
    EXPECT_FALSE(Client.logOfThisRun().contains(QStringLiteral("could not be read")))
        << Client.logOfThisRun().toStdString();
}

} // namespace
