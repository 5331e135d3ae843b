// Text from a bitmap font: a description and page image written here, measured and drawn into a
// Canvas in a real window.
#include "support/display.h"
#include "support/qmlwarnings.h"

#include <QColor>
#include <QFile>
#include <QImage>
#include <QPainter>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTemporaryDir>
#include <QTest>
#include <QUrl>

#include <gtest/gtest.h>

#include <memory>

namespace
{

// Three glyphs side by side on one page, each a rectangle of its own colour, and a space.
// The description also holds lines a reader must leave out.
const char* const FontDescription = R"(info face="Generated" size=12 bold=0 italic=0 padding=0,0,0,0
common lineHeight=14 base=11 scaleW=16 scaleH=8 pages=1
page id=0 file="page.png"
chars count=6
char id=65 x=0 y=0 width=4 height=8 xoffset=0 yoffset=0 xadvance=5 page=0
char id=66 x=4 y=0 width=6 height=8 xoffset=0 yoffset=0 xadvance=7 page=0
char id=67 x=10 y=0 width=5 height=6 xoffset=1 yoffset=2 xadvance=7 page=0
char id=32 x=0 y=0 width=0 height=0 xoffset=0 yoffset=0 xadvance=3 page=0
char id=68 x=oops y=0 width=4 height=8 xoffset=0 yoffset=0 xadvance=9 page=0
char id=69 x=0 y=0
this line means nothing
char
)";

class BitmapFontTest : public testing::Test
{
protected:
    BitmapFontTest()
    {
        norva::test::requireDisplay();
        // The description is read from a local file, which the engine only does when allowed.
        qputenv("QML_XHR_ALLOW_FILE_READ", "1");
        EXPECT_TRUE(m_Folder.isValid());
        QImage Page(16, 8, QImage::Format_ARGB32);
        Page.fill(Qt::transparent);
        QPainter Painter(&Page);
        Painter.fillRect(0, 0, 4, 8, QColor("#ff0000"));
        Painter.fillRect(4, 0, 6, 8, QColor("#00ff00"));
        Painter.fillRect(10, 0, 5, 6, QColor("#0000ff"));
        Painter.end();
        EXPECT_TRUE(Page.save(m_Folder.filePath("page.png")));
        QFile Description(m_Folder.filePath("font.fnt"));
        EXPECT_TRUE(Description.open(QIODevice::WriteOnly));
        Description.write(FontDescription);
        Description.close();

        m_Window.setColor(Qt::black);
        m_Window.resize(200, 60);
        m_Window.setPosition(0, 0);
        m_Window.show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&m_Window));
    }

    // A scene with a font named by the given description and a canvas that draws the text once
    // the font and its pages are loaded.
    QQuickItem* createScene(const QString& Description, const QString& Text)
    {
        const QByteArray Qml = QStringLiteral(R"(
import QtQuick 2.5
import "qrc:/qmlcomponents"
Item {
    width: 200; height: 60
    property int loadedCount: 0
    property bool drawn: false
    property real drawnWidth: 0
    property var font: bitmapFont
    Norva2DRenderedText {
        id: bitmapFont
        _fontMetricsFile: "%1"
        onFontLoaded: { loadedCount++; loadImageSourcesInCanvas(canvas) }
    }
    Canvas {
        id: canvas
        anchors.fill: parent
        onImageLoaded: requestPaint()
        onPaint: {
            var context = getContext("2d");
            context.clearRect(0, 0, width, height);
            for (var page in bitmapFont._fontImageSources)
                if (!isImageLoaded(bitmapFont._fontImageSources[page]))
                    return;
            drawnWidth = bitmapFont.drawText(context, "%2", 10, 10);
            drawn = true;
        }
    }
}
)")
                                 .arg(Description, Text)
                                 .toUtf8();
        QQmlComponent Component(&m_Engine);
        Component.setData(Qml, QUrl("qrc:/test/bitmapfont.qml"));
        auto* Item = qobject_cast<QQuickItem*>(Component.create());
        EXPECT_NE(Item, nullptr) << Component.errorString().toStdString();
        if (Item == nullptr)
        {
            return nullptr;
        }
        Item->setParentItem(m_Window.contentItem());
        m_Items.emplace_back(Item);
        return Item;
    }

    QString fontUrl() const { return QUrl::fromLocalFile(m_Folder.filePath("font.fnt")).toString(); }

    static double call(QObject* Font, const char* Function, const QString& Argument)
    {
        QVariant Result;
        EXPECT_TRUE(QMetaObject::invokeMethod(Font, Function, Q_RETURN_ARG(QVariant, Result), Q_ARG(QVariant, Argument)));
        return Result.toDouble();
    }

    QTemporaryDir m_Folder;
    QQmlEngine m_Engine;
    norva::test::TQmlWarnings m_Warnings{m_Engine};
    QQuickWindow m_Window;
    std::vector<std::unique_ptr<QQuickItem>> m_Items;
};

TEST_F(BitmapFontTest, MeasuresByAdvancesAndSkipsUnknownAndMalformedCharacters)
{
    QQuickItem* Scene = createScene(fontUrl(), "AB C");
    ASSERT_NE(Scene, nullptr);
    ASSERT_TRUE(QTest::qWaitFor([Scene] { return Scene->property("loadedCount").toInt() == 1; }, 20000))
        << m_Warnings.texts().join(QLatin1Char('\n')).toStdString();
    auto* Font = Scene->property("font").value<QObject*>();
    ASSERT_NE(Font, nullptr);
    EXPECT_EQ(Font->property("fontMetricsSource").toString(), fontUrl());
    EXPECT_EQ(Font->property("_fontSize").toInt(), 12);
    QVariant Height;
    ASSERT_TRUE(QMetaObject::invokeMethod(Font, "fontHeight", Q_RETURN_ARG(QVariant, Height)));
    EXPECT_EQ(Height.toInt(), 14);

    const struct
    {
        const char* Text;
        double Width;
    } Cases[] = {
        {"A", 5},
        {"AB C", 5 + 7 + 3 + 7},
        {"", 0},
        // Z is not in the font; D and E come from malformed lines.
        {"AZ", 5},
        {"DE", 0},
    };
    for (const auto& Case : Cases)
    {
        EXPECT_EQ(call(Font, "measureText", Case.Text), Case.Width) << Case.Text;
    }
    QTest::qWait(50);
    EXPECT_EQ(Scene->property("loadedCount").toInt(), 1);
    EXPECT_TRUE(m_Warnings.texts().isEmpty()) << m_Warnings.texts().join('\n').toStdString();
}

TEST_F(BitmapFontTest, DrawsEachGlyphAtItsAdvanceAndOffset)
{
    QQuickItem* Scene = createScene(fontUrl(), "AB C");
    ASSERT_NE(Scene, nullptr);
    // Drawing returns the width of the pen's way: A, B, the space and C.
    ASSERT_TRUE(QTest::qWaitFor([Scene] { return Scene->property("drawnWidth").toDouble() != 0.0; }, 20000));
    EXPECT_EQ(Scene->property("drawnWidth").toDouble(), 22.0);
    QTest::qWait(50);
    const QImage Image = m_Window.grabWindow();
    ASSERT_FALSE(Image.isNull());
    const auto ColourAt = [&Image](int X, int Y) { return QColor(Image.pixel(X, Y)).name().toStdString(); };
    // A spans x 10-13, B starts at the pen after A's advance (15) and spans 15-20.
    EXPECT_EQ(ColourAt(10, 10), "#ff0000");
    EXPECT_EQ(ColourAt(13, 17), "#ff0000");
    EXPECT_EQ(ColourAt(14, 13), "#000000");
    EXPECT_EQ(ColourAt(15, 10), "#00ff00");
    EXPECT_EQ(ColourAt(20, 17), "#00ff00");
    EXPECT_EQ(ColourAt(21, 13), "#000000");
    // The space advances the pen to 25 without drawing; C is moved one right and two down.
    EXPECT_EQ(ColourAt(23, 13), "#000000");
    EXPECT_EQ(ColourAt(25, 14), "#000000");
    EXPECT_EQ(ColourAt(27, 11), "#000000");
    EXPECT_EQ(ColourAt(26, 12), "#0000ff");
    EXPECT_EQ(ColourAt(30, 17), "#0000ff");
    EXPECT_EQ(ColourAt(31, 14), "#000000");
    EXPECT_EQ(ColourAt(28, 18), "#000000");
    EXPECT_EQ(Scene->property("loadedCount").toInt(), 1);
}

TEST_F(BitmapFontTest, MissingFontMeasuresNothingAndDrawsNothing)
{
    const QString Missing = QUrl::fromLocalFile(m_Folder.filePath("missing.fnt")).toString();
    QQuickItem* Scene = createScene(Missing, "AB C");
    ASSERT_NE(Scene, nullptr);
    auto* Font = Scene->property("font").value<QObject*>();
    ASSERT_NE(Font, nullptr);
    // The canvas paints once on its own; with no font it draws no glyph.
    ASSERT_TRUE(QTest::qWaitFor([Scene] { return Scene->property("drawn").toBool(); }, 20000));
    QTest::qWait(100);
    EXPECT_EQ(Scene->property("loadedCount").toInt(), 0);
    EXPECT_EQ(call(Font, "measureText", "AB C"), 0);
    EXPECT_EQ(Scene->property("drawnWidth").toDouble(), 0.0);
    const QImage Image = m_Window.grabWindow();
    ASSERT_FALSE(Image.isNull());
    for (int X = 0; X < 60; ++X)
    {
        for (int Y = 0; Y < 30; ++Y)
        {
            ASSERT_EQ(QColor(Image.pixel(X, Y)).name(), "#000000") << X << "," << Y;
        }
    }
}

} // namespace
