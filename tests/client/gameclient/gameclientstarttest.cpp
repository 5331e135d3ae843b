// The game client's start: the patch hand-over, the asset loading and the game window build that
// follows the appearances, and the close without a game session.
#include "gameclienttestsupport.h"

#include "appearances/appearancesmanager.h"
#include "assets/assetmanager.h"
#include "assets/types/asset.h"
#include "shared/memoryblob/readonlymemoryblob.h"
#include "support/assetgen/assetgenerator.h"
#include "support/clientprocess.h"

#include <QFile>
#include <QSignalSpy>

#include <gtest/gtest.h>

namespace
{

using norva::client::TGameClient;

// Counts the game window builds: each build hands the window over once.
class TCountingGameClient : public TGameClient
{
public:
    using TGameClient::TGameClient;
    int builds = 0;

    void setMainWindow(QQuickWindow* pMainWindow) override
    {
        ++builds;
        TGameClient::setMainWindow(pMainWindow);
    }
};

class GameClientStart : public testing::Test
{
protected:
    bool forcePatchMarkerExists() const { return QFile::exists(m_Parts.installation.path("FORCE_PATCH")); }

    norva::test::TGameClientParts m_Parts;
};

TEST_F(GameClientStart, PatchMarkerHandsOverToTheLauncherAndLoadsNothing)
{
    norva::test::assetgen::installGeneratedAssets(m_Parts.installation.baseDirectory());
    m_Parts.installation.writeFile("FORCE_PATCH", QByteArray());
    auto pClient = m_Parts.makeClient<TCountingGameClient>();
    QSignalSpy ReadyToClose(pClient.get(), &TGameClient::clientReadyToClose);
    QSignalSpy Errors(pClient.get(), &TGameClient::showErrorAsPopupAndCriticalLog);

    // No launcher lies beside this test program: the hand-over fails and says so.
    pClient->start();
    EXPECT_EQ(pClient->getAssetManager()->getState(), norva::assets::TAssetManager::INITIAL);
    ASSERT_EQ(Errors.count(), 1);
    EXPECT_EQ(Errors.at(0).at(0).toString(), "launcher_start_failed");
    EXPECT_EQ(ReadyToClose.count(), 0);

    // Nothing is loaded later either, and no game window is built.
    for (int Turn = 0; Turn < 20; ++Turn)
    {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    }
    EXPECT_EQ(pClient->getAssetManager()->getState(), norva::assets::TAssetManager::INITIAL);
    EXPECT_EQ(pClient->builds, 0);
    EXPECT_TRUE(forcePatchMarkerExists());
}

TEST_F(GameClientStart, AssetErrorRightAfterTheLauncherMarksThePatchAndShowsWhyInTheGameWindow)
{
    // No assets at all: the catalog cannot be read.
    auto pClient = m_Parts.makeClient<TCountingGameClient>();
    pClient->setPackageIsUpToDate(true);
    QSignalSpy ReadyToClose(pClient.get(), &TGameClient::clientReadyToClose);
    QSignalSpy Errors(pClient.get(), &TGameClient::showErrorAsPopupAndCriticalLog);

    pClient->start();
    ASSERT_TRUE(norva::test::waitWithEvents([&] { return Errors.count() > 0; }, 30000));
    EXPECT_EQ(Errors.at(0).at(0).toString(), "launcher_start_pointless_due_to_files_uptodate");
    EXPECT_EQ(pClient->builds, 1);
    EXPECT_TRUE(pClient->getPendingErrorText().isEmpty());
    EXPECT_TRUE(forcePatchMarkerExists());
    EXPECT_EQ(ReadyToClose.count(), 0);
}

TEST_F(GameClientStart, GameWindowIsBuiltOnALaterTurnAfterTheAppearancesAndOnlyOnce)
{
    auto pClient = m_Parts.makeClient<TCountingGameClient>();
    pClient->init();
    const auto pAssetManager = pClient->getAssetManager();
    // The connection that start makes once the loading runs.
    QObject::connect(pAssetManager.get(), &norva::assets::TAssetManager::assetDataAccessible, pClient.get(),
                     &TGameClient::onAssetFinishedLoading);
    const auto pBlob = std::make_shared<::shared::TReadOnlyMemoryBlob>(QByteArray());

    // Other assets build nothing.
    emit pAssetManager->assetDataAccessible(norva::assets::TAsset(norva::assets::ASSET_TYPE_STATIC_DATA, "static"),
                                            pBlob);
    for (int Turn = 0; Turn < 5; ++Turn)
    {
        QCoreApplication::processEvents();
    }
    EXPECT_EQ(pClient->builds, 0);

    // The appearances start the build on a later turn of the event loop, and the build timer
    // builds on a turn after that. How many turns one processEvents call runs depends on which
    // other timers are due, so the test waits for the build instead of counting calls.
    emit pAssetManager->assetDataAccessible(norva::assets::TAsset(norva::assets::ASSET_TYPE_APPEARANCES, "appearances"),
                                            pBlob);
    EXPECT_EQ(pClient->builds, 0) << "built inside the appearances' signal";
    ASSERT_TRUE(norva::test::waitWithEvents([&] { return pClient->builds > 0; }, 30000));
    EXPECT_EQ(pClient->builds, 1);
    EXPECT_TRUE(pClient->isGameWindowBuilt());

    emit pAssetManager->assetDataAccessible(norva::assets::TAsset(norva::assets::ASSET_TYPE_APPEARANCES, "appearances"),
                                            pBlob);
    pClient->startGameWindowBuild();
    for (int Turn = 0; Turn < 5; ++Turn)
    {
        QCoreApplication::processEvents();
    }
    EXPECT_EQ(pClient->builds, 1);
    EXPECT_TRUE(pClient->isGameWindowBuilt());
}

TEST_F(GameClientStart, StartingTheGameWindowBuildBuildsOnALaterTurn)
{
    auto pClient = m_Parts.makeClient<TCountingGameClient>();
    pClient->init();
    pClient->startGameWindowBuild();
    EXPECT_EQ(pClient->builds, 0) << "built inside startGameWindowBuild";
    ASSERT_TRUE(norva::test::waitWithEvents([&] { return pClient->builds > 0; }, 30000));
    EXPECT_EQ(pClient->builds, 1);
}

TEST_F(GameClientStart, GeneratedAssetsLoadAndTheGameWindowIsBuiltOnce)
{
    norva::test::assetgen::installGeneratedAssets(m_Parts.installation.baseDirectory());
    auto pClient = m_Parts.makeClient<TCountingGameClient>();
    QSignalSpy ReadyToClose(pClient.get(), &TGameClient::clientReadyToClose);
    QSignalSpy Errors(pClient.get(), &TGameClient::showErrorAsPopupAndCriticalLog);

    pClient->start();
    ASSERT_TRUE(norva::test::waitWithEvents(
        [&] { return pClient->getAssetManager()->getState() == norva::assets::TAssetManager::COMPLETE; }, 30000));
    ASSERT_TRUE(norva::test::waitWithEvents([&] { return pClient->isGameWindowBuilt(); }, 30000));
    for (int Turn = 0; Turn < 5; ++Turn)
    {
        QCoreApplication::processEvents();
    }
    EXPECT_EQ(pClient->builds, 1);
    EXPECT_TRUE(pClient->getAppearancesManager()->hasAppearanceType(0, norva::test::assetgen::ids::Ground));
    EXPECT_EQ(Errors.count(), 0);
    EXPECT_EQ(ReadyToClose.count(), 0);
}

TEST_F(GameClientStart, ClosesAtOnceWithoutASessionAndWhenTheLoadingStopsShort)
{
    auto pClient = m_Parts.makeClient();
    pClient->init();
    QSignalSpy ReadyToClose(pClient.get(), &TGameClient::clientReadyToClose);
    pClient->onExitClientRequested();
    EXPECT_EQ(ReadyToClose.count(), 1);

    // "Complete" while the manager has not finished: the loading stops and the client closes.
    pClient->onAssetsComplete();
    EXPECT_EQ(ReadyToClose.count(), 2);
}

} // namespace
