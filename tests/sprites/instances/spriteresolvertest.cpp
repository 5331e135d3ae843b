#include "sprites/spriteresolver.h"
#include "appearances/types/creaturemarkappearanceinstancespriteinfo.h"
#include "appearances/types/dummyappearanceinstancespriteinfo.h"
#include "appearances/types/layeredappearanceinstancespriteinfo.h"
#include "appearances/types/maskedappearanceinstancespriteinfo.h"
#include "appearances/types/spritesheetappearanceinstancespriteinfo.h"
#include "input/actions/gameactionresolvesprite.h"
#include "input/actions/gameactionspriteresolved.h"
#include "shared/memoryblob/lzmacompressedreadonlymemoryblob.h"
#include "sprites/assetspritesheetidentifier.h"
#include "sprites/effectwrapperspritesheetidentifier.h"
#include "sprites/singlesprite.h"
#include "sprites/spritesheetcache.h"
#include "sprites/spritesheetdecompressorsynchronous.h"
#include "sprites/spritesheetdecompressorthreadpool.h"
#include "sprites/spritesheetmanager.h"
#include "support/assetgen/assetgenerator.h"
#include "support/tempinstallation.h"

#include "input/actions/gameactionaddtextmessage.h"
#include "input/actions/gameactiontype.h"

#include <gtest/gtest.h>

#include <QBuffer>
#include <QCoreApplication>
#include <QDeadlineTimer>

namespace
{

using namespace norva::sprites;
using namespace norva::appearances;
namespace assetgen = norva::test::assetgen;

constexpr QRgb Yellow = 0xffffff00u;
constexpr QRgb SemiYellow = 0x80808000u; // premultiplied yellow at half alpha

// The first generated sheet (real, decoded from its packed file) beside a mask sheet drawn here:
// row 0 of the mask's first sprite is opaque yellow, row 1 red, row 2 green, row 3 blue, row 4
// half-transparent yellow, the rest black.
class SpriteResolverTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        m_Assets = assetgen::installGeneratedAssets(m_Installation.baseDirectory());
        const auto& Sheet = m_Assets.Spritesheets.at(0);
        ASSERT_EQ(Sheet.SpriteType, 0);
        m_Expected = assetgen::drawSpritesheet(Sheet.FirstSpriteID, Sheet.LastSpriteID - Sheet.FirstSpriteID + 1, 0)
                         .convertToFormat(QImage::Format_ARGB32_Premultiplied);

        QImage Mask(384, 384, QImage::Format_ARGB32_Premultiplied);
        Mask.fill(Qt::black);
        const QRgb Rows[] = {Yellow, 0xffff0000u, 0xff00ff00u, 0xff0000ffu, SemiYellow};
        for (int Row = 0; Row < 5; ++Row)
        {
            for (int X = 0; X < 32; ++X)
            {
                reinterpret_cast<QRgb*>(Mask.scanLine(Row))[X] = Rows[Row];
            }
        }
        QByteArray Png;
        QBuffer Buffer(&Png);
        Buffer.open(QIODevice::WriteOnly);
        ASSERT_TRUE(Mask.save(&Buffer, "PNG"));

        m_pManager = std::make_shared<TSpritesheetManager>(std::make_shared<TSpritesheetDecompressorSynchronous>(),
                                                           std::make_shared<TSpritesheetCache>(8));
        m_pManager->addCompressedSpritesheet(Sheet.FileName,
                                             std::make_shared<shared::TLZMACompressedReadOnlyMemoryBlob>(
                                                 m_Assets.AssetDirectory + "/" + Sheet.FileName));
        m_pManager->addCompressedSpritesheet("mask.png", std::make_shared<shared::TReadOnlyMemoryBlob>(Png));

        // A sheet with a transparent pixel beside an opaque one.
        QImage Clear(2, 1, QImage::Format_ARGB32);
        Clear.setPixel(0, 0, 0u);
        Clear.setPixel(1, 0, qRgba(40, 80, 120, 255));
        QByteArray ClearPng;
        QBuffer ClearBuffer(&ClearPng);
        ClearBuffer.open(QIODevice::WriteOnly);
        ASSERT_TRUE(Clear.save(&ClearBuffer, "PNG"));
        m_pManager->addCompressedSpritesheet("clear.png", std::make_shared<shared::TReadOnlyMemoryBlob>(ClearPng));
        m_pResolver = std::make_unique<TSpriteResolver>(m_pManager);
    }

    TSpriteFromSpritesheetInfoPointer sprite(int Index, bool Opaque = false) const
    {
        const auto& Sheet = m_Assets.Spritesheets.at(0);
        return std::make_shared<TSpriteFromSpritesheetInfo>(
            Sheet.FirstSpriteID + Index, Sheet.FileName, QRect((Index % 12) * 32, (Index / 12) * 32, 32, 32), Opaque);
    }
    static TSpriteFromSpritesheetInfoPointer maskSprite()
    {
        return std::make_shared<TSpriteFromSpritesheetInfo>(9000, "mask.png", QRect(0, 0, 32, 32), false);
    }
    QRgb expectedPixel(int Index, int X, int Y) const
    {
        return m_Expected.pixel((Index % 12) * 32 + X, (Index / 12) * 32 + Y);
    }

    norva::test::TTempInstallation m_Installation;
    assetgen::TGeneratedAssets m_Assets;
    QImage m_Expected;
    std::shared_ptr<TSpritesheetManager> m_pManager;
    std::unique_ptr<TSpriteResolver> m_pResolver;
};

TEST_F(SpriteResolverTest, SheetSpritesAreCutFromTheirSheetAndTrimmed)
{
    const TSpritesheetAppearanceInstanceSpriteInfo Info(sprite(5), QRect(0, 0, 32, 32));
    const auto pSprite = m_pResolver->resolve(Info);
    ASSERT_NE(pSprite, nullptr);
    EXPECT_TRUE(pSprite->trim());
    EXPECT_TRUE(pSprite->canUseAtlas());
    EXPECT_EQ(pSprite->getImage(), m_Expected.copy(5 * 32, 0, 32, 32));

    // Nothing to cut: an info without reference, a dummy, a sheet that never arrived.
    EXPECT_EQ(m_pResolver->resolve(TSpritesheetAppearanceInstanceSpriteInfo(nullptr, QRect())), nullptr);
    EXPECT_EQ(m_pResolver->resolve(TDummyAppearanceInstanceSpriteInfo()), nullptr);
    const auto pElsewhere = std::make_shared<TSpriteFromSpritesheetInfo>(1, "absent.lzma", QRect(0, 0, 32, 32), false);
    EXPECT_EQ(m_pResolver->resolve(TSpritesheetAppearanceInstanceSpriteInfo(pElsewhere, QRect())), nullptr);
}

TEST_F(SpriteResolverTest, MaskedOutfitsMultiplyTheBaseByTheMaskedColours)
{
    const QColor Head(200, 100, 50);
    const QColor Torso(10, 20, 30);
    const QColor Legs(255, 0, 128);
    const QColor Detail(0, 255, 255);
    const TMaskedAppearanceInstanceSpriteInfo Info(sprite(7), maskSprite(),
                                                   TOutfitColors::fromColors(Head, Torso, Legs, Detail), QRect());
    const auto pSprite = m_pResolver->resolve(Info);
    ASSERT_NE(pSprite, nullptr);
    const QImage Image = pSprite->getImage();
    ASSERT_EQ(Image.size(), QSize(32, 32));
    const QColor Rows[] = {Head, Torso, Legs, Detail, Qt::white, Qt::white};
    for (int Row = 0; Row < 6; ++Row)
    {
        for (const int X : {1, 10, 30})
        {
            const QRgb Base = expectedPixel(7, X, Row);
            const QColor& Colour = Rows[Row];
            const QRgb Expected = qRgba(qRed(Base) * Colour.red() / 255, qGreen(Base) * Colour.green() / 255,
                                        qBlue(Base) * Colour.blue() / 255, qAlpha(Base));
            EXPECT_EQ(Image.pixel(X, Row), Expected) << "row " << Row << " x " << X;
        }
    }
}

TEST_F(SpriteResolverTest, LayersArePaintedBottomFirstAndAllMustBeReady)
{
    // A top layer with a transparent frame row: the bottom shows through only where the top is
    // transparent. The generated sprites are opaque inside their one-pixel frame.
    const auto pBottom = std::make_shared<TSpritesheetAppearanceInstanceSpriteInfo>(sprite(1), QRect());
    const auto pTop = std::make_shared<TSpritesheetAppearanceInstanceSpriteInfo>(sprite(2), QRect());
    const TLayeredAppearanceInstanceSpriteInfo Info({pBottom, pTop}, QRect());
    const auto pSprite = m_pResolver->resolve(Info);
    ASSERT_NE(pSprite, nullptr);
    const QImage Image = pSprite->getImage();
    EXPECT_EQ(Image.pixel(16, 16), expectedPixel(2, 16, 16));

    const TLayeredAppearanceInstanceSpriteInfo Single({pBottom}, QRect());
    ASSERT_NE(m_pResolver->resolve(Single), nullptr);
    EXPECT_EQ(m_pResolver->resolve(Single)->getImage(), m_Expected.copy(32, 0, 32, 32));

    const auto pAbsent = std::make_shared<TSpritesheetAppearanceInstanceSpriteInfo>(
        std::make_shared<TSpriteFromSpritesheetInfo>(1, "absent.lzma", QRect(0, 0, 32, 32), false), QRect());
    EXPECT_EQ(m_pResolver->resolve(TLayeredAppearanceInstanceSpriteInfo({pBottom, pAbsent}, QRect())), nullptr);
}

TEST_F(SpriteResolverTest, CreatureMarksAreConcentricSquares)
{
    const std::vector<QColor> Colors{Qt::red, Qt::green, Qt::blue};
    const auto pSprite = m_pResolver->resolve(TCreatureMarkAppearanceInstanceSpriteInfo(Colors));
    ASSERT_NE(pSprite, nullptr);
    const QImage Image = pSprite->getImage();
    ASSERT_EQ(Image.size(), QSize(32, 32));
    EXPECT_EQ(Image.pixel(16, 1), QColor(Qt::red).rgba());
    EXPECT_EQ(Image.pixel(16, 3), QColor(Qt::green).rgba());
    EXPECT_EQ(Image.pixel(16, 5), QColor(Qt::blue).rgba());
    EXPECT_EQ(Image.pixel(30, 16), QColor(Qt::red).rgba());
    EXPECT_EQ(qAlpha(Image.pixel(16, 16)), 0);
    EXPECT_EQ(qAlpha(Image.pixel(16, 7)), 0);
}

TEST_F(SpriteResolverTest, WholeSheetsAndEffectWrappers)
{
    const TAssetSpritesheetIdentifier Sheet(m_Assets.Spritesheets.at(0).FileName, 2);
    const auto pWhole = m_pResolver->resolve(Sheet);
    ASSERT_NE(pWhole, nullptr);
    EXPECT_FALSE(pWhole->canUseAtlas());
    EXPECT_FALSE(pWhole->trim());
    EXPECT_DOUBLE_EQ(pWhole->getScale(), 2.0);
    EXPECT_EQ(pWhole->getImage(), m_Expected);

    const QColor Colour(100, 50, 0, 255);
    const auto pTinted = m_pResolver->resolve(TEffectWrapperSpritesheetIdentifier(Sheet, 0, Colour));
    ASSERT_NE(pTinted, nullptr);
    EXPECT_FALSE(pTinted->canUseAtlas());
    EXPECT_DOUBLE_EQ(pTinted->getScale(), 2.0);
    const QImage Tinted = pTinted->getImage();
    const QRgb Inside = reinterpret_cast<const QRgb*>(m_Expected.constScanLine(16))[16];
    EXPECT_EQ(
        reinterpret_cast<const QRgb*>(Tinted.constScanLine(16))[16],
        qRgba((100 + qRed(Inside)) * 127 / 255, (50 + qGreen(Inside)) * 127 / 255, qBlue(Inside) * 127 / 255, 255));

    const auto pRecoloured = m_pResolver->resolve(TEffectWrapperSpritesheetIdentifier(Sheet, 1, QColor(0, 0, 255)));
    ASSERT_NE(pRecoloured, nullptr);
    EXPECT_EQ(pRecoloured->getImage().pixel(16, 16), qRgba(0, 0, 255, 255));

    // Transparent pixels stay transparent in both modes; a half-transparent colour halves alpha.
    const TAssetSpritesheetIdentifier ClearSheet("clear.png", 1);
    const auto pClearTinted = m_pResolver->resolve(TEffectWrapperSpritesheetIdentifier(ClearSheet, 0, Colour));
    ASSERT_NE(pClearTinted, nullptr);
    EXPECT_EQ(reinterpret_cast<const QRgb*>(pClearTinted->getImage().constScanLine(0))[0], 0u);
    const auto pClearRecoloured =
        m_pResolver->resolve(TEffectWrapperSpritesheetIdentifier(ClearSheet, 1, QColor(0, 0, 255, 128)));
    ASSERT_NE(pClearRecoloured, nullptr);
    EXPECT_EQ(pClearRecoloured->getImage().pixel(0, 0), 0u);
    EXPECT_EQ(qAlpha(pClearRecoloured->getImage().pixel(1, 0)), int(255 / 255.0 * (128 / 255.0) * 255.0));

    EXPECT_EQ(m_pResolver->resolve(TAssetSpritesheetIdentifier("absent.lzma", 1)), nullptr);
}

// Collects what a resolver publishes and turns the event loop until enough arrived.
class PublishedActions
{
public:
    explicit PublishedActions(TSpriteResolver& Resolver)
    {
        QObject::connect(&Resolver, &TSpriteResolver::publishGameAction,
                         [this](std::shared_ptr<norva::input::IGameAction> pAction)
                         { m_Actions.push_back(std::move(pAction)); });
    }
    // Turns the event loop a few times without waiting for anything.
    void spin(int Turns = 5)
    {
        for (int Turn = 0; Turn < Turns; ++Turn)
        {
            QCoreApplication::processEvents();
        }
    }
    bool waitFor(std::size_t Count)
    {
        const QDeadlineTimer Deadline(10000);
        while (m_Actions.size() < Count && !Deadline.hasExpired())
        {
            QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
        }
        return m_Actions.size() >= Count;
    }
    const norva::input::TGameActionSpriteResolved& answer(std::size_t Index) const
    {
        return dynamic_cast<const norva::input::TGameActionSpriteResolved&>(*m_Actions.at(Index));
    }
    std::vector<std::shared_ptr<norva::input::IGameAction>> m_Actions;
};

std::shared_ptr<norva::input::IGameAction> request(const ISpriteIdentifier& Identifier)
{
    return std::make_shared<norva::input::TGameActionResolveSprite>(Identifier.clone());
}

TEST_F(SpriteResolverTest, RequestForASheetStillBeingDecodedIsAnsweredOnALaterTurn)
{
    const auto& Sheet = m_Assets.Spritesheets.at(0);
    auto pManager = std::make_shared<TSpritesheetManager>(std::make_shared<TSpritesheetDecompressorThreadpool>(),
                                                          std::make_shared<TSpritesheetCache>(8));
    pManager->addCompressedSpritesheet(Sheet.FileName, std::make_shared<shared::TLZMACompressedReadOnlyMemoryBlob>(
                                                           m_Assets.AssetDirectory + "/" + Sheet.FileName));
    TSpriteResolver Resolver(pManager);
    PublishedActions Published(Resolver);

    const TSpritesheetAppearanceInstanceSpriteInfo Info(sprite(5), QRect(0, 0, 32, 32));
    const auto pRequest = request(Info);
    Resolver.handleGameAction(pRequest);
    EXPECT_TRUE(Published.m_Actions.empty()); // decoding has only started

    ASSERT_TRUE(Published.waitFor(1));
    Published.spin();
    ASSERT_EQ(Published.m_Actions.size(), 1u);
    const auto& Answer = Published.answer(0);
    EXPECT_EQ(Answer.getType(), norva::input::GameActionType::SpriteResolved);
    EXPECT_TRUE(identifiersEqual(Answer.getSpriteIdentifier(), Info));
    // The answer owns its own copy: the request may be gone by the time it is read.
    EXPECT_NE(&Answer.getSpriteIdentifier(),
              static_cast<const norva::input::TGameActionResolveSprite&>(*pRequest).getSpriteIdentifier());
    ASSERT_NE(Answer.getSprite(), nullptr);
    EXPECT_TRUE(Answer.getSprite()->trim());
    EXPECT_EQ(Answer.getSprite()->getImage(), m_Expected.copy(5 * 32, 0, 32, 32));
}

TEST_F(SpriteResolverTest, EqualRequestsWaitingForTheirSheetAreAnsweredSeparately)
{
    PublishedActions Published(*m_pResolver);
    const auto pLate = std::make_shared<TSpriteFromSpritesheetInfo>(1, "late.png", QRect(0, 0, 32, 32), false);
    const TSpritesheetAppearanceInstanceSpriteInfo Info(pLate, QRect(0, 0, 32, 32));
    m_pResolver->handleGameAction(request(Info));
    m_pResolver->handleGameAction(request(Info));
    Published.spin();
    EXPECT_TRUE(Published.m_Actions.empty()); // the sheet has not arrived

    // Nothing but the retry timer asks again once it is there.
    QImage Late(64, 32, QImage::Format_ARGB32_Premultiplied);
    Late.fill(qRgba(10, 20, 30, 255));
    QByteArray Png;
    QBuffer Buffer(&Png);
    Buffer.open(QIODevice::WriteOnly);
    ASSERT_TRUE(Late.save(&Buffer, "PNG"));
    m_pManager->addCompressedSpritesheet("late.png", std::make_shared<shared::TReadOnlyMemoryBlob>(Png));
    EXPECT_TRUE(Published.m_Actions.empty());

    ASSERT_TRUE(Published.waitFor(2));
    Published.spin(); // answered requests are not answered again
    ASSERT_EQ(Published.m_Actions.size(), 2u);
    EXPECT_NE(&Published.answer(0).getSpriteIdentifier(), &Published.answer(1).getSpriteIdentifier());
    for (std::size_t Index = 0; Index < 2; ++Index)
    {
        const auto& Answer = Published.answer(Index);
        EXPECT_TRUE(identifiersEqual(Answer.getSpriteIdentifier(), Info));
        ASSERT_NE(Answer.getSprite(), nullptr);
        EXPECT_EQ(Answer.getSprite()->getImage().pixel(3, 3), qRgba(10, 20, 30, 255));
    }
}

TEST_F(SpriteResolverTest, ActionsOtherThanRequestsAreIgnored)
{
    PublishedActions Published(*m_pResolver);
    const TSpritesheetAppearanceInstanceSpriteInfo Info(sprite(5), QRect(0, 0, 32, 32));
    ASSERT_NE(m_pResolver->resolve(Info), nullptr); // a request would be answered at once

    m_pResolver->handleGameAction(
        std::make_shared<norva::input::TGameActionSpriteResolved>(Info.clone(), m_pResolver->resolve(Info)));
    m_pResolver->handleGameAction(std::make_shared<norva::input::TGameActionAddTextMessage>("hello"));
    m_pResolver->handleGameAction(nullptr);
    Published.spin();
    EXPECT_TRUE(Published.m_Actions.empty());

    m_pResolver->handleGameAction(request(Info));
    EXPECT_EQ(Published.m_Actions.size(), 1u);
}

TEST(SpriteResolver, BaseplateFramesWrapAroundTheStrip)
{
    QImage Strip(256, 32, QImage::Format_ARGB32_Premultiplied);
    for (int X = 0; X < 256; ++X)
    {
        for (int Y = 0; Y < 32; ++Y)
        {
            Strip.setPixel(X, Y, qRgba(X / 32, 0, 0, 255));
        }
    }
    EXPECT_EQ(TSpriteResolver::baseplateFrame(Strip, 9), Strip.copy(32, 0, 32, 32));
    EXPECT_EQ(TSpriteResolver::baseplateFrame(Strip, 0), Strip.copy(0, 0, 32, 32));
    EXPECT_TRUE(TSpriteResolver::baseplateFrame(QImage(), 3).isNull());
}

} // namespace
