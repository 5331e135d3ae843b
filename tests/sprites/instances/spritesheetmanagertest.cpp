#include "sprites/spritesheetmanager.h"
#include "shared/imageconversion.h"
#include "shared/memoryblob/lzmacompressedreadonlymemoryblob.h"
#include "shared/threadpooltask.h"
#include "sprites/spritesheetcache.h"
#include "sprites/spritesheetdecompressorsynchronous.h"
#include "sprites/spritesheetdecompressorthreadpool.h"
#include "sprites/spritesheetimagereader.h"
#include "sprites/spritesheetsmetadatamanager.h"
#include "support/assetgen/assetgenerator.h"
#include "support/assetgen/packedcontainerwriter.h"
#include "support/clientprocess.h"
#include "support/processthreads.h"
#include "support/tempinstallation.h"

#include <gtest/gtest.h>

#include <QBuffer>
#include <QFile>
#include <QImageReader>
#include <QSignalSpy>
#include <QThreadPool>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdlib>
#include <limits>
#include <memory>
#include <optional>
#include <string>
#include <thread>
#include <vector>

namespace
{

using namespace norva::sprites;
namespace assetgen = norva::test::assetgen;

TSpritesheetPointer image(int Value)
{
    auto pImage = std::make_shared<QImage>(1, 1, QImage::Format_ARGB32_Premultiplied);
    pImage->fill(QColor::fromRgb(Value, 0, 0));
    return pImage;
}

TEST(SpritesheetCache, CapacityFollowsThePhysicalMemory)
{
    const struct
    {
        std::uint64_t Memory;
        std::uint32_t Sheets;
    } Cases[] = {
        {16ull << 30, 910}, {512ull << 20, 455}, {256ull << 20, 350}, {0, 350}, {1ull << 40, 910},
    };
    for (const auto& Case : Cases)
    {
        EXPECT_EQ(computeSpritesheetCacheCapacity(Case.Memory), Case.Sheets) << Case.Memory;
    }
}

TEST(SpritesheetCache, EvictsTheLeastRecentlyUsedSheet)
{
    TSpritesheetCache Cache(2);
    const auto pA = image(1);
    Cache.insert("A", pA);
    Cache.insert("B", image(2));
    EXPECT_EQ(Cache.get("A"), pA);
    Cache.insert("C", image(3));
    EXPECT_EQ(Cache.get("B"), nullptr);
    EXPECT_EQ(Cache.get("A"), pA);
    ASSERT_NE(Cache.get("C"), nullptr);
    EXPECT_EQ(Cache.size(), 2u);

    // A sheet inserted again keeps its first image; when full, the eviction happens first.
    Cache.insert("C", image(4));
    EXPECT_EQ(Cache.get("A"), nullptr);
    EXPECT_EQ(qRed(Cache.get("C")->pixel(0, 0)), 3);
}

// The generated sprite sheets in a temporary installation, with their blobs.
class SpritesheetManagerTest : public ::testing::Test
{
protected:
    void SetUp() override { m_Assets = assetgen::installGeneratedAssets(m_Installation.baseDirectory()); }

    TCompressedSpritesheetPointer blob(std::size_t Index) const
    {
        return std::make_shared<shared::TLZMACompressedReadOnlyMemoryBlob>(m_Assets.AssetDirectory + "/" +
                                                                           sheet(Index).FileName);
    }
    const assetgen::TGeneratedSpritesheet& sheet(std::size_t Index) const { return m_Assets.Spritesheets.at(Index); }
    QImage expected(std::size_t Index) const
    {
        const auto& Sheet = sheet(Index);
        return shared::convertImageOnThisThread(assetgen::drawSpritesheet(Sheet.FirstSpriteID,
                                                                          Sheet.LastSpriteID - Sheet.FirstSpriteID + 1,
                                                                          Sheet.SpriteType),
                                                QImage::Format_ARGB32_Premultiplied);
    }

    norva::test::TTempInstallation m_Installation;
    assetgen::TGeneratedAssets m_Assets;
};

TEST_F(SpritesheetManagerTest, SynchronousDecodingGivesTheSheetAtOnce)
{
    ASSERT_GE(m_Assets.Spritesheets.size(), 2u);
    TSpritesheetManager Manager(std::make_shared<TSpritesheetDecompressorSynchronous>(),
                                std::make_shared<TSpritesheetCache>(1));
    QSignalSpy Missing(&Manager, &TSpritesheetManager::spritesheetMissing);
    QSignalSpy Failed(&Manager, &TSpritesheetManager::spritesheetUncompressFailed);

    EXPECT_EQ(Manager.getSpritesheet(sheet(0).FileName), nullptr);
    ASSERT_EQ(Missing.count(), 1);
    EXPECT_EQ(Missing.at(0).at(0).toString(), sheet(0).FileName);

    Manager.addCompressedSpritesheet(sheet(0).FileName, blob(0));
    Manager.addCompressedSpritesheet(sheet(1).FileName, blob(1));
    const auto pFirst = Manager.getSpritesheet(sheet(0).FileName);
    ASSERT_NE(pFirst, nullptr);
    EXPECT_EQ(pFirst->format(), QImage::Format_ARGB32_Premultiplied);
    EXPECT_EQ(*pFirst, expected(0));
    EXPECT_EQ(Manager.getSpritesheet(sheet(0).FileName), pFirst);

    // Capacity 1: the second sheet evicts the first, whose blob stays and is decoded again.
    ASSERT_NE(Manager.getSpritesheet(sheet(1).FileName), nullptr);
    const auto pAgain = Manager.getSpritesheet(sheet(0).FileName);
    ASSERT_NE(pAgain, nullptr);
    EXPECT_NE(pAgain, pFirst);
    EXPECT_EQ(*pAgain, expected(0));
    EXPECT_EQ(Missing.count(), 1);
    EXPECT_EQ(Failed.count(), 0);
}

TEST_F(SpritesheetManagerTest, ThreadPoolDecodingMovesFromMissingThroughDecodingToReady)
{
    auto pDecompressor = std::make_shared<TSpritesheetDecompressorThreadpool>();
    TSpritesheetManager Manager(pDecompressor, std::make_shared<TSpritesheetCache>(4));
    QSignalSpy Missing(&Manager, &TSpritesheetManager::spritesheetMissing);
    QSignalSpy Failed(&Manager, &TSpritesheetManager::spritesheetUncompressFailed);
    QSignalSpy Decoded(pDecompressor.get(), &TSpritesheetDecompressor::decompressingSpritesheetFinished);
    const QString Id = sheet(0).FileName;
    Manager.addCompressedSpritesheet(Id, blob(0));

    EXPECT_EQ(Manager.getSpritesheet(Id), nullptr); // decoding starts
    EXPECT_EQ(Missing.count(), 0);
    EXPECT_EQ(Manager.getSpritesheet(Id), nullptr); // being decoded: reported missing
    EXPECT_EQ(Missing.count(), 1);

    ASSERT_TRUE(Decoded.wait(10000));
    const auto pImage = Manager.getSpritesheet(Id);
    ASSERT_NE(pImage, nullptr);
    EXPECT_EQ(*pImage, expected(0));
    EXPECT_EQ(Decoded.count(), 1);
    EXPECT_EQ(Missing.count(), 1);
    EXPECT_EQ(Failed.count(), 0);
}

// The scene graph's render thread asks for a map picture's sheet first: the thread has no event
// loop of its own, and the sheet is still decoded and served on the manager's thread.
TEST_F(SpritesheetManagerTest, ASheetFirstAskedForOnAnotherThreadIsDecodedAndServed)
{
    auto pDecompressor = std::make_shared<TSpritesheetDecompressorThreadpool>();
    TSpritesheetManager Manager(pDecompressor, std::make_shared<TSpritesheetCache>(4));
    QSignalSpy Decoded(pDecompressor.get(), &TSpritesheetDecompressor::decompressingSpritesheetFinished);
    const QString Id = sheet(0).FileName;
    Manager.addCompressedSpritesheet(Id, blob(0));

    // A thread of the standard library: joining it makes what it wrote visible, to ThreadSanitizer
    // too.
    TSpritesheetPointer pOnTheOtherThread;
    std::thread RenderThread([&Manager, &Id, &pOnTheOtherThread]() { pOnTheOtherThread = Manager.getSpritesheet(Id); });
    RenderThread.join();
    EXPECT_EQ(pOnTheOtherThread, nullptr) << "decoding has only begun";

    ASSERT_TRUE(Decoded.wait(10000));
    const auto pImage = Manager.getSpritesheet(Id);
    ASSERT_NE(pImage, nullptr);
    EXPECT_EQ(*pImage, expected(0));
}

// The decoder may go while Qt's pool still decodes for it: the task finishes, lets go of the
// blob, and its result, posted to a decoder that is gone, runs nothing.
TEST_F(SpritesheetManagerTest, ADecoderThatGoesWhileItsSheetIsDecodedLeavesNothingBehind)
{
    const TCompressedSpritesheetPointer pBlob = blob(0);
    int Reported = 0;
    auto pSurvivor = std::make_shared<TSpritesheetDecompressorThreadpool>();
    QObject::connect(pSurvivor.get(), &TSpritesheetDecompressor::decompressingSpritesheetFinished,
                     [&Reported](const TSpritesheetID&, const TSpritesheetPointer& pImage)
                     { Reported += pImage ? 1 : 100; });
    {
        auto pGone = std::make_shared<TSpritesheetDecompressorThreadpool>();
        for (int Index = 0; Index < 8; ++Index)
        {
            pGone->decompress(sheet(0).FileName, pBlob);
        }
        pSurvivor->decompress(sheet(0).FileName, pBlob);
    }
    ASSERT_TRUE(norva::test::waitWithEvents([&] { return Reported > 0; }));
    ::shared::waitForThreadPool(*QThreadPool::globalInstance());
    norva::test::waitWithEvents([] { return false; }, 100);
    EXPECT_EQ(Reported, 1) << "only the decoder still there reports, once, a decoded sheet";
    EXPECT_EQ(pBlob.use_count(), 1) << "every task let go of the blob";
}

TEST_F(SpritesheetManagerTest, SheetsThatAreNotImagesBecomeOneMagentaPlaceholder)
{
    const QString NotAnImage = m_Installation.path("assets/not-an-image.lzma");
    {
        QFile File(NotAnImage);
        ASSERT_TRUE(File.open(QIODevice::WriteOnly));
        File.write("these bytes are neither a container nor a picture");
    }
    const QString Vanished = m_Installation.path("assets/vanished.lzma");
    {
        QFile File(Vanished);
        ASSERT_TRUE(File.open(QIODevice::WriteOnly));
    }
    auto pVanishedBlob = std::make_shared<shared::TLZMACompressedReadOnlyMemoryBlob>(Vanished);
    ASSERT_TRUE(QFile::remove(Vanished)); // read errors on the pool cross back as a failure

    for (const bool ThreadPool : {false, true})
    {
        std::shared_ptr<TSpritesheetDecompressor> pDecompressor;
        if (ThreadPool)
        {
            pDecompressor = std::make_shared<TSpritesheetDecompressorThreadpool>();
        }
        else
        {
            pDecompressor = std::make_shared<TSpritesheetDecompressorSynchronous>();
        }
        TSpritesheetManager Manager(pDecompressor, std::make_shared<TSpritesheetCache>(4));
        QSignalSpy Failed(&Manager, &TSpritesheetManager::spritesheetUncompressFailed);
        Manager.addCompressedSpritesheet("bad",
                                         std::make_shared<shared::TLZMACompressedReadOnlyMemoryBlob>(NotAnImage));
        std::vector<QString> Ids{"bad"};
        if (ThreadPool)
        {
            Manager.addCompressedSpritesheet("vanished", pVanishedBlob);
            Ids.push_back("vanished");
        }
        for (const QString& Id : Ids)
        {
            Manager.getSpritesheet(Id);
        }
        EXPECT_TRUE(norva::test::waitWithEvents([&] { return Failed.count() >= int(Ids.size()); })) << ThreadPool;
        ASSERT_EQ(Failed.count(), int(Ids.size())) << ThreadPool;
        for (const QString& Id : Ids)
        {
            const auto pImage = Manager.getSpritesheet(Id);
            ASSERT_NE(pImage, nullptr) << Id.toStdString();
            EXPECT_EQ(pImage->size(), QSize(384, 384));
            EXPECT_EQ(pImage->format(), QImage::Format_ARGB32_Premultiplied);
            EXPECT_EQ(pImage->pixel(0, 0), QColor(Qt::magenta).rgba());
            EXPECT_EQ(pImage->pixel(383, 383), QColor(Qt::magenta).rgba());
        }
        // The placeholder stays cached: no second failure.
        QCoreApplication::processEvents();
        EXPECT_EQ(Failed.count(), int(Ids.size()));
    }
}

// The store decodes on the main thread: the sheet is read and converted there alone, without
// handing rows to Qt's global pool, whose helpers would still write into this thread's stack
// after the conversion returned.
TEST_F(SpritesheetManagerTest, DecodingOnTheCallingThreadStartsNoPoolThread)
{
    const QImage Expected = expected(0);
    QThreadPool::globalInstance()->waitForDone(); // ends the pool's threads
    const auto Before = norva::test::processThreads();

    const TSpritesheetPointer pImage = TSpritesheetDecompressor::decode(blob(0));

    EXPECT_TRUE(norva::test::threadsStartedSince(Before, norva::test::PooledThreadName).empty());
    ASSERT_NE(pImage, nullptr);
    EXPECT_EQ(pImage->format(), QImage::Format_ARGB32_Premultiplied);
    EXPECT_TRUE(*pImage == Expected);
}

// A sheet of drawn sprite art: each 32 x 32 cell a shaded, dithered disc with a soft edge, so the
// sheet holds opaque pixels of many tones, clear ones and partly transparent ones of every alpha.
QImage detailedSheet()
{
    QImage Image(384, 384, QImage::Format_ARGB32);
    Image.fill(Qt::transparent);
    std::uint32_t Noise = 0x2545f491u;
    for (int Y = 0; Y < Image.height(); ++Y)
    {
        auto* Line = reinterpret_cast<QRgb*>(Image.scanLine(Y));
        for (int X = 0; X < Image.width(); ++X)
        {
            const double DX = X % 32 - 15.5;
            const double DY = Y % 32 - 15.5;
            const double Edge = 14.0 - std::sqrt(DX * DX + DY * DY);
            if (Edge <= 0)
            {
                continue;
            }
            Noise = Noise * 1664525u + 1013904223u;
            const int Alpha = std::min(255, int(Edge * 64.0));
            const int Tone = std::clamp(int(128 - (DX + DY) * 4) + int(Noise >> 29) * 4, 0, 255);
            Line[X] = qRgba(Tone, (Tone * 3 + X) & 0xff, (Y * 5 + int(Noise >> 24)) & 0xff, Alpha);
        }
    }
    return Image;
}

// The counts of clear, partly transparent and opaque pixels.
std::array<int, 3> alphaClasses(const QImage& Image)
{
    std::array<int, 3> Counts{};
    for (int Y = 0; Y < Image.height(); ++Y)
    {
        for (int X = 0; X < Image.width(); ++X)
        {
            const int Alpha = qAlpha(Image.pixel(X, Y));
            ++Counts[Alpha == 0 ? 0 : Alpha == 255 ? 2 : 1];
        }
    }
    return Counts;
}

// Qt's bitmap reader on the sheet's bitmap and Qt's own conversion, on a thread of Qt's pool,
// where Qt converts in one go.
QImage readAndConvertedByQt(const QByteArray& Bitmap)
{
    QImage Converted;
    shared::startOnThreadPool(*QThreadPool::globalInstance(),
                              [&]
                              {
                                  QBuffer Buffer;
                                  Buffer.setData(Bitmap);
                                  Buffer.open(QIODevice::ReadOnly);
                                  Converted = QImageReader(&Buffer).read().convertToFormat(
                                      QImage::Format_ARGB32_Premultiplied);
                              });
    shared::waitForThreadPool(*QThreadPool::globalInstance());
    return Converted;
}

// Whichever way the decoder takes to premultiplied pixels, the sheet holds what Qt's reader and
// Qt's conversion make of its bitmap: the generated flat sheets of opaque and clear pixels, and
// drawn art with partly transparent ones.
TEST_F(SpritesheetManagerTest, DecodedSheetsHoldTheImageQtsReaderAndConversionMake)
{
    struct TCase
    {
        std::string Name;
        TCompressedSpritesheetPointer pBlob;
        QByteArray Bitmap;
        bool Flat;
    };
    std::vector<TCase> Cases;
    for (std::size_t Index = 0; Index < m_Assets.Spritesheets.size(); ++Index)
    {
        const auto& Sheet = sheet(Index);
        Cases.push_back({Sheet.FileName.toStdString(), blob(Index),
                         assetgen::encodeBitmap(assetgen::drawSpritesheet(
                             Sheet.FirstSpriteID, Sheet.LastSpriteID - Sheet.FirstSpriteID + 1, Sheet.SpriteType)),
                         true});
    }
    const QString DetailedPath = m_Installation.path("assets/detailed.bmp.lzma");
    {
        QFile File(DetailedPath);
        ASSERT_TRUE(File.open(QIODevice::WriteOnly));
        Cases.push_back({"a detailed sheet", std::make_shared<shared::TLZMACompressedReadOnlyMemoryBlob>(DetailedPath),
                         assetgen::encodeBitmap(detailedSheet()), false});
        File.write(assetgen::packLzma(Cases.back().Bitmap));
    }
    int FlatClear = 0;
    for (const auto& Case : Cases)
    {
        SCOPED_TRACE(Case.Name);
        const QImage Expected = readAndConvertedByQt(Case.Bitmap);
        ASSERT_EQ(Expected.format(), QImage::Format_ARGB32_Premultiplied);
        const auto Alphas = alphaClasses(Expected);
        EXPECT_GT(Alphas[2], 0);
        if (Case.Flat)
        {
            EXPECT_EQ(Alphas[1], 0);
            FlatClear += Alphas[0];
        }
        else
        {
            EXPECT_GT(Alphas[0], 1000);
            EXPECT_GT(Alphas[1], 1000);
        }

        const TSpritesheetPointer pImage = TSpritesheetDecompressor::decode(Case.pBlob);

        ASSERT_NE(pImage, nullptr);
        EXPECT_EQ(pImage->format(), QImage::Format_ARGB32_Premultiplied);
        EXPECT_TRUE(*pImage == Expected);
        EXPECT_TRUE(readSpritesheetImage(*Case.pBlob).ReadAsSheetBitmap) << "unpacked straight into the image";
    }
    EXPECT_GT(FlatClear, 0) << "a flat sheet with clear pixels";
}

// The fields of a hand-made bitmap with 32-bit pixels; each case changes a few.
struct TBitmapFields
{
    std::uint32_t InfoBytes = 108;
    qint32 Width = 5;
    qint32 Height = 3;
    std::uint16_t Planes = 1;
    std::uint16_t BitsPerPixel = 32;
    std::uint32_t Compression = 3;
    std::array<std::uint32_t, 4> Masks{0x00ff0000u, 0x0000ff00u, 0x000000ffu, 0xff000000u};
    qint32 DotsPerMeter = 2835;
    // The fields a reader works out itself or that a bitmap without a palette has no use for.
    std::uint32_t FileSize = 0;
    std::uint32_t ImageSize = 0;
    std::uint32_t Colours = 0;
    std::uint32_t V5Reserved = 0;
    // Bytes between the header and the pixels, which the pixel offset skips.
    int Gap = 0;
    // Set: the pixel offset the file header names instead of the pixels' place.
    std::optional<std::uint32_t> PixelOffset;
    // Set: the pixel rows that follow the header (otherwise as many as the height names).
    std::optional<int> Rows;
    int Trailing = 0;
    // Bytes cut off the end of the whole file.
    int Cut = 0;
};

// The default fields with a case's changes.
template <typename TChange>
TBitmapFields bitmapFields(TChange Change)
{
    TBitmapFields Fields;
    Change(Fields);
    return Fields;
}

// The pixels are noise of every alpha: clear, opaque and partly transparent.
QByteArray makeBitmap(const TBitmapFields& Fields)
{
    QByteArray Info;
    const auto put = [&Info](std::uint32_t Value, int Bytes)
    {
        for (int Byte = 0; Byte < Bytes; ++Byte)
        {
            Info.append(char((Value >> (8 * Byte)) & 0xff));
        }
    };
    put(Fields.InfoBytes, 4);
    put(std::uint32_t(Fields.Width), 4);
    put(std::uint32_t(Fields.Height), 4);
    put(Fields.Planes, 2);
    put(Fields.BitsPerPixel, 2);
    put(Fields.Compression, 4);
    put(Fields.ImageSize, 4);
    put(std::uint32_t(Fields.DotsPerMeter), 4);
    put(std::uint32_t(Fields.DotsPerMeter + 1), 4);
    put(Fields.Colours, 4);
    put(Fields.Colours, 4);
    if (Fields.InfoBytes == 40 && Fields.Compression == 3)
    {
        for (int Mask = 0; Mask < 3; ++Mask)
        {
            put(Fields.Masks[std::size_t(Mask)], 4);
        }
    }
    if (Fields.InfoBytes >= 108)
    {
        for (const std::uint32_t Mask : Fields.Masks)
        {
            put(Mask, 4);
        }
        put(0x73524742u, 4);
        Info.append(48, '\0'); // end points and gammas
    }
    if (Fields.InfoBytes == 124)
    {
        put(4, 4);            // the rendering intent
        Info.append(8, '\0'); // no colour profile
        put(Fields.V5Reserved, 4);
    }
    if (Fields.InfoBytes != 40 && Fields.InfoBytes != 108 && Fields.InfoBytes != 124)
    {
        Info.resize(int(std::max<std::uint32_t>(Fields.InfoBytes, 16)));
    }
    const int PixelStart = 14 + Info.size() + Fields.Gap;
    QByteArray Bytes("BM");
    const auto Rows = std::int64_t(Fields.Rows.value_or(std::abs(qint64(Fields.Height))));
    const int PixelBytes = int(std::max<std::int64_t>(0, Rows * Fields.Width * 4));
    const std::uint32_t Size = Fields.FileSize != 0 ? Fields.FileSize : std::uint32_t(PixelStart + PixelBytes);
    for (int Byte = 0; Byte < 4; ++Byte)
    {
        Bytes.append(char((Size >> (8 * Byte)) & 0xff));
    }
    Bytes.append(4, '\0');
    const std::uint32_t Offset = Fields.PixelOffset.value_or(std::uint32_t(PixelStart));
    for (int Byte = 0; Byte < 4; ++Byte)
    {
        Bytes.append(char((Offset >> (8 * Byte)) & 0xff));
    }
    Bytes += Info;
    std::uint32_t Noise = 0x51ed270bu ^ (std::uint32_t(Fields.Width) * 31u + std::uint32_t(Fields.Height));
    const auto next = [&Noise]
    {
        Noise = Noise * 1664525u + 1013904223u;
        return char(Noise >> 24);
    };
    for (int Byte = 0; Byte < Fields.Gap; ++Byte)
    {
        Bytes.append(next());
    }
    for (int Pixel = 0; Pixel < PixelBytes / 4; ++Pixel)
    {
        Bytes.append(next());
        Bytes.append(next());
        Bytes.append(next());
        const int Kind = Pixel % 3;
        Bytes.append(Kind == 0 ? '\0' : Kind == 1 ? char(0xff) : next());
    }
    for (int Byte = 0; Byte < Fields.Trailing; ++Byte)
    {
        Bytes.append(next());
    }
    Bytes.chop(Fields.Cut);
    return Bytes;
}

// A decoding's outcome: the image, or the text of what it threw.
struct TDecoded
{
    QImage Image;
    std::string Error;
};

// What the decoding made of the blob before sheet bitmaps were unpacked straight into the image:
// Qt's reader on the blob's data, with Qt's conversion.
TDecoded decodedByQt(const shared::TReadOnlyMemoryBlob& Blob)
{
    try
    {
        const QByteArray Bytes = Blob.data();
        QBuffer Buffer;
        Buffer.setData(Bytes);
        Buffer.open(QIODevice::ReadOnly);
        const QImage Read = QImageReader(&Buffer).read();
        return {Read.isNull() ? Read : readAndConvertedByQt(Bytes), {}};
    }
    catch (const std::exception& Error)
    {
        return {QImage(), Error.what()};
    }
}

TDecoded decoded(const TCompressedSpritesheetPointer& pBlob)
{
    try
    {
        return {*TSpritesheetDecompressor::decode(pBlob), {}};
    }
    catch (const std::exception& Error)
    {
        return {QImage(), Error.what()};
    }
}

// The decoder's outcome equals Qt's for the bitmap in a packed file and in memory, and the
// bitmap takes the path the case names.
void expectDecodedAsByQt(const norva::test::TTempInstallation& Installation, const QByteArray& Bitmap, bool SheetBitmap)
{
    const QString Path = Installation.path(QStringLiteral("assets/case.bmp.lzma"));
    Installation.writeFile(QStringLiteral("assets/case.bmp.lzma"), assetgen::packLzma(Bitmap));
    const TCompressedSpritesheetPointer Blobs[] = {std::make_shared<shared::TLZMACompressedReadOnlyMemoryBlob>(Path),
                                                   std::make_shared<shared::TReadOnlyMemoryBlob>(Bitmap)};
    for (const auto& pBlob : Blobs)
    {
        SCOPED_TRACE(pBlob->fileName().isEmpty() ? "in memory" : "packed");
        const TDecoded Expected = decodedByQt(*pBlob);
        const TDecoded Actual = decoded(pBlob);
        EXPECT_EQ(Actual.Error, Expected.Error);
        EXPECT_EQ(Actual.Image.isNull(), Expected.Image.isNull());
        EXPECT_EQ(Actual.Image.size(), Expected.Image.size());
        EXPECT_EQ(Actual.Image.format(), Expected.Image.format());
        EXPECT_EQ(Actual.Image.dotsPerMeterX(), Expected.Image.dotsPerMeterX());
        EXPECT_EQ(Actual.Image.dotsPerMeterY(), Expected.Image.dotsPerMeterY());
        if (SheetBitmap)
        {
            ASSERT_FALSE(Expected.Image.isNull());
            EXPECT_TRUE(Actual.Image == Expected.Image);
        }
        if (Expected.Error.empty())
        {
            EXPECT_EQ(readSpritesheetImage(*pBlob).ReadAsSheetBitmap, SheetBitmap);
        }
    }
}

// Every 32-bit bitmap that Qt's reader reads with the standard masks is unpacked straight into
// the image, pixel for pixel what Qt's reader and conversion make of it.
TEST_F(SpritesheetManagerTest, SheetBitmapsOfEveryRowOrderAndHeaderHoldQtsPixels)
{
    const struct
    {
        const char* Name;
        TBitmapFields Fields;
    } Cases[] = {
        {"bit fields with alpha, from the bottom up", bitmapFields([](TBitmapFields&) {})},
        {"from the top down", bitmapFields([](TBitmapFields& F) { F.Height = -4; })},
        {"odd width, one row", bitmapFields([](TBitmapFields& F) { F.Width = 7, F.Height = 1; })},
        {"one pixel, no dots per metre",
         bitmapFields([](TBitmapFields& F) { F.Width = 1, F.Height = 1, F.DotsPerMeter = 0; })},
        {"the long header", bitmapFields([](TBitmapFields& F) { F.InfoBytes = 124, F.Height = -3; })},
        {"bit fields without alpha", bitmapFields(
                                         [](TBitmapFields& F) {
                                             F.Masks = {0x00ff0000u, 0x0000ff00u, 0x000000ffu, 0};
                                         })},
        {"uncompressed: opaque, whatever the masks say", bitmapFields(
                                                             [](TBitmapFields& F) {
                                                                 F.Compression = 0, F.Masks = {1, 2, 3, 4};
                                                             })},
        {"the short header, uncompressed", bitmapFields([](TBitmapFields& F) { F.InfoBytes = 40, F.Compression = 0; })},
        {"the short header with its masks after it",
         bitmapFields([](TBitmapFields& F) { F.InfoBytes = 40, F.Height = -2; })},
        {"sizes and a palette that the pixels do not match",
         bitmapFields([](TBitmapFields& F) { F.FileSize = 0xffffffffu, F.ImageSize = 0x7ffffff0u, F.Colours = 256; })},
        {"a gap before the pixels and bytes after them",
         bitmapFields([](TBitmapFields& F) { F.Gap = 5000, F.Trailing = 333; })},
        // Large enough that the conversion works in bands.
        {"a large opaque sheet from the top down",
         bitmapFields([](TBitmapFields& F) { F.Width = 301, F.Height = -211, F.Compression = 0; })},
        {"a large sheet with alpha", bitmapFields([](TBitmapFields& F) { F.Width = 383, F.Height = 385; })},
    };
    for (const auto& Case : Cases)
    {
        SCOPED_TRACE(Case.Name);
        expectDecodedAsByQt(m_Installation, makeBitmap(Case.Fields), true);
    }
}

// Damaged and hostile headers go to Qt's reader, which reads or refuses them as before; the pixels
// are never looked for outside the data.
TEST_F(SpritesheetManagerTest, OtherAndDamagedBitmapsAreQtsReadersToReadOrRefuse)
{
    const QByteArray Whole = makeBitmap(TBitmapFields());
    const struct
    {
        const char* Name;
        QByteArray Bitmap;
    } Cases[] = {
        {"empty", QByteArray()},
        {"cut in the file header", Whole.left(9)},
        {"cut in the info header", Whole.left(40)},
        {"cut in the masks",
         makeBitmap(bitmapFields([](TBitmapFields& F) { F.InfoBytes = 40, F.Rows = 0, F.Cut = 6; }))},
        {"cut in the pixels", makeBitmap(bitmapFields([](TBitmapFields& F) { F.Cut = 7; }))},
        {"fewer rows than the height", makeBitmap(bitmapFields([](TBitmapFields& F) { F.Height = -6, F.Rows = 2; }))},
        {"no rows at all", makeBitmap(bitmapFields([](TBitmapFields& F) { F.Rows = 0; }))},
        {"not a bitmap's signature", QByteArray("BA") + Whole.mid(2)},
        {"a size that overflows 32 bits",
         makeBitmap(bitmapFields([](TBitmapFields& F) { F.Width = 65536, F.Height = 65536, F.Rows = 1; }))},
        {"the largest sizes",
         makeBitmap(bitmapFields([](TBitmapFields& F) { F.Width = 0x7fffffff, F.Height = 0x7fffffff, F.Rows = 0; }))},
        {"a huge height", makeBitmap(bitmapFields([](TBitmapFields& F) { F.Height = 0x40000000, F.Rows = 3; }))},
        {"the lowest height",
         makeBitmap(bitmapFields([](TBitmapFields& F) { F.Height = std::numeric_limits<qint32>::min(), F.Rows = 3; }))},
        {"zero width", makeBitmap(bitmapFields([](TBitmapFields& F) { F.Width = 0, F.Rows = 3; }))},
        {"negative width", makeBitmap(bitmapFields([](TBitmapFields& F) { F.Width = -5, F.Rows = 3; }))},
        {"zero height", makeBitmap(bitmapFields([](TBitmapFields& F) { F.Height = 0, F.Rows = 3; }))},
        {"the pixel offset past the end",
         makeBitmap(bitmapFields([](TBitmapFields& F) { F.PixelOffset = 0xfffffff0u; }))},
        {"the pixel offset a row short of the end",
         makeBitmap(bitmapFields([](TBitmapFields& F) { F.PixelOffset = 122 + 20; }))},
        {"the pixel offset inside the header",
         makeBitmap(bitmapFields([](TBitmapFields& F) { F.PixelOffset = 30, F.Trailing = 64; }))},
        {"red and blue masks swapped", makeBitmap(bitmapFields(
                                           [](TBitmapFields& F) {
                                               F.Masks = {0xffu, 0xff00u, 0xff0000u, 0xff000000u};
                                           }))},
        {"an alpha mask of one bit", makeBitmap(bitmapFields([](TBitmapFields& F) { F.Masks[3] = 0x80000000u; }))},
        {"masks of five bits", makeBitmap(bitmapFields(
                                   [](TBitmapFields& F) {
                                       F.InfoBytes = 40, F.Masks = {0x7c00u, 0x3e0u, 0x1fu, 0};
                                   }))},
        {"a full mask", makeBitmap(bitmapFields([](TBitmapFields& F) { F.Masks[0] = 0xffffffffu; }))},
        {"24 bits per pixel",
         makeBitmap(bitmapFields([](TBitmapFields& F) { F.BitsPerPixel = 24, F.Compression = 0; }))},
        {"no planes", makeBitmap(bitmapFields([](TBitmapFields& F) { F.Planes = 0; }))},
        {"run lengths of 32 bits", makeBitmap(bitmapFields([](TBitmapFields& F) { F.Compression = 1; }))},
        {"an unknown compression", makeBitmap(bitmapFields([](TBitmapFields& F) { F.Compression = 6; }))},
        {"the reserved word of the long header set",
         makeBitmap(bitmapFields([](TBitmapFields& F) { F.InfoBytes = 124, F.V5Reserved = 1; }))},
        {"an info header of another size", makeBitmap(bitmapFields([](TBitmapFields& F) { F.InfoBytes = 64; }))},
        {"an info header larger than any", makeBitmap(bitmapFields([](TBitmapFields& F) { F.InfoBytes = 200; }))},
    };
    for (const auto& Case : Cases)
    {
        SCOPED_TRACE(Case.Name);
        expectDecodedAsByQt(m_Installation, Case.Bitmap, false);
    }
}

// Damaged packed data fail the whole file wherever they lie, before, among or after the pixel rows,
// as the blob's data() fails; a container that ends inside the rows leaves them to Qt's reader.
TEST_F(SpritesheetManagerTest, PackedDataAroundASheetBitmapUnpackAsTheBlobsData)
{
    TBitmapFields Fields;
    Fields.Width = 64;
    Fields.Height = 64;
    Fields.Trailing = 20000; // noise: it packs to about as many bytes, the last of the stream
    const QByteArray Bitmap = makeBitmap(Fields);
    const QByteArray Payload = assetgen::encodeLzmaPayload(Bitmap);
    QByteArray CorruptPixels = Payload;
    for (int Index = 2000; Index < 2400; ++Index)
    {
        CorruptPixels[Index] = char(0xff);
    }
    const auto Size = std::uint64_t(Bitmap.size());
    const std::uint64_t RowShort = Size - std::uint64_t(Fields.Trailing) - 64 * 4;
    const struct
    {
        const char* Name;
        QByteArray File;
        bool Fails;
        std::optional<bool> SheetBitmap;
    } Cases[] = {
        {"cut among the bytes after the pixels", assetgen::makeContainer(5, Payload.left(Payload.size() - 100), Size),
         true, false},
        {"cut in the header", assetgen::makeContainer(5, Payload.left(20), Size), true, false},
        // Whatever the decoder makes of the damage, both ways make the same of it.
        {"damaged among the pixels", assetgen::makeContainer(5, CorruptPixels, Size), false, std::nullopt},
        {"whole", assetgen::makeContainer(5, Payload, Size), false, true},
        {"declared to end a row before the pixels do", assetgen::makeContainer(5, Payload, RowShort), false, false},
        // The header and the declared size promise every row: the image is made, then the stream
        // ends ten rows early.
        {"a stream that ends among the pixels",
         assetgen::makeContainer(5, assetgen::encodeLzmaPayload(Bitmap.left(int(RowShort) - 9 * 64 * 4)), Size), false,
         false},
    };
    const QString Path = m_Installation.path(QStringLiteral("assets/packed.bmp.lzma"));
    for (const auto& Case : Cases)
    {
        SCOPED_TRACE(Case.Name);
        m_Installation.writeFile(QStringLiteral("assets/packed.bmp.lzma"), Case.File);
        const auto pBlob = std::make_shared<shared::TLZMACompressedReadOnlyMemoryBlob>(Path);
        const TDecoded Expected = decodedByQt(*pBlob);
        const TDecoded Actual = decoded(pBlob);
        if (Case.Fails)
        {
            EXPECT_EQ(Expected.Error,
                      "I/O error on file '" + Path.toStdString() + "': The packed data could not be unpacked.");
        }
        EXPECT_EQ(Actual.Error, Expected.Error);
        EXPECT_EQ(Actual.Image.isNull(), Expected.Image.isNull());
        EXPECT_EQ(Actual.Image.size(), Expected.Image.size());
        if (Case.SheetBitmap && Expected.Error.empty())
        {
            EXPECT_EQ(readSpritesheetImage(*pBlob).ReadAsSheetBitmap, *Case.SheetBitmap);
        }
        if (Case.SheetBitmap == true)
        {
            EXPECT_TRUE(Actual.Image == Expected.Image);
        }
    }
}

TEST(SpritesheetsMetadataManager, SpritesBetweenSheetsBelongToNoSheet)
{
    TSpritesheetsMetadataManager Manager;
    Manager.addSpritesheet("first", 1, 100, 0);
    Manager.addSpritesheet("second", 200, 300, 1);
    const struct
    {
        std::uint32_t Sprite;
        const char* File;
    } Cases[] = {
        {250, "second"},
        {150, "invalid_spritesheet_id"},
        {100, "first"},
        {101, "invalid_spritesheet_id"},
        {199, "invalid_spritesheet_id"},
        {200, "second"},
        {0, "invalid_spritesheet_id"},
        {301, "invalid_spritesheet_id"},
    };
    for (const auto& Case : Cases)
    {
        EXPECT_EQ(Manager.getSpritesheetFileForSprite(Case.Sprite), QString(Case.File)) << Case.Sprite;
    }
}

} // namespace
