#include "instancestestsupport.h"

#include "appearances/customizableoutfitappearanceinstance.h"
#include "shared/colorpalette.h"
#include "shared/memoryblob/readonlymemoryblob.h"
#include "sprites/sprite.h"
#include "sprites/spriteresolver.h"
#include "sprites/spritesheetcache.h"
#include "sprites/spritesheetdecompressorsynchronous.h"
#include "sprites/spritesheetmanager.h"

#include <QBuffer>
#include <QImage>

namespace
{

using namespace norva::appearances;
using namespace norva::sprites;

constexpr QRgb BaseColour = 0xffc8a078u; // (200, 160, 120)
constexpr std::uint32_t MaskFirstId = 145;

QByteArray png(const QImage& Image)
{
    QByteArray Bytes;
    QBuffer Buffer(&Bytes);
    Buffer.open(QIODevice::WriteOnly);
    Image.save(&Buffer, "PNG");
    return Bytes;
}

// A real outfit drawn end to end: the outfit's masked sprite info is resolved against two
// decoded sheets, a plain base and a colour mask whose rows 0 to 3 are yellow, red, green and
// blue (head, torso, legs, detail) and black below.
class OutfitColouringTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        auto pMetadata = std::make_shared<TSpritesheetsMetadataManager>();
        pMetadata->addSpritesheet("base.png", 1, 144, 0);
        pMetadata->addSpritesheet("mask.png", MaskFirstId, 288, 0);

        norva::protobuf::appearances::Appearance Outfit;
        Outfit.set_id(7);
        for (const auto Group : {norva::protobuf::appearances::FIXED_FRAME_GROUP_OUTFIT_IDLE,
                                 norva::protobuf::appearances::FIXED_FRAME_GROUP_OUTFIT_MOVING})
        {
            norva::protobuf::appearances::FrameGroup* pGroup = Outfit.add_frame_group();
            pGroup->set_fixed_frame_group(Group);
            // One direction, one row, on foot; layer 0 the base, layer 1 the mask.
            *pGroup->mutable_sprite_info() = norva::test::makeSpriteInfo({1, MaskFirstId}, 1, 1, 1, 2);
        }
        m_Type = TAppearanceType::fromProtobuf(1, Outfit, pMetadata);

        QImage Base(384, 384, QImage::Format_ARGB32);
        Base.fill(BaseColour);
        QImage Mask(384, 384, QImage::Format_ARGB32);
        Mask.fill(Qt::black);
        const QRgb Rows[] = {0xffffff00u, 0xffff0000u, 0xff00ff00u, 0xff0000ffu};
        for (int Row = 0; Row < 4; ++Row)
        {
            for (int X = 0; X < 32; ++X)
            {
                Mask.setPixel(X, Row, Rows[Row]);
            }
        }
        m_pManager = std::make_shared<TSpritesheetManager>(std::make_shared<TSpritesheetDecompressorSynchronous>(),
                                                           std::make_shared<TSpritesheetCache>(4));
        m_pManager->addCompressedSpritesheet("base.png", std::make_shared<::shared::TReadOnlyMemoryBlob>(png(Base)));
        m_pManager->addCompressedSpritesheet("mask.png", std::make_shared<::shared::TReadOnlyMemoryBlob>(png(Mask)));
        m_pResolver = std::make_unique<TSpriteResolver>(m_pManager);
    }

    QImage draw(const TOutfitConfiguration& Configuration)
    {
        TCustomizableOutfitAppearanceInstance Outfit(m_Type, 0, Configuration, {});
        const auto pSprite = m_pResolver->resolve(*Outfit.getIdleSpriteInfo());
        return pSprite ? pSprite->getImage() : QImage();
    }

    static QRgb tinted(const QColor& Colour)
    {
        return qRgba(qRed(BaseColour) * Colour.red() / 255, qGreen(BaseColour) * Colour.green() / 255,
                     qBlue(BaseColour) * Colour.blue() / 255, 255);
    }

    TAppearanceType m_Type;
    std::shared_ptr<TSpritesheetManager> m_pManager;
    std::unique_ptr<TSpriteResolver> m_pResolver;
};

TEST_F(OutfitColouringTest, EachMaskedPartTakesItsOutfitColour)
{
    const TOutfitConfiguration Configuration{3, 40, 77, 114, false, false};
    const QImage Image = draw(Configuration);
    ASSERT_EQ(Image.size(), QSize(32, 32));
    const int Indices[] = {3, 40, 77, 114};
    for (int Row = 0; Row < 4; ++Row)
    {
        EXPECT_EQ(Image.pixel(16, Row), tinted(::shared::outfitColorFromIndex(Indices[Row]))) << "row " << Row;
    }
    // Outside the mask the base stays as drawn.
    EXPECT_EQ(Image.pixel(16, 20), BaseColour);

    // Another head colour changes the head and nothing else.
    const QImage Other = draw({90, 40, 77, 114, false, false});
    EXPECT_NE(Other.pixel(16, 0), Image.pixel(16, 0));
    EXPECT_EQ(Other.pixel(16, 0), tinted(::shared::outfitColorFromIndex(90)));
    for (int Row = 1; Row < 32; ++Row)
    {
        EXPECT_EQ(Other.pixel(16, Row), Image.pixel(16, Row)) << "row " << Row;
    }
}

} // namespace
