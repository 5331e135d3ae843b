// Cells of picture strips, the one-pixel-border resize and the URLs built for the features.
#include "shared/imageproviders.h"
#include "shared/imagestripimageprovider.h"
#include "shared/optimized1pixelborderimageprovider.h"
#include "support/buildpaths.h"

#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QResource>
#include <QTest>

#include <gtest/gtest.h>

namespace
{

using norva::shared::TImagestripImageProvider;
using norva::shared::TOptimized1PixelBorderImageProvider;

// Cell n of the strip is filled with the colour (n * 20, 100, 200).
QImage colouredStrip(int CellWidth, int CellHeight, int Cells)
{
    QImage Strip(CellWidth * Cells, CellHeight, QImage::Format_ARGB32);
    for (int Cell = 0; Cell < Cells; ++Cell)
    {
        for (int X = 0; X < CellWidth; ++X)
        {
            for (int Y = 0; Y < CellHeight; ++Y)
            {
                Strip.setPixelColor(Cell * CellWidth + X, Y, QColor(Cell * 20, 100, 200));
            }
        }
    }
    return Strip;
}

bool isFilledWith(const QImage& Image, const QColor& Color)
{
    for (int Y = 0; Y < Image.height(); ++Y)
    {
        for (int X = 0; X < Image.width(); ++X)
        {
            if (Image.pixelColor(X, Y) != Color)
            {
                return false;
            }
        }
    }
    return !Image.isNull();
}

TEST(ImagestripImageProvider, CutsTheCellOrGivesARedOne)
{
    TImagestripImageProvider Square(colouredStrip(20, 20, 5));
    EXPECT_EQ(Square.getCellWidth(), 20);
    EXPECT_EQ(Square.getCellHeight(), 20);
    QSize Size;
    const QImage Fifth = Square.requestImage("4", &Size, QSize(64, 64));
    EXPECT_EQ(Size, QSize(20, 20));
    EXPECT_TRUE(isFilledWith(Fifth, QColor(80, 100, 200)));
    for (const char* Id : {"5", "abc", "-1", "", "4294967295", "99999999999"})
    {
        Size = QSize();
        const QImage Red = Square.requestImage(Id, &Size, QSize());
        EXPECT_EQ(Size, QSize(20, 20)) << Id;
        EXPECT_TRUE(isFilledWith(Red, Qt::red)) << Id;
        EXPECT_EQ(Red.format(), QImage::Format_ARGB32_Premultiplied) << Id;
    }

    // "map-layers": 14-pixel cells of a 70-pixel strip.
    TImagestripImageProvider Narrow(colouredStrip(14, 30, 5), 14);
    for (int Index = 0; Index < 5; ++Index)
    {
        const QImage Cell = Narrow.requestImage(QString::number(Index), &Size, QSize());
        EXPECT_EQ(Size, QSize(14, 30));
        EXPECT_TRUE(isFilledWith(Cell, QColor(Index * 20, 100, 200))) << Index;
    }
    EXPECT_TRUE(isFilledWith(Narrow.requestImage("5", &Size, QSize()), Qt::red));
}

// A 10 by 10 source whose every pixel tells where it came from: red = x, green = y, and a
// semi-transparent alpha that must survive the copy.
QImage tracedSource()
{
    QImage Source(10, 10, QImage::Format_ARGB32);
    for (int Y = 0; Y < 10; ++Y)
    {
        for (int X = 0; X < 10; ++X)
        {
            Source.setPixel(X, Y, qRgba(X * 10, Y * 10, 7, 128));
        }
    }
    return Source;
}

QPoint sourceOf(const QImage& Result, int X, int Y)
{
    const QRgb Pixel = Result.pixel(X, Y);
    EXPECT_EQ(qAlpha(Pixel), 128) << X << "," << Y;
    return QPoint(qRed(Pixel) / 10, qGreen(Pixel) / 10);
}

TEST(Optimized1PixelBorderImageProvider, RepeatsBorderAndCentreAndKeepsCorners)
{
    const QImage Result = TOptimized1PixelBorderImageProvider::resize(tracedSource(), QSize(200, 30));
    ASSERT_EQ(Result.size(), QSize(200, 30));
    EXPECT_EQ(sourceOf(Result, 0, 0), QPoint(0, 0));
    EXPECT_EQ(sourceOf(Result, 199, 0), QPoint(9, 0));
    EXPECT_EQ(sourceOf(Result, 0, 29), QPoint(0, 9));
    EXPECT_EQ(sourceOf(Result, 199, 29), QPoint(9, 9));
    // The top edge: the source's 8 edge pixels 24 times over 192 pixels, then 6 of them.
    for (int X = 1; X <= 198; ++X)
    {
        ASSERT_EQ(sourceOf(Result, X, 0), QPoint(1 + (X - 1) % 8, 0)) << X;
        ASSERT_EQ(sourceOf(Result, X, 29), QPoint(1 + (X - 1) % 8, 9)) << X;
    }
    EXPECT_EQ(sourceOf(Result, 193, 0), QPoint(1, 0));
    EXPECT_EQ(sourceOf(Result, 198, 0), QPoint(6, 0));
    for (int Y = 1; Y <= 28; ++Y)
    {
        ASSERT_EQ(sourceOf(Result, 0, Y), QPoint(0, 1 + (Y - 1) % 8)) << Y;
        ASSERT_EQ(sourceOf(Result, 199, Y), QPoint(9, 1 + (Y - 1) % 8)) << Y;
        for (int X = 1; X <= 198; X += 17)
        {
            ASSERT_EQ(sourceOf(Result, X, Y), QPoint(1 + (X - 1) % 8, 1 + (Y - 1) % 8)) << X << "," << Y;
        }
    }
}

class OnePixelBorderRequestTest : public testing::Test
{
protected:
    OnePixelBorderRequestTest() { QResource::registerResource(m_Graphics); }
    ~OnePixelBorderRequestTest() override { QResource::unregisterResource(m_Graphics); }

    const QString m_Graphics = QStringLiteral(NORVA_INSTALL_BIN_DIR "/graphics_resources.rcc");
    TOptimized1PixelBorderImageProvider m_Provider;
};

TEST_F(OnePixelBorderRequestTest, SizesFollowTheRequest)
{
    const QImage Source(":/images/frames/dialog-frame.png");
    ASSERT_FALSE(Source.isNull());
    QSize Size;
    const QImage Wide = m_Provider.requestImage("/images/frames/dialog-frame.png", &Size, QSize(200, 30));
    EXPECT_EQ(Size, QSize(200, 30));
    EXPECT_EQ(Wide.pixel(0, 0), Source.pixel(0, 0));
    EXPECT_EQ(Wide.pixel(199, 29), Source.pixel(Source.width() - 1, Source.height() - 1));

    const QImage Unchanged = m_Provider.requestImage("/images/frames/dialog-frame.png", &Size, QSize(-1, -1));
    EXPECT_EQ(Size, Source.size());
    EXPECT_EQ(Unchanged, Source);

    m_Provider.requestImage("/images/frames/dialog-frame.png", &Size, QSize(1, 1));
    EXPECT_EQ(Size, QSize(3, 3));

    const QImage Missing = m_Provider.requestImage("/images/no-such-picture.png", &Size, QSize(50, 40));
    EXPECT_EQ(Size, QSize(50, 40));
    EXPECT_TRUE(isFilledWith(Missing, Qt::red));
}

TEST(ImageProviderUrls, BuildTheProviderUrlsAndPaths)
{
    const struct
    {
        QString Actual;
        QString Expected;
    } Cases[] = {
        {shared::flagImageSource(1, "creaturestateflags-speech"), "image://creaturestateflags-speech/0"},
        {shared::flagImageSource(0, "creaturestateflags-speech"), QString()},
        {shared::creatureStateFlagSummonImageSource(2), "image://creaturestateflags-summon/1"},
        {shared::creatureStateFlagPartyImageSource(0), QString()},
        {shared::creatureStateFlagGuildImageSource(255), "image://creaturestateflags-guild/254"},
        {shared::playerStateFlagsImageSource(14), "image://playerstate-flags/14"},
        {shared::spellIconImageSource(0x1234), "image://spell-icons-32x32/52"},
        {shared::spellGroupIconImageSource(0), QString()},
        {shared::spellGroupIconImageSource(3), "image://spellgroup-icons-20x20/2"},
        {shared::imbuementIconImageSource(7), "image://imbuement-icons/7"},
        {shared::friendBadgeIconImageSource(0), "image://friendbadge-icons/-1"},
        {shared::monsterBonusEffectIconImageSource(0x101), "image://monster-bonus-effects/1"},
        {shared::monsterClassificationImageSource("Extra Dimensional"), "image://monster-classifications/21"},
        {shared::monsterClassificationImageSource("extra dimensional"), "image://monster-classifications/0"},
        {shared::monsterClassificationImageSource(""), "image://monster-classifications/0"},
        {shared::monsterClassificationImageSource("Amphibic"), "image://monster-classifications/1"},
        {shared::skillIconImageSource(3), "image://skills-icons/3"},
        {shared::containerSlotGlowingBordersImageSource(1), "image://containerslot-glowingborders/0"},
        {shared::containerSlotColorEdgesImageSource(4), "image://containerslot-coloredges/3"},
        {shared::characterTradeCategoryImageSource(5), "image://charactertrade-categories/5"},
        {shared::inventorySlotImagePath(5), "/images/inventory-right-hand.png"},
        {shared::inventorySlotImagePath(11), "/images/inventory-store-inbox.png"},
        {shared::inventorySlotImagePath(12), QString()},
        {shared::inventorySlotImagePath(0), QString()},
        {shared::monsterResistIconPath(1), "/images/monster-icon-damagetype_fire-resist.png"},
    };
    for (const auto& Case : Cases)
    {
        EXPECT_EQ(Case.Actual, Case.Expected);
        EXPECT_EQ(Case.Actual.isNull(), Case.Expected.isNull()) << Case.Expected.toStdString();
    }
}

TEST(ImageProviders, RegisteredStripsServeQmlImages)
{
    const QString Graphics = QStringLiteral(NORVA_INSTALL_BIN_DIR "/graphics_resources.rcc");
    ASSERT_TRUE(QResource::registerResource(Graphics));
    QQmlEngine Engine;
    shared::registerImageProviders(&Engine);
    for (const char* Name : {"creaturestateflags-speech", "vip-icons", "spell-icons-20x20", "map-layers",
                             "upgrade-tiers-big", "dragonheader-animation", "optimized1pixelborderimage"})
    {
        EXPECT_NE(Engine.imageProvider(Name), nullptr) << Name;
    }
    EXPECT_EQ(shared::spellIcons20x20Count, QImage(":/images/spells/spell-icons-20x20.png").width() / 20);
    EXPECT_GT(shared::spellIcons20x20Count, 0);

    QQmlComponent Component(&Engine);
    Component.setData("import QtQuick 2.5\n"
                      "Item { property alias vipImage: vip; property alias layerImage: layer;\n"
                      "  Image { id: vip; source: 'image://vip-icons/0' }\n"
                      "  Image { id: layer; source: 'image://map-layers/2' } }",
                      QUrl());
    std::unique_ptr<QObject> Root(Component.create());
    ASSERT_NE(Root, nullptr) << Component.errorString().toStdString();
    auto* Vip = Root->property("vipImage").value<QQuickItem*>();
    auto* Layer = Root->property("layerImage").value<QQuickItem*>();
    EXPECT_EQ(Vip->property("status").toInt(), 1); // Image.Ready
    EXPECT_EQ(Vip->property("sourceSize").toSize(), QSize(12, 12));
    EXPECT_EQ(Layer->property("sourceSize").toSize(), QSize(14, 30));
    Root.reset();
    QResource::unregisterResource(Graphics);
}

} // namespace
