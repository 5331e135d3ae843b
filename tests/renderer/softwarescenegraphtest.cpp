// Qt Quick's software renderer in a process of its own (the backend is chosen before the first
// window): what its render context made for images goes with the scene graph of the last window.
#include "renderer/softwarescenegraph.h"
#include "support/display.h"

#include <QImage>
#include <QPointer>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QSGTexture>
#include <QSGTextureProvider>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <memory>

namespace
{

// A window with one image item, shown until the software renderer has made the image's texture
// (through the image's texture factory, as for every picture of the interface).
class SoftwareSceneGraphTextures : public testing::Test
{
protected:
    void SetUp() override
    {
        norva::test::requireDisplay();
        QQuickWindow::setSceneGraphBackend(QSGRendererInterface::Software);
        ASSERT_TRUE(norva::renderer::isSoftwareSceneGraph());
        ASSERT_TRUE(m_Folder.isValid());
        QImage Picture(8, 8, QImage::Format_ARGB32);
        Picture.fill(Qt::red);
        ASSERT_TRUE(Picture.save(m_Folder.filePath(QStringLiteral("picture.png"))));
    }

    // Null when the window never drew the image.
    QPointer<QSGTexture> showImage(QQuickWindow& Window)
    {
        QQmlComponent Component(&m_Engine);
        Component.setData("import QtQuick 2.12\nImage { source: \"picture.png\" }",
                          QUrl::fromLocalFile(m_Folder.filePath(QStringLiteral("image.qml"))));
        auto* pImage = qobject_cast<QQuickItem*>(Component.create());
        if (pImage == nullptr)
        {
            ADD_FAILURE() << Component.errorString().toStdString();
            return nullptr;
        }
        pImage->setParent(Window.contentItem());
        pImage->setParentItem(Window.contentItem());
        Window.resize(32, 32);
        norva::test::TFrameCounter Frames(Window);
        Window.show();
        if (!Frames.waitForMore())
        {
            ADD_FAILURE() << "the window drew no frame";
            return nullptr;
        }
        // The basic render loop renders on this thread, where the provider may be asked.
        QSGTextureProvider* pProvider = pImage->textureProvider();
        return pProvider != nullptr ? pProvider->texture() : nullptr;
    }

    QTemporaryDir m_Folder;
    QQmlEngine m_Engine;
};

TEST_F(SoftwareSceneGraphTextures, AnImagesTextureGoesWithTheLastWindow)
{
    auto pWindow = std::make_unique<QQuickWindow>();
    norva::renderer::freeImageTexturesWithTheSceneGraph(pWindow.get());
    const QPointer<QSGTexture> pTexture = showImage(*pWindow);
    ASSERT_FALSE(pTexture.isNull());
    EXPECT_EQ(pTexture->textureSize(), QSize(8, 8));

    pWindow.reset();
    EXPECT_TRUE(pTexture.isNull()) << "left in the render context past its scene graph";
}

} // namespace
