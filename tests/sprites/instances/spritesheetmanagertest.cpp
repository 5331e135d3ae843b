#include "sprites/spritesheetmanager.h"
#include "shared/imageconversion.h"
#include "shared/memoryblob/lzmacompressedreadonlymemoryblob.h"
#include "shared/threadpooltask.h"
#include "sprites/spritesheetcache.h"
#include "sprites/spritesheetdecompressorsynchronous.h"
#include "sprites/spritesheetdecompressorthreadpool.h"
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
#include <memory>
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
    }
    EXPECT_GT(FlatClear, 0) << "a flat sheet with clear pixels";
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
