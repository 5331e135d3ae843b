// The texture atlas window from the program's resources: zoom steps of the mouse wheel and the
// sizes that follow from them.
#include "qmlcomponents/textureatlasviewer.h"
#include "support/display.h"

#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTest>
#include <QWheelEvent>

#include <gtest/gtest.h>

#include <memory>

namespace
{

class TextureAtlasViewerWindowTest : public testing::Test
{
protected:
    TextureAtlasViewerWindowTest()
    {
        norva::test::requireDisplay();
        norva::qmlcomponents::registerTextureAtlasViewerQmlType();
        qunsetenv("QSG_ATLAS_WIDTH");
        qunsetenv("QSG_ATLAS_HEIGHT");
        QQmlComponent Component(&m_Engine, QUrl(QStringLiteral("qrc:/qml/textureatlasviewer.qml")));
        m_pWindow.reset(qobject_cast<QQuickWindow*>(Component.create()));
        EXPECT_NE(m_pWindow, nullptr) << Component.errorString().toStdString();
        if (m_pWindow)
        {
            EXPECT_TRUE(QTest::qWaitForWindowExposed(m_pWindow.get()));
        }
    }

    void wheel(int Steps)
    {
        for (int Step = 0; Step < std::abs(Steps); ++Step)
        {
            const QPointF Position(100, 100);
            QWheelEvent Event(Position, m_pWindow->mapToGlobal(Position.toPoint()), QPoint(),
                              QPoint(0, Steps > 0 ? 120 : -120), Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase,
                              false);
            QCoreApplication::sendEvent(m_pWindow.get(), &Event);
        }
    }

    double zoom() const { return m_pWindow->property("zoomFactor").toDouble(); }
    // Searches the item tree, which the scroll view and flickable lay out differently from the
    // object tree.
    QQuickItem* find(const char* Name) const { return findIn(m_pWindow->contentItem(), QLatin1String(Name)); }
    static QQuickItem* findIn(QQuickItem* pItem, QLatin1String Name)
    {
        if (pItem->objectName() == Name)
        {
            return pItem;
        }
        for (QQuickItem* pChild : pItem->childItems())
        {
            if (QQuickItem* pFound = findIn(pChild, Name))
            {
                return pFound;
            }
        }
        return nullptr;
    }

    QQmlEngine m_Engine;
    std::unique_ptr<QQuickWindow> m_pWindow;
};

TEST_F(TextureAtlasViewerWindowTest, WheelStepsThroughTheZoomFactorsWithinTheList)
{
    ASSERT_NE(m_pWindow, nullptr);
    EXPECT_EQ(m_pWindow->title(), QStringLiteral("Texture Atlas Viewer"));
    EXPECT_EQ(m_pWindow->property("currentZoomFactorIndex").toInt(), 8);
    EXPECT_DOUBLE_EQ(zoom(), 1.0);
    wheel(1);
    EXPECT_DOUBLE_EQ(zoom(), 1.25);
    wheel(2);
    EXPECT_DOUBLE_EQ(zoom(), 2.0);

    QQuickItem* pViewer = find("textureAtlasViewer");
    QQuickItem* pWrapper = find("textureAtlasWrapper");
    ASSERT_NE(pViewer, nullptr);
    ASSERT_NE(pWrapper, nullptr);
    EXPECT_EQ(pViewer->size(), QSizeF(1024, 1024));
    EXPECT_EQ(pWrapper->size(), QSizeF(1026, 1026));
    EXPECT_EQ(pViewer->position(), QPointF(1, 1));

    wheel(10);
    EXPECT_DOUBLE_EQ(zoom(), 10.0);
    wheel(-20);
    EXPECT_DOUBLE_EQ(zoom(), 0.1);
    wheel(-1);
    EXPECT_DOUBLE_EQ(zoom(), 0.1);
}

} // namespace
