#include "support/assetgen/assetgenerator.h"

#include "protobuf/assets/appearances.pb.h"
#include "protobuf/assets/map.pb.h"
#include "protobuf/assets/staticdata.pb.h"
#include "shared/colorpalette.h"
#include "support/assetgen/packedcontainerwriter.h"

#include <QColor>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QPainter>
#include <QRegion>
#include <QtEndian>

#include <google/protobuf/io/coded_stream.h>
#include <google/protobuf/io/zero_copy_stream_impl_lite.h>

#include <algorithm>
#include <initializer_list>
#include <set>
#include <stdexcept>

namespace norva::test::assetgen
{

namespace
{

namespace pb = norva::protobuf::appearances;
namespace shpb = norva::protobuf::shared;
namespace sdpb = norva::protobuf::staticdata;

constexpr int SheetSize = 384;
constexpr std::int32_t Version = 1301;

QByteArray toByteArray(const std::string& Bytes)
{
    return QByteArray(Bytes.data(), int(Bytes.size()));
}

void spriteSize(std::int32_t SpriteType, int& Width, int& Height)
{
    Width = (SpriteType == 2 || SpriteType == 3) ? 64 : 32;
    Height = (SpriteType == 1 || SpriteType == 3) ? 64 : 32;
}

void writeFile(const QString& Path, const QByteArray& Content)
{
    QFile File(Path);
    if (!File.open(QIODevice::WriteOnly | QIODevice::Truncate) || File.write(Content) != Content.size())
    {
        throw std::runtime_error("could not write " + Path.toStdString());
    }
}

pb::SpriteInfo* addGroup(pb::Appearance& Appearance, pb::FIXED_FRAME_GROUP Group, std::uint32_t FirstSprite,
                         std::uint32_t Width, std::uint32_t Height, std::uint32_t Layers, std::uint32_t Frames)
{
    auto* pGroup = Appearance.add_frame_group();
    pGroup->set_fixed_frame_group(Group);
    pGroup->set_id(std::uint32_t(Appearance.frame_group_size() - 1));
    auto* pInfo = pGroup->mutable_sprite_info();
    pInfo->set_pattern_width(Width);
    pInfo->set_pattern_height(Height);
    pInfo->set_pattern_depth(1);
    pInfo->set_layers(Layers);
    const std::uint32_t Count = Width * Height * Layers * Frames;
    for (std::uint32_t Index = 0; Index < Count; ++Index)
    {
        pInfo->add_sprite_id(FirstSprite + Index);
    }
    if (Frames > 1)
    {
        auto* pAnimation = pInfo->mutable_animation();
        pAnimation->set_loop_type(shpb::ANIMATION_LOOP_TYPE_INFINITE);
        for (std::uint32_t Frame = 0; Frame < Frames; ++Frame)
        {
            auto* pPhase = pAnimation->add_sprite_phase();
            pPhase->set_duration_min(100 + 50 * Frame);
            pPhase->set_duration_max(100 + 50 * Frame + (Frame % 2) * 100);
        }
    }
    return pInfo;
}

pb::Appearance& addObject(pb::Appearances& Message, std::uint32_t Id, std::uint32_t FirstSprite,
                          std::uint32_t Width = 1, std::uint32_t Height = 1, std::uint32_t Frames = 1)
{
    pb::Appearance* pAppearance = Message.add_object();
    pAppearance->set_id(Id);
    pAppearance->set_name(objectName(Id).toStdString());
    addGroup(*pAppearance, pb::FIXED_FRAME_GROUP_OBJECT_INITIAL, FirstSprite, Width, Height, 1, Frames);
    return *pAppearance;
}

void setMarket(pb::Appearance& Appearance, shpb::ITEM_CATEGORY Category, std::uint32_t MinimumLevel,
               std::initializer_list<shpb::VOCATION> Vocations)
{
    auto* pMarket = Appearance.mutable_flags()->mutable_market();
    pMarket->set_category(Category);
    pMarket->set_trade_as_object_id(Appearance.id());
    pMarket->set_show_as_object_id(Appearance.id());
    pMarket->set_minimum_level(MinimumLevel);
    for (const shpb::VOCATION Vocation : Vocations)
    {
        pMarket->add_restrict_to_vocation(Vocation);
    }
}

pb::AppearanceFlagNPC* addNpc(pb::Appearance& Appearance, const char* Name, const char* Location, std::uint32_t Sale,
                              std::uint32_t Buy)
{
    auto* pNpc = Appearance.mutable_flags()->add_npcsaledata();
    pNpc->set_name(Name);
    pNpc->set_location(Location);
    pNpc->set_sale_price(Sale);
    pNpc->set_buy_price(Buy);
    return pNpc;
}

// A serialised MapFields of the game protocol: entries of field 3, each a MapField with its
// appearance instances (field 1, each with its type id in field 1) and a skip count (field 2).
QByteArray mapFields(const std::vector<std::pair<std::uint32_t, std::uint32_t>>& Fields)
{
    std::string Bytes;
    {
        google::protobuf::io::StringOutputStream Output(&Bytes);
        google::protobuf::io::CodedOutputStream Stream(&Output);
        for (const auto& [TypeId, Skip] : Fields)
        {
            std::string Instance;
            {
                google::protobuf::io::StringOutputStream InstanceOutput(&Instance);
                google::protobuf::io::CodedOutputStream InstanceStream(&InstanceOutput);
                InstanceStream.WriteTag(1 << 3);
                InstanceStream.WriteVarint32(TypeId);
            }
            std::string Field;
            {
                google::protobuf::io::StringOutputStream FieldOutput(&Field);
                google::protobuf::io::CodedOutputStream FieldStream(&FieldOutput);
                FieldStream.WriteTag((1 << 3) | 2);
                FieldStream.WriteVarint32(std::uint32_t(Instance.size()));
                FieldStream.WriteString(Instance);
                if (Skip != 0)
                {
                    FieldStream.WriteTag(2 << 3);
                    FieldStream.WriteVarint32(Skip);
                }
            }
            Stream.WriteTag((3 << 3) | 2);
            Stream.WriteVarint32(std::uint32_t(Field.size()));
            Stream.WriteString(Field);
        }
    }
    return toByteArray(Bytes);
}

// Every field of a house's area filled, in the order the preview reads them (y fastest, then x,
// then the floor): a wall along the back (north) row of each floor, ground everywhere else.
QByteArray houseFields(std::uint32_t Width, std::uint32_t Height, std::uint32_t Floors)
{
    std::vector<std::pair<std::uint32_t, std::uint32_t>> Fields;
    for (std::uint32_t Floor = 0; Floor < Floors; ++Floor)
    {
        for (std::uint32_t X = 0; X < Width; ++X)
        {
            for (std::uint32_t Y = 0; Y < Height; ++Y)
            {
                Fields.push_back({Y == 0 ? ids::Wall : ids::Ground, 0});
            }
        }
    }
    return mapFields(Fields);
}

TGeneratedAssets describeAssets(const QDir& Assets);

// The sprites of the generated outfits, which the monsters wear too.
const std::set<std::uint32_t>& figureSprites()
{
    static const std::set<std::uint32_t> Sprites = []
    {
        pb::Appearances Message;
        Message.ParseFromString(makeAppearances(describeAssets(QDir()).Spritesheets).toStdString());
        std::set<std::uint32_t> Ids;
        for (const pb::Appearance& Outfit : Message.outfit())
        {
            for (const pb::FrameGroup& Group : Outfit.frame_group())
            {
                Ids.insert(Group.sprite_info().sprite_id().begin(), Group.sprite_info().sprite_id().end());
            }
        }
        return Ids;
    }();
    return Sprites;
}

// The pixels a creature's figure covers in its sprite of Width x Height. The creature's marks are
// framed, under the figure, in the 32 x 32 square of its own field (the sprite's lower right
// square), at most six pixels deep; the figure stays seven pixels off that square's left, right
// and lower edges, so the marks show round it. A tall sprite's upper half stands over the field
// north of the creature and holds the figure's head and shoulders.
QRegion figureRegion(int Width, int Height)
{
    const int Left = Width - 32;
    const int Top = Height - 32;
    if (Width == 32 && Height == 64)
    {
        return QRegion(3, 2, 26, 30) + QRegion(Left + 7, Top, 18, 25);
    }
    return QRegion(Left + 7, Top + 8, 18, 17);
}

} // namespace

QByteArray encodeBitmap(const QImage& Image)
{
    const QImage Pixels = Image.convertToFormat(QImage::Format_ARGB32);
    constexpr quint32 FileHeaderSize = 14;
    constexpr quint32 InfoHeaderSize = 108; // BITMAPV4HEADER
    constexpr quint32 BitFields = 3;
    const quint32 Width = quint32(Pixels.width());
    const quint32 Height = quint32(Pixels.height());
    const quint32 DataSize = Width * Height * 4;
    const quint32 DataOffset = FileHeaderSize + InfoHeaderSize;

    QByteArray Bytes;
    Bytes.reserve(int(DataOffset + DataSize));
    const auto put16 = [&Bytes](quint16 Value)
    {
        char Little[2];
        qToLittleEndian(Value, Little);
        Bytes.append(Little, 2);
    };
    const auto put32 = [&Bytes](quint32 Value)
    {
        char Little[4];
        qToLittleEndian(Value, Little);
        Bytes.append(Little, 4);
    };
    Bytes.append("BM", 2);
    put32(DataOffset + DataSize);
    put32(0); // reserved
    put32(DataOffset);
    put32(InfoHeaderSize);
    put32(Width);
    put32(Height); // positive: the last row first
    put16(1);      // planes
    put16(32);     // bits per pixel
    put32(BitFields);
    put32(DataSize);
    put32(2835); // 72 dpi, in pixels per metre
    put32(2835);
    put32(0); // no palette
    put32(0);
    put32(0x00ff0000u); // red, green, blue and alpha masks
    put32(0x0000ff00u);
    put32(0x000000ffu);
    put32(0xff000000u);
    put32(0x73524742u); // colour space "sRGB"; the end points and gammas below stay zero
    Bytes.append(int(InfoHeaderSize - 60), '\0');
    for (int Row = Pixels.height() - 1; Row >= 0; --Row)
    {
        const auto* Line = reinterpret_cast<const QRgb*>(Pixels.constScanLine(Row));
        for (quint32 Column = 0; Column < Width; ++Column)
        {
            put32(Line[Column]);
        }
    }
    return Bytes;
}

QString objectName(std::uint32_t Id)
{
    static const std::pair<std::uint32_t, const char*> Names[] = {{ids::Ground, "grass"},
                                                                  {ids::Wall, "stone wall"},
                                                                  {ids::GoldCoin, "gold coin"},
                                                                  {ids::PlatinumCoin, "platinum coin"},
                                                                  {ids::CrystalCoin, "crystal coin"},
                                                                  {ids::Backpack, "backpack"},
                                                                  {ids::Vial, "vial"},
                                                                  {ids::Sword, "short sword"},
                                                                  {ids::Pedestal, "pedestal"},
                                                                  {ids::Axe, "war axe"},
                                                                  {ids::WarHammer, "war hammer"},
                                                                  {ids::Torch, "torch"},
                                                                  {ids::BurningTorch, "burning torch"},
                                                                  {ids::Letter, "letter"},
                                                                  {ids::SupplyStash, "supply stash"},
                                                                  {ids::Market, "market"},
                                                                  {ids::SlimeCorpse, "dead slime"},
                                                                  {ids::HealthPotion, "health potion"},
                                                                  {ids::ManaPotion, "mana potion"},
                                                                  {ids::SmallBag, "small bag"},
                                                                  {ids::StoreInbox, "store inbox"},
                                                                  {ids::Locker, "locker"}};
    for (const auto& [ObjectId, Name] : Names)
    {
        if (ObjectId == Id)
        {
            return QString::fromLatin1(Name);
        }
    }
    return QString();
}

QColor spriteFill(std::uint32_t SpriteID)
{
    return QColor::fromHsv(int((SpriteID * 47) % 360), 160, 220);
}

QImage drawSpritesheet(std::uint32_t FirstSpriteID, std::uint32_t SpriteCount, std::int32_t SpriteType)
{
    int Width = 32;
    int Height = 32;
    spriteSize(SpriteType, Width, Height);
    QImage Image(SheetSize, SheetSize, QImage::Format_ARGB32);
    Image.fill(Qt::transparent);
    QPainter Painter(&Image);
    const int PerRow = SheetSize / Width;
    for (std::uint32_t Index = 0; Index < SpriteCount; ++Index)
    {
        const std::uint32_t SpriteID = FirstSpriteID + Index;
        const QRect Cell(int(Index % std::uint32_t(PerRow)) * Width, int(Index / std::uint32_t(PerRow)) * Height, Width,
                         Height);
        const QColor Fill = spriteFill(SpriteID);
        Painter.fillRect(Cell.adjusted(1, 1, -1, -1), Fill);
        Painter.setPen(Fill.darker(200));
        Painter.drawRect(Cell.adjusted(0, 0, -1, -1));
        // The sprite id in binary, one small square per set bit, so every sprite looks different.
        for (int Bit = 0; Bit < 12; ++Bit)
        {
            if ((SpriteID >> Bit) & 1u)
            {
                Painter.fillRect(Cell.left() + 3 + (Bit % 6) * 4, Cell.top() + 3 + (Bit / 6) * 4, 3, 3, Qt::black);
            }
        }
        if (figureSprites().count(SpriteID) != 0)
        {
            Painter.setCompositionMode(QPainter::CompositionMode_Clear);
            for (const QRect& Clear : QRegion(Cell) - figureRegion(Width, Height).translated(Cell.topLeft()))
            {
                Painter.fillRect(Clear, Qt::transparent);
            }
            Painter.setCompositionMode(QPainter::CompositionMode_SourceOver);
        }
    }
    Painter.end();
    return Image;
}

QByteArray makeAppearances(const std::vector<TGeneratedSpritesheet>& Spritesheets)
{
    if (Spritesheets.size() < 3)
    {
        throw std::invalid_argument("the appearances use three sprite sheets");
    }
    const std::uint32_t Small = Spritesheets[0].FirstSpriteID; // 32 x 32
    const std::uint32_t Large = Spritesheets[1].FirstSpriteID; // 64 x 64
    const std::uint32_t Tall = Spritesheets[2].FirstSpriteID;  // 32 x 64

    pb::Appearances Message;
    {
        auto& Ground = addObject(Message, ids::Ground, Small);
        Ground.mutable_flags()->mutable_bank()->set_waypoints(150);
        // A click on the ground walks there.
        Ground.mutable_flags()->mutable_default_action()->set_action(shpb::PLAYER_ACTION_AUTOWALK_HIGHLIGHT);
        Ground.mutable_flags()->mutable_automap()->set_color(GroundAutomapColor);
        Ground.mutable_frame_group(0)->mutable_sprite_info()->set_is_opaque(true);
    }
    {
        auto& Wall = addObject(Message, ids::Wall, Small + 1, 2);
        auto* pFlags = Wall.mutable_flags();
        pFlags->set_bottom(true);
        pFlags->set_unpass(true);
        pFlags->set_unsight(true);
        pFlags->set_unmove(true);
        pFlags->mutable_automap()->set_color(WallAutomapColor);
        pFlags->mutable_height()->set_elevation(8);
    }
    std::uint32_t CoinSprite = Small + 3;
    for (const std::uint32_t Id : {ids::GoldCoin, ids::PlatinumCoin, ids::CrystalCoin})
    {
        // Four stack sizes by two variants.
        auto& Coin = addObject(Message, Id, CoinSprite, 4, 2);
        CoinSprite += 8;
        Coin.mutable_flags()->set_cumulative(true);
        Coin.mutable_flags()->set_take(true);
        Coin.mutable_flags()->mutable_cyclopediaitem()->set_cyclopedia_type(Id);
    }
    {
        auto& Backpack = addObject(Message, ids::Backpack, Small + 27);
        Backpack.set_description("A sturdy bag with straps.");
        Backpack.mutable_flags()->set_container(true);
        Backpack.mutable_flags()->set_take(true);
        Backpack.mutable_flags()->mutable_clothes()->set_slot(3);
        Backpack.mutable_flags()->mutable_cyclopediaitem()->set_cyclopedia_type(ids::Backpack);
        setMarket(Backpack, shpb::ITEM_CATEGORY_CONTAINERS, 0, {});
        addNpc(Backpack, "Tove", "Harbour", 20, 5);
        addNpc(Backpack, "Tove", "Market", 18, 6);
        addNpc(Backpack, "Oren", "Mines", 25, 0);
    }
    {
        auto& Bag = addObject(Message, ids::SmallBag, Small + 62);
        Bag.set_description("A little bag of soft leather.");
        Bag.mutable_flags()->set_container(true);
        Bag.mutable_flags()->set_take(true);
        Bag.mutable_flags()->mutable_clothes()->set_slot(3);
        // Neither the store inbox nor the locker leaves its place.
        auto& Inbox = addObject(Message, ids::StoreInbox, Small + 63);
        Inbox.mutable_flags()->set_container(true);
        Inbox.mutable_flags()->set_unmove(true);
        auto& Locker = addObject(Message, ids::Locker, Small + 64);
        Locker.mutable_flags()->set_container(true);
        Locker.mutable_flags()->set_unmove(true);
    }
    {
        auto& Vial = addObject(Message, ids::Vial, Small + 28, 4, 2);
        Vial.mutable_flags()->set_liquidcontainer(true);
        Vial.mutable_flags()->set_take(true);
        Vial.mutable_flags()->set_multiuse(true);
        addNpc(Vial, "Ilka", "Harbour", 10, 5);
    }
    {
        auto& Sword = addObject(Message, ids::Sword, Small + 36);
        Sword.mutable_flags()->set_take(true);
        Sword.mutable_flags()->mutable_clothes()->set_slot(6);
        Sword.mutable_flags()->mutable_cyclopediaitem()->set_cyclopedia_type(ids::Sword);
        setMarket(Sword, shpb::ITEM_CATEGORY_SWORDS, 20, {shpb::VOCATION_KNIGHT, shpb::VOCATION_PALADIN});
        addNpc(Sword, "Ilka", "Harbour", 400, 120);
        addNpc(Sword, "Vesna", "Fort", 400, 0)->set_currency_quest_flag_display_name("Fort tokens");
        addNpc(Sword, "Vesna", "Camp", 350, 0)->set_currency_object_type_id(ids::PlatinumCoin);
    }
    {
        auto& Pedestal = addObject(Message, ids::Pedestal, Large);
        Pedestal.mutable_flags()->set_show_off_socket(true);
        Pedestal.mutable_flags()->set_unpass(true);
        Pedestal.mutable_frame_group(0)->mutable_sprite_info()->set_bounding_square(48);
    }
    {
        auto& Axe = addObject(Message, ids::Axe, Small + 37);
        Axe.mutable_flags()->set_take(true);
        Axe.mutable_flags()->mutable_clothes()->set_slot(0);
        Axe.mutable_flags()->mutable_upgradeclassification()->set_upgrade_classification(2);
        Axe.mutable_flags()->mutable_cyclopediaitem()->set_cyclopedia_type(ids::Axe);
        setMarket(Axe, shpb::ITEM_CATEGORY_AXES, 50, {shpb::VOCATION_KNIGHT});
        addNpc(Axe, "Ilka", "Harbour", 250, 0);
        auto& Hammer = addObject(Message, ids::WarHammer, Small + 66);
        Hammer.mutable_flags()->set_take(true);
        Hammer.mutable_flags()->mutable_clothes()->set_slot(0);
        Hammer.mutable_flags()->mutable_upgradeclassification()->set_upgrade_classification(2);
    }
    {
        auto& Torch = addObject(Message, ids::Torch, Small + 38);
        Torch.mutable_flags()->set_take(true);
        addNpc(Torch, "Ilka", "Harbour", 2, 0);
        auto& Burning = addObject(Message, ids::BurningTorch, Small + 39, 1, 1, 3);
        Burning.mutable_flags()->set_take(true);
        Burning.mutable_flags()->mutable_light()->set_brightness(4);
        Burning.mutable_flags()->mutable_light()->set_color(206);
        Burning.mutable_flags()->mutable_changedtoexpire()->set_former_object_typeid(ids::Torch);
    }
    {
        auto& Letter = addObject(Message, ids::Letter, Small + 42);
        Letter.mutable_flags()->mutable_write()->set_max_text_length(2000);
        Letter.mutable_flags()->set_take(true);
        auto& Stash = addObject(Message, ids::SupplyStash, Large + 1);
        Stash.mutable_flags()->set_unmove(true);
        Stash.mutable_flags()->set_unpass(true);
    }
    {
        // Used to enter the market, so a plain click on it uses it rather than looking at it
        // and walking into it.
        auto& Market = addObject(Message, ids::Market, Small + 60);
        Market.mutable_flags()->set_unmove(true);
        Market.mutable_flags()->set_unpass(true);
        Market.mutable_flags()->set_usable(true);
    }
    {
        // A monster's corpse: a container holding what the monster left.
        auto& Corpse = addObject(Message, ids::SlimeCorpse, Small + 61);
        Corpse.mutable_flags()->set_unmove(true);
        Corpse.mutable_flags()->set_container(true);
        Corpse.mutable_flags()->set_corpse(true);
    }
    // The potions show a filled vial's picture.
    for (const std::uint32_t Id : {ids::HealthPotion, ids::ManaPotion})
    {
        auto& Potion = addObject(Message, Id, Small + 28);
        Potion.mutable_flags()->set_take(true);
        Potion.mutable_flags()->set_multiuse(true);
    }

    {
        // An outfit: four directions, a second layer with the colour mask, two walking frames.
        pb::Appearance* pOutfit = Message.add_outfit();
        pOutfit->set_id(ids::Outfit);
        pOutfit->set_name("wanderer");
        addGroup(*pOutfit, pb::FIXED_FRAME_GROUP_OUTFIT_IDLE, Tall, 4, 1, 2, 1);
        auto* pMoving = addGroup(*pOutfit, pb::FIXED_FRAME_GROUP_OUTFIT_MOVING, Tall + 8, 4, 1, 2, 2);
        pMoving->mutable_animation()->set_synchronized(true);
        pOutfit->mutable_flags()->set_no_movement_animation(false);

        pb::Appearance* pSmall = Message.add_outfit();
        pSmall->set_id(ids::SmallOutfit);
        pSmall->set_name("slime");
        addGroup(*pSmall, pb::FIXED_FRAME_GROUP_OUTFIT_IDLE, Large + 2, 4, 1, 1, 1);

        pb::Appearance* pTroll = Message.add_outfit();
        pTroll->set_id(ids::TrollOutfit);
        pTroll->set_name("troll");
        addGroup(*pTroll, pb::FIXED_FRAME_GROUP_OUTFIT_IDLE, Tall + 24, 4, 1, 2, 1);

        // The mount faces four ways with a colour mask; the familiar faces four ways in one layer.
        pb::Appearance* pMount = Message.add_outfit();
        pMount->set_id(ids::Mount);
        pMount->set_name("pony");
        addGroup(*pMount, pb::FIXED_FRAME_GROUP_OUTFIT_IDLE, Large + 6, 4, 1, 2, 1);

        pb::Appearance* pFamiliar = Message.add_outfit();
        pFamiliar->set_id(ids::Familiar);
        pFamiliar->set_name("wisp");
        addGroup(*pFamiliar, pb::FIXED_FRAME_GROUP_OUTFIT_IDLE, Large + 14, 4, 1, 1, 1);
    }
    {
        pb::Appearance* pBlood = Message.add_effect();
        pBlood->set_id(ids::Blood);
        auto* pInfo = addGroup(*pBlood, pb::FIXED_FRAME_GROUP_OBJECT_INITIAL, Small + 43, 1, 1, 1, 3);
        pInfo->mutable_animation()->set_loop_type(shpb::ANIMATION_LOOP_TYPE_COUNTED);
        pInfo->mutable_animation()->set_loop_count(1);

        pb::Appearance* pSparkle = Message.add_effect();
        pSparkle->set_id(ids::Sparkle);
        auto* pSparkleInfo = addGroup(*pSparkle, pb::FIXED_FRAME_GROUP_OBJECT_INITIAL, Small + 46, 1, 1, 1, 4);
        // An effect plays its phases once and ends; a looping one would stay on its field.
        pSparkleInfo->mutable_animation()->set_loop_type(shpb::ANIMATION_LOOP_TYPE_COUNTED);
        pSparkleInfo->mutable_animation()->set_loop_count(1);
        pSparkle->mutable_flags()->set_topeffect(true);
    }
    {
        pb::Appearance* pArrow = Message.add_missile();
        pArrow->set_id(ids::Arrow);
        addGroup(*pArrow, pb::FIXED_FRAME_GROUP_OBJECT_INITIAL, Small + 50, 3, 3, 1, 1);
    }

    auto* pSpecial = Message.mutable_special_meaning_appearance_ids();
    pSpecial->set_gold_coin_id(ids::GoldCoin);
    pSpecial->set_platinum_coin_id(ids::PlatinumCoin);
    pSpecial->set_crystal_coin_id(ids::CrystalCoin);
    pSpecial->set_stamped_letter_id(ids::Letter);
    pSpecial->set_supply_stash_id(ids::SupplyStash);
    return toByteArray(Message.SerializeAsString());
}

const std::vector<TGeneratedHouse>& generatedHouses()
{
    static const std::vector<TGeneratedHouse> Houses = {{20, "Harbour Cottage", 5000, 2, 24, false, false, "Norhaven"},
                                                        {10, "Fort Hall", 80000, 12, 42, true, false, "Norhaven"},
                                                        {30, "Corner Shop", 1500, 1, 12, false, true, "Norhaven"},
                                                        {50, "River Flat", 2500, 1, 9, false, false, "Eastbrook"},
                                                        {40, "Mill House", 12000, 3, 40, false, false, "Eastbrook"}};
    return Houses;
}

QByteArray makeStaticData()
{
    sdpb::StaticData Message;
    const struct
    {
        std::uint32_t RaceId;
        const char* Name;
        std::uint32_t LookType;
        std::uint32_t Addons;
    } Monsters[] = {
        {300, "cave troll", ids::TrollOutfit, 3}, {12, "slime", ids::SmallOutfit, 0}, {45, "bandit", ids::Outfit, 1}};
    for (const auto& Monster : Monsters)
    {
        auto* pMonster = Message.add_monsters();
        pMonster->set_raceid(Monster.RaceId);
        pMonster->set_name(Monster.Name);
        auto* pOutfit = pMonster->mutable_outfit();
        pOutfit->set_outfit_type_id(Monster.LookType);
        pOutfit->set_addons(Monster.Addons);
        pOutfit->mutable_colors()->set_head(Monster.RaceId % 133);
        pOutfit->mutable_colors()->set_torso(10);
        pOutfit->mutable_colors()->set_legs(20);
        pOutfit->mutable_colors()->set_detail(200); // past the palette
    }
    auto* pBoss = Message.add_bosses();
    pBoss->set_raceid(900);
    pBoss->set_name("the old king");

    const struct
    {
        std::uint32_t Id;
        std::uint32_t Grade;
        const char* Name;
        const char* Description;
    } Achievements[] = {{5, 1, "First Steps", "Walked a field."}, {2, 3, "Hoarder", "Filled a backpack."}};
    for (const auto& Achievement : Achievements)
    {
        auto* pAchievement = Message.add_achievements();
        pAchievement->set_id(Achievement.Id);
        pAchievement->set_grade(Achievement.Grade);
        pAchievement->set_name(Achievement.Name);
        pAchievement->set_description(Achievement.Description);
    }

    // Two towns; each entrance lies just outside its house's map area.
    for (const TGeneratedHouse& House : generatedHouses())
    {
        auto* pHouse = Message.add_houses();
        pHouse->set_houseid(House.Id);
        pHouse->set_name(House.Name);
        pHouse->set_description(std::string("The ") + House.Name + ".");
        pHouse->set_rent(House.Rent);
        pHouse->set_beds(House.Beds);
        pHouse->set_size(House.Size);
        pHouse->set_guildhall(House.GuildHall);
        pHouse->set_shop(House.Shop);
        pHouse->set_town(House.Town);
        pHouse->mutable_entrance()->set_x(1000 + House.Id);
        pHouse->mutable_entrance()->set_y(1000);
        pHouse->mutable_entrance()->set_z(7);
    }
    const std::pair<std::uint32_t, const char*> Quests[] = {
        {7, "The Lost Key"}, {3, "Harbour Troubles"}, {7, "A Second Key"}};
    for (const auto& [Id, Name] : Quests)
    {
        auto* pQuest = Message.add_quests();
        pQuest->set_id(Id);
        pQuest->set_name(Name);
    }
    return toByteArray(Message.SerializeAsString());
}

QByteArray makeStaticMapData()
{
    sdpb::StaticMapData Message;
    // Each house fills its area with as many fields as its size, so the preview draws what the
    // house list says: the hall 7 by 6, the cottage 6 by 4, the shop 4 by 3, the river flat 3 by 3,
    // the mill 5 by 4 on floors 6 and 7 (so its entrance shows on both).
    const struct
    {
        std::uint32_t HouseId;
        std::uint32_t X;
        std::uint32_t Width;
        std::uint32_t Height;
        QByteArray Fields;
        std::uint32_t FirstFloor = 7;
        std::uint32_t Floors = 1;
    } Areas[] = {
        {20, 1018, 6, 4, houseFields(6, 4, 1)},       {10, 1008, 7, 6, houseFields(7, 6, 1)},
        {30, 1028, 4, 3, houseFields(4, 3, 1)},       {50, 1048, 3, 3, houseFields(3, 3, 1)},
        {40, 1038, 5, 4, houseFields(5, 4, 2), 6, 2},
    };
    for (const auto& Area : Areas)
    {
        auto* pArea = Message.add_areas();
        pArea->set_houseid(Area.HouseId);
        auto* pMapArea = pArea->mutable_area();
        pMapArea->mutable_top_left_coordinate()->set_x(Area.X);
        // The entrance (y 1000) lies south of the area, just outside it.
        pMapArea->mutable_top_left_coordinate()->set_y(std::min<std::uint32_t>(998, 1000 - Area.Height));
        pMapArea->mutable_top_left_coordinate()->set_z(Area.FirstFloor);
        pMapArea->mutable_extent()->set_width(Area.Width);
        pMapArea->mutable_extent()->set_height(Area.Height);
        pMapArea->mutable_extent()->set_depth(Area.Floors);
        if (!Area.Fields.isEmpty())
        {
            pMapArea->mutable_field_data()->set_serialized_fields(Area.Fields.toStdString());
        }
    }
    return toByteArray(Message.SerializeAsString());
}

bool TRoomLayout::isWall(int X, int Y) const
{
    if (!contains(X, Y))
    {
        return false;
    }
    if (X == left || Y == top || X == left + width - 1 || Y == top + height - 1)
    {
        return true;
    }
    return std::find(innerWalls.begin(), innerWalls.end(), std::make_pair(X, Y)) != innerWalls.end();
}

TGeneratedMapTile makeRoomSatelliteTile(const TRoomLayout& Room)
{
    // A square on the 64-field grid around the room, a margin of water on every side.
    constexpr int Grid = 64;
    TGeneratedMapTile Tile;
    Tile.Left = (Room.left - 1) / Grid * Grid;
    Tile.Top = (Room.top - 1) / Grid * Grid;
    Tile.Floor = Room.floor;
    const int Right = (Room.left + Room.width + Grid) / Grid * Grid;
    const int Bottom = (Room.top + Room.height + Grid) / Grid * Grid;
    Tile.Fields = std::max(Right - Tile.Left, Bottom - Tile.Top);
    Tile.FileName = QStringLiteral("map-satellite-%1-%2-%3.bmp.lzma").arg(Tile.Left).arg(Tile.Top).arg(Tile.Floor);
    const int Pixels = Tile.PixelsPerField;
    Tile.Image = QImage(Tile.Fields * Pixels, Tile.Fields * Pixels, QImage::Format_ARGB32);
    Tile.Image.fill(Qt::transparent);
    const QColor Ground = ::shared::colorFromEightBitIndex(GroundAutomapColor);
    const QColor Wall = ::shared::colorFromEightBitIndex(WallAutomapColor);
    QPainter Painter(&Tile.Image);
    for (int Y = Room.top; Y < Room.top + Room.height; ++Y)
    {
        for (int X = Room.left; X < Room.left + Room.width; ++X)
        {
            Painter.fillRect((X - Tile.Left) * Pixels, (Y - Tile.Top) * Pixels, Pixels, Pixels,
                             Room.isWall(X, Y) ? Wall : Ground);
        }
    }
    Painter.end();
    return Tile;
}

const std::vector<TGeneratedSubArea>& generatedSubAreas()
{
    // West of the inner wall (x 104) and from it eastwards, the walls included.
    static const std::vector<TGeneratedSubArea> SubAreas = {{31, "Mill Meadow", 96, 96, 8, 12, 99, 97},
                                                            {32, "Mill Yard", 104, 96, 8, 12, 108, 106}};
    return SubAreas;
}

namespace
{

QImage subAreaMask(const TGeneratedSubArea& SubArea)
{
    QImage Mask(SubArea.Width, SubArea.Height, QImage::Format_ARGB32);
    Mask.fill(Qt::white);
    return Mask;
}

void setCoordinate(norva::protobuf::shared::Coordinate& Coordinate, int X, int Y, int Z)
{
    Coordinate.set_x(std::uint32_t(X));
    Coordinate.set_y(std::uint32_t(Y));
    Coordinate.set_z(std::uint32_t(Z));
}

} // namespace

QByteArray makeCyclopediaMap()
{
    const TRoomLayout Room;
    norva::protobuf::map::Map Message;
    auto* pArea = Message.add_areas();
    pArea->set_area_id(GeneratedAreaId);
    pArea->set_area_type(norva::protobuf::map::AREA_TYPE_AREA);
    pArea->set_name("Norhaven Outskirts");
    setCoordinate(*pArea->mutable_label_coordinate(), 104, 104, Room.floor);
    for (const TGeneratedSubArea& SubArea : generatedSubAreas())
    {
        pArea->add_subarea_ids(SubArea.Id);
        auto* pSubArea = Message.add_areas();
        pSubArea->set_area_id(SubArea.Id);
        pSubArea->set_area_type(norva::protobuf::map::AREA_TYPE_SUBAREA);
        pSubArea->set_name(SubArea.Name);
        setCoordinate(*pSubArea->mutable_label_coordinate(), SubArea.LabelX, SubArea.LabelY, Room.floor);
    }
    // The local world's trader, where it places her.
    auto* pNpc = Message.add_npcs();
    pNpc->set_name("Ilka");
    setCoordinate(*pNpc->mutable_tile_coordinate(), 98, 104, Room.floor);
    pNpc->set_subarea_id(31);
    for (const TGeneratedSubArea& SubArea : generatedSubAreas())
    {
        auto* pMask = Message.add_resource_files();
        pMask->set_file_type(norva::protobuf::map::MAP_FILE_TYPE_SUBAREA);
        setCoordinate(*pMask->mutable_top_left_coordinate(), SubArea.Left, SubArea.Top, Room.floor);
        pMask->set_file_name(SubArea.maskFileName().toStdString());
        pMask->set_fields_width(std::uint32_t(SubArea.Width));
        pMask->set_fields_height(std::uint32_t(SubArea.Height));
        pMask->set_area_id(SubArea.Id);
    }
    const TGeneratedMapTile Tile = makeRoomSatelliteTile();
    auto* pFile = Message.add_resource_files();
    pFile->set_file_type(norva::protobuf::map::MAP_FILE_TYPE_SATELLITE);
    pFile->mutable_top_left_coordinate()->set_x(std::uint32_t(Tile.Left));
    pFile->mutable_top_left_coordinate()->set_y(std::uint32_t(Tile.Top));
    pFile->mutable_top_left_coordinate()->set_z(std::uint32_t(Tile.Floor));
    pFile->set_file_name(Tile.FileName.toStdString());
    pFile->set_fields_width(std::uint32_t(Tile.Fields));
    pFile->set_fields_height(std::uint32_t(Tile.Fields));
    pFile->set_scale_factor(Tile.scaleFactor());
    // The map reaches over its picture.
    Message.mutable_top_left_tile_coordinate()->set_x(std::uint32_t(Tile.Left));
    Message.mutable_top_left_tile_coordinate()->set_y(std::uint32_t(Tile.Top));
    Message.mutable_top_left_tile_coordinate()->set_z(std::uint32_t(Tile.Floor));
    Message.mutable_bottom_right_tile_coordinate()->set_x(std::uint32_t(Tile.Left + Tile.Fields));
    Message.mutable_bottom_right_tile_coordinate()->set_y(std::uint32_t(Tile.Top + Tile.Fields));
    return toByteArray(Message.SerializeAsString());
}

namespace
{

// The set's asset folder below InstallationBase, created when it is missing.
QDir assetFolder(const QDir& InstallationBase)
{
    if (!InstallationBase.mkpath(QStringLiteral("assets")))
    {
        throw std::runtime_error("could not create the asset folder below " + InstallationBase.path().toStdString());
    }
    return QDir(InstallationBase.filePath(QStringLiteral("assets")));
}

// The set's files, in the folder Assets, without their content.
TGeneratedAssets describeAssets(const QDir& Assets)
{
    TGeneratedAssets Result;
    Result.AssetDirectory = Assets.absolutePath();
    Result.AppearancesVersion = Version;

    // Layouts 0 (32 x 32), 3 (64 x 64) and 1 (32 x 64), each sheet full.
    std::uint32_t Next = 1;
    for (const std::int32_t SpriteType : {0, 3, 1})
    {
        int Width = 32;
        int Height = 32;
        spriteSize(SpriteType, Width, Height);
        const std::uint32_t Count = std::uint32_t((SheetSize / Width) * (SheetSize / Height));
        TGeneratedSpritesheet Sheet;
        Sheet.FirstSpriteID = Next;
        Sheet.LastSpriteID = Next + Count - 1;
        Sheet.SpriteType = SpriteType;
        Sheet.FileName = QStringLiteral("sprites-%1-%2.bmp.lzma").arg(Sheet.FirstSpriteID).arg(Sheet.LastSpriteID);
        Result.Spritesheets.push_back(Sheet);
        Result.CatalogFiles.push_back(Sheet.FileName);
        Next += Count;
    }

    Result.AppearancesFileName = QStringLiteral("appearances-%1.dat").arg(Version);
    Result.StaticDataFileName = QStringLiteral("staticdata.dat.lzma");
    Result.StaticMapDataFileName = QStringLiteral("staticmapdata.dat");
    Result.CyclopediaMapFileName = QStringLiteral("cyclopediamap.dat");
    // The map names its pictures itself; the catalog does not list them.
    Result.CyclopediaMapImageFileNames.push_back(makeRoomSatelliteTile().FileName);
    for (const TGeneratedSubArea& SubArea : generatedSubAreas())
    {
        Result.CyclopediaMapImageFileNames.push_back(SubArea.maskFileName());
    }

    // The static data is listed without its ".lzma" suffix, as installations may do.
    Result.CatalogFiles.push_back(QStringLiteral("staticdata.dat"));
    Result.CatalogFiles.push_back(Result.StaticMapDataFileName);
    Result.CatalogFiles.push_back(Result.CyclopediaMapFileName);
    // The appearances come last in the file; the loader serves them first all the same.
    Result.CatalogFiles.push_back(Result.AppearancesFileName);
    return Result;
}

} // namespace

TGeneratedAssets generateAssets(const QDir& InstallationBase)
{
    const QDir Assets = assetFolder(InstallationBase);
    const TGeneratedAssets Result = describeAssets(Assets);
    for (const TGeneratedSpritesheet& Sheet : Result.Spritesheets)
    {
        const std::uint32_t Count = Sheet.LastSpriteID - Sheet.FirstSpriteID + 1;
        writeFile(Assets.filePath(Sheet.FileName),
                  packLzma(encodeBitmap(drawSpritesheet(Sheet.FirstSpriteID, Count, Sheet.SpriteType))));
    }
    writeFile(Assets.filePath(Result.AppearancesFileName), makeAppearances(Result.Spritesheets));
    writeFile(Assets.filePath(Result.StaticDataFileName), packLzma(makeStaticData()));
    writeFile(Assets.filePath(Result.StaticMapDataFileName), makeStaticMapData());
    writeFile(Assets.filePath(Result.CyclopediaMapFileName), makeCyclopediaMap());
    const TGeneratedMapTile Satellite = makeRoomSatelliteTile();
    writeFile(Assets.filePath(Satellite.FileName), packLzma(encodeBitmap(Satellite.Image)));
    for (const TGeneratedSubArea& SubArea : generatedSubAreas())
    {
        writeFile(Assets.filePath(SubArea.maskFileName()), packLzma(encodeBitmap(subAreaMask(SubArea))));
    }

    QJsonArray Catalog;
    for (const TGeneratedSpritesheet& Sheet : Result.Spritesheets)
    {
        Catalog.append(QJsonObject{{"type", "sprite"},
                                   {"file", Sheet.FileName},
                                   {"spritetype", Sheet.SpriteType},
                                   {"firstspriteid", double(Sheet.FirstSpriteID)},
                                   {"lastspriteid", double(Sheet.LastSpriteID)}});
    }
    const std::size_t Sheets = Result.Spritesheets.size();
    Catalog.append(QJsonObject{{"type", "staticdata"}, {"file", Result.CatalogFiles.at(Sheets)}});
    Catalog.append(QJsonObject{{"type", "staticmapdata"}, {"file", Result.CatalogFiles.at(Sheets + 1)}});
    Catalog.append(QJsonObject{{"type", "map"}, {"file", Result.CatalogFiles.at(Sheets + 2)}});
    Catalog.append(
        QJsonObject{{"type", "appearances"}, {"file", Result.CatalogFiles.at(Sheets + 3)}, {"version", Version}});
    // Written last: a folder with a catalog holds the whole set.
    writeFile(Assets.filePath(QStringLiteral("catalog-content.json")), QJsonDocument(Catalog).toJson());
    return Result;
}

TGeneratedAssets installGeneratedAssets(const QDir& InstallationBase)
{
#ifdef NORVA_GENERATED_ASSETS_DIR
    const QDir Made(QStringLiteral(NORVA_GENERATED_ASSETS_DIR "/assets"));
    if (Made.exists(QStringLiteral("catalog-content.json")))
    {
        const QDir Assets = assetFolder(InstallationBase);
        for (const QFileInfo& File : Made.entryInfoList(QDir::Files))
        {
            const QString Target = Assets.filePath(File.fileName());
            QFile::remove(Target);
            if (!QFile::copy(File.absoluteFilePath(), Target))
            {
                throw std::runtime_error("could not copy " + File.absoluteFilePath().toStdString() + " to " +
                                         Target.toStdString());
            }
        }
        return describeAssets(Assets);
    }
#endif
    return generateAssets(InstallationBase);
}

} // namespace norva::test::assetgen
