#include "renderer/commands/spritescenegraphdrawcommand.h"
#include "sprites/resourcespritesmanager.h"
#include "sprites/imageresourcespriteidentifier.h"
#include "sprites/resourcespritesmanager.h"
#include "sprites/sprite.h"
#include "sprites/spriteresolver.h"
#include "support/buildpaths.h"

#include <gtest/gtest.h>

#include <QQmlContext>
#include <QQmlEngine>
#include <QResource>
#include <QTemporaryDir>

namespace
{

using namespace norva::sprites;
using norva::renderer::TSpriteScenegraphDrawCommand;

struct TRegistration
{
    std::uint32_t Id;
    const char* Path;
    QSize Size; // as our graphics generator draws it
};

// The images the game client registers, with the paths it uses.
const TRegistration GameClientImages[] = {
    {2, ":/images/minimap/markers.png", QSize(220, 11)},
    {3, ":/images/icon-map-npc.png", QSize(11, 11)},
    {4, ":/images/icon-map-passage-idle.png", QSize(13, 13)},
    {5, ":/images/icon-map-passage-selected.png", QSize(13, 13)},
    {6, ":/images/icon-map-pointofinterest.png", QSize(15, 15)},
    {7, ":/images/icon-raid.png", QSize(16, 16)},
    {8, ":/images/icon-map-player.png", QSize(9, 9)},
    // No slash after the colon: resolved from the resource root all the same.
    {9, ":images/icon-map-house-status.png", QSize(33, 11)},
};

const TImageResourceSpriteIdentifier& identifierOf(const TSpriteScenegraphDrawCommand& Command)
{
    EXPECT_EQ(Command.getSpriteIdentifier().getIdentifierKind(), ISpriteIdentifier::ImageResource);
    return dynamic_cast<const TImageResourceSpriteIdentifier&>(Command.getSpriteIdentifier());
}

class ResourceSpritesManagerTest : public testing::Test
{
protected:
    static void SetUpTestSuite()
    {
        ASSERT_TRUE(QResource::registerResource(QStringLiteral(NORVA_INSTALL_BIN_DIR "/graphics_resources.rcc")));
    }
    static void TearDownTestSuite()
    {
        QResource::unregisterResource(QStringLiteral(NORVA_INSTALL_BIN_DIR "/graphics_resources.rcc"));
    }

    void registerGameClientImages()
    {
        for (const auto& Image : GameClientImages)
        {
            m_pManager->addResourceImage(QString::fromLatin1(Image.Path), Image.Id);
        }
    }

    std::shared_ptr<TResourceSpritesManager> m_pManager = std::make_shared<TResourceSpritesManager>();
};

TEST_F(ResourceSpritesManagerTest, LoadsTheGameClientImagesFromTheGraphicsResource)
{
    registerGameClientImages();
    TSpriteResolver Resolver(nullptr);
    for (const auto& Image : GameClientImages)
    {
        SCOPED_TRACE(Image.Path);
        EXPECT_EQ(m_pManager->getImageSize(Image.Id), Image.Size);

        // The whole picture, under the registered path; the resolver draws exactly that picture.
        const auto pCommand = m_pManager->createDrawCommandCenteredAt(Image.Id, 100.0, 100.0);
        const auto& Identifier = identifierOf(*pCommand);
        EXPECT_EQ(Identifier.getResourceName(), QString::fromLatin1(Image.Path));
        EXPECT_EQ(Identifier.getSourceRectangle(),
                  QRect(QPoint(0, 0), QPoint(Image.Size.width() - 1, Image.Size.height() - 1)));
        EXPECT_EQ(pCommand->getTargetRectangle().size(), Image.Size);
        const auto pSprite = Resolver.resolve(Identifier);
        ASSERT_NE(pSprite, nullptr);
        EXPECT_EQ(pSprite->getImage(),
                  QImage(QString::fromLatin1(Image.Path)).convertToFormat(QImage::Format_ARGB32_Premultiplied));
    }
}

TEST_F(ResourceSpritesManagerTest, CentresTheTargetWithIntegerHalvesAndTruncation)
{
    struct TCase
    {
        const char* Name;
        QRect Source;
        double X, Y;
        QRect Target;
    };
    const TCase Cases[] = {
        {"16 x 16 icon", QRect(0, 0, 16, 16), 100.0, 50.0, QRect(QPoint(92, 42), QPoint(107, 57))},
        {"15 x 15 icon, fractional centre", QRect(0, 0, 15, 15), 10.7, 10.7, QRect(QPoint(3, 3), QPoint(17, 17))},
        {"1 x 1 icon, truncated toward zero", QRect(0, 0, 1, 1), -0.5, -0.5, QRect(QPoint(0, 0), QPoint(0, 0))},
        {"negative target keeps truncating toward zero", QRect(0, 0, 4, 4), -0.5, 0.9,
         QRect(QPoint(-2, -1), QPoint(1, 2))},
        {"cell of a strip", QRect(QPoint(22, 0), QPoint(32, 10)), 20.0, 20.0, QRect(QPoint(15, 15), QPoint(25, 25))},
    };
    for (const auto& Case : Cases)
    {
        SCOPED_TRACE(Case.Name);
        const auto pCommand =
            createImageResourceSpriteDrawCommand(":/images/minimap/markers.png", Case.Source, Case.X, Case.Y);
        EXPECT_EQ(pCommand->getTargetRectangle(), Case.Target);
        EXPECT_EQ(identifierOf(*pCommand).getSourceRectangle(), Case.Source);
        EXPECT_EQ(identifierOf(*pCommand).getResourceName(), QStringLiteral(":/images/minimap/markers.png"));
        EXPECT_EQ(pCommand->getHighlightKind(), 0);
        EXPECT_FALSE(pCommand->isSmooth());
    }
}

TEST_F(ResourceSpritesManagerTest, UnknownIdGetsAndKeepsAnEntryWithoutPicture)
{
    registerGameClientImages();
    EXPECT_THROW(m_pManager->getImageSize(42), std::out_of_range);

    const auto pCommand = m_pManager->createDrawCommandCenteredAt(42, 10.0, 20.0);
    EXPECT_TRUE(identifierOf(*pCommand).getResourceName().isEmpty());
    EXPECT_EQ(identifierOf(*pCommand).getSourceRectangle(), QRect(QPoint(0, 0), QPoint(-2, -2)));
    EXPECT_EQ(pCommand->getTargetRectangle(), QRect(QPoint(10, 20), QPoint(8, 18)));
    EXPECT_EQ(m_pManager->getImageSize(42), QSize(-1, -1));

    // Nothing draws for it, and the registered images are untouched.
    EXPECT_EQ(TSpriteResolver(nullptr).resolve(identifierOf(*pCommand)), nullptr);
    EXPECT_EQ(m_pManager->getImageSize(7), QSize(16, 16));
}

TEST_F(ResourceSpritesManagerTest, AddingAgainReplacesAndUnreadableFilesStayEmpty)
{
    m_pManager->addResourceImage(":/images/icon-raid.png", 7);
    m_pManager->addResourceImage(":/images/minimap/markers.png", 7);
    EXPECT_EQ(m_pManager->getImageSize(7), QSize(220, 11));
    EXPECT_EQ(identifierOf(*m_pManager->createDrawCommandCenteredAt(7, 0, 0)).getResourceName(),
              QStringLiteral(":/images/minimap/markers.png"));

    // The format comes from the data, not from the name.
    QTemporaryDir Directory;
    ASSERT_TRUE(Directory.isValid());
    const QString Disguised = Directory.filePath("picture.dat");
    ASSERT_TRUE(QImage(":/images/icon-raid.png").save(Disguised, "PNG"));
    m_pManager->addResourceImage(Disguised, 1);
    EXPECT_EQ(m_pManager->getImageSize(1), QSize(16, 16));

    m_pManager->addResourceImage(":/images/no-such-icon.png", 7);
    EXPECT_EQ(m_pManager->getImageSize(7), QSize(0, 0));
    EXPECT_EQ(identifierOf(*m_pManager->createDrawCommandCenteredAt(7, 0, 0)).getSourceRectangle(),
              QRect(QPoint(0, 0), QPoint(-1, -1)));
}

TEST_F(ResourceSpritesManagerTest, FoundInTheQmlContextOnlyAsItsOwnKind)
{
    QQmlEngine Engine;
    QQmlContext Context(Engine.rootContext());
    EXPECT_EQ(TResourceSpritesManager::fromQmlContext(&Context), nullptr);
    EXPECT_EQ(TResourceSpritesManager::fromQmlContext(nullptr), nullptr);

    Context.setContextProperty("ResourceSpritesManager", m_pManager.get());
    EXPECT_EQ(TResourceSpritesManager::fromQmlContext(&Context), m_pManager);

    // Held as the registered pointer type rather than as a QObject.
    const int RegisteredType = QMetaType::type("TResourceSpritesManager*");
    ASSERT_NE(RegisteredType, QMetaType::UnknownType);
    Context.setContextProperty("ResourceSpritesManager", QVariant::fromValue(m_pManager.get()));
    EXPECT_EQ(TResourceSpritesManager::fromQmlContext(&Context), m_pManager);

    QObject Other;
    Context.setContextProperty("ResourceSpritesManager", &Other);
    EXPECT_EQ(TResourceSpritesManager::fromQmlContext(&Context), nullptr);
    Context.setContextProperty("ResourceSpritesManager", 5);
    EXPECT_EQ(TResourceSpritesManager::fromQmlContext(&Context), nullptr);

    // A manager that nothing shares cannot be handed out as shared.
    TResourceSpritesManager Unshared;
    Context.setContextProperty("ResourceSpritesManager", &Unshared);
    EXPECT_EQ(TResourceSpritesManager::fromQmlContext(&Context), nullptr);
}

} // namespace
