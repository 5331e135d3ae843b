#include "renderer/spritetextureprovider.h"
#include "input/actions/gameactionremovespriteidentifierfromcache.h"
#include "input/actions/gameactionsimple.h"
#include "renderer/spritetexturecache.h"
#include "sprites/assetspritesheetidentifier.h"
#include "sprites/imageresourcespriteidentifier.h"
#include "sprites/singlesprite.h"
#include "sprites/spriteresolver.h"
#include "sprites/spritesheetcache.h"
#include "sprites/spritesheetdecompressorsynchronous.h"
#include "sprites/spritesheetmanager.h"
#include "support/clientprocess.h"
#include "support/display.h"

#include <gtest/gtest.h>

#include <QQuickWindow>

#include <atomic>
#include <memory>

namespace
{

using namespace norva::sprites;
using namespace norva::renderer;

// Resolves every identifier to a fixed image and counts the calls. The resource name picks the
// size ("256" gives 256 x 256) and the flags.
class TCountingResolver : public TSpriteResolver
{
public:
    TCountingResolver()
        : TSpriteResolver(std::make_shared<TSpritesheetManager>(std::make_shared<TSpritesheetDecompressorSynchronous>(),
                                                                std::make_shared<TSpritesheetCache>(2)))
    {
    }

    TSpritePointer resolve(const ISpriteIdentifier& Identifier) override
    {
        ++Calls;
        const auto& Resource = dynamic_cast<const TImageResourceSpriteIdentifier&>(Identifier);
        const QString Name = Resource.getResourceName();
        const int Size = Name.section('-', 0, 0).toInt();
        QImage Image(Size, Size, QImage::Format_ARGB32_Premultiplied);
        Image.fill(Qt::transparent);
        // A visible square inset by 2, so trimming has something to cut.
        for (int Y = 2; Y < Size - 2; ++Y)
        {
            for (int X = 2; X < Size - 2; ++X)
            {
                Image.setPixel(X, Y, qRgba(0, 0, 200, 255));
            }
        }
        auto pSprite = std::make_shared<TSingleSprite>(Image);
        pSprite->setTrim(Name.contains("trim"));
        pSprite->setDoNotCache(Name.contains("nocache"));
        pSprite->setCanUseAtlas(!Name.contains("own"));
        return pSprite;
    }

    int Calls = 0;
};

TImageResourceSpriteIdentifier named(const char* Name)
{
    return TImageResourceSpriteIdentifier(QString::fromLatin1(Name), QRect(0, 0, 1, 1));
}

// Waits for the window's next swapped frame. With the threaded render loop the frame is swapped on
// the render thread, where a signal spy's list would be written while the test reads it: the
// count is atomic, so what the frame did is visible here once the count is seen to grow.
class TNextFrame
{
public:
    explicit TNextFrame(QQuickWindow& Window)
        : m_pSwapped(std::make_shared<std::atomic_int>(0))
        , m_Connection(QObject::connect(
              &Window, &QQuickWindow::frameSwapped, &Window, [pSwapped = m_pSwapped]() { ++*pSwapped; },
              Qt::DirectConnection))
    {
    }
    ~TNextFrame() { QObject::disconnect(m_Connection); }
    TNextFrame(const TNextFrame&) = delete;
    TNextFrame& operator=(const TNextFrame&) = delete;

    bool wait() const
    {
        return norva::test::waitWithEvents([this] { return m_pSwapped->load() > 0; }, 10000);
    }

private:
    std::shared_ptr<std::atomic_int> m_pSwapped;
    QMetaObject::Connection m_Connection;
};

class SpriteTextureProviderTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        norva::test::requireDisplay();
        m_Window.resize(64, 64);
        const TNextFrame Initialized(m_Window);
        m_Window.show();
        ASSERT_TRUE(Initialized.wait()) << "no frame rendered";
        m_pResolver = std::make_shared<TCountingResolver>();
        m_pProvider = std::make_unique<TSpriteTextureProvider>(&m_Window, m_pResolver);
    }

    QQuickWindow m_Window;
    std::shared_ptr<TCountingResolver> m_pResolver;
    std::unique_ptr<TSpriteTextureProvider> m_pProvider;
};

TEST_F(SpriteTextureProviderTest, EqualIdentifiersShareOneTextureAndOneResolve)
{
    const auto pFirst = m_pProvider->getTexture(named("32-trim"));
    ASSERT_NE(pFirst, nullptr);
    const auto pSecond = m_pProvider->getTexture(named("32-trim"));
    EXPECT_EQ(pSecond, pFirst);
    EXPECT_EQ(m_pResolver->Calls, 1);
    EXPECT_FALSE(pFirst->isStale());
    // Trimmed to the visible square: origin (2, 2), 28 x 28.
    EXPECT_EQ(pFirst->getSpriteRectangle(), QRect(2, 2, 28, 28));
    EXPECT_NE(m_pProvider->getTexture(named("16-trim")), pFirst);
    EXPECT_EQ(m_pResolver->Calls, 2);
}

TEST_F(SpriteTextureProviderTest, DoNotCacheSpritesGetANewStaleTextureEachTime)
{
    const auto pFirst = m_pProvider->getTexture(named("8-nocache"));
    const auto pSecond = m_pProvider->getTexture(named("8-nocache"));
    ASSERT_NE(pFirst, nullptr);
    ASSERT_NE(pSecond, nullptr);
    EXPECT_NE(pFirst, pSecond);
    EXPECT_TRUE(pFirst->isStale());
    EXPECT_EQ(m_pResolver->Calls, 2);
    EXPECT_EQ(m_pProvider->getCache().countedSize() + m_pProvider->getCache().weakSize(), 0u);
}

TEST_F(SpriteTextureProviderTest, CountedTexturesAddAndRemoveTheirWholePixelCount)
{
    m_pProvider->setSoftwareRenderer(true); // every texture is counted
    const auto pLarge = m_pProvider->getTexture(named("256"));
    ASSERT_NE(pLarge, nullptr);
    EXPECT_EQ(pLarge->getPixelCount(), 65536u);
    EXPECT_EQ(m_pProvider->getCache().getPixelTotal(), 65536u);
    ASSERT_NE(m_pProvider->getTexture(named("16")), nullptr);
    EXPECT_EQ(m_pProvider->getCache().getPixelTotal(), 65536u + 256u);
    EXPECT_EQ(m_pProvider->getCache().getCapacity(), 16777216u);

    m_pProvider->removeSpriteIdentifierFromCache(named("256"));
    EXPECT_TRUE(pLarge->isStale());
    EXPECT_EQ(m_pProvider->getCache().getPixelTotal(), 256u);
    // Removing what is not cached changes nothing.
    m_pProvider->removeSpriteIdentifierFromCache(named("99"));
    EXPECT_EQ(m_pProvider->getCache().getPixelTotal(), 256u);
    // Made anew on the next request.
    const auto pAgain = m_pProvider->getTexture(named("256"));
    ASSERT_NE(pAgain, nullptr);
    EXPECT_NE(pAgain, pLarge);
    EXPECT_EQ(m_pProvider->getCache().getPixelTotal(), 65536u + 256u);
}

TEST_F(SpriteTextureProviderTest, TheRemovalActionDropsOnlyItsIdentifier)
{
    m_pProvider->setSoftwareRenderer(true);
    const auto pChanged = m_pProvider->getTexture(named("16-changed"));
    const auto pKept = m_pProvider->getTexture(named("16-kept"));
    ASSERT_NE(pChanged, nullptr);
    ASSERT_NE(pKept, nullptr);
    const auto Identifier = named("16-changed");

    // Other actions and a removal without an identifier change nothing.
    m_pProvider->handleGameAction(std::make_shared<norva::input::TGameActionSimple>(1));
    m_pProvider->handleGameAction(std::make_shared<norva::input::TGameActionRemoveSpriteIdentifierFromCache>(nullptr));
    EXPECT_FALSE(pChanged->isStale());
    EXPECT_EQ(m_pProvider->getCache().getPixelTotal(), 512u);

    m_pProvider->handleGameAction(
        std::make_shared<norva::input::TGameActionRemoveSpriteIdentifierFromCache>(Identifier.clone()));
    EXPECT_TRUE(pChanged->isStale());
    EXPECT_FALSE(pKept->isStale());
    EXPECT_EQ(m_pProvider->getCache().getPixelTotal(), 256u);
    const int Calls = m_pResolver->Calls;
    EXPECT_NE(m_pProvider->getTexture(named("16-changed")), pChanged);
    EXPECT_EQ(m_pResolver->Calls, Calls + 1);
}

TEST_F(SpriteTextureProviderTest, DeadWeakEntriesAreReplaced)
{
    // A texture of its own is only watched: once its holders let go, a new one is made and kept.
    auto pFirst = m_pProvider->getTexture(named("8-own"));
    ASSERT_NE(pFirst, nullptr);
    ASSERT_FALSE(pFirst->getTexture()->isAtlasTexture());
    EXPECT_EQ(m_pProvider->getCache().weakSize(), 1u);
    pFirst.reset();
    const auto pSecond = m_pProvider->getTexture(named("8-own"));
    ASSERT_NE(pSecond, nullptr);
    const auto pThird = m_pProvider->getTexture(named("8-own"));
    EXPECT_EQ(pThird, pSecond);
    EXPECT_EQ(m_pResolver->Calls, 2);
}

TEST_F(SpriteTextureProviderTest, ATextureOutsideTheAtlasEvictsTheOldestUndrawnFifthOnce)
{
    // Runs the requests of one frame while the scene graph renders it, where Qt's atlas lives.
    const auto inFrame = [this](const std::function<void()>& Requests)
    {
        const auto Connection =
            QObject::connect(&m_Window, &QQuickWindow::beforeRendering, &m_Window, Requests, Qt::DirectConnection);
        const TNextFrame Swapped(m_Window);
        m_Window.update();
        const bool Rendered = Swapped.wait();
        QObject::disconnect(Connection);
        return Rendered;
    };
    ASSERT_TRUE(inFrame([] {}));
    // Five atlas textures of 256 pixels, each in a frame of its own; the newest stays drawn.
    TSpriteTexturePointer pDrawn;
    bool Atlas = true;
    for (const char* Name : {"16-a", "16-b", "16-c", "16-d", "16-e"})
    {
        ASSERT_TRUE(inFrame(
            [&]()
            {
                pDrawn = m_pProvider->getTexture(named(Name));
                Atlas = Atlas && pDrawn && pDrawn->getTexture()->isAtlasTexture();
            }));
        ASSERT_NE(pDrawn, nullptr);
    }
    ASSERT_TRUE(Atlas) << "small textures go into the atlas";
    const auto& Cache = m_pProvider->getCache();
    EXPECT_EQ(Cache.getPixelTotal(), 5u * 256u);
    EXPECT_EQ(Cache.getCapacity(), 5u * 256u);

    ASSERT_TRUE(inFrame(
        [&]()
        {
            // Did not fit into the atlas: capacity = total, a fifth (256 pixels) of the oldest goes.
            const auto pOwn = m_pProvider->getTexture(named("300-own"));
            ASSERT_NE(pOwn, nullptr);
            EXPECT_TRUE(Cache.evictedThisFrame());
            EXPECT_EQ(Cache.getCapacity(), 5u * 256u);
            EXPECT_EQ(Cache.getPixelTotal(), 4u * 256u);
            EXPECT_EQ(Cache.countedSize(), 4u);
            const int Calls = m_pResolver->Calls;
            EXPECT_EQ(m_pProvider->getTexture(named("16-e")), pDrawn); // drawn: kept
            EXPECT_EQ(m_pResolver->Calls, Calls);
            ASSERT_NE(m_pProvider->getTexture(named("16-a")), nullptr); // evicted: made anew
            EXPECT_EQ(m_pResolver->Calls, Calls + 1);

            // Later in the same frame: no second eviction, the capacity stays.
            ASSERT_NE(m_pProvider->getTexture(named("301-own")), nullptr);
            EXPECT_EQ(Cache.getCapacity(), 5u * 256u);
            EXPECT_EQ(Cache.countedSize(), 5u);
        }));
}

TEST_F(SpriteTextureProviderTest, FrameTickFollowsTheWindow)
{
    const std::uint32_t Before = m_pProvider->getCache().getFrameCounter();
    const TNextFrame Swapped(m_Window);
    m_Window.update();
    ASSERT_TRUE(Swapped.wait());
    EXPECT_GT(m_pProvider->getCache().getFrameCounter(), Before);
}

} // namespace
