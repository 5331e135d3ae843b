// The hit point and mana bars against the local world: the real game client's live session reads
// the server's player data over loopback, and the panel's QML shows the values the server sent.
#include "../../client/gameclient/gameclienttestsupport.h"
#include "dialogtestwindow.h"
#include "sidebarpanelstestsupport.h"

#include "client/session/gameservergamesession.h"
#include "gamewindow/sidebarpanels/hitpointmanabarcontroller.h"
#include "gamewindow/sidebarpanels/sidebarpanelsqmltypes.h"
#include "support/clientprocess.h"
#include "support/gameserver/localworld/localworldmap.h"
#include "support/gameserver/localworld/localworldopcodes.h"
#include "support/gameserver/localworld/localworldserver.h"
#include "support/gameserver/localworld/localworldwire.h"
#include "support/localworldsignin/localworldsignin.h"

#include <QQuickItem>
#include <QTimer>

#include <gtest/gtest.h>

namespace
{

using norva::gamewindow::THitpointManabarController;
using norva::test::findItem;
using norva::test::TDialogTestWindow;
using norva::test::TLocalWorldSignIn;

// The player's current data as the server writes it, with the given hit points and mana and the
// rest of the fields at plain values.
QByteArray playerDataCurrent(uint16_t Hitpoints, uint16_t MaxHitpoints, uint16_t Mana, uint16_t MaxMana)
{
    return norva::test::TWireBuilder()
        .u8(norva::test::serveropcodes::PlayerDataCurrent)
        .u16(Hitpoints)
        .u16(MaxHitpoints)
        .u32(50000) // free capacity
        .u64(4200)  // experience
        .u16(12)    // level
        .u8(10)     // per cent of the next level
        .u16(100)
        .u16(0)
        .u16(0)
        .u16(100)
        .u16(Mana)
        .u16(MaxMana)
        .u8(100)   // soul
        .u16(2520) // stamina minutes
        .u16(220)  // base speed
        .u16(600)  // food seconds
        .u16(720)  // offline training minutes
        .u16(0)    // store boost seconds
        .boolean(false)
        .u16(0)
        .u16(0)
        .data();
}

class HitpointManabarInTheLocalWorld : public ::testing::Test
{
protected:
    void SetUp() override
    {
        norva::gamewindow::registerSidebarPanelsQmlTypes();
        // Level 30 enters the world with 300 hit points and 180 mana.
        localWorld.world.map.playerLevel = 30;
        ASSERT_NO_THROW(localWorld.startServer());
        localWorld.prepareInstallation(parts.installation);
        client = parts.makeClient();
        client->start();
        ASSERT_TRUE(TLocalWorldSignIn::waitForAssets(*client));

        // The panel exists before the session, as the game window's panels do.
        panel = std::make_unique<THitpointManabarController>(parts.pOptions);
        item = norva::test::createPanelItem(window, QStringLiteral("qrc:/qml/HitpointsManaPanel.qml"));
        ASSERT_NE(item, nullptr);
        panel->setPanelItem(item);

        session = localWorld.signIn(*client);
        ASSERT_NE(session, nullptr);
        panel->connectToGameSession(session);
        TLocalWorldSignIn::driveFrames(frames, session);
    }

    void TearDown() override
    {
        if (panel)
        {
            panel->connectToGameSession(nullptr);
        }
        panel.reset();
        TDialogTestWindow::settle();
    }

    QString shownText(const char* Name) const
    {
        QQuickItem* pText = findItem(item, QString::fromLatin1(Name));
        return pText ? pText->property("text").toString() : QString();
    }

    norva::test::TLocalWorldServer::TSession& serverSession() const { return localWorld.serverSession(); }

    norva::test::TLocalWorldSignIn localWorld;
    norva::test::TGameClientParts parts;
    std::unique_ptr<norva::client::TGameClient> client;
    std::shared_ptr<norva::client::TGameserverGameSession> session;
    QTimer frames;
    TDialogTestWindow window;
    std::unique_ptr<THitpointManabarController> panel;
    QQuickItem* item = nullptr;
};

TEST_F(HitpointManabarInTheLocalWorld, ThePanelShowsTheHitpointsAndManaTheServerSent)
{
    // Entering the world brings the first values.
    ASSERT_TRUE(norva::test::waitWithEvents([this] { return panel->getMaxHitpoints() == 300; }, 15000));
    TDialogTestWindow::settle();
    EXPECT_EQ(panel->getCurrentHitpoints(), 300);
    EXPECT_EQ(panel->getCurrentMana(), 180);
    EXPECT_EQ(panel->getMaxMana(), 180);
    EXPECT_EQ(shownText("hitpointsText"), QStringLiteral("300 / 300"));
    EXPECT_EQ(shownText("manaText"), QStringLiteral("180 / 180"));

    // A hit and a spell later; values above 32767 arrive unsigned.
    localWorld.server->sendMessages(serverSession(), {playerDataCurrent(123, 40000, 7, 33000)});
    ASSERT_TRUE(norva::test::waitWithEvents([this] { return panel->getMaxHitpoints() == 40000; }, 10000));
    TDialogTestWindow::settle();
    EXPECT_EQ(panel->getCurrentHitpoints(), 123);
    EXPECT_EQ(panel->getCurrentMana(), 7);
    EXPECT_EQ(panel->getMaxMana(), 33000);
    EXPECT_EQ(shownText("hitpointsText"), QStringLiteral("123 / 40000"));
    EXPECT_EQ(shownText("manaText"), QStringLiteral("7 / 33000"));
    QQuickItem* pBar = findItem(item, "hitpointsBar");
    QQuickItem* pManaBar = findItem(item, "manaBar");
    ASSERT_NE(pBar, nullptr);
    ASSERT_NE(pManaBar, nullptr);
    EXPECT_GT(pBar->width(), 0.0);
    EXPECT_LT(pBar->width(), pBar->parentItem()->width() * 0.01);
}

} // namespace
