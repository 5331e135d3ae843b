#include "drawcommandtestsprites.h"

#include "qmlcomponents/qsgscenegraphdrawcommandsnode.h"
#include "renderer/commands/camerascenegraphdrawcommand.h"
#include "renderer/commands/coloredrectanglescenegraphdrawcommand.h"
#include "renderer/commands/opacityscenegraphdrawcommand.h"
#include "renderer/framepulse.h"
#include "renderer/spritetextureprovider.h"

#include <gtest/gtest.h>

#include <QQuickWindow>

#include <atomic>
#include <cstdlib>
#include <new>
#include <set>

// Counts the allocations of this test program while a test asks for it.
namespace
{
std::atomic<bool> CountAllocations{false};
std::atomic<long> AllocationCount{0};
} // namespace

// Every plain form of new and delete is replaced, so that whatever memory one form gives, the
// matching delete takes back (a sanitizer's own forms must not meet these).
namespace
{
void* countedAllocation(std::size_t Size) noexcept
{
    if (CountAllocations.load(std::memory_order_relaxed))
    {
        AllocationCount.fetch_add(1, std::memory_order_relaxed);
    }
    return std::malloc(Size == 0 ? 1 : Size);
}
} // namespace

void* operator new(std::size_t Size)
{
    if (void* pMemory = countedAllocation(Size))
    {
        return pMemory;
    }
    throw std::bad_alloc();
}

void* operator new[](std::size_t Size)
{
    return operator new(Size);
}

void* operator new(std::size_t Size, const std::nothrow_t&) noexcept
{
    return countedAllocation(Size);
}

void* operator new[](std::size_t Size, const std::nothrow_t&) noexcept
{
    return countedAllocation(Size);
}

void operator delete(void* pMemory) noexcept
{
    std::free(pMemory);
}

void operator delete[](void* pMemory) noexcept
{
    std::free(pMemory);
}

void operator delete(void* pMemory, std::size_t) noexcept
{
    std::free(pMemory);
}

void operator delete[](void* pMemory, std::size_t) noexcept
{
    std::free(pMemory);
}

void operator delete(void* pMemory, const std::nothrow_t&) noexcept
{
    std::free(pMemory);
}

void operator delete[](void* pMemory, const std::nothrow_t&) noexcept
{
    std::free(pMemory);
}

namespace
{

using namespace norva::qmlcomponents;
using namespace norva::renderer;
using norva::test::spriteCommand;

// Makes textures without a graphics context: only their size matters to the nodes.
class TSizeOnlyTexture : public QSGTexture
{
public:
    TSizeOnlyTexture(QSize Size, bool Atlas)
        : m_Size(Size)
        , m_Atlas(Atlas)
    {
    }
    int textureId() const override { return 0; }
    QSize textureSize() const override { return m_Size; }
    bool hasAlphaChannel() const override { return true; }
    bool hasMipmaps() const override { return false; }
    bool isAtlasTexture() const override { return m_Atlas; }
    void bind() override {}

private:
    QSize m_Size;
    bool m_Atlas;
};

class TSizeOnlyTextureCreator : public norva::sprites::TQtTextureAtlasTextureCreator
{
public:
    TSizeOnlyTextureCreator()
        : norva::sprites::TQtTextureAtlasTextureCreator(nullptr)
    {
    }
    std::shared_ptr<QSGTexture> createAtlasTexture(const QImage& Image) override
    {
        return std::make_shared<TSizeOnlyTexture>(Image.size(), true);
    }
    std::shared_ptr<QSGTexture> createTexture(const QImage& Image) override
    {
        return std::make_shared<TSizeOnlyTexture>(Image.size(), false);
    }
};

// The nodes under a node, depth first, with their type numbers.
void collect(QSGNode* pNode, std::vector<std::pair<QSGNode*, int>>& Nodes)
{
    for (QSGNode* pChild = pNode->firstChild(); pChild != nullptr; pChild = pChild->nextSibling())
    {
        Nodes.emplace_back(pChild, scenegraphDrawCommandNodeType(pChild));
        collect(pChild, Nodes);
    }
}

std::vector<std::pair<QSGNode*, int>> nodesOf(QSGNode& Root)
{
    std::vector<std::pair<QSGNode*, int>> Nodes;
    collect(&Root, Nodes);
    return Nodes;
}

std::vector<int> typesOf(QSGNode& Root)
{
    std::vector<int> Types;
    for (const auto& Node : nodesOf(Root))
    {
        Types.push_back(Node.second);
    }
    return Types;
}

class ScenegraphNodesTest : public ::testing::Test
{
protected:
    ScenegraphNodesTest()
        : m_pResolver(std::make_shared<norva::test::TGeneratedSpriteResolver>())
        , m_Provider(&m_Window, m_pResolver, std::make_shared<TSizeOnlyTextureCreator>())
        , m_Root(&m_Provider)
    {
        setFramePulseValue(0.5f);
    }

    // camera { group { sprite, highlighted sprite, rectangle }, opacity { sprite } }, with the
    // first sprite at X and the camera moved by Pan.
    static std::unique_ptr<IScenegraphDrawCommand> busyTree(int X, float Pan)
    {
        QMatrix4x4 Matrix;
        Matrix.translate(Pan, 0);
        auto pCamera = TCameraScenegraphDrawCommand::create(Matrix);
        auto pGroup = std::make_unique<TScenegraphDrawCommandWithChilds>();
        pGroup->addChild(spriteCommand(QStringLiteral("#808080 32x32"), X, 0));
        pGroup->addChild(spriteCommand(QStringLiteral("#0000ff 32x32"), 32, 0, 2));
        pGroup->addChild(std::make_unique<TColoredRectangleScenegraphDrawCommand>(Qt::green, QRect(0, 32, 32, 32)));
        auto pOpacity = std::make_unique<TOpacityScenegraphDrawCommand>(0.5f);
        pOpacity->addChild(spriteCommand(QStringLiteral("#ffffff 64x32"), 0, 64));
        pCamera->addChild(std::move(pGroup));
        pCamera->addChild(std::move(pOpacity));
        return pCamera;
    }

    QQuickWindow m_Window;
    std::shared_ptr<norva::test::TGeneratedSpriteResolver> m_pResolver;
    TSpriteTextureProvider m_Provider;
    TQSGScenegraphDrawCommandsNode m_Root;
};

TEST_F(ScenegraphNodesTest, ATreeOfTheSameShapeReusesEveryNodeAndAllocatesNothing)
{
    const auto pFirst = busyTree(0, 0);
    AllocationCount = 0;
    CountAllocations = true;
    EXPECT_TRUE(m_Root.synchronizeWithDrawCommand(pFirst)) << "a highlighted sprite pulses";
    CountAllocations = false;
    EXPECT_GE(AllocationCount.load(), 7) << "the first frame makes every node";
    const std::vector<int> Expected{2, 1, 4, 5, 6, 3, 4};
    ASSERT_EQ(typesOf(m_Root), Expected);
    const auto NodesBefore = nodesOf(m_Root);

    // The second synchronisation sizes the list of the previous one's textures; from the third
    // on, a frame of the same shape makes and frees nothing.
    const auto pSecond = busyTree(0, 0);
    m_Root.synchronizeWithDrawCommand(pSecond);
    const auto pMoved = busyTree(5, 7.0f);
    AllocationCount = 0;
    CountAllocations = true;
    const bool Changed = m_Root.synchronizeWithDrawCommand(pMoved);
    CountAllocations = false;
    EXPECT_EQ(AllocationCount.load(), 0);
    EXPECT_TRUE(Changed);
    EXPECT_EQ(nodesOf(m_Root), NodesBefore);

    // Only the changed values moved: the camera's matrix and the first sprite's rectangle.
    auto* pTransform = static_cast<TQSGTransformNode*>(NodesBefore[0].first);
    EXPECT_FLOAT_EQ(pTransform->matrix()(0, 3), 7.0f);
    EXPECT_EQ(static_cast<TQSGSpriteNode*>(NodesBefore[2].first)->rect(), QRectF(5, 0, 32, 32));
    EXPECT_EQ(static_cast<TQSGSpriteNode*>(NodesBefore[6].first)->rect(), QRectF(0, 64, 64, 32));
    EXPECT_EQ(static_cast<TQSGColoredRectangleNode*>(NodesBefore[4].first)->color(), QColor(Qt::green));
    EXPECT_DOUBLE_EQ(static_cast<TQSGOpacityNode*>(NodesBefore[5].first)->opacity(), 0.5);
    EXPECT_EQ(m_Root.freeSpriteNodes() + m_Root.freeGroupNodes() + m_Root.freeTransformNodes(), 0u);
}

TEST_F(ScenegraphNodesTest, AKindChangeSendsTheOldSubtreeToThePoolsAndTakesNodesFromThem)
{
    auto pGroupTree = std::make_unique<TScenegraphDrawCommandWithChilds>();
    auto pInner = std::make_unique<TScenegraphDrawCommandWithChilds>();
    pInner->addChild(spriteCommand(QStringLiteral("#808080 32x32"), 0, 0));
    pInner->addChild(spriteCommand(QStringLiteral("#808080 32x32"), 32, 0));
    pGroupTree->addChild(std::move(pInner));
    pGroupTree->addChild(spriteCommand(QStringLiteral("#808080 32x32"), 64, 0));
    std::unique_ptr<IScenegraphDrawCommand> pTree = std::move(pGroupTree);
    EXPECT_FALSE(m_Root.synchronizeWithDrawCommand(pTree));
    ASSERT_EQ(typesOf(m_Root), (std::vector<int>{1, 1, 4, 4, 4}));
    const auto Before = nodesOf(m_Root);

    // The inner group becomes a camera group with the same children.
    auto pCameraTree = std::make_unique<TScenegraphDrawCommandWithChilds>();
    auto pCamera = TCameraScenegraphDrawCommand::create(QMatrix4x4());
    pCamera->addChild(spriteCommand(QStringLiteral("#808080 32x32"), 0, 0));
    pCamera->addChild(spriteCommand(QStringLiteral("#808080 32x32"), 32, 0));
    pCameraTree->addChild(std::move(pCamera));
    pCameraTree->addChild(spriteCommand(QStringLiteral("#808080 32x32"), 64, 0));
    pTree = std::move(pCameraTree);
    m_Root.synchronizeWithDrawCommand(pTree);
    const auto After = nodesOf(m_Root);
    ASSERT_EQ(typesOf(m_Root), (std::vector<int>{1, 2, 4, 4, 4}));
    EXPECT_EQ(After[0].first, Before[0].first);
    EXPECT_EQ(After[4].first, Before[4].first);
    EXPECT_EQ(m_Root.freeGroupNodes(), 1u);
    // The two sprite nodes went to the pool with their group and came back under the camera.
    EXPECT_EQ(m_Root.freeSpriteNodes(), 0u);
    EXPECT_EQ((std::set<QSGNode*>{After[2].first, After[3].first}),
              (std::set<QSGNode*>{Before[2].first, Before[3].first}));

    // Once both shapes were seen, switching between them takes every node from the pools.
    const auto shape = [](bool Camera)
    {
        auto pTree = std::make_unique<TScenegraphDrawCommandWithChilds>();
        std::unique_ptr<TScenegraphDrawCommandWithChilds> pInner;
        if (Camera)
        {
            pInner = TCameraScenegraphDrawCommand::create(QMatrix4x4());
        }
        else
        {
            pInner = std::make_unique<TScenegraphDrawCommandWithChilds>();
        }
        pInner->addChild(spriteCommand(QStringLiteral("#808080 32x32"), 0, 0));
        pInner->addChild(spriteCommand(QStringLiteral("#808080 32x32"), 32, 0));
        pTree->addChild(std::move(pInner));
        return std::unique_ptr<IScenegraphDrawCommand>(std::move(pTree));
    };
    const std::unique_ptr<IScenegraphDrawCommand> Shapes[] = {shape(false), shape(true)};
    m_Root.synchronizeWithDrawCommand(Shapes[0]);
    m_Root.synchronizeWithDrawCommand(Shapes[1]);
    AllocationCount = 0;
    CountAllocations = true;
    for (int Frame = 0; Frame < 4; ++Frame)
    {
        m_Root.synchronizeWithDrawCommand(Shapes[Frame % 2]);
    }
    CountAllocations = false;
    EXPECT_EQ(AllocationCount.load(), 0);
    EXPECT_EQ(typesOf(m_Root), (std::vector<int>{1, 2, 4, 4}));

    // A sprite that gains a highlight gets a highlighted node; its plain node is parked.
    auto pHighlighted = std::make_unique<TScenegraphDrawCommandWithChilds>();
    pHighlighted->addChild(spriteCommand(QStringLiteral("#808080 32x32"), 0, 0, 3));
    pTree = std::move(pHighlighted);
    EXPECT_TRUE(m_Root.synchronizeWithDrawCommand(pTree));
    ASSERT_EQ(typesOf(m_Root), (std::vector<int>{1, 5}));
    EXPECT_EQ(m_Root.freeSpriteNodes(), 3u);
    EXPECT_EQ(m_Root.freeTransformNodes(), 1u);
    EXPECT_EQ(m_Root.freeGroupNodes(), 1u);

    // An empty group removes every child; an empty root removes the group as well.
    pTree = std::make_unique<TScenegraphDrawCommandWithChilds>();
    EXPECT_FALSE(m_Root.synchronizeWithDrawCommand(pTree));
    EXPECT_EQ(typesOf(m_Root), (std::vector<int>{1}));
    EXPECT_EQ(m_Root.freeHighlightedSpriteNodes(), 1u);
    pTree.reset();
    EXPECT_FALSE(m_Root.synchronizeWithDrawCommand(pTree));
    EXPECT_EQ(m_Root.childCount(), 0);
    EXPECT_EQ(m_Root.freeGroupNodes(), 2u);
}

TEST_F(ScenegraphNodesTest, MissingAndTemporaryTexturesAskForAnotherFrame)
{
    auto pGroup = std::make_unique<TScenegraphDrawCommandWithChilds>();
    pGroup->addChild(spriteCommand(QStringLiteral("#808080 32x32"), 0, 0));
    std::unique_ptr<IScenegraphDrawCommand> pTree = std::move(pGroup);
    EXPECT_FALSE(m_Root.synchronizeWithDrawCommand(pTree));
    QSGNode* pSprite = nodesOf(m_Root)[1].first;

    // Not available yet: the node at its place stays as it was.
    auto pMissing = std::make_unique<TScenegraphDrawCommandWithChilds>();
    pMissing->addChild(spriteCommand(QStringLiteral("missing"), 50, 0));
    pTree = std::move(pMissing);
    EXPECT_TRUE(m_Root.synchronizeWithDrawCommand(pTree));
    EXPECT_EQ(nodesOf(m_Root)[1].first, pSprite);
    EXPECT_EQ(static_cast<TQSGSpriteNode*>(pSprite)->rect(), QRectF(0, 0, 32, 32));

    auto pTemporary = std::make_unique<TScenegraphDrawCommandWithChilds>();
    pTemporary->addChild(spriteCommand(QStringLiteral("#808080 16x16 temporary"), 0, 0));
    pTree = std::move(pTemporary);
    EXPECT_TRUE(m_Root.synchronizeWithDrawCommand(pTree));
    EXPECT_EQ(static_cast<TQSGSpriteNode*>(pSprite)->rect(), QRectF(0, 0, 16, 16));

    auto pFlagged = std::make_unique<TScenegraphDrawCommandWithChilds>();
    pFlagged->setNeedsNextFrame(true);
    pTree = std::move(pFlagged);
    EXPECT_TRUE(m_Root.synchronizeWithDrawCommand(pTree));
}

TEST_F(ScenegraphNodesTest, AParkedNodeLetsGoOfItsTexture)
{
    // A texture of its own is only watched by the provider's cache, so the nodes and the
    // synchronisation's list are all that keep it.
    const auto Identifier = norva::test::generatedSprite(QStringLiteral("#808080 32x32 own"));
    std::unique_ptr<IScenegraphDrawCommand> pTree = spriteCommand(QStringLiteral("#808080 32x32 own"), 0, 0);
    m_Root.synchronizeWithDrawCommand(pTree);
    std::weak_ptr<TSpriteTexture> pTexture = m_Provider.getTexture(Identifier);
    ASSERT_FALSE(pTexture.expired());
    m_Root.synchronizeWithDrawCommand(pTree);
    EXPECT_FALSE(pTexture.expired()) << "the node shows it";

    // Once the sprite has left the tree, its parked node does not keep the texture alive.
    std::unique_ptr<IScenegraphDrawCommand> pEmpty;
    m_Root.synchronizeWithDrawCommand(pEmpty);
    EXPECT_EQ(m_Root.freeSpriteNodes(), 1u);
    EXPECT_TRUE(pTexture.expired());
}

TEST_F(ScenegraphNodesTest, HighlightedSpritesCarryTheirColourWithThePulseAsAlpha)
{
    struct TCase
    {
        int Kind;
        QColor Colour;
    };
    const TCase Cases[] = {{1, QColor(0xFF, 0xE1, 0x37)}, {2, QColor(0xFF, 0, 0)}, {3, QColor(0, 0xFF, 0)}};
    for (const TCase& Case : Cases)
    {
        setFramePulseValue(0.4f);
        std::unique_ptr<IScenegraphDrawCommand> pTree = spriteCommand(QStringLiteral("#808080 32x32"), 3, 4, Case.Kind);
        m_Root.synchronizeWithDrawCommand(pTree);
        auto* pNode = dynamic_cast<TQSGHighlightedSpriteNode*>(m_Root.firstChild());
        ASSERT_NE(pNode, nullptr) << Case.Kind;
        const TSpriteDrawCommandHighlightShaderState& State = pNode->getHighlightState();
        EXPECT_EQ(State.HighlightColor.rgb(), Case.Colour.rgb()) << Case.Kind;
        EXPECT_NEAR(State.HighlightColor.alphaF(), 0.4, 0.01) << Case.Kind;
        EXPECT_EQ(State.PositionAndSize, QRectF(3, 4, 32, 32));
        EXPECT_EQ(State.pTexture, pNode->texture());
        EXPECT_NE(State.pTexture, nullptr);
        // The shader draws the node where it is fully opaque; elsewhere the plain texture does.
        EXPECT_NE(dynamic_cast<TSpriteDrawCommandHighlightMaterial*>(pNode->opaqueMaterial()), nullptr);
        EXPECT_EQ(dynamic_cast<TSpriteDrawCommandHighlightMaterial*>(pNode->material()), nullptr);

        // The next frame follows the pulse.
        setFramePulseValue(0.6f);
        m_Root.synchronizeWithDrawCommand(pTree);
        EXPECT_NEAR(State.HighlightColor.alphaF(), 0.6, 0.01) << Case.Kind;
    }
    // Back in the pool, the shader state forgets the texture.
    auto* pNode = static_cast<TQSGHighlightedSpriteNode*>(m_Root.firstChild());
    std::unique_ptr<IScenegraphDrawCommand> pNone;
    m_Root.synchronizeWithDrawCommand(pNone);
    EXPECT_EQ(pNode->getHighlightState().pTexture, nullptr);
    EXPECT_EQ(pNode->getSpriteTexture(), nullptr);
    EXPECT_TRUE(pNode->getTargetRectangle().isNull());
}

TEST(ScenegraphNodesBakingTest, OnlyTheSoftwareRendererAsksForHighlightsBakedIntoTextures)
{
    for (const bool Bake : {false, true})
    {
        QQuickWindow Window;
        const auto pResolver = std::make_shared<norva::test::TGeneratedSpriteResolver>();
        TSpriteTextureProvider Provider(&Window, pResolver, std::make_shared<TSizeOnlyTextureCreator>());
        TQSGScenegraphDrawCommandsNode Root(&Provider, Bake);
        auto pGroup = std::make_unique<TScenegraphDrawCommandWithChilds>();
        pGroup->addChild(spriteCommand(QStringLiteral("#808080 32x32"), 0, 0, 2));
        pGroup->addChild(spriteCommand(QStringLiteral("#404040 32x32"), 0, 0, 0));
        std::unique_ptr<IScenegraphDrawCommand> pTree = std::move(pGroup);
        EXPECT_TRUE(Root.synchronizeWithDrawCommand(pTree));
        EXPECT_EQ(typesOf(Root), (std::vector<int>{1, 5, 4})) << Bake;

        using norva::sprites::ISpriteIdentifier;
        const std::vector<int> Expected =
            Bake ? std::vector<int>{ISpriteIdentifier::EffectWrapper, ISpriteIdentifier::ImageResource,
                                    ISpriteIdentifier::ImageResource}
                 : std::vector<int>{ISpriteIdentifier::ImageResource, ISpriteIdentifier::ImageResource};
        EXPECT_EQ(pResolver->RequestedKinds, Expected) << Bake;
        if (Bake)
        {
            ASSERT_EQ(pResolver->RequestedWrapperColours.size(), 1u);
            EXPECT_EQ(pResolver->RequestedWrapperColours[0], QColor(0xFF, 0, 0));
        }
    }
}

TEST(ScenegraphNodesWithoutProviderTest, SpritesNeedAProviderButGroupsAndRectanglesDoNot)
{
    TQSGScenegraphDrawCommandsNode Root(nullptr);
    auto pGroup = std::make_unique<TScenegraphDrawCommandWithChilds>();
    pGroup->addChild(spriteCommand(QStringLiteral("#808080 32x32"), 0, 0));
    pGroup->addChild(std::make_unique<TColoredRectangleScenegraphDrawCommand>(Qt::red, QRect(1, 2, 3, 4)));
    std::unique_ptr<IScenegraphDrawCommand> pTree = std::move(pGroup);
    EXPECT_FALSE(Root.synchronizeWithDrawCommand(pTree));
    ASSERT_EQ(typesOf(Root), (std::vector<int>{1, 6}));
    EXPECT_EQ(static_cast<TQSGColoredRectangleNode*>(nodesOf(Root)[1].first)->rect(), QRectF(1, 2, 3, 4));
}

} // namespace
