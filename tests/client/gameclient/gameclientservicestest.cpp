// The game client's services: guarded getters, the order of the init steps, the window-dependent
// steps and the highlight pulse.
#include "gameclienttestsupport.h"

#include "assets/assetmanager.h"
#include "client/processwidevalues.h"
#include "cyclopedia/cyclopediamapstaticdatastorage.h"
#include "game/gameactionrouter.h"
#include "game/internalgameactionrouter.h"
#include "game/traderstorage.h"
#include "input/actions/gameactiontype.h"
#include "input/actions/igameaction.h"
#include "minimap/minimapdiskio.h"
#include "minimap/minimapmarker.h"
#include "minimap/minimapmarkerstorage.h"
#include "minimap/minimaptile.h"
#include "minimap/minimaptilemanager.h"
#include "minimap/minimaptilestorage.h"
#include "news/newsdata.h"
#include "news/newsentry.h"
#include "news/newsstorage.h"
#include "sprites/resourcespritesmanager.h"
#include "support/clientprocess.h"

#include <QQmlContext>
#include <QQuickWindow>
#include <QSignalSpy>

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

namespace
{

using norva::client::TGameClient;
using norva::client::TGameClientBase;

// Records every init step and signal in the order they happen; each step still does its work.
class TRecordingGameClient : public TGameClient
{
public:
    using TGameClient::TGameClient;

    void initQmlHelpers() override
    {
        record("initQmlHelpers", [this] { TGameClient::initQmlHelpers(); });
    }
    void initCoreServices() override
    {
        record("initCoreServices", [this] { TGameClient::initCoreServices(); });
    }
    void initMinimap() override
    {
        record("initMinimap", [this] { TGameClient::initMinimap(); });
    }
    void initSpriteResolver() override
    {
        record("initSpriteResolver", [this] { TGameClient::initSpriteResolver(); });
    }
    void initSpriteTextureProvider() override
    {
        record("initSpriteTextureProvider", [this] { TGameClient::initSpriteTextureProvider(); });
    }
    void initAssets() override
    {
        record("initAssets", [this] { TGameClient::initAssets(); });
    }
    void initAppearanceInstances() override
    {
        record("initAppearanceInstances", [this] { TGameClient::initAppearanceInstances(); });
    }
    void initGameActionRouting() override
    {
        record("initGameActionRouting", [this] { TGameClient::initGameActionRouting(); });
    }

    std::vector<std::string> steps;

private:
    void record(const std::string& Step, const std::function<void()>& Run)
    {
        steps.push_back(Step);
        Run();
    }
};

class GameClientServices : public testing::Test
{
protected:
    norva::test::TGameClientParts m_Parts;
};

TEST_F(GameClientServices, GuardedGettersThrowTheirOwnTextUntilTheirStepHasRun)
{
    auto pClient = m_Parts.makeClient();
    norva::test::expectLogicError([&] { pClient->getAssetManager(); }, "m_pAssetManager was not initialized yet");
    norva::test::expectLogicError([&] { pClient->getAppearancesManager(); },
                                  "m_pAppearancesManager was not initialized yet");
    norva::test::expectLogicError([&] { pClient->getAppearanceInstanceFactory(); },
                                  "m_pAppearanceInstanceFactory was not initialized yet");
    norva::test::expectLogicError([&] { pClient->getTraderStorage(); }, "m_pTraderStorage was not initialized yet");
    norva::test::expectLogicError([&] { pClient->getMinimapTileStorage(); },
                                  "m_pMinimapTileStorage was not initialized yet");
    norva::test::expectLogicError([&] { pClient->getMinimapMarkerStorage(); },
                                  "m_pMinimapMarkerStorage was not initialized yet");
    norva::test::expectLogicError([&] { pClient->getMinimapTileDiskIO(); },
                                  "m_pMinimapTileDiskIO was not initialized yet");
    norva::test::expectLogicError([&] { pClient->getCyclopediaMapStaticDataStorage(); },
                                  "m_pCyclopediaMapStaticDataStorage was not initialized yet");
    norva::test::expectLogicError([&] { pClient->getGameActionRouter(); },
                                  "m_pGameActionRouter was not initialized yet");
    EXPECT_EQ(pClient->getNorvaFileSystemHelper(), m_Parts.pFileSystemHelper);
    EXPECT_EQ(pClient->getConfig(), m_Parts.pConfig);
    EXPECT_EQ(pClient->getClientOptions(), m_Parts.pOptions);
    EXPECT_EQ(pClient->getMainWindow(), nullptr);
    // A step that needs an earlier one fails through that one's getter.
    norva::test::expectLogicError([&] { pClient->initAssets(); }, "m_pAppearancesManager was not initialized yet");

    TGameClientBase WithoutFiles(&m_Parts.engine, nullptr, m_Parts.pOptions, m_Parts.pConfig);
    norva::test::expectLogicError([&] { WithoutFiles.getNorvaFileSystemHelper(); },
                                  "m_pNorvaFileSystemHelper was not initialized yet");
    norva::test::expectLogicError([&] { WithoutFiles.initCoreServices(); },
                                  "m_pNorvaFileSystemHelper was not initialized yet");
}

TEST_F(GameClientServices, InitRunsTheStepsInOrderOnceAndLeavesTheWindowStepsForTheWindow)
{
    auto pClient = m_Parts.makeClient<TRecordingGameClient>();
    QObject::connect(pClient.get(), &TGameClientBase::initialized, [&] { pClient->steps.push_back("initialized"); });
    QObject::connect(pClient.get(), &TGameClientBase::mainWindowInitialized,
                     [&] { pClient->steps.push_back("mainWindowInitialized"); });

    pClient->init();
    EXPECT_EQ(pClient->steps,
              (std::vector<std::string>{"initCoreServices", "initQmlHelpers", "initAssets", "initSpriteResolver",
                                        "initAppearanceInstances", "initMinimap", "initialized"}));
    EXPECT_NE(pClient->getAssetManager(), nullptr);
    EXPECT_NE(pClient->getAppearancesManager(), nullptr);
    EXPECT_NE(pClient->getAppearanceInstanceFactory(), nullptr);
    EXPECT_NE(pClient->getTraderStorage(), nullptr);
    EXPECT_NE(pClient->getMinimapTileStorage(), nullptr);
    EXPECT_NE(pClient->getMinimapMarkerStorage(), nullptr);
    EXPECT_NE(pClient->getMinimapTileDiskIO(), nullptr);
    EXPECT_NE(pClient->getGameActionRouter(), nullptr);
    EXPECT_NE(pClient->getCyclopediaMapStaticDataStorage(), nullptr);
    EXPECT_EQ(pClient->getAssetManager()->getState(), norva::assets::TAssetManager::INITIAL);
    EXPECT_EQ(pClient->getMainWindow(), nullptr);
    QQmlContext* pContext = m_Parts.engine.rootContext();
    EXPECT_FALSE(pContext->contextProperty("SpriteTextureProvider").isValid());
    for (const char* Name : {"MinimapManager", "norvaTextCopyController", "storeAndResourceBalanceHelper",
                             "AppearanceTypeHelper", "ResourceSpritesManager"})
    {
        EXPECT_NE(pContext->contextProperty(Name).value<QObject*>(), nullptr) << Name;
    }
    // The map icons are registered under their ids; nothing else is.
    const auto pResourceSprites = norva::sprites::TResourceSpritesManager::fromQmlContext(pContext);
    ASSERT_NE(pResourceSprites, nullptr);
    for (std::uint32_t Id = 2; Id <= 9; ++Id)
    {
        EXPECT_NO_THROW(pResourceSprites->getImageSize(Id)) << Id;
    }
    EXPECT_THROW(pResourceSprites->getImageSize(1), std::out_of_range);
    EXPECT_THROW(pResourceSprites->getImageSize(10), std::out_of_range);

    pClient->steps.clear();
    pClient->setMainWindow(nullptr);
    EXPECT_TRUE(pClient->steps.empty());
    EXPECT_FALSE(pContext->contextProperty("SpriteTextureProvider").isValid());

    QQuickWindow Window;
    pClient->setMainWindow(&Window);
    EXPECT_EQ(pClient->steps, (std::vector<std::string>{"initSpriteTextureProvider", "initGameActionRouting",
                                                        "mainWindowInitialized"}));
    EXPECT_EQ(pClient->getMainWindow(), &Window);
    EXPECT_NE(pContext->contextProperty("SpriteTextureProvider").value<QObject*>(), nullptr);
}

TEST_F(GameClientServices, MinimapTilesTravelBetweenTheStorageAndTheDiskAndAreSavedBeforeClosing)
{
    using norva::minimap::TMinimapTile;
    using norva::minimap::TMinimapTileID;
    using norva::worldmap::TWorldMapCoordinate;
    auto pClient = m_Parts.makeClient();
    pClient->init();
    const auto pStorage = pClient->getMinimapTileStorage();
    const auto pDiskIO = pClient->getMinimapTileDiskIO();

    // A file from an earlier run.
    const TMinimapTileID Tile(32000, 31744, 7);
    auto pEarlier = std::make_shared<TMinimapTile>(Tile);
    pEarlier->setColorIndex(TWorldMapCoordinate(32000, 31744, 7), 100);
    pDiskIO->startSavingTile(pEarlier);
    pDiskIO->waitForPendingOperations();

    // The storage asks for it and merges it a turn later.
    pStorage->setFieldData(TWorldMapCoordinate(32001, 31744, 7), QColor(255, 255, 255), 5, false, false);
    ASSERT_TRUE(norva::test::waitWithEvents([&] { return pStorage->getTiles().at(Tile)->isLoaded(); }, 10000));
    const QImage Merged = pStorage->getTiles().at(Tile)->getColorImage();
    EXPECT_EQ(Merged.pixelIndex(0, 0), 100);
    EXPECT_EQ(Merged.pixelIndex(1, 0), 215);

    pClient->saveBeforeClose();
    const auto pOnDisk = m_Parts.pFileSystemHelper->readMinimapColorTile(Tile);
    ASSERT_NE(pOnDisk, nullptr);
    EXPECT_EQ(pOnDisk->pixelIndex(1, 0), 215) << "written before saveBeforeClose returned";
}

TEST_F(GameClientServices, MarkersSetInOneTurnAreSavedOnceAndComeBackAtTheNextStart)
{
    using norva::worldmap::TWorldMapCoordinate;
    {
        auto pClient = m_Parts.makeClient();
        pClient->init();
        const auto pMarkers = pClient->getMinimapMarkerStorage();
        // The markers of the (absent) file replace what is held when they arrive: wait for them.
        pClient->getMinimapTileDiskIO()->waitForPendingOperations();
        QCoreApplication::processEvents();
        QSignalSpy Saves(pMarkers.get(),
                         &norva::minimap::TMinimapMarkerStorage::startSavingMinimapMarkerFileContentToDisk);
        QSignalSpy Requests(pMarkers.get(), &norva::minimap::TMinimapMarkerStorage::requestDelayedCallback);
        for (int Index = 0; Index < 3; ++Index)
        {
            norva::minimap::TMinimapMarker Marker;
            Marker.coordinate = TWorldMapCoordinate(32000 + Index, 31744, 7);
            Marker.symbol = 1;
            Marker.text = QStringLiteral("marker %1").arg(Index);
            pMarkers->setMarker(Marker);
        }
        EXPECT_EQ(Requests.count(), 3);
        EXPECT_EQ(Saves.count(), 0) << "saving waits for the end of the turn";
        ASSERT_TRUE(norva::test::waitWithEvents([&] { return Saves.count() > 0; }, 5000));
        QCoreApplication::processEvents();
        EXPECT_EQ(Saves.count(), 1);
        pClient->saveBeforeClose();
    }

    auto pNextRun = m_Parts.makeClient();
    pNextRun->init();
    const auto pMarkers = pNextRun->getMinimapMarkerStorage();
    ASSERT_TRUE(norva::test::waitWithEvents([&] { return pMarkers->getAllMarkers().size() == 3; }, 10000));
}

TEST_F(GameClientServices, NewsKeptAtClosingComeBackAtTheNextStart)
{
    {
        auto pClient = m_Parts.makeClient();
        pClient->init();
        auto pData = std::make_shared<norva::news::TNewsData>();
        pData->maxEditDate = 77;
        pData->categoryCounts[norva::news::ENewsCategory::GameContents] = 1;
        auto pEntry = std::make_shared<norva::news::TNewsEntry>();
        pEntry->id = 42;
        pEntry->category = norva::news::ENewsCategory::GameContents;
        pEntry->headline = QStringLiteral("Harbour reopened");
        pEntry->text = QStringLiteral("Ships sail again.");
        pEntry->displayFrom = QDateTime::fromSecsSinceEpoch(1700000000, Qt::UTC);
        pData->gameNews.push_back(pEntry);
        pClient->getNewsStorage()->mergeReceivedNewsData(pData);
        ASSERT_NE(pClient->getNewsStorage()->getEntry(42), nullptr);
        pClient->saveBeforeClose();
    }

    auto pNextRun = m_Parts.makeClient();
    pNextRun->init();
    const auto pNews = pNextRun->getNewsStorage();
    ASSERT_TRUE(norva::test::waitWithEvents([&] { return pNews->getEntry(42) != nullptr; }, 10000));
    EXPECT_EQ(pNews->getEntry(42)->headline, QStringLiteral("Harbour reopened"));
    EXPECT_EQ(pNews->getMaxEditDate(), 77u);
}

TEST_F(GameClientServices, TheServicesGameActionsPassTheRouterOnlyOnceTheWindowIsSet)
{
    using norva::worldmap::TWorldMapCoordinate;
    norva::input::registerGameActionMetaType();
    auto pClient = m_Parts.makeClient();
    pClient->init();
    const auto pInternalRouter = pClient->getGameActionRouter()->getInternalRouter();
    QSignalSpy Routed(pInternalRouter.get(), &norva::game::TInternalGameActionRouter::publishGameActionInternal);
    const auto pStorage = pClient->getMinimapTileStorage();
    const auto pTileManager = pClient->findService<norva::minimap::TMinimapTileManager>();
    ASSERT_NE(pTileManager, nullptr);
    QSignalSpy Published(pTileManager.get(), &norva::minimap::TMinimapTileManager::publishGameAction);

    // A changed tile makes the tile manager drop the tile's sprites: once it has asked, and the
    // turn after has run, nothing has passed the router.
    pStorage->setFieldData(TWorldMapCoordinate(32001, 31744, 7), QColor(255, 255, 255), 5, false, false);
    ASSERT_TRUE(norva::test::waitWithEvents([&] { return Published.count() >= 2; }, 5000));
    QCoreApplication::processEvents();
    EXPECT_EQ(Routed.count(), 0);

    QQuickWindow Window;
    pClient->setMainWindow(&Window);
    pStorage->setFieldData(TWorldMapCoordinate(32002, 31744, 7), QColor(0, 0, 0), 5, false, false);
    ASSERT_TRUE(norva::test::waitWithEvents([&] { return Routed.count() >= 2; }, 5000));
    for (const auto& Arguments : Routed)
    {
        const auto pAction = Arguments.at(0).value<std::shared_ptr<norva::input::IGameAction>>();
        ASSERT_TRUE(pAction);
        EXPECT_EQ(pAction->getType(), norva::input::GameActionType::RemoveSpriteIdentifierFromCache);
    }
}

TEST(HighlightPulse, SwingsBetweenItsBoundsStartingAtTheMiddle)
{
    EXPECT_NEAR(TGameClientBase::computeHighlightPulse(0), 0.4875f, 1e-6f);
    // sin(t / 100) = 1 near t = 157 ms and -1 near t = 471 ms.
    EXPECT_NEAR(TGameClientBase::computeHighlightPulse(157), 0.6f, 1e-3f);
    EXPECT_NEAR(TGameClientBase::computeHighlightPulse(471), 0.375f, 1e-3f);
    for (::shared::TMilliseconds Time = -2000; Time <= 2000; Time += 7)
    {
        const float Pulse = TGameClientBase::computeHighlightPulse(Time);
        EXPECT_GE(Pulse, 0.375f - 1e-6f);
        EXPECT_LE(Pulse, 0.6f + 1e-6f);
    }
    // The client publishes it process-wide once per frame.
    norva::test::TGameClientParts Parts;
    auto pClient = Parts.makeClient();
    norva::client::TProcessWideValues::highlightPulse = 0.0f;
    pClient->onUpdateWithTimestamp(0);
    EXPECT_NEAR(norva::client::TProcessWideValues::highlightPulse.load(), 0.4875f, 1e-6f);
}

} // namespace
