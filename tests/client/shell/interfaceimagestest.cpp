// Every picture the interface names is one our generators draw: the paths written in the QML
// and C++ sources, and the paths the program builds from a slot or a damage type.
#include "support/englishtexts.h"
#include "support/graphicsresource.h"

#include "shared/imageproviders.h"

#include <QDirIterator>
#include <QFile>
#include <QImage>
#include <QRegularExpression>
#include <QSet>

#include <gtest/gtest.h>

// The cursors resource is compiled into the game window library; Q_INIT_RESOURCE stands outside
// any namespace.
static void initialiseCursorResources()
{
    Q_INIT_RESOURCE(cursors);
}

namespace
{

class InterfaceImagesTest : public testing::Test
{
protected:
    InterfaceImagesTest() { initialiseCursorResources(); }

    // The resource path of a path as the interface writes it ("qrc:/x", ":/x", ":x" or "/x").
    static QString resourcePath(QString Path)
    {
        Path.remove(QRegularExpression(QStringLiteral("^(qrc)?:?/?")));
        return QStringLiteral(":/") + Path;
    }

    // The paths of the list that name no picture of the resources.
    static QStringList missing(const QStringList& Paths)
    {
        QStringList Missing;
        for (const QString& Path : Paths)
        {
            if (QImage(resourcePath(Path)).isNull())
            {
                Missing.append(Path);
            }
        }
        return Missing;
    }

    norva::test::TGraphicsResource m_Graphics;
};

// The picture paths written out in the program's QML and C++ sources; paths with a placeholder
// are built at run time and checked below.
QStringList picturePathsInSources()
{
    const QRegularExpression Literal(
        QStringLiteral(R"re("((?:qrc)?:?/?(?:images|animations|cursors)/[^"%\s]+\.(?:png|gif))")re"));
    QSet<QString> Paths;
    const QDir Root(QStringLiteral(NORVA_SOURCE_DIR));
    for (const char* Folder : {"qml", "qmlcomponents", "src"})
    {
        QDirIterator Files(Root.filePath(QLatin1String(Folder)), {"*.qml", "*.cpp", "*.h"}, QDir::Files,
                           QDirIterator::Subdirectories);
        while (Files.hasNext())
        {
            QFile File(Files.next());
            if (!File.open(QIODevice::ReadOnly))
            {
                ADD_FAILURE() << "cannot read " << File.fileName().toStdString();
                continue;
            }
            const QString Text = QString::fromUtf8(File.readAll());
            for (auto Match = Literal.globalMatch(Text); Match.hasNext();)
            {
                Paths.insert(Match.next().captured(1));
            }
        }
    }
    QStringList Sorted = Paths.values();
    Sorted.sort();
    return Sorted;
}

TEST_F(InterfaceImagesTest, EveryPicturePathInTheSourcesIsDrawn)
{
    ASSERT_TRUE(m_Graphics.isRegistered());
    const QStringList Paths = picturePathsInSources();
    // The sidebar widgets' captions, the gold coin, the news categories, the stand-ins of the dynamic
    // images, the logo and the cursors are among them.
    for (const char* Expected :
         {"/images/skin/classic/icon-vip-widget.png", "/images/icon-goldcoin.png", "/images/news/icon-news-support.png",
          ":/images/dynamic/dynamic-image-error.png", "/images/skin/classic/client-dragon-logo-regular.png",
          ":/cursors/highlight-baseplate.png"})
    {
        EXPECT_TRUE(Paths.contains(QLatin1String(Expected))) << Expected;
    }
    EXPECT_EQ(missing(Paths).join(QLatin1Char('\n')).toStdString(), "");
}

TEST_F(InterfaceImagesTest, PicturesOfSlotsAndDamageTypesAreDrawn)
{
    ASSERT_TRUE(m_Graphics.isRegistered());
    // The damage types' file names are their English texts.
    const norva::test::TEnglishTexts Texts;
    ASSERT_TRUE(Texts.isInstalled());
    QStringList Paths;
    for (int Slot = 1; Slot <= 11; ++Slot)
    {
        Paths.append(::shared::inventorySlotImagePath(Slot));
    }
    for (unsigned DamageType = 0; DamageType <= 10; ++DamageType)
    {
        Paths.append(::shared::monsterResistIconPath(DamageType));
    }
    EXPECT_TRUE(Paths.contains(QStringLiteral("/images/monster-icon-manadrain-resist.png")));
    EXPECT_EQ(missing(Paths).join(QLatin1Char('\n')).toStdString(), "");
}

} // namespace
