// The dynamically loaded image in a real window, fed by an image source that answers when told.
#include "qmlcomponents/dynamicallyloadedimagequickitem.h"
#include "support/display.h"

#include <QImage>
#include <QQuickWindow>
#include <QTest>

#include <gtest/gtest.h>

namespace
{

using norva::qmlcomponents::TDynamicallyLoadedImageQuickItem;
using norva::store::TImageRequest;

// Remembers what it is asked; the test answers.
class TTestImageSource : public QObject
{
    Q_OBJECT

public:
    Q_INVOKABLE void requestImage(norva::store::TImageRequest Request) { Requests.push_back(Request); }

    std::vector<TImageRequest> Requests;

signals:
    void imageReady(norva::store::TImageRequest ImageRequest, QImage Image);
    void imageDownloadOrDecodingError(norva::store::TImageRequest ImageRequest);
};

QImage filled(int Size, const QColor& Colour)
{
    QImage Image(Size, Size, QImage::Format_ARGB32);
    Image.fill(Colour);
    return Image;
}

class DynamicallyLoadedImageTest : public testing::Test
{
protected:
    DynamicallyLoadedImageTest()
    {
        norva::test::requireDisplay();
        m_Window.setColor(Qt::black);
        m_Window.resize(200, 200);
        m_Window.show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&m_Window));
        m_Item.setParentItem(m_Window.contentItem());
        m_Item.setSize(QSizeF(32, 32));
        m_Item.setDynamicallyLoadedImageManager(&m_Source);
    }

    QImage frame()
    {
        m_Item.update();
        QTest::qWait(30);
        return m_Window.grabWindow();
    }

    static QString colourAt(const QImage& Image, int X, int Y) { return QColor(Image.pixel(X, Y)).name(); }

    QQuickWindow m_Window;
    TTestImageSource m_Source;
    TDynamicallyLoadedImageQuickItem m_Item;
};

TEST_F(DynamicallyLoadedImageTest, AsksOnceAndIgnoresAnswersToReplacedRequests)
{
    m_Item.setImageKey("offer_a");
    m_Item.setImageKey("offer_a");
    ASSERT_EQ(m_Source.Requests.size(), 1u);
    EXPECT_EQ(m_Source.Requests[0], (TImageRequest{"offer_a", 32, 32}));

    m_Item.setImageKey("offer_b");
    ASSERT_EQ(m_Source.Requests.size(), 2u);
    emit m_Source.imageReady(TImageRequest{"offer_a", 32, 32}, filled(32, Qt::red));
    EXPECT_EQ(colourAt(frame(), 16, 16), "#000000");
    emit m_Source.imageReady(TImageRequest{"offer_b", 32, 32}, filled(32, Qt::green));
    EXPECT_EQ(colourAt(frame(), 16, 16), "#00ff00");

    // Hidden and shown again, the item asks again once the last answer came; a pending request is
    // not sent twice.
    m_Item.setVisible(false);
    m_Item.setVisible(true);
    EXPECT_EQ(m_Source.Requests.size(), 3u);
    m_Item.setVisible(false);
    m_Item.setVisible(true);
    EXPECT_EQ(m_Source.Requests.size(), 3u);

    // A size other than 13, 32 or 64 asks nothing.
    m_Item.setSourceImageSize(20);
    m_Item.setImageKey("offer_c");
    EXPECT_EQ(m_Source.Requests.size(), 3u);

    // An object that is not an image source counts as none.
    QObject NotASource;
    m_Item.setDynamicallyLoadedImageManager(&NotASource);
    EXPECT_EQ(m_Item.getDynamicallyLoadedImageManager(), nullptr);
}

TEST_F(DynamicallyLoadedImageTest, ScalesLargePicturesDownAndCentresSmallOnes)
{
    m_Item.setImageKey("big");
    emit m_Source.imageReady(TImageRequest{"big", 32, 32}, filled(64, Qt::red));
    QImage Image = frame();
    EXPECT_EQ(colourAt(Image, 0, 0), "#ff0000");
    EXPECT_EQ(colourAt(Image, 31, 31), "#ff0000");
    EXPECT_EQ(colourAt(Image, 32, 32), "#000000");

    m_Item.setImageKey("small");
    emit m_Source.imageReady(TImageRequest{"small", 32, 32}, filled(13, Qt::blue));
    Image = frame();
    EXPECT_EQ(colourAt(Image, 8, 8), "#000000");
    EXPECT_EQ(colourAt(Image, 9, 9), "#0000ff");
    EXPECT_EQ(colourAt(Image, 21, 21), "#0000ff");
    EXPECT_EQ(colourAt(Image, 22, 22), "#000000");

    // Scaling up applies to the pictures that arrive afterwards.
    m_Item.setScaleUp(true);
    m_Item.setImageKey("small_scaled");
    emit m_Source.imageReady(TImageRequest{"small_scaled", 32, 32}, filled(13, Qt::blue));
    Image = frame();
    EXPECT_EQ(colourAt(Image, 1, 1), "#0000ff");
    EXPECT_EQ(colourAt(Image, 30, 30), "#0000ff");

    // A resize that keeps the size in use keeps the copy made for the old size, centred.
    m_Item.setSourceImageSize(32);
    m_Item.setSize(QSizeF(64, 64));
    Image = frame();
    EXPECT_EQ(colourAt(Image, 15, 15), "#000000");
    EXPECT_EQ(colourAt(Image, 17, 17), "#0000ff");
    EXPECT_EQ(colourAt(Image, 46, 46), "#0000ff");
    EXPECT_EQ(colourAt(Image, 49, 49), "#000000");
}

TEST_F(DynamicallyLoadedImageTest, FailureOfThePendingRequestReplacesThePicture)
{
    m_Item.setImageKey("shown");
    emit m_Source.imageReady(TImageRequest{"shown", 32, 32}, filled(32, Qt::red));
    m_Item.setImageKey("broken");
    emit m_Source.imageDownloadOrDecodingError(TImageRequest{"other", 32, 32});
    EXPECT_EQ(colourAt(frame(), 16, 16), "#ff0000");
    emit m_Source.imageDownloadOrDecodingError(TImageRequest{"broken", 32, 32});
    // The error icon takes the picture's place (the icon itself comes from the program's
    // graphics, which this test does not load).
    EXPECT_NE(colourAt(frame(), 16, 16), "#ff0000");
}

} // namespace

#include "dynamicallyloadedimagetest.moc"
