// The real game client in a shown main window, logged into the local world over loopback: when
// the server leaves the character with 3 % of its hit points, the client keeps the moment as a
// low-health screenshot in the installation's screenshot folder.
#include "../client/gameclient/gameclienttestsupport.h"

#include "config/clientoption.h"
#include "gamewindow/gamewindowtestsupport.h"
#include "support/buildpaths.h"
#include "support/clientprocess.h"
#include "support/display.h"
#include "support/gameserver/localworld/localworldserver.h"
#include "support/gameserver/localworld/localworldwounds.h"
#include "support/localworldaccount.h"
#include "support/localworldsignin/localworldsignin.h"

#include <QDir>
#include <QImage>
#include <QQuickWindow>
#include <QRegularExpression>
#include <QResource>
#include <QTest>
#include <QThreadPool>

#include <gtest/gtest.h>

namespace
{

using norva::config::EClientOption;
using norva::test::TLocalWorldSignIn;

class LowHealthScreenshotInTheLocalWorld : public ::testing::Test
{
protected:
    void SetUp() override
    {
        norva::test::requireDisplay();
        norva::test::registerGameWindowQmlTypes();
        QResource::registerResource(QStringLiteral(NORVA_INSTALL_BIN_DIR "/graphics_resources.rcc"));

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
    }

    norva::test::TLocalWorldSignIn localWorld;
    QQuickWindow window;
    norva::test::TGameClientParts parts;
    std::unique_ptr<norva::client::TGameClient> client;
};

TEST_F(LowHealthScreenshotInTheLocalWorld, AHitThatLeavesThreePerCentIsKeptAsALowHealthScreenshot)
{
    parts.pOptions->setBoolOption(EClientOption::screenshotsAutoScreenshotsEnabled, true);
    parts.pOptions->setBoolOption(EClientOption::screenshotsLowHitPointsEnabled, true);
    ASSERT_NE(localWorld.signIn(*client, QStringLiteral("127.0.0.1")), nullptr);
    ASSERT_TRUE(localWorld.waitForWorldEntries(1));
    const auto pController = client->getGameWindowController();
    ASSERT_TRUE(
        norva::test::waitWithEvents([&] { return norva::test::gameWindowState(pController) == "INGAME"; }, 15000));

    const QDir Screenshots(parts.installation.path("screenshots"));
    ASSERT_TRUE(Screenshots.entryList(QDir::Files).isEmpty()) << "full hit points keep no picture";
    ASSERT_TRUE(norva::test::TLocalWorldWounds::wound(*localWorld.server, localWorld.serverSession(), 3));
    ASSERT_TRUE(norva::test::waitWithEvents([&] { return !Screenshots.entryList(QDir::Files).isEmpty(); }, 15000))
        << "no screenshot after the fall to 3 %";
    QThreadPool::globalInstance()->waitForDone();
    const QStringList Files = Screenshots.entryList(QDir::Files);
    ASSERT_EQ(Files.size(), 1);
    EXPECT_TRUE(QRegularExpression(QStringLiteral("^\\d{4}-\\d{2}-\\d{2}_\\d{9}_%1_LowHealth\\.png$")
                                       .arg(norva::test::TLocalWorldAccount::testCharacterName()))
                    .match(Files.front())
                    .hasMatch())
        << Files.front().toStdString();
    EXPECT_FALSE(QImage(Screenshots.filePath(Files.front())).isNull());
}

} // namespace
