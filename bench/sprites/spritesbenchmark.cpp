// Decoding sprite sheets and resolving sprites from them, beside liblzma's bare decode of the same
// sheets, so the cost of the image decoding and the resolver shows. The sheets are uncompressed
// bitmaps inside the packed container: liblzma alone is the floor of the format. Two sets are
// timed: the generated game's flat tiles, which pack almost to nothing, so that whatever the
// decoding does beside liblzma's decode shows at its full weight; and sheets with detail in every
// pixel, as drawn sprite art has, where liblzma does most of the work.
#include "appearances/types/spritesheetappearanceinstancespriteinfo.h"
#include "shared/imageconversion.h"
#include "shared/memoryblob/lzmacompressedreadonlymemoryblob.h"
#include "shared/memoryblob/packedcontainer.h"
#include "sprites/sprite.h"
#include "sprites/spriteresolver.h"
#include "sprites/spritesheetcache.h"
#include "sprites/spritesheetdecompressorsynchronous.h"
#include "sprites/spritesheetimagereader.h"
#include "sprites/spritesheetmanager.h"
#include "support/assetgen/assetgenerator.h"
#include "support/assetgen/packedcontainerwriter.h"
#include "support/barelzma.h"
#include "support/threadclock.h"

#include <benchmark/benchmark.h>

#include <QBuffer>
#include <QGuiApplication>
#include <QImageReader>
#include <QTemporaryDir>
#include <QtConcurrentRun>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <memory>
#include <vector>

namespace
{

namespace assetgen = norva::test::assetgen;
using namespace norva::sprites;
using namespace norva::appearances;

QGuiApplication& application()
{
    static int Argc = 3;
    static char Name[] = "norva_sprites_benchmark";
    static char Platform[] = "-platform";
    static char Offscreen[] = "offscreen";
    static char* Argv[] = {Name, Platform, Offscreen, nullptr};
    static QGuiApplication Application(Argc, Argv);
    return Application;
}

struct TGeneratedSheets
{
    TGeneratedSheets()
    {
        application();
        Assets = assetgen::generateAssets(QDir(Root.path()));
        for (const auto& Sheet : Assets.Spritesheets)
        {
            Blobs.push_back(std::make_shared<shared::TLZMACompressedReadOnlyMemoryBlob>(Assets.AssetDirectory + "/" +
                                                                                        Sheet.FileName));
        }
    }

    QTemporaryDir Root;
    assetgen::TGeneratedAssets Assets;
    std::vector<TCompressedSpritesheetPointer> Blobs;
};

const TGeneratedSheets& generated()
{
    static TGeneratedSheets Sheets;
    return Sheets;
}

std::vector<QByteArray> packedSheets()
{
    std::vector<QByteArray> Packed;
    for (const auto& pBlob : generated().Blobs)
    {
        QFile File(pBlob->fileName());
        File.open(QIODevice::ReadOnly);
        Packed.push_back(File.readAll());
    }
    return Packed;
}

constexpr int DetailedSheetSize = 384;

// Sheets with detail in every pixel, as drawn sprite art has: each sprite a shaded, dithered
// figure of eight tones with a dark outline on a transparent ground. They pack about as tightly
// as such art does, where the generated flat tiles pack almost to nothing and make liblzma's
// side little more than a memory copy.
QImage drawDetailedSpritesheet(std::uint32_t FirstSpriteID, int Cell)
{
    QImage Image(DetailedSheetSize, DetailedSheetSize, QImage::Format_ARGB32);
    Image.fill(Qt::transparent);
    const int PerRow = DetailedSheetSize / Cell;
    std::uint32_t Noise = 0x9e3779b9u ^ FirstSpriteID;
    for (int Index = 0; Index < PerRow * PerRow; ++Index)
    {
        const QColor Base = assetgen::spriteFill(FirstSpriteID + std::uint32_t(Index));
        const int Left = (Index % PerRow) * Cell;
        const int Top = (Index / PerRow) * Cell;
        const double Radius = Cell * 0.45;
        for (int Y = 0; Y < Cell; ++Y)
        {
            auto* Line = reinterpret_cast<QRgb*>(Image.scanLine(Top + Y)) + Left;
            for (int X = 0; X < Cell; ++X)
            {
                const double DX = X - Cell / 2.0;
                const double DY = Y - Cell / 2.0;
                const double Distance = std::sqrt(DX * DX + DY * DY);
                if (Distance > Radius)
                {
                    continue;
                }
                Noise = Noise * 1664525u + 1013904223u;
                // Lighter towards the upper left, with one step of dither either way.
                const int Tone = std::clamp(int((DX + DY) / Radius * 3.0 + 4.0) + int(Noise >> 30) - 1, 0, 7);
                const QColor Shade = Distance > Radius - 1.5 ? Base.darker(300) : Base.darker(70 + Tone * 25);
                Line[X] = Shade.rgba();
            }
        }
    }
    return Image;
}

struct TDetailedSheets
{
    TDetailedSheets()
    {
        application();
        const int Cells[] = {32, 64, 32};
        std::uint32_t First = 1;
        for (const int Cell : Cells)
        {
            const QString Path = Root.filePath(QStringLiteral("detailed-%1.bmp.lzma").arg(First));
            QFile File(Path);
            File.open(QIODevice::WriteOnly);
            const QByteArray Bitmap = assetgen::encodeBitmap(drawDetailedSpritesheet(First, Cell));
            const QByteArray Packed = assetgen::packLzma(Bitmap);
            File.write(Packed);
            File.close();
            PackedBytes += Packed.size();
            UnpackedBytes += Bitmap.size();
            Blobs.push_back(std::make_shared<shared::TLZMACompressedReadOnlyMemoryBlob>(Path));
            Packs.push_back(Packed);
            First += std::uint32_t((DetailedSheetSize / Cell) * (DetailedSheetSize / Cell));
        }
    }

    QTemporaryDir Root;
    std::vector<TCompressedSpritesheetPointer> Blobs;
    std::vector<QByteArray> Packs;
    qint64 PackedBytes = 0;
    qint64 UnpackedBytes = 0;
};

const TDetailedSheets& detailed()
{
    static TDetailedSheets Sheets;
    return Sheets;
}

// Read, unpack and decode every sheet into a premultiplied image.
void BM_DecodeSpritesheets(benchmark::State& State)
{
    const auto& Sheets = generated();
    for (auto _ : State)
    {
        for (const auto& pBlob : Sheets.Blobs)
        {
            benchmark::DoNotOptimize(TSpritesheetDecompressor::decode(pBlob));
        }
    }
    State.SetItemsProcessed(State.iterations() * std::int64_t(Sheets.Blobs.size()));
}
BENCHMARK(BM_DecodeSpritesheets)->Unit(benchmark::kMillisecond);

// liblzma alone on the same sheets' payloads: the floor under the decoding above.
void BM_SpritesheetsBareLzmaDecode(benchmark::State& State)
{
    const std::size_t Streams = norva::bench::runBareLzmaDecode(State, packedSheets());
    State.SetItemsProcessed(State.iterations() * std::int64_t(Streams));
}
BENCHMARK(BM_SpritesheetsBareLzmaDecode)->Unit(benchmark::kMillisecond);

// The anchor of a benchmark's ratios: liblzma's bare decode of the same streams in the same
// turns, in microseconds per iteration ("bare_lzma_us").
template <typename TDuration>
void setAnchor(benchmark::State& State, TDuration LzmaAlone)
{
    State.counters["bare_lzma_us"] = benchmark::Counter(std::chrono::duration<double, std::micro>(LzmaAlone).count(),
                                                        benchmark::Counter::kAvgIterations);
}

// The decoding and the floor timed in turns within each iteration, so that a busy machine slows
// both alike; the counter is the decoding's time over liblzma's.
void BM_DecodeSpritesheetsRatios(benchmark::State& State)
{
    using TClock = std::chrono::steady_clock;
    const auto& Sheets = generated();
    norva::bench::TBareLzmaDecoder Lzma;
    if (!Lzma.prepare(packedSheets()))
    {
        State.SkipWithError("the sheets are not packed containers");
        return;
    }
    TClock::duration Decoding{};
    TClock::duration LzmaAlone{};
    for (auto _ : State)
    {
        const auto Start = TClock::now();
        for (const auto& pBlob : Sheets.Blobs)
        {
            benchmark::DoNotOptimize(TSpritesheetDecompressor::decode(pBlob));
        }
        const auto Decoded = TClock::now();
        const bool LzmaDecoded = Lzma.decodeAll();
        const auto LzmaDone = TClock::now();
        if (!LzmaDecoded)
        {
            State.SkipWithError("decoding failed");
            return;
        }
        Decoding += Decoded - Start;
        LzmaAlone += LzmaDone - Decoded;
    }
    State.counters["x_bare_lzma"] = double(Decoding.count()) / double(LzmaAlone.count());
    setAnchor(State, LzmaAlone);
}
BENCHMARK(BM_DecodeSpritesheetsRatios)->Unit(benchmark::kMillisecond);

// Qt's bitmap reader alone, as the decoder calls it, on bytes already unpacked.
QImage readBitmap(const QByteArray& Bytes)
{
    QBuffer Buffer;
    Buffer.setData(Bytes);
    Buffer.open(QIODevice::ReadOnly);
    QImageReader Reader(&Buffer);
    return Reader.read();
}

// The same on a thread of Qt's global pool, where the client's thread-pool decompressor decodes:
// there Qt converts the decoded image on the decoding thread alone, while on any other thread it
// splits the conversion over the pool and waits for it. Both are timed on the pool thread, so
// handing the work over is not counted. The decoding's steps are also timed alone, each over
// liblzma: "sheet_reader_x_bare_lzma" the sheet's read, as the decoding reads it (the file's read,
// the bitmap's header and the unpacking straight into the image's rows), and
// "conversion_x_bare_lzma" the conversion of that image (a fresh copy each time, since it
// converts in place). The sheet reader includes liblzma's own decode, so the decoding cannot come
// closer to liblzma than the conversion's share. Beside them, what a bitmap of another layout
// goes through instead: "unpack_x_bare_lzma" the blob's read and unpacking into one buffer and
// "reader_x_bare_lzma" Qt's bitmap reader on the unpacked bytes; and "container_x_bare_lzma" the
// container's unpacking alone, of the same packed bytes in memory.
void runInPoolRatios(benchmark::State& State, const std::vector<TCompressedSpritesheetPointer>& Blobs,
                     const std::vector<QByteArray>& Packs)
{
    // All on the one pool thread: its processor time, which a busy machine's waits leave out.
    using TClock = norva::bench::TThreadClock;
    norva::bench::TBareLzmaDecoder Lzma;
    if (!Lzma.prepare(Packs))
    {
        State.SkipWithError("the sheets are not packed containers");
        return;
    }
    std::vector<QByteArray> Unpacked;
    std::vector<QImage> Read;
    for (const auto& pBlob : Blobs)
    {
        Unpacked.push_back(pBlob->data());
        const TReadSpritesheetImage Sheet = readSpritesheetImage(*pBlob);
        if (!Sheet.ReadAsSheetBitmap)
        {
            State.SkipWithError("a sheet is not read as a sheet bitmap");
            return;
        }
        Read.push_back(Sheet.Image);
    }
    TClock::duration Decoding{};
    TClock::duration LzmaAlone{};
    TClock::duration SheetReaderAlone{};
    TClock::duration ReaderAlone{};
    TClock::duration UnpackAlone{};
    TClock::duration ConversionAlone{};
    TClock::duration ContainerAlone{};
    bool ContainersUnpacked = true;
    for (auto _ : State)
    {
        const bool LzmaDecoded =
            QtConcurrent::run(
                [&]
                {
                    const auto Start = TClock::now();
                    for (const auto& pBlob : Blobs)
                    {
                        benchmark::DoNotOptimize(TSpritesheetDecompressor::decode(pBlob));
                    }
                    const auto Decoded = TClock::now();
                    const bool Result = Lzma.decodeAll();
                    const auto LzmaDone = TClock::now();
                    for (const auto& pBlob : Blobs)
                    {
                        benchmark::DoNotOptimize(readSpritesheetImage(*pBlob));
                    }
                    const auto SheetReaderDone = TClock::now();
                    for (const QByteArray& Bytes : Unpacked)
                    {
                        benchmark::DoNotOptimize(readBitmap(Bytes));
                    }
                    const auto ReaderDone = TClock::now();
                    for (const auto& pBlob : Blobs)
                    {
                        benchmark::DoNotOptimize(pBlob->data());
                    }
                    UnpackAlone += TClock::now() - ReaderDone;
                    for (const QImage& Image : Read)
                    {
                        QImage Copy = Image.copy();
                        const auto ConversionStart = TClock::now();
                        benchmark::DoNotOptimize(
                            ::shared::convertImageOnThisThread(std::move(Copy), QImage::Format_ARGB32_Premultiplied));
                        ConversionAlone += TClock::now() - ConversionStart;
                    }
                    const auto ContainerStart = TClock::now();
                    for (const QByteArray& Packed : Packs)
                    {
                        QByteArray Output;
                        ContainersUnpacked = ::shared::packedcontainer::unpack(Packed, Output) && ContainersUnpacked;
                        benchmark::DoNotOptimize(Output.constData());
                    }
                    ContainerAlone += TClock::now() - ContainerStart;
                    SheetReaderAlone += SheetReaderDone - LzmaDone;
                    ReaderAlone += ReaderDone - SheetReaderDone;
                    LzmaAlone += LzmaDone - Decoded;
                    Decoding += Decoded - Start;
                    return Result;
                })
                .result();
        if (!LzmaDecoded || !ContainersUnpacked)
        {
            State.SkipWithError("decoding failed");
            return;
        }
    }
    const auto share = [&LzmaAlone](TClock::duration Step) { return double(Step.count()) / double(LzmaAlone.count()); };
    State.counters["x_bare_lzma"] = share(Decoding);
    State.counters["sheet_reader_x_bare_lzma"] = share(SheetReaderAlone);
    State.counters["conversion_x_bare_lzma"] = share(ConversionAlone);
    State.counters["reader_x_bare_lzma"] = share(ReaderAlone);
    State.counters["unpack_x_bare_lzma"] = share(UnpackAlone);
    State.counters["container_x_bare_lzma"] = share(ContainerAlone);
    setAnchor(State, LzmaAlone);
}

void BM_DecodeSpritesheetsInPoolRatios(benchmark::State& State)
{
    runInPoolRatios(State, generated().Blobs, packedSheets());
}
BENCHMARK(BM_DecodeSpritesheetsInPoolRatios)->Unit(benchmark::kMillisecond);

// The same on the detailed sheets; "packed_share" is their packed size over their unpacked size.
void BM_DecodeDetailedSpritesheetsInPoolRatios(benchmark::State& State)
{
    const auto& Sheets = detailed();
    runInPoolRatios(State, Sheets.Blobs, Sheets.Packs);
    State.counters["packed_share"] = double(Sheets.PackedBytes) / double(Sheets.UnpackedBytes);
}
BENCHMARK(BM_DecodeDetailedSpritesheetsInPoolRatios)->Unit(benchmark::kMillisecond);

// 10,000 sprite infos resolved against decoded, cached sheets, their images cut as the texture
// provider does.
void BM_Resolve10000Sprites(benchmark::State& State)
{
    const auto& Sheets = generated();
    auto pManager = std::make_shared<TSpritesheetManager>(std::make_shared<TSpritesheetDecompressorSynchronous>(),
                                                          std::make_shared<TSpritesheetCache>(16));
    for (std::size_t Index = 0; Index < Sheets.Blobs.size(); ++Index)
    {
        pManager->addCompressedSpritesheet(Sheets.Assets.Spritesheets[Index].FileName, Sheets.Blobs[Index]);
    }
    TSpriteResolver Resolver(pManager);
    const auto& Sheet = Sheets.Assets.Spritesheets.at(0);
    const std::uint32_t Count = Sheet.LastSpriteID - Sheet.FirstSpriteID + 1;
    std::vector<TSpritesheetAppearanceInstanceSpriteInfo> Infos;
    for (std::uint32_t Index = 0; Index < 10000; ++Index)
    {
        const std::uint32_t Sprite = Index % Count;
        Infos.emplace_back(std::make_shared<TSpriteFromSpritesheetInfo>(
                               Sheet.FirstSpriteID + Sprite, Sheet.FileName,
                               QRect(int(Sprite % 12) * 32, int(Sprite / 12) * 32, 32, 32), false),
                           QRect(0, 0, 32, 32));
    }
    for (auto _ : State)
    {
        for (const auto& Info : Infos)
        {
            const auto pSprite = Resolver.resolve(Info);
            benchmark::DoNotOptimize(pSprite ? pSprite->getImage() : QImage());
        }
    }
    State.SetItemsProcessed(State.iterations() * std::int64_t(Infos.size()));
}
BENCHMARK(BM_Resolve10000Sprites)->Unit(benchmark::kMillisecond);

} // namespace
