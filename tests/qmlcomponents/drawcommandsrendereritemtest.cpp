#include "drawcommandtestsprites.h"

#include "qmlcomponents/scenegraphdrawcommandsrendererquickitem.h"
#include "renderer/commands/camerascenegraphdrawcommand.h"
#include "renderer/commands/coloredrectanglescenegraphdrawcommand.h"
#include "renderer/commands/opacityscenegraphdrawcommand.h"
#include "renderer/framepulse.h"
#include "renderer/spritetextureprovider.h"
#include "support/clientprocess.h"
#include "support/display.h"

#include <gtest/gtest.h>

#include <QQmlContext>
#include <QQmlEngine>
#include <QQuickView>
#include <QSGRendererInterface>
#include <QSignalSpy>
#include <QTest>

#include <atomic>

// The same tests run once on OpenGL (Mesa) and once on Qt Quick's software renderer, which has
// no shaders: there the highlight is baked into the sprite's texture and does not pulse.
#ifdef NORVA_TEST_SOFTWARE_BACKEND
constexpr bool SoftwareBackend = true;
#else
constexpr bool SoftwareBackend = false;
#endif

namespace
{

using namespace norva::qmlcomponents;
using namespace norva::renderer;
using norva::test::spriteCommand;

// Draws whatever tree the test hands it, built in the polish step like every renderer item.
class TTestRendererItem : public TScenegraphDrawCommandsRendererQuickItem
{
public:
    void setTree(std::unique_ptr<IScenegraphDrawCommand> pTree)
    {
        m_pNext = std::move(pTree);
        polish();
    }

    std::unique_ptr<IScenegraphDrawCommand>& getDrawCommand() override
    {
        if (m_pNext)
        {
            m_pRoot = std::move(m_pNext);
        }
        return m_pRoot;
    }

    std::atomic<int> NodesReturned{0};
    std::atomic<int> NoNodeReturned{0};

protected:
    QSGNode* updatePaintNode(QSGNode* pOldNode, UpdatePaintNodeData* pData) override
    {
        QSGNode* pNode = TScenegraphDrawCommandsRendererQuickItem::updatePaintNode(pOldNode, pData);
        ++(pNode != nullptr ? NodesReturned : NoNodeReturned);
        return pNode;
    }

private:
    std::unique_ptr<IScenegraphDrawCommand> m_pRoot;
    std::unique_ptr<IScenegraphDrawCommand> m_pNext;
};

// Moved by (10, 10): a grey square with a blue one overlapping it from (16, 16), a grey square
// highlighted red at 64, one highlighted green at 104 and one highlighted yellow below it, a
// green rectangle, and a black square at half opacity.
std::unique_ptr<IScenegraphDrawCommand> scene(bool Highlights = true)
{
    QMatrix4x4 Matrix;
    Matrix.translate(10, 10);
    auto pCamera = TCameraScenegraphDrawCommand::create(Matrix);
    pCamera->addChild(spriteCommand(QStringLiteral("#808080 32x32"), 0, 0));
    pCamera->addChild(spriteCommand(QStringLiteral("#0000ff 32x32"), 16, 16));
    pCamera->addChild(spriteCommand(QStringLiteral("#808080 32x32"), 64, 0, Highlights ? 2 : 0));
    pCamera->addChild(spriteCommand(QStringLiteral("#808080 32x32"), 104, 0, Highlights ? 3 : 0));
    pCamera->addChild(spriteCommand(QStringLiteral("#808080 32x32"), 104, 64, Highlights ? 1 : 0));
    pCamera->addChild(
        std::make_unique<TColoredRectangleScenegraphDrawCommand>(QColor(0, 255, 0), QRect(0, 64, 32, 32)));
    auto pOpacity = std::make_unique<TOpacityScenegraphDrawCommand>(0.5f);
    pOpacity->addChild(spriteCommand(QStringLiteral("#000000 32x32"), 64, 64));
    pCamera->addChild(std::move(pOpacity));
    return pCamera;
}

::testing::AssertionResult near(const QImage& Image, int X, int Y, QColor Expected, int Tolerance = 6)
{
    const QColor Actual = Image.pixelColor(X, Y);
    if (std::abs(Actual.red() - Expected.red()) <= Tolerance &&
        std::abs(Actual.green() - Expected.green()) <= Tolerance &&
        std::abs(Actual.blue() - Expected.blue()) <= Tolerance)
    {
        return ::testing::AssertionSuccess();
    }
    return ::testing::AssertionFailure() << "pixel (" << X << ", " << Y << ") is " << Actual.name().toStdString()
                                         << ", expected " << Expected.name().toStdString();
}

class DrawCommandsRendererItemTest : public ::testing::Test
{
protected:
    static void SetUpTestSuite()
    {
        if (SoftwareBackend)
        {
            QQuickWindow::setSceneGraphBackend(QSGRendererInterface::Software);
        }
    }

    void SetUp() override
    {
        norva::test::requireDisplay();
        setFramePulseValue(0.5f);
        m_View.setColor(Qt::white);
        m_View.resize(160, 120);
        m_pItem = new TTestRendererItem();
        QQmlEngine::setContextForObject(m_pItem, m_View.engine()->rootContext());
        // The content item owns it too: a visual parent alone does not delete its children.
        m_pItem->setParent(m_View.contentItem());
        m_pItem->setParentItem(m_View.contentItem());
        m_pItem->setSize(QSizeF(160, 120));
        m_pResolver = std::make_shared<norva::test::TGeneratedSpriteResolver>();
        m_pProvider = std::make_unique<TSpriteTextureProvider>(&m_View, m_pResolver);
        QSignalSpy Swapped(&m_View, &QQuickWindow::frameSwapped);
        m_View.show();
        ASSERT_TRUE(Swapped.wait(10000)) << "no frame rendered";
        const bool Software = m_View.rendererInterface()->graphicsApi() == QSGRendererInterface::Software;
        ASSERT_EQ(Software, SoftwareBackend);
    }

    void provideTextures()
    {
        m_View.engine()->rootContext()->setContextProperty(QStringLiteral("SpriteTextureProvider"), m_pProvider.get());
    }

    QQuickView m_View;
    TTestRendererItem* m_pItem = nullptr;
    std::shared_ptr<norva::test::TGeneratedSpriteResolver> m_pResolver;
    std::unique_ptr<TSpriteTextureProvider> m_pProvider;
};

TEST_F(DrawCommandsRendererItemTest, DrawsTheTreeInOrderWithHighlightsOpacityAndTheCamera)
{
    provideTextures();
    m_pItem->setTree(scene());
    const QImage Frame = m_View.grabWindow();
    EXPECT_TRUE(near(Frame, 5, 5, Qt::white)) << "the camera moved everything by (10, 10)";
    EXPECT_TRUE(near(Frame, 15, 15, QColor(128, 128, 128)));
    EXPECT_TRUE(near(Frame, 30, 30, QColor(0, 0, 255))) << "the later sprite is drawn above";
    EXPECT_TRUE(near(Frame, 50, 50, QColor(0, 0, 255)));
    EXPECT_TRUE(near(Frame, 20, 90, QColor(0, 255, 0)));
    EXPECT_TRUE(near(Frame, 90, 90, QColor(128, 128, 128), 8)) << "black at half opacity over white";
    // Grey moved half-way to the highlight colour: by the pulse 0.5 in the shader, by the baked
    // half-and-half tint on the software renderer.
    EXPECT_TRUE(near(Frame, 90, 26, QColor(191, 64, 64), 8));
    EXPECT_TRUE(near(Frame, 130, 26, QColor(64, 191, 64), 8));
    EXPECT_TRUE(near(Frame, 130, 90, QColor(191, 176, 91), 8));

    setFramePulseValue(0.2f);
    m_pItem->update();
    const QImage Dimmer = m_View.grabWindow();
    const QColor Expected = SoftwareBackend ? QColor(191, 64, 64) : QColor(153, 102, 102);
    EXPECT_TRUE(near(Dimmer, 90, 26, Expected, 8)) << "the shader's highlight follows the pulse";

    // Without highlights the same sprites are plain grey.
    m_pItem->setTree(scene(false));
    const QImage Plain = m_View.grabWindow();
    EXPECT_TRUE(near(Plain, 90, 26, QColor(128, 128, 128)));
    EXPECT_TRUE(near(Plain, 130, 26, QColor(128, 128, 128)));
}

TEST_F(DrawCommandsRendererItemTest, WithoutATextureProviderTheItemDrawsNothingUntilOneExists)
{
    m_pItem->setTree(scene(false));
    const QImage Before = m_View.grabWindow();
    EXPECT_TRUE(near(Before, 20, 90, Qt::white));
    EXPECT_GT(m_pItem->NoNodeReturned.load(), 0);
    EXPECT_EQ(m_pItem->NodesReturned.load(), 0);

    provideTextures();
    m_pItem->update();
    const QImage After = m_View.grabWindow();
    EXPECT_TRUE(near(After, 20, 90, QColor(0, 255, 0)));
    EXPECT_TRUE(near(After, 15, 15, QColor(128, 128, 128)));
}

TEST_F(DrawCommandsRendererItemTest, AHighlightKeepsTheItemDrawingUntilItIsGone)
{
    provideTextures();
    norva::test::TFrameCounter Frames(m_View);
    m_pItem->setTree(scene());
    // Nothing else asks for frames: the pulsing highlight does.
    ASSERT_TRUE(Frames.waitForMore(4));

    const int BeforeChange = m_pItem->NodesReturned.load();
    m_pItem->setTree(scene(false));
    // The tree without highlights is drawn, and the frames asked for before it have been shown:
    // half a second passes without a frame.
    ASSERT_TRUE(norva::test::waitWithEvents([&] { return m_pItem->NodesReturned.load() > BeforeChange; }));
    ASSERT_TRUE(Frames.waitForQuiet(500));
    const int Settled = m_pItem->NodesReturned.load();
    QTest::qWait(300);
    EXPECT_EQ(m_pItem->NodesReturned.load(), Settled) << "no more frames once the highlight is gone";
}

// Counts its polish steps and what its paint-node step returns.
class TCountingRenderDriver : public TRenderDriver
{
public:
    std::atomic<int> Polished{0};
    std::atomic<int> NodesReturned{0};
    std::atomic<int> NoNodeReturned{0};

protected:
    void updatePolish() override
    {
        ++Polished;
        TRenderDriver::updatePolish();
    }
    QSGNode* updatePaintNode(QSGNode* pOldNode, UpdatePaintNodeData* pData) override
    {
        QSGNode* pNode = TRenderDriver::updatePaintNode(pOldNode, pData);
        ++(pNode != nullptr ? NodesReturned : NoNodeReturned);
        return pNode;
    }
};

TEST_F(DrawCommandsRendererItemTest, PolishingTheRenderDriverSynchronisesAFrameWithoutDrawingAnything)
{
    auto* pDriver = new TCountingRenderDriver();
    pDriver->setParent(m_View.contentItem());
    pDriver->setParentItem(m_View.contentItem());
    pDriver->setSize(QSizeF(160, 120));
    m_View.grabWindow();
    const int PaintsBefore = pDriver->NoNodeReturned.load();
    for (int Frame = 1; Frame <= 3; ++Frame)
    {
        pDriver->polish();
        m_View.requestUpdate();
        EXPECT_TRUE(QTest::qWaitFor([&] { return pDriver->NoNodeReturned.load() >= PaintsBefore + Frame; }, 20000))
            << "frame " << Frame;
    }
    EXPECT_GE(pDriver->Polished.load(), 3);
    EXPECT_EQ(pDriver->NodesReturned.load(), 0);
    EXPECT_TRUE(near(m_View.grabWindow(), 80, 60, Qt::white));
}

} // namespace
