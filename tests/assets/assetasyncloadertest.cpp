#include "assets/assetasyncloader.h"
#include "assettestsupport.h"
#include "support/clientprocess.h"

#include <gtest/gtest.h>

#include <map>
#include <thread>

namespace
{

using namespace norva::assets;
using namespace norva::test;

struct TLoaderFixture
{
    TLoaderFixture()
        : pHelper(std::make_shared<TGatedAssetFileSystemHelper>(makeInstallationHelper(Installation)))
        , pLoader(std::make_shared<TAssetAsyncLoader>(pHelper))
    {
        QObject::connect(pLoader.get(), &TAssetAsyncLoader::assetLoaded,
                         [this](TAsset Asset, std::shared_ptr<shared::TReadOnlyMemoryBlob> pBlob)
                         {
                             EXPECT_NE(pBlob, nullptr);
                             Loaded.push_back(Asset.getFile());
                         });
        QObject::connect(pLoader.get(), &TAssetAsyncLoader::assetLoadError,
                         [this](TAsset Asset, std::string Text)
                         { Errors.push_back(Asset.getFile().toStdString() + ": " + Text); });
        QObject::connect(pLoader.get(), &TAssetAsyncLoader::optionalAssetUnavailable,
                         [this](TAsset Asset, std::string) { Unavailable.push_back(Asset.getFile()); });
    }

    // A failed check must not leave a worker waiting at the gate: the loader's destructor waits
    // for every worker.
    ~TLoaderFixture() { pHelper->Gate.release(64); }

    // Occupies every worker with a read that waits at the gate.
    void blockAllWorkers()
    {
        const int Workers = pLoader->getWorkerThreadCount();
        for (int Index = 0; Index < Workers; ++Index)
        {
            pLoader->addAssetToQueue(TAsset(ASSET_TYPE_SPRITE, QStringLiteral("block%1").arg(Index)), true);
        }
        ASSERT_TRUE(norva::test::waitWithEvents([&] { return pHelper->BlockedReads.load() == Workers; }));
    }

    void writeAsset(const QString& Name) { Installation.writeFile("assets/" + Name, Name.toUtf8()); }

    TTempInstallation Installation;
    std::shared_ptr<TGatedAssetFileSystemHelper> pHelper;
    std::shared_ptr<TAssetAsyncLoader> pLoader;
    std::vector<QString> Loaded;
    std::vector<std::string> Errors;
    std::vector<QString> Unavailable;
};

TEST(AssetAsyncLoader, UsesOneToFourWorkers)
{
    const std::pair<int, int> Cases[] = {{-1, 1}, {0, 1}, {1, 1}, {2, 2}, {4, 4}, {16, 4}};
    for (const auto& [Ideal, Workers] : Cases)
    {
        EXPECT_EQ(TAssetAsyncLoader::workerCountFor(Ideal), Workers) << Ideal;
    }
    TLoaderFixture Fixture;
    EXPECT_EQ(Fixture.pLoader->getWorkerThreadCount(), TAssetAsyncLoader::workerCountFor(QThread::idealThreadCount()));
}

TEST(AssetAsyncLoader, PlainRequestsAreReadOncePerNamePrioritizedOnesEveryTime)
{
    TLoaderFixture Fixture;
    for (const char* Name : {"plain.dat", "prio.dat"})
    {
        Fixture.writeAsset(Name);
    }
    Fixture.blockAllWorkers();
    Fixture.pLoader->addAssetToQueue(TAsset(ASSET_TYPE_SPRITE, "plain.dat"), false);
    Fixture.pLoader->addAssetToQueue(TAsset(ASSET_TYPE_SPRITE, "plain.dat"), false);
    Fixture.pLoader->addAssetToQueue(TAsset(ASSET_TYPE_SPRITE, "prio.dat"), true);
    Fixture.pLoader->addAssetToQueue(TAsset(ASSET_TYPE_SPRITE, "prio.dat"), true);
    Fixture.pHelper->Gate.release(Fixture.pLoader->getWorkerThreadCount());

    const size_t Expected = size_t(Fixture.pLoader->getWorkerThreadCount()) + 3;
    ASSERT_TRUE(norva::test::waitWithEvents([&] { return Fixture.Loaded.size() == Expected; }));
    settleEvents();
    EXPECT_EQ(Fixture.Loaded.size(), Expected);
    std::map<QString, int> Reads;
    for (const QString& Name : Fixture.pHelper->recorded())
    {
        ++Reads[Name];
    }
    EXPECT_EQ(Reads["plain.dat"], 1);
    EXPECT_EQ(Reads["prio.dat"], 2);
    EXPECT_EQ(std::count(Fixture.Loaded.begin(), Fixture.Loaded.end(), QStringLiteral("prio.dat")), 2);
    EXPECT_TRUE(Fixture.Errors.empty());
}

TEST(AssetAsyncLoader, PrioritizedAndPromotedRequestsAreTakenBeforePlainOnes)
{
    TLoaderFixture Fixture;
    for (const char* Name : {"a.dat", "b.dat", "c.dat", "sheet.dat", "prio.dat"})
    {
        Fixture.writeAsset(Name);
    }
    Fixture.blockAllWorkers();
    for (const char* Name : {"a.dat", "b.dat", "sheet.dat", "c.dat"})
    {
        Fixture.pLoader->addAssetToQueue(TAsset(ASSET_TYPE_SPRITE, Name), false);
    }
    Fixture.pLoader->addAssetToQueue(TAsset(ASSET_TYPE_APPEARANCES, "prio.dat"), true);
    Fixture.pLoader->priorityLoadOfSpritesheet("sheet.dat");
    Fixture.pLoader->priorityLoadOfSpritesheet("never-queued.dat"); // changes nothing

    // One worker at a time: it serves the queue in its order.
    Fixture.pHelper->Gate.release(1);
    ASSERT_TRUE(norva::test::waitWithEvents([&] { return Fixture.pHelper->recorded().size() == 5; }));
    const auto Recorded = Fixture.pHelper->recorded();
    EXPECT_EQ(Recorded[0], QStringLiteral("prio.dat"));
    EXPECT_EQ(Recorded[1], QStringLiteral("sheet.dat"));
    EXPECT_EQ(std::count(Recorded.begin(), Recorded.end(), QStringLiteral("sheet.dat")), 1);
    EXPECT_EQ(std::count(Recorded.begin(), Recorded.end(), QStringLiteral("never-queued.dat")), 0);
    Fixture.pHelper->Gate.release(Fixture.pLoader->getWorkerThreadCount());
}

TEST(AssetAsyncLoader, ReportsFailedReadsOnlyForAssetsThatReportErrors)
{
    TLoaderFixture Fixture;
    Fixture.pLoader->addAssetToQueue(TAsset(ASSET_TYPE_STATIC_DATA, "missing.dat"), false);
    Fixture.pLoader->addAssetToQueue(TAsset(ASSET_TYPE_CYCLOPEDIA_MAP_IMAGE, "image.png", true, false), false);
    ASSERT_TRUE(
        norva::test::waitWithEvents([&] { return Fixture.Errors.size() == 1 && Fixture.Unavailable.size() == 1; }));
    settleEvents();
    EXPECT_TRUE(Fixture.Loaded.empty());
    ASSERT_EQ(Fixture.Errors.size(), 1u);
    EXPECT_EQ(Fixture.Errors[0], "missing.dat: I/O error on file '" +
                                     QDir::cleanPath(Fixture.Installation.path("assets/missing.dat")).toStdString() +
                                     "': File does not exist");
    EXPECT_EQ(Fixture.Unavailable, std::vector<QString>{"image.png"});
}

TEST(AssetAsyncLoader, DestructionWaitsForReadsInHandAndDropsPendingRequests)
{
    TLoaderFixture Fixture;
    for (int Index = 0; Index < 20; ++Index)
    {
        Fixture.writeAsset(QStringLiteral("pending%1.dat").arg(Index));
    }
    Fixture.blockAllWorkers();
    for (int Index = 0; Index < 20; ++Index)
    {
        Fixture.pLoader->addAssetToQueue(TAsset(ASSET_TYPE_SPRITE, QStringLiteral("pending%1.dat").arg(Index)), false);
    }
    const int Workers = Fixture.pLoader->getWorkerThreadCount();
    auto pHelper = Fixture.pHelper;
    std::thread Releaser(
        [pHelper, Workers]
        {
            std::this_thread::sleep_for(std::chrono::milliseconds(100));
            pHelper->Gate.release(Workers);
        });
    Fixture.pLoader.reset();
    // The destructor returned: every blocked read had finished by then, nothing else was read.
    EXPECT_EQ(pHelper->FinishedBlockedReads.load(), Workers);
    EXPECT_TRUE(pHelper->recorded().empty());
    Releaser.join();
    settleEvents(50);
    EXPECT_TRUE(Fixture.Loaded.empty());
}

TEST(AssetAsyncLoader, TerminationLeavesPrioritizedRequestsUntaken)
{
    TLoaderFixture Fixture;
    Fixture.writeAsset("late.dat");
    Fixture.blockAllWorkers();
    Fixture.pLoader->addAssetToQueue(TAsset(ASSET_TYPE_SPRITE, "late.dat"), true);
    Fixture.pLoader->terminate();
    Fixture.pHelper->Gate.release(Fixture.pLoader->getWorkerThreadCount());
    // The reads in hand are still delivered.
    ASSERT_TRUE(norva::test::waitWithEvents(
        [&] { return Fixture.Loaded.size() == size_t(Fixture.pLoader->getWorkerThreadCount()); }));
    settleEvents();
    EXPECT_TRUE(Fixture.pHelper->recorded().empty());
}

} // namespace
