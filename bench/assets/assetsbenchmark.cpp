// Loading and parsing the generated asset set, beside the bare protobuf parse and liblzma decode
// of the same bytes, so the cost of the client's own layers shows.
#include "appearances/appearancesmanager.h"
#include "assets/assetasyncloader.h"
#include "assets/assetfilesystemhelper.h"
#include "assets/assethandler.h"
#include "assets/assetmanager.h"
#include "game/traderstorage.h"
#include "protobuf/assets/appearances.pb.h"
#include "shared/filesystemhelper/filesystemhelper.h"
#include "shared/memoryblob/lzmacompressedreadonlymemoryblob.h"
#include "shared/memoryblob/packedcontainer.h"
#include "shared/norvafilesystemhelper.h"
#include "sprites/spritesheetcache.h"
#include "sprites/spritesheetdecompressorsynchronous.h"
#include "sprites/spritesheetmanager.h"
#include "sprites/spritesheetsmetadatamanager.h"
#include "support/assetgen/assetgenerator.h"
#include "support/barelzma.h"
#include "support/threadclock.h"

#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QImage>
#include <QTemporaryDir>
#include <QThreadPool>

#include <chrono>
#include <memory>

namespace
{

namespace assetgen = norva::test::assetgen;
namespace pb = norva::protobuf::appearances;

QCoreApplication& application()
{
    static int Argc = 1;
    static char Name[] = "norva_assets_benchmark";
    static char* Argv[] = {Name, nullptr};
    static QCoreApplication Application(Argc, Argv);
    return Application;
}

// One generated installation for the whole run.
struct TGeneratedSet
{
    TGeneratedSet()
    {
        application();
        Assets = assetgen::generateAssets(QDir(Root.path()));
        Appearances = assetgen::makeAppearances(Assets.Spritesheets);
        // The same types many times over, as a real appearances file has thousands.
        pb::Appearances Message;
        Message.ParseFromArray(Appearances.constData(), Appearances.size());
        pb::Appearances Large = Message;
        for (std::uint32_t Copy = 1; Copy <= 300; ++Copy)
        {
            for (const pb::Appearance& Object : Message.object())
            {
                pb::Appearance* pObject = Large.add_object();
                *pObject = Object;
                pObject->set_id(1000 + Copy * 20 + (Object.id() - 100));
                pObject->mutable_flags()->clear_changedtoexpire();
                if (pObject->flags().has_market())
                {
                    pObject->mutable_flags()->mutable_market()->set_trade_as_object_id(pObject->id());
                }
            }
        }
        const std::string Bytes = Large.SerializeAsString();
        LargeAppearances = QByteArray(Bytes.data(), int(Bytes.size()));
        for (const auto& Sheet : Assets.Spritesheets)
        {
            pMetadata->addSpritesheet(Sheet.FileName, Sheet.FirstSpriteID, Sheet.LastSpriteID, Sheet.SpriteType);
            QFile File(QDir(Assets.AssetDirectory).filePath(Sheet.FileName));
            File.open(QIODevice::ReadOnly);
            PackedSheets.push_back(File.readAll());
        }
    }

    QTemporaryDir Root;
    assetgen::TGeneratedAssets Assets;
    QByteArray Appearances;
    QByteArray LargeAppearances;
    std::vector<QByteArray> PackedSheets;
    std::shared_ptr<norva::sprites::TSpritesheetsMetadataManager> pMetadata =
        std::make_shared<norva::sprites::TSpritesheetsMetadataManager>();
};

TGeneratedSet& generated()
{
    static TGeneratedSet Set;
    return Set;
}

void BM_AppearancesManagerParse(benchmark::State& State)
{
    const QByteArray& Bytes = State.range(0) ? generated().LargeAppearances : generated().Appearances;
    norva::appearances::TAppearancesManager Manager;
    for (auto _ : State)
    {
        Manager.parseAppearances(Bytes, generated().pMetadata);
        Manager.finalizeAppearances(generated().pMetadata.get());
    }
    State.SetBytesProcessed(std::int64_t(State.iterations()) * Bytes.size());
}
BENCHMARK(BM_AppearancesManagerParse)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

// protobuf alone on the same bytes, onto an arena as the manager parses them.
bool bareArenaParse(const QByteArray& Bytes)
{
    google::protobuf::Arena Arena;
    auto* pMessage = google::protobuf::Arena::CreateMessage<pb::Appearances>(&Arena);
    const bool Parsed = pMessage->ParseFromArray(Bytes.constData(), Bytes.size());
    benchmark::DoNotOptimize(pMessage);
    return Parsed;
}

void BM_AppearancesBareProtobufParse(benchmark::State& State)
{
    const QByteArray& Bytes = State.range(0) ? generated().LargeAppearances : generated().Appearances;
    for (auto _ : State)
    {
        benchmark::DoNotOptimize(bareArenaParse(Bytes));
    }
    State.SetBytesProcessed(std::int64_t(State.iterations()) * Bytes.size());
}
BENCHMARK(BM_AppearancesBareProtobufParse)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

// The manager's parse and the bare arena parse timed in turns within each iteration, each by the
// processor time it takes; the counter is the manager's time over the bare parse's.
void BM_AppearancesParseRatio(benchmark::State& State)
{
    using TClock = norva::bench::TThreadClock;
    const QByteArray& Bytes = State.range(0) ? generated().LargeAppearances : generated().Appearances;
    norva::appearances::TAppearancesManager Manager;
    TClock::duration Managed{};
    TClock::duration Bare{};
    for (auto _ : State)
    {
        const auto Start = TClock::now();
        Manager.parseAppearances(Bytes, generated().pMetadata);
        Manager.finalizeAppearances(generated().pMetadata.get());
        Managed += TClock::now() - Start;
        // The types a parse replaces are freed on a pool thread; freeing them while either side
        // runs would slow it by the allocator's locks by however far the two overlap.
        QThreadPool::globalInstance()->waitForDone();
        const auto BareStart = TClock::now();
        benchmark::DoNotOptimize(bareArenaParse(Bytes));
        Bare += TClock::now() - BareStart;
    }
    State.counters["x_bare_protobuf"] = double(Managed.count()) / double(Bare.count());
}
BENCHMARK(BM_AppearancesParseRatio)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

// Every sheet the way the client reads it: the blob reads the file, unpacks the container and
// the image is decoded.
void BM_SpritesheetsThroughBlob(benchmark::State& State)
{
    std::vector<std::shared_ptr<shared::TReadOnlyMemoryBlob>> Blobs;
    for (const auto& Sheet : generated().Assets.Spritesheets)
    {
        Blobs.push_back(std::make_shared<shared::TLZMACompressedReadOnlyMemoryBlob>(
            QDir(generated().Assets.AssetDirectory).filePath(Sheet.FileName)));
    }
    for (auto _ : State)
    {
        for (const auto& pBlob : Blobs)
        {
            QImage Image = QImage::fromData(pBlob->data());
            benchmark::DoNotOptimize(Image.convertToFormat(QImage::Format_ARGB32_Premultiplied));
        }
    }
}
BENCHMARK(BM_SpritesheetsThroughBlob)->Unit(benchmark::kMicrosecond);

// The client's container unpacking alone, from bytes in memory.
void BM_SpritesheetsContainerUnpack(benchmark::State& State)
{
    for (auto _ : State)
    {
        for (const QByteArray& Packed : generated().PackedSheets)
        {
            QByteArray Unpacked;
            benchmark::DoNotOptimize(shared::packedcontainer::unpack(Packed, Unpacked));
        }
    }
}
BENCHMARK(BM_SpritesheetsContainerUnpack)->Unit(benchmark::kMicrosecond);

// liblzma on the same payloads without the container code: the "alone" decoder reads the
// properties and the size field itself.
void BM_SpritesheetsBareLzmaDecode(benchmark::State& State)
{
    norva::bench::runBareLzmaDecode(State, generated().PackedSheets);
}
BENCHMARK(BM_SpritesheetsBareLzmaDecode)->Unit(benchmark::kMicrosecond);

// The container's unpacking and liblzma alone timed in turns within each iteration, each by the
// processor time it takes; the counter is the container's time over liblzma's.
void BM_SpritesheetsContainerUnpackRatio(benchmark::State& State)
{
    using TClock = norva::bench::TThreadClock;
    norva::bench::TBareLzmaDecoder Lzma;
    if (!Lzma.prepare(generated().PackedSheets))
    {
        State.SkipWithError("the sheets are not packed containers");
        return;
    }
    TClock::duration Container{};
    TClock::duration LzmaAlone{};
    for (auto _ : State)
    {
        const auto Start = TClock::now();
        bool Unpacked = true;
        for (const QByteArray& Packed : generated().PackedSheets)
        {
            QByteArray Output;
            Unpacked = shared::packedcontainer::unpack(Packed, Output) && Unpacked;
            benchmark::DoNotOptimize(Output.constData());
        }
        const auto Middle = TClock::now();
        const bool LzmaDecoded = Lzma.decodeAll();
        LzmaAlone += TClock::now() - Middle;
        Container += Middle - Start;
        if (!Unpacked || !LzmaDecoded)
        {
            State.SkipWithError("decoding failed");
            return;
        }
    }
    State.counters["x_bare_lzma"] = double(Container.count()) / double(LzmaAlone.count());
}
BENCHMARK(BM_SpritesheetsContainerUnpackRatio)->Unit(benchmark::kMicrosecond);

// Start-up as a whole: catalog, loader threads, manager, handler parsing the appearances and
// static data, until every file has arrived.
void BM_AssetManagerLoadsGeneratedSet(benchmark::State& State)
{
    auto pInstallation = std::make_shared<norva::shared::TNorvaFileSystemHelper>(
        QDir(generated().Root.path()), std::make_shared<shared::TFileSystemHelper>());
    auto pHelper = std::make_shared<norva::assets::TAssetFileSystemHelper>(pInstallation);
    for (auto _ : State)
    {
        auto pLoader = std::make_shared<norva::assets::TAssetAsyncLoader>(pHelper);
        norva::assets::TAssetManager Manager(pLoader);
        auto pAppearances = std::make_shared<norva::appearances::TAppearancesManager>();
        auto pSheets = std::make_shared<norva::sprites::TSpritesheetManager>(
            std::make_shared<norva::sprites::TSpritesheetDecompressorSynchronous>(),
            std::make_shared<norva::sprites::TSpritesheetCache>(16));
        norva::assets::TAssetHandler Handler(pSheets, pAppearances, std::make_shared<norva::game::TTraderStorage>(),
                                             norva::cyclopedia::storeStaticContentInformation,
                                             norva::cyclopedia::storeStaticMapData, nullptr);
        QObject::connect(&Manager, &norva::assets::TAssetManager::spritesheetMetadataComplete, &Handler,
                         &norva::assets::TAssetHandler::handleSpritesheetMetadata);
        QObject::connect(&Manager, &norva::assets::TAssetManager::assetDataAccessible, &Handler,
                         &norva::assets::TAssetHandler::handleAssetData);
        bool Complete = false;
        QObject::connect(&Manager, &norva::assets::TAssetManager::assetsComplete, [&Complete] { Complete = true; });
        Manager.start();
        QElapsedTimer Limit;
        Limit.start();
        while (!Complete && Limit.elapsed() < 10000)
        {
            QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 5);
        }
        if (!Complete)
        {
            State.SkipWithError("the generated set did not load");
            break;
        }
    }
}
BENCHMARK(BM_AssetManagerLoadsGeneratedSet)->Unit(benchmark::kMillisecond);

} // namespace
