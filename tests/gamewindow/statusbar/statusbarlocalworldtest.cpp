// The real game client in a shown main window, signed in to the local world over loopback: the
// status bar along the top of the map, with the fields below it, shows the hit points and mana the
// server sent, and the poison icon once the server poisons the character. The game window's QML
// reads every name it needs from what the game window registers itself: the test registers no
// more than the window's dialog types.
#include "../../client/gameclient/gameclienttestsupport.h"
#include "dialogtestwindow.h"

#include "gamewindow/gamewindowcontroller.h"
#include "gamewindow/gamewindowqmltypes.h"
#include "gamewindow/statusbar/statusbarcontroller.h"
#include "support/buildpaths.h"
#include "support/clientprocess.h"
#include "support/display.h"
#include "support/englishtexts.h"
#include "support/gameserver/localworld/localworldconditions.h"
#include "support/gameserver/localworld/localworldserver.h"
#include "support/localworldsignin/localworldsignin.h"
#include "support/qmlwarnings.h"

#include <QImage>
#include <QQuickWindow>
#include <QRegularExpression>
#include <QResource>
#include <QThreadPool>

#include <gtest/gtest.h>

namespace
{

using norva::test::TLocalWorldSignIn;

// The hit point bar's colour in the status bar.
const QColor StatusBarHitpointColour(QStringLiteral("#b42828"));

int statusBarPixelsOf(const QImage& Picture, const QRect& Area, const QColor& Colour)
{
    int Count = 0;
    for (int Y = Area.top(); Y <= Area.bottom(); ++Y)
    {
        for (int X = Area.left(); X <= Area.right(); ++X)
        {
            Count += Picture.pixelColor(X, Y) == Colour;
        }
    }
    return Count;
}

// The distinct colours of an area of the picture.
int statusBarColoursIn(const QImage& Picture, const QRect& Area)
{
    QSet<QRgb> Colours;
    for (int Y = Area.top(); Y <= Area.bottom(); ++Y)
    {
        for (int X = Area.left(); X <= Area.right(); ++X)
        {
            Colours.insert(Picture.pixel(X, Y));
        }
    }
    return Colours.size();
}

QRect sceneRectOf(const QQuickItem* pItem)
{
    return pItem->mapRectToScene(QRectF(0, 0, pItem->width(), pItem->height())).toAlignedRect();
}

class StatusBarInTheLocalWorld : public ::testing::Test
{
protected:
    void SetUp() override
    {
        norva::test::requireDisplay();
        norva::gamewindow::registerGameWindowQmlTypes();
        QResource::registerResource(QStringLiteral(NORVA_INSTALL_BIN_DIR "/graphics_resources.rcc"));

        // Level 30 enters the world with 300 hit points and 180 mana.
        localWorld.world.map.playerLevel = 30;
        ASSERT_NO_THROW(localWorld.startServer(QHostAddress::LocalHost));
        localWorld.prepareInstallation(parts.installation);

        ASSERT_TRUE(TLocalWorldSignIn::showMainWindow(window, parts.placeholder));
        client = parts.makeClient();
        ASSERT_TRUE(TLocalWorldSignIn::startWithGameWindow(*client));
    }

    void TearDown() override
    {
        QThreadPool::globalInstance()->waitForDone();
        client.reset();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        EXPECT_EQ(qmlWarnings.referenceErrors().join('\n').toStdString(), "");
    }

    QQuickItem* item(const char* Name) const
    {
        return norva::test::findItem(client->getGameWindowController()->getGameWindowRoot(), QString::fromLatin1(Name));
    }
    QString valueText(const char* Name) const
    {
        QQuickItem* pValue = item(Name);
        QQuickItem* pText = pValue ? norva::test::findItem(pValue, QStringLiteral("valueText")) : nullptr;
        return pText ? pText->property("text").toString() : QString();
    }

    norva::test::TEnglishTexts english;
    norva::test::TLocalWorldSignIn localWorld;
    QQuickWindow window;
    norva::test::TGameClientParts parts;
    norva::test::TQmlWarnings qmlWarnings{parts.engine};
    std::unique_ptr<norva::client::TGameClient> client;
};

TEST_F(StatusBarInTheLocalWorld, ShowsTheServersHitpointsManaAndPoison)
{
    ASSERT_NE(localWorld.signIn(*client, QStringLiteral("127.0.0.1")), nullptr);
    ASSERT_TRUE(localWorld.waitForWorldEntries(1));
    const auto pController = client->getGameWindowController();
    ASSERT_TRUE(norva::test::waitWithEvents([&] { return pController->getGameWindowState() == "INGAME"; }, 15000));
    auto* pStatusBar = qobject_cast<norva::gamewindow::TStatusBarController*>(pController->getStatusBarController());
    ASSERT_NE(pStatusBar, nullptr);

    // A new character has no position yet: the status bar takes the top and shows the values.
    ASSERT_TRUE(norva::test::waitWithEvents(
        [&]
        {
            QQuickItem* pStrip = item("statusBarStrip");
            return pStrip && pStrip->isVisible() && valueText("statusBarHitpoints") == "300 / 300";
        },
        15000))
        << "anchor " << pStatusBar->getDialogAnchor() << ", hit points "
        << valueText("statusBarHitpoints").toStdString();
    EXPECT_EQ(pStatusBar->getDialogAnchor(), norva::gamewindow::TStatusBarController::Top);
    EXPECT_EQ(valueText("statusBarMana"), "180 / 180");
    // The experience cell names its two figures, the level and the experience points.
    QQuickItem* pExperience = norva::test::findItem(item("statusBarExperience"), QStringLiteral("skillValue"));
    ASSERT_NE(pExperience, nullptr);
    EXPECT_TRUE(QRegularExpression(QStringLiteral("^Level \\d+, [\\d,]+ XP$"))
                    .match(pExperience->property("text").toString())
                    .hasMatch())
        << pExperience->property("text").toString().toStdString();

    ASSERT_TRUE(norva::test::TLocalWorldConditions::afflict(*localWorld.server, localWorld.serverSession(), {0}));
    QQuickItem* pPoison = nullptr;
    ASSERT_TRUE(norva::test::waitWithEvents(
        [&]
        {
            QQuickItem* pStates = item("statusBarPlayerStates");
            for (QQuickItem* pIcon : norva::test::findItems(pStates, QStringLiteral("playerStateIcon")))
            {
                if (pIcon->property("source").toUrl() == QUrl(QStringLiteral("image://playerstate-flags/0")) &&
                    pIcon->property("status").toInt() == 1)
                {
                    pPoison = pIcon;
                }
            }
            return pPoison != nullptr;
        },
        15000));
    norva::test::TDialogTestWindow::settle();

    // In the picture: the strip at the top of the map, its red hit point bar full, the icon drawn.
    const QImage Picture = window.grabWindow();
    const QRect Strip = sceneRectOf(item("statusBarStrip"));
    const QRect Map = sceneRectOf(item("mapWindowPane"));
    EXPECT_EQ(Strip.top(), Map.top());
    // The fields begin below the strip, so it covers no field of the top row and none of the names
    // that the creatures of that row show at the map's top edge.
    const QRectF Fields =
        item("worldmap")->mapRectToScene(QRectF(0, 0, item("worldmap")->width(), item("worldmap")->height()));
    EXPECT_GE(Fields.top(), Strip.top() + Strip.height()) << "the strip covers the top row";
    // (within the half pixel that centring in what the strip leaves may give)
    EXPECT_LE(Fields.bottom(), Map.top() + Map.height() + 0.5) << "the fields fit below the strip";
    const QRect HitpointBar = sceneRectOf(item("statusBarHitpoints"));
    EXPECT_GT(statusBarPixelsOf(Picture, HitpointBar, StatusBarHitpointColour), HitpointBar.width() * 5)
        << "the full bar is red";
    EXPECT_GT(statusBarColoursIn(Picture, sceneRectOf(pPoison)), 1) << "the poison icon shows a picture";
    if (!qEnvironmentVariableIsEmpty("NORVA_TEST_SCREENSHOT_DIR"))
    {
        Picture.save(qEnvironmentVariable("NORVA_TEST_SCREENSHOT_DIR") + "/status-bar-in-game.png");
    }
}

} // namespace
