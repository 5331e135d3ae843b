#include "assets/assetmanager.h"
#include "assets/assetasyncloader.h"
#include "assets/contentcatalog.h"
#include "assettestsupport.h"
#include "support/clientprocess.h"

#include <gtest/gtest.h>

#include <QJsonParseError>

#include <algorithm>

namespace
{

using namespace norva::assets;
using namespace norva::test;
using Progress = shared::NormalizedProgress;

// A manager over a real loader and a temporary installation, with everything it emits recorded.
struct TManagerFixture
{
    explicit TManagerFixture(bool TerminatedLoader = false)
        : pHelper(std::make_shared<TGatedAssetFileSystemHelper>(makeInstallationHelper(Installation)))
        , pLoader(std::make_shared<TAssetAsyncLoader>(pHelper))
    {
        if (TerminatedLoader)
        {
            // The test delivers the files itself, in the order it wants.
            pLoader->terminate();
        }
        pManager = std::make_unique<TAssetManager>(pLoader);
        QObject::connect(pManager.get(), &TAssetManager::error, [this](QString Reason) { Errors.push_back(Reason); });
        QObject::connect(pManager.get(), &TAssetManager::normalizedProgress,
                         [this](Progress Value) { Progresses.push_back(Value); });
        QObject::connect(pManager.get(), &TAssetManager::spritesheetMetadataComplete,
                         [this](norva::sprites::TSpritesMetadataManagerPointer pMetadata)
                         {
                             pReceivedMetadata = pMetadata;
                             EventOrder.push_back("metadata");
                         });
        QObject::connect(pManager.get(), &TAssetManager::assetDataAccessible,
                         [this](TAsset Asset, std::shared_ptr<shared::TReadOnlyMemoryBlob> pData)
                         {
                             EXPECT_NE(pData, nullptr);
                             Accessible.push_back(Asset.getFile());
                             EventOrder.push_back(Asset.getFile());
                         });
        QObject::connect(pManager.get(), &TAssetManager::assetsComplete,
                         [this]
                         {
                             ++CompleteCount;
                             EventOrder.push_back("complete");
                         });
    }

    // A failed check must not leave a worker waiting at the gate: the loader's destructor waits
    // for every worker.
    ~TManagerFixture() { pHelper->Gate.release(64); }

    void writeCatalog(const QByteArray& Json) { Installation.writeFile("assets/catalog-content.json", Json); }
    void writeAsset(const QString& Name) { Installation.writeFile("assets/" + Name, "content of " + Name.toUtf8()); }
    QString assetPath(const QString& Name) const { return QDir::cleanPath(Installation.path("assets/" + Name)); }

    void deliver(std::int32_t Type, const QString& File, const QByteArray& Content = "data")
    {
        emit pLoader->assetLoaded(TAsset(Type, File), std::make_shared<shared::TReadOnlyMemoryBlob>(Content));
    }

    TTempInstallation Installation;
    // Files named "block..." are held until the test opens the gate.
    std::shared_ptr<TGatedAssetFileSystemHelper> pHelper;
    std::shared_ptr<TAssetAsyncLoader> pLoader;
    std::unique_ptr<TAssetManager> pManager;
    std::vector<QString> Errors;
    std::vector<Progress> Progresses;
    std::vector<QString> Accessible;
    std::vector<QString> EventOrder;
    norva::sprites::TSpritesMetadataManagerPointer pReceivedMetadata;
    int CompleteCount = 0;
};

const QByteArray ThreeFiles = R"([
    {"file":"sheet.lzma","type":"sprite","spritetype":0,"firstspriteid":1,"lastspriteid":144},
    {"file":"static.dat","type":"staticdata"},
    {"file":"appearances.dat","type":"appearances","version":3}
])";

TEST(AssetManager, LoadsEveryCatalogFileOnceAppearancesFirstAndCompletesOnce)
{
    TManagerFixture Fixture;
    Fixture.writeCatalog(ThreeFiles);
    for (const char* Name : {"sheet.lzma", "static.dat", "appearances.dat"})
    {
        Fixture.writeAsset(Name);
    }
    Fixture.pManager->start();
    EXPECT_EQ(Fixture.pManager->getState(), TAssetManager::CATALOG);
    ASSERT_TRUE(norva::test::waitWithEvents([&] { return Fixture.CompleteCount == 1; }));
    settleEvents();

    EXPECT_EQ(Fixture.CompleteCount, 1);
    EXPECT_TRUE(Fixture.Errors.empty());
    EXPECT_EQ(Fixture.pManager->getState(), TAssetManager::COMPLETE);
    EXPECT_EQ(Fixture.pManager->getAppearancesVersion(), 3);
    EXPECT_EQ(Fixture.Progresses, (std::vector<Progress>{{0, 1}, {0, 3}, {1, 3}, {2, 3}, {3, 3}}));
    ASSERT_EQ(Fixture.EventOrder.size(), 5u);
    EXPECT_EQ(Fixture.EventOrder[0], QStringLiteral("metadata"));
    // Each file once, announced as the loader's workers finish it, then the completion.
    std::vector<QString> Files(Fixture.EventOrder.begin() + 1, Fixture.EventOrder.begin() + 4);
    std::sort(Files.begin(), Files.end());
    EXPECT_EQ(Files, (std::vector<QString>{"appearances.dat", "sheet.lzma", "static.dat"}));
    EXPECT_EQ(Fixture.EventOrder[4], QStringLiteral("complete"));
    EXPECT_EQ(Fixture.pReceivedMetadata, Fixture.pManager->getContentCatalog()->getSpritesheetsMetadataManager());
    EXPECT_EQ(Fixture.pReceivedMetadata->getSpritesheetFileForSprite(5), QStringLiteral("sheet.lzma"));

    EXPECT_THROW(Fixture.pManager->start(), std::runtime_error);

    // The loader has been let go: a late request is reported.
    Fixture.pManager->onNewAdditionalAssetToLoad(TAsset(ASSET_TYPE_CYCLOPEDIA_MAP_IMAGE, "late.png", true, false),
                                                 false);
    ASSERT_EQ(Fixture.Errors.size(), 1u);
    EXPECT_EQ(Fixture.Errors[0],
              QStringLiteral("Could not add asset 'late.png' to queue: Loader is already terminated"));
}

TEST(AssetManager, AppearancesArrivingLastStillCompleteTheLoading)
{
    TManagerFixture Fixture(true);
    Fixture.pManager->start();
    Fixture.deliver(ASSET_TYPE_CONTENT_CATALOG, "catalog-content.json", ThreeFiles);
    EXPECT_EQ(Fixture.pManager->getState(), TAssetManager::ASSETS);
    Fixture.deliver(ASSET_TYPE_SPRITE, "sheet.lzma");
    Fixture.deliver(ASSET_TYPE_STATIC_DATA, "static.dat");
    // Each file is announced as it arrives, also before the appearances.
    EXPECT_EQ(Fixture.Accessible, (std::vector<QString>{"sheet.lzma", "static.dat"}));
    EXPECT_EQ(Fixture.pManager->getState(), TAssetManager::ASSETS);
    EXPECT_EQ(Fixture.CompleteCount, 0);
    Fixture.deliver(ASSET_TYPE_APPEARANCES, "appearances.dat");

    EXPECT_EQ(Fixture.Accessible, (std::vector<QString>{"sheet.lzma", "static.dat", "appearances.dat"}));
    EXPECT_EQ(Fixture.CompleteCount, 1);
    EXPECT_EQ(Fixture.pManager->getState(), TAssetManager::COMPLETE);
    EXPECT_EQ(Fixture.Progresses, (std::vector<Progress>{{0, 1}, {0, 3}, {1, 3}, {2, 3}, {3, 3}}));

    // Nothing after completion changes it.
    Fixture.deliver(ASSET_TYPE_APPEARANCES, "appearances.dat");
    Fixture.deliver(ASSET_TYPE_SPRITE, "other.lzma");
    EXPECT_EQ(Fixture.CompleteCount, 1);
    EXPECT_EQ(Fixture.Accessible.size(), 3u);
}

TEST(AssetManager, AppearancesArrivingFirstMoveTheStateToTwo)
{
    TManagerFixture Fixture(true);
    Fixture.pManager->start();
    Fixture.deliver(ASSET_TYPE_CONTENT_CATALOG, "catalog-content.json", ThreeFiles);
    Fixture.deliver(ASSET_TYPE_APPEARANCES, "appearances.dat");
    EXPECT_EQ(Fixture.pManager->getState(), TAssetManager::ASSETS_APPEARANCES_ARRIVED);
    Fixture.deliver(ASSET_TYPE_STATIC_DATA, "static.dat");
    Fixture.deliver(ASSET_TYPE_STATIC_DATA, "static.dat"); // a second arrival of a name counts once
    EXPECT_EQ(Fixture.pManager->getState(), TAssetManager::ASSETS_APPEARANCES_ARRIVED);
    Fixture.deliver(ASSET_TYPE_SPRITE, "sheet.lzma");
    EXPECT_EQ(Fixture.pManager->getState(), TAssetManager::COMPLETE);
    EXPECT_EQ(Fixture.Accessible, (std::vector<QString>{"appearances.dat", "static.dat", "sheet.lzma"}));
    EXPECT_EQ(Fixture.CompleteCount, 1);
}

TEST(AssetManager, ReportsAnUnreadableCatalogAndStaysInTheCatalogState)
{
    struct TCase
    {
        const char* Name;
        QByteArray Content;
        QString Text;
    };
    QJsonParseError ParseError;
    QJsonDocument::fromJson("[{\"file\":", &ParseError);
    const TCase Cases[] = {
        {"empty array", "[]", "Invalid catalog data."},
        {"object", R"({"file":"a","type":"map"})", "Invalid catalog data."},
        {"bad entry", R"([{"file":"a","type":"map"},{"file":"b"}])", "Invalid catalog data."},
        {"sheet twice", R"([{"file":"s","type":"sprite","spritetype":0,"firstspriteid":1,"lastspriteid":2},
                            {"file":"s","type":"sprite","spritetype":0,"firstspriteid":3,"lastspriteid":4}])",
         "Invalid catalog data."},
        {"cut off", "[{\"file\":", ParseError.errorString()},
    };
    for (const TCase& Case : Cases)
    {
        TManagerFixture Fixture;
        Fixture.writeCatalog(Case.Content);
        Fixture.writeAsset("a");
        Fixture.pManager->start();
        ASSERT_TRUE(norva::test::waitWithEvents([&] { return !Fixture.Errors.empty(); })) << Case.Name;
        settleEvents(100);
        ASSERT_EQ(Fixture.Errors.size(), 1u) << Case.Name;
        EXPECT_EQ(Fixture.Errors[0], "Failed to decode data from 'catalog-content.json': " + Case.Text) << Case.Name;
        EXPECT_EQ(Fixture.pManager->getState(), TAssetManager::CATALOG) << Case.Name;
        EXPECT_TRUE(Fixture.Accessible.empty()) << Case.Name;
        EXPECT_EQ(Fixture.Progresses, (std::vector<Progress>{{0, 1}})) << Case.Name;
        EXPECT_EQ(Fixture.pReceivedMetadata, nullptr) << Case.Name;
    }
}

TEST(AssetManager, ReportsMissingFilesByNameAndNeverCompletes)
{
    TManagerFixture Fixture;
    Fixture.writeCatalog(ThreeFiles);
    Fixture.writeAsset("appearances.dat");
    Fixture.writeAsset("sheet.lzma");
    Fixture.pManager->start();
    ASSERT_TRUE(norva::test::waitWithEvents([&] { return Fixture.Accessible.size() == 2 && !Fixture.Errors.empty(); }));
    settleEvents();
    ASSERT_EQ(Fixture.Errors.size(), 1u);
    EXPECT_EQ(Fixture.Errors[0], "Failed to load asset 'static.dat': I/O error on file '" +
                                     Fixture.assetPath("static.dat") + "': File does not exist");
    EXPECT_EQ(Fixture.CompleteCount, 0);
    EXPECT_EQ(Fixture.Progresses.back(), Progress(2, 3));

    TManagerFixture NoCatalog;
    NoCatalog.pManager->start();
    ASSERT_TRUE(norva::test::waitWithEvents([&] { return !NoCatalog.Errors.empty(); }));
    EXPECT_EQ(NoCatalog.Errors[0], "Failed to load asset 'catalog-content.json': I/O error on file '" +
                                       NoCatalog.assetPath("catalog-content.json") + "': File does not exist");
}

TEST(AssetManager, AMissingAppearancesFileIsReportedAndTheOtherFilesStillArrive)
{
    TManagerFixture Fixture;
    Fixture.writeCatalog(ThreeFiles);
    Fixture.writeAsset("sheet.lzma");
    Fixture.writeAsset("static.dat");
    Fixture.pManager->start();
    // The other files do not wait for the appearances, nor the error for them.
    ASSERT_TRUE(norva::test::waitWithEvents([&] { return Fixture.Accessible.size() == 2 && !Fixture.Errors.empty(); }));
    settleEvents();
    ASSERT_EQ(Fixture.Errors.size(), 1u);
    EXPECT_TRUE(Fixture.Errors[0].startsWith("Failed to load asset 'appearances.dat': I/O error on file '"));
    EXPECT_EQ(Fixture.CompleteCount, 0);
}

TEST(AssetManager, RefusesCatalogFileNamesOutsideTheAssetFolder)
{
    TManagerFixture Fixture;
    Fixture.Installation.writeFile("outside.dat", "not an asset");
    Fixture.writeCatalog(
        R"([{"file":"appearances.dat","type":"appearances"},{"file":"../outside.dat","type":"staticdata"}])");
    Fixture.writeAsset("appearances.dat");
    Fixture.pManager->start();
    ASSERT_TRUE(
        norva::test::waitWithEvents([&] { return Fixture.Accessible.size() == 1 && Fixture.Errors.size() == 1; }));
    settleEvents();
    EXPECT_EQ(Fixture.Errors[0],
              QStringLiteral(
                  "Failed to load asset '../outside.dat': Asset file name '../outside.dat' leaves the asset folder"));
    EXPECT_EQ(Fixture.Accessible, std::vector<QString>{"appearances.dat"});
    EXPECT_EQ(Fixture.CompleteCount, 0);
}

TEST(AssetManager, DuplicateEntriesAndAdditionalRequestsAreLoadedOnce)
{
    TManagerFixture Fixture;
    // The blocker keeps loading from completing until the additional requests are in.
    Fixture.writeCatalog(
        R"([{"file":"appearances.dat","type":"appearances"},{"file":"appearances.dat","type":"appearances"},
                             {"file":"map.dat","type":"map"},{"file":"map.dat","type":"map"},{"file":"blocker","type":"map"}])");
    Fixture.writeAsset("appearances.dat");
    Fixture.writeAsset("map.dat");
    Fixture.writeAsset("image.png");
    Fixture.pManager->start();
    ASSERT_TRUE(norva::test::waitWithEvents([&] { return Fixture.pHelper->BlockedReads.load() == 1; }));
    // Requested while loading runs, as the cyclopedia map does for its images.
    Fixture.pManager->onNewAdditionalAssetToLoad(TAsset(ASSET_TYPE_CYCLOPEDIA_MAP_IMAGE, "image.png", true, false),
                                                 false);
    Fixture.pManager->onNewAdditionalAssetToLoad(TAsset(ASSET_TYPE_CYCLOPEDIA_MAP_IMAGE, "image.png", true, false),
                                                 false);
    Fixture.pHelper->Gate.release(1);
    ASSERT_TRUE(norva::test::waitWithEvents([&] { return Fixture.CompleteCount == 1; }));
    settleEvents();
    EXPECT_EQ(Fixture.CompleteCount, 1);
    ASSERT_EQ(Fixture.Accessible.size(), 4u);
    std::sort(Fixture.Accessible.begin(), Fixture.Accessible.end());
    EXPECT_EQ(Fixture.Accessible, (std::vector<QString>{"appearances.dat", "blocker", "image.png", "map.dat"}));
    EXPECT_EQ(Fixture.Progresses.back(), Progress(4, 3));
    EXPECT_TRUE(Fixture.Errors.empty());
}

TEST(AssetManager, AnOptionalFileThatCannotBeReadIsNotWaitedFor)
{
    TManagerFixture Fixture;
    Fixture.writeCatalog(R"([{"file":"appearances.dat","type":"appearances"},{"file":"blocker","type":"map"}])");
    Fixture.writeAsset("appearances.dat");
    Fixture.pManager->start();
    ASSERT_TRUE(norva::test::waitWithEvents([&] { return Fixture.pHelper->BlockedReads.load() == 1; }));
    Fixture.pManager->onNewAdditionalAssetToLoad(TAsset(ASSET_TYPE_CYCLOPEDIA_MAP_IMAGE, "missing.png", true, false),
                                                 false);
    ASSERT_TRUE(norva::test::waitWithEvents(
        [&]
        {
            const auto Recorded = Fixture.pHelper->recorded();
            return std::find(Recorded.begin(), Recorded.end(), QStringLiteral("missing.png")) != Recorded.end();
        }));
    Fixture.pHelper->Gate.release(1);
    ASSERT_TRUE(norva::test::waitWithEvents([&] { return Fixture.CompleteCount == 1; }));
    settleEvents();
    EXPECT_TRUE(Fixture.Errors.empty());
    EXPECT_EQ(Fixture.Accessible, (std::vector<QString>{"appearances.dat", "blocker"}));
}

TEST(AssetManager, StopLoadingLetsGoOfTheLoader)
{
    TManagerFixture Fixture(true);
    Fixture.pManager->start();
    Fixture.pManager->stopLoading();
    Fixture.pManager->onNewAdditionalAssetToLoad(TAsset(ASSET_TYPE_MAP, "map.dat"), false);
    ASSERT_EQ(Fixture.Errors.size(), 1u);
    EXPECT_EQ(Fixture.Errors[0],
              QStringLiteral("Could not add asset 'map.dat' to queue: Loader is already terminated"));
    EXPECT_EQ(Fixture.pLoader.use_count(), 1);
}

} // namespace

namespace
{

TEST(AssetManager, SignalsCrossQueuedConnectionsOnceTheTypesAreRegistered)
{
    registerAssetMetaTypes();
    TManagerFixture Fixture(true);
    QObject Receiver;
    std::vector<QString> Queued;
    norva::sprites::TSpritesMetadataManagerPointer pQueuedMetadata;
    std::vector<Progress> QueuedProgress;
    QObject::connect(
        Fixture.pManager.get(), &TAssetManager::assetDataAccessible, &Receiver,
        [&](TAsset Asset, std::shared_ptr<shared::TReadOnlyMemoryBlob> pData)
        {
            ASSERT_NE(pData, nullptr);
            Queued.push_back(Asset.getFile() + ":" + QString::fromUtf8(pData->data()));
        },
        Qt::QueuedConnection);
    QObject::connect(
        Fixture.pManager.get(), &TAssetManager::spritesheetMetadataComplete, &Receiver,
        [&](norva::sprites::TSpritesMetadataManagerPointer pMetadata) { pQueuedMetadata = pMetadata; },
        Qt::QueuedConnection);
    QObject::connect(
        Fixture.pManager.get(), &TAssetManager::normalizedProgress, &Receiver,
        [&](Progress Value) { QueuedProgress.push_back(Value); }, Qt::QueuedConnection);
    Fixture.pManager->start();
    Fixture.deliver(ASSET_TYPE_CONTENT_CATALOG, "catalog-content.json", R"([{"file":"a.dat","type":"appearances"}])");
    Fixture.deliver(ASSET_TYPE_APPEARANCES, "a.dat", "bytes");
    ASSERT_TRUE(norva::test::waitWithEvents([&] { return Queued.size() == 1; }));
    EXPECT_EQ(Queued[0], QStringLiteral("a.dat:bytes"));
    EXPECT_NE(pQueuedMetadata, nullptr);
    EXPECT_EQ(QueuedProgress, (std::vector<Progress>{{0, 1}, {0, 1}, {1, 1}}));
}

} // namespace
