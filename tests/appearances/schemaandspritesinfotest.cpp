#include "appearances/appearancetype.h"
#include "appearances/appearancetypespritesinfo.h"
#include "appearancestestsupport.h"
#include "shared/randomnumbergenerator/randomnumbergenerator.h"

#include <gtest/gtest.h>

#include <google/protobuf/io/coded_stream.h>
#include <google/protobuf/io/zero_copy_stream_impl_lite.h>

#include <optional>

namespace
{

using namespace norva::appearances;
using namespace norva::test;

// Writes raw protobuf fields, so both encodings of repeated scalars can be fed to the parser.
class TWireWriter
{
public:
    void varint(std::uint32_t Field, std::uint64_t Value)
    {
        m_Stream.WriteTag(Field << 3);
        m_Stream.WriteVarint64(Value);
    }
    void packed(std::uint32_t Field, std::initializer_list<std::uint64_t> Values)
    {
        std::string Payload;
        {
            google::protobuf::io::StringOutputStream Output(&Payload);
            google::protobuf::io::CodedOutputStream Stream(&Output);
            for (const std::uint64_t Value : Values)
            {
                Stream.WriteVarint64(Value);
            }
        }
        bytes(Field, Payload);
    }
    void bytes(std::uint32_t Field, const std::string& Payload)
    {
        m_Stream.WriteTag((Field << 3) | 2);
        m_Stream.WriteVarint32(std::uint32_t(Payload.size()));
        m_Stream.WriteString(Payload);
    }
    std::string take()
    {
        m_Stream.Trim();
        return m_Buffer;
    }

private:
    std::string m_Buffer;
    google::protobuf::io::StringOutputStream m_Output{&m_Buffer};
    google::protobuf::io::CodedOutputStream m_Stream{&m_Output};
};

TEST(AppearancesSchema, AbsentEnumFieldsReadAsTheirFirstDeclaredValue)
{
    EXPECT_EQ(pb::SpriteAnimation().loop_type(), norva::protobuf::shared::ANIMATION_LOOP_TYPE_PINGPONG);
    EXPECT_EQ(pb::FrameGroup().fixed_frame_group(), pb::FIXED_FRAME_GROUP_OUTFIT_IDLE);
    EXPECT_EQ(pb::AppearanceFlagHook().direction(), norva::protobuf::shared::HOOK_TYPE_SOUTH);
    EXPECT_EQ(pb::AppearanceFlagMarket().category(), norva::protobuf::shared::ITEM_CATEGORY_ARMORS);
    EXPECT_EQ(pb::AppearanceFlagDefaultAction().action(), norva::protobuf::shared::PLAYER_ACTION_NONE);

    // And the conversion keeps those meanings.
    pb::Appearance Appearance;
    Appearance.set_id(7);
    Appearance.mutable_flags()->mutable_hook();
    auto* pGroup = Appearance.add_frame_group();
    *pGroup->mutable_sprite_info() = makeSpriteInfo({1});
    pGroup->mutable_sprite_info()->mutable_animation()->add_sprite_phase();
    const TAppearanceType Type = TAppearanceType::fromProtobuf(0, Appearance, makeMetadata());
    EXPECT_EQ(Type.getHookDirection(), 1);
    EXPECT_EQ(Type.getSpritesInfos().count(1), 1u); // the idle group
    EXPECT_EQ(Type.getSpritesInfo(1).getAnimation().getLoopType(), TSpriteAnimation::LOOP_TYPE_PINGPONG);
}

TEST(AppearancesSchema, RepeatedScalarsParsePackedAndUnpackedAndUndeclaredEnumsAreDropped)
{
    TWireWriter SpriteInfo;
    SpriteInfo.varint(5, 11);
    SpriteInfo.varint(5, 12);
    SpriteInfo.packed(5, {13, 14});
    pb::SpriteInfo Info;
    ASSERT_TRUE(Info.ParseFromString(SpriteInfo.take()));
    EXPECT_EQ(std::vector<std::uint32_t>(Info.sprite_id().begin(), Info.sprite_id().end()),
              (std::vector<std::uint32_t>{11, 12, 13, 14}));
    // Written back unpacked, one tag per element.
    const std::string Written = Info.SerializeAsString();
    EXPECT_EQ(Written, std::string("\x28\x0b\x28\x0c\x28\x0d\x28\x0e", 8));

    TWireWriter Market;
    Market.varint(5, 1);
    Market.packed(5, {2, 5, 4}); // 5 is no vocation
    Market.varint(5, std::uint64_t(std::int64_t(-1)));
    pb::AppearanceFlagMarket Parsed;
    ASSERT_TRUE(Parsed.ParseFromString(Market.take()));
    EXPECT_EQ(Parsed.restrict_to_vocation_size(), 4);
    EXPECT_EQ(Parsed.restrict_to_vocation(1), norva::protobuf::shared::VOCATION_PALADIN);
    EXPECT_EQ(Parsed.restrict_to_vocation(2), norva::protobuf::shared::VOCATION_DRUID);
    EXPECT_EQ(Parsed.restrict_to_vocation(3), norva::protobuf::shared::VOCATION_ANY);
    EXPECT_FALSE(Parsed.GetReflection()->GetUnknownFields(Parsed).empty());

    // Fields the schema does not declare are kept.
    TWireWriter Unknown;
    Unknown.varint(1, 42);
    Unknown.varint(99, 7);
    pb::Appearance Appearance;
    ASSERT_TRUE(Appearance.ParseFromString(Unknown.take()));
    EXPECT_EQ(Appearance.id(), 42u);
    EXPECT_EQ(Appearance.GetReflection()->GetUnknownFields(Appearance).field_count(), 1);
}

TEST(AppearancesSchema, PresenceOnlyFlagsCountWhenPresentWithFalse)
{
    pb::Appearance Appearance;
    Appearance.set_id(3);
    Appearance.mutable_flags()->set_wrap(false);
    Appearance.mutable_flags()->set_unwrap(false);
    Appearance.mutable_flags()->mutable_write();
    Appearance.mutable_flags()->set_clip(false);
    const TAppearanceType Type = TAppearanceType::fromProtobuf(0, Appearance, makeMetadata());
    EXPECT_TRUE(Type.isWrap());
    EXPECT_TRUE(Type.isUnwrap());
    EXPECT_TRUE(Type.hasWrite());
    EXPECT_FALSE(Type.hasWriteOnce());
    EXPECT_FALSE(Type.isClip());
}

TEST(SpritesInfo, PlacesSpritesInTheirSheetByLayout)
{
    const auto pMetadata = makeMetadata();
    struct TCase
    {
        std::uint32_t SpriteId;
        QString Sheet;
        QRect Rectangle;
    };
    const TCase Cases[] = {
        {1, "small.lzma", QRect(0, 0, 32, 32)},
        {12, "small.lzma", QRect(352, 0, 32, 32)},
        {13, "small.lzma", QRect(0, 32, 32, 32)},
        {1005, "large.lzma", QRect(320, 0, 64, 64)},
        {1006, "large.lzma", QRect(0, 64, 64, 64)},
        {2013, "tall.lzma", QRect(32, 64, 32, 64)},
        {5000, "invalid_spritesheet_id", QRect(int(5001u % 12) * 32, int(5001u / 12) * 32, 32, 32)},
    };
    for (const TCase& Case : Cases)
    {
        pb::SpriteInfo Message = makeSpriteInfo({Case.SpriteId});
        Message.set_is_opaque(true);
        const auto Info = TAppearanceTypeSpritesInfo::fromProtobuf(Message, pMetadata);
        ASSERT_EQ(Info.getSpriteReferences().size(), 1u);
        const auto& pSprite = Info.getSpriteReferences()[0];
        EXPECT_EQ(pSprite->getSpriteID(), Case.SpriteId);
        EXPECT_EQ(pSprite->getSpritesheetFileName(), Case.Sheet) << Case.SpriteId;
        EXPECT_EQ(pSprite->getRectangle(), Case.Rectangle) << Case.SpriteId;
        EXPECT_EQ(pSprite->getWidth(), Case.Rectangle.width());
        EXPECT_EQ(pSprite->getHeight(), Case.Rectangle.height());
        EXPECT_TRUE(pSprite->isOpaque());
    }
}

TEST(SpritesInfo, AListPlacesEachSpriteAsItWouldBePlacedAlone)
{
    // Sheets end to end, the second of another layout, and no sheet beyond 60.
    auto pMetadata = std::make_shared<norva::sprites::TSpritesheetsMetadataManager>();
    pMetadata->addSpritesheet("narrow.lzma", 1, 24, 0);
    pMetadata->addSpritesheet("wide.lzma", 25, 60, 3);
    // Ids one after another into the next row, across the end of a sheet into the next one, past
    // the last sheet, through ids no sheet holds, and after a jump back.
    const std::vector<std::uint32_t> Ids = {11, 12, 13, 14, 23, 24, 25, 26, 59, 60, 61, 62, 7, 8};
    pb::SpriteInfo Message;
    for (const std::uint32_t Id : Ids)
    {
        Message.add_sprite_id(Id);
    }
    const auto Info = TAppearanceTypeSpritesInfo::fromProtobuf(Message, pMetadata);
    const TSpriteReferences& Sprites = Info.getSpriteReferences();
    ASSERT_EQ(Sprites.size(), Ids.size());
    for (std::size_t Index = 0; Index < Ids.size(); ++Index)
    {
        const auto Alone = TAppearanceTypeSpritesInfo::fromProtobuf(makeSpriteInfo({Ids[Index]}), pMetadata);
        const auto& Expected = Alone.getSpriteReferences().sprite(0);
        const auto& Placed = Sprites.sprite(Index);
        EXPECT_EQ(Placed.getSpriteID(), Ids[Index]);
        EXPECT_EQ(Placed.getSpritesheetFileName(), Expected.getSpritesheetFileName()) << Ids[Index];
        EXPECT_EQ(Placed.getRectangle(), Expected.getRectangle()) << Ids[Index];
    }
    EXPECT_EQ(Sprites.sprite(2).getRectangle(), QRect(0, 32, 32, 32));
    EXPECT_EQ(Sprites.sprite(6).getSpritesheetFileName(), "wide.lzma");
    EXPECT_EQ(Sprites.sprite(6).getRectangle(), QRect(0, 0, 64, 64));
    EXPECT_EQ(Sprites.sprite(9).getRectangle(), QRect(5 * 64, 64 * 5, 64, 64));
    EXPECT_EQ(Sprites.sprite(10).getSpritesheetFileName(), "invalid_spritesheet_id");
    EXPECT_EQ(Sprites.sprite(12).getRectangle(), QRect(6 * 32, 0, 32, 32));
}

TEST(SpritesInfo, ACopiedSpriteKeepsItsSheetAndPlaceAfterTheParseThatMadeItGoes)
{
    const auto pMetadata = makeMetadata();
    std::optional<norva::sprites::TSpriteFromSpritesheetInfo> Copied;
    norva::sprites::TSpriteFromSpritesheetInfo Assigned(7, "before.lzma", QRect(1, 2, 3, 4), false);
    {
        pb::SpriteInfo Message = makeSpriteInfo({13, 1006});
        Message.set_is_opaque(true);
        const auto Info = TAppearanceTypeSpritesInfo::fromProtobuf(Message, pMetadata);
        const TSpriteReferences& Sprites = Info.getSpriteReferences();
        Copied.emplace(Sprites.sprite(0));
        Assigned = Sprites.sprite(1);
        // Each copy holds a name of its own, not the parse's string of the sheet.
        EXPECT_NE(&Copied->getSpritesheetFileName(), &Sprites.sprite(0).getSpritesheetFileName());
        EXPECT_NE(&Assigned.getSpritesheetFileName(), &Sprites.sprite(1).getSpritesheetFileName());
    }
    // The info held the only count of its parse's storage: the sheets' strings are gone.
    EXPECT_EQ(Copied->getSpriteID(), 13u);
    EXPECT_EQ(Copied->getSpritesheetFileName(), "small.lzma");
    EXPECT_EQ(Copied->getRectangle(), QRect(0, 32, 32, 32));
    EXPECT_TRUE(Copied->isOpaque());
    EXPECT_EQ(Assigned.getSpriteID(), 1006u);
    EXPECT_EQ(Assigned.getSpritesheetFileName(), "large.lzma");
    EXPECT_EQ(Assigned.getRectangle(), QRect(0, 64, 64, 64));
    EXPECT_EQ(Assigned.getWidth(), 64);
    EXPECT_EQ(Assigned.getHeight(), 64);
    EXPECT_TRUE(Assigned.isOpaque());
    // A copy of a copy, over a record holding its own name.
    Assigned = *Copied;
    Copied.reset();
    EXPECT_EQ(Assigned.getSpritesheetFileName(), "small.lzma");
    EXPECT_EQ(Assigned.getRectangle(), QRect(0, 32, 32, 32));
}

TEST(SpritesInfo, SpriteCountMustBeAMultipleOfThePatternProduct)
{
    const auto pMetadata = makeMetadata();
    const auto Three = TAppearanceTypeSpritesInfo::fromProtobuf(makeSpriteInfo({1, 2, 3}, 2), pMetadata);
    EXPECT_FALSE(Three.isConsistent());
    const auto Four = TAppearanceTypeSpritesInfo::fromProtobuf(makeSpriteInfo({1, 2, 3, 4}, 2), pMetadata);
    EXPECT_TRUE(Four.isConsistent());
    EXPECT_EQ(Four.getFrameCount(), 2u);
    EXPECT_FALSE(TAppearanceTypeSpritesInfo::fromProtobuf(makeSpriteInfo({1}, 1, 1, 0), pMetadata).isConsistent());

    // The conversion of a type replaces an inconsistent info by the default one.
    pb::Appearance Appearance;
    *Appearance.add_frame_group()->mutable_sprite_info() = makeSpriteInfo({1, 2, 3}, 2);
    const TAppearanceType Type = TAppearanceType::fromProtobuf(0, Appearance, pMetadata);
    const auto Info = Type.getSpritesInfo(1);
    EXPECT_EQ(Info.getPatternWidth(), 1u);
    ASSERT_EQ(Info.getSpriteReferences().size(), 1u);
    EXPECT_EQ(Info.getSpriteReferences()[0]->getSpriteID(), 0u);
    EXPECT_TRUE(Info.getSpriteReferences()[0]->getSpritesheetFileName().isEmpty());
    EXPECT_EQ(Info.getSpriteReferences()[0]->getWidth(), 0);

    // A huge pattern width without sprites neither allocates a box per direction nor overflows.
    const auto Huge = TAppearanceTypeSpritesInfo::fromProtobuf(
        makeSpriteInfo({}, 0xffffffffu, 0xffffffffu, 0xffffffffu, 0xffffffffu), pMetadata);
    EXPECT_LE(Huge.getBoundingBoxes().size(), 4u);
    EXPECT_EQ(Huge.getFrameCount(), 0u);
}

TEST(SpritesInfo, SpriteIndexRunsLayerThenPatternThenFrame)
{
    std::initializer_list<std::uint32_t> Ids = {1,  2,  3,  4,  5,  6,  7,  8,  9,  10, 11, 12,
                                                13, 14, 15, 16, 17, 18, 19, 20, 21, 22, 23, 24};
    // 2 wide, 1 high, 3 deep, 2 layers, 2 frames.
    const auto Info = TAppearanceTypeSpritesInfo::fromProtobuf(makeSpriteInfo(Ids, 2, 1, 3, 2), makeMetadata());
    ASSERT_TRUE(Info.isConsistent());
    EXPECT_EQ(Info.getFrameCount(), 2u);
    // index = l + 2 * (x + 2 * (y + 1 * (z + 3 * f))); sprite id = index + 1
    EXPECT_EQ(Info.getSpriteReference(0, 0, 0, 0, 0)->getSpriteID(), 1u);
    EXPECT_EQ(Info.getSpriteReference(1, 0, 0, 1, 0)->getSpriteID(), 4u);
    EXPECT_EQ(Info.getSpriteReference(1, 0, 2, 0, 1)->getSpriteID(), 1u + 2 * (1 + 2 * (2 + 3)));
    EXPECT_EQ(Info.getSpriteReference(1, 0, 2, 1, 1)->getSpriteID(), 24u);
    EXPECT_EQ(Info.getSpriteReference(0, 0, 0, 0, 2), nullptr);

    const auto Frames = Info.getFrameSpriteReferences(1, 0, 1);
    ASSERT_EQ(Frames.size(), 2u);
    EXPECT_EQ(Frames[0]->getSpriteID(), 1u + 2 * (1 + 2 * 1));
    EXPECT_EQ(Frames[1]->getSpriteID(), 1u + 2 * (1 + 2 * 4));
    // Beyond the pattern the frames are blank, not missing.
    const auto Blank = Info.getFrameSpriteReferences(1, 5, 2);
    ASSERT_EQ(Blank.size(), 2u);
    EXPECT_EQ(Blank[1]->getSpriteID(), 0u);
    EXPECT_EQ(Blank[1]->getRectangle(), QRect());
}

TEST(SpritesInfo, BoundingBoxesPerDirectionWithDefaultsAndBoundingSquare)
{
    const auto pMetadata = makeMetadata();
    pb::SpriteInfo Message = makeSpriteInfo({1, 2, 3, 4}, 4);
    auto* pBox = Message.add_bounding_box_per_direction();
    pBox->set_x(1);
    pBox->set_y(2);
    pBox->set_width(3);
    pBox->set_height(4);
    Message.add_bounding_box_per_direction()->set_width(9);
    const auto Info = TAppearanceTypeSpritesInfo::fromProtobuf(Message, pMetadata);
    ASSERT_EQ(Info.getBoundingBoxes().size(), 4u);
    EXPECT_EQ(Info.getBoundingBox(0), QRect(1, 2, 3, 4));
    EXPECT_EQ(Info.getBoundingBox(1), QRect(0, 0, 9, 0));
    EXPECT_EQ(Info.getBoundingBox(2), QRect(0, 0, 32, 32));
    EXPECT_EQ(Info.getBoundingBox(3), QRect(0, 0, 32, 32));
    // Past the boxes: the first sprite's size.
    EXPECT_EQ(Info.getBoundingBox(7), QRect(0, 0, 32, 32));

    pb::SpriteInfo Square = makeSpriteInfo({1000});
    Square.set_bounding_square(40);
    const auto SquareInfo = TAppearanceTypeSpritesInfo::fromProtobuf(Square, pMetadata);
    EXPECT_EQ(SquareInfo.getBoundingBox(0), QRect(QPoint(24, 24), QPoint(63, 63)));
    const auto Large = TAppearanceTypeSpritesInfo::fromProtobuf(makeSpriteInfo({1000}), pMetadata);
    EXPECT_EQ(Large.getBoundingBox(0), QRect(0, 0, 32, 32));
    pb::SpriteInfo NoSprites = makeSpriteInfo({});
    NoSprites.set_bounding_square(100);
    EXPECT_EQ(TAppearanceTypeSpritesInfo::fromProtobuf(NoSprites, pMetadata).getBoundingBox(0), QRect(0, 0, 64, 64));
    EXPECT_EQ(TAppearanceTypeSpritesInfo().getBoundingBox(0), QRect(0, 0, 32, 32));
}

TEST(SpriteAnimation, LoopTypeStartPhaseAndDurations)
{
    pb::SpriteAnimation Message;
    Message.set_synchronized(true);
    Message.set_random_start_phase(true);
    Message.set_default_start_phase(2);
    auto* pFirst = Message.add_sprite_phase();
    pFirst->set_duration_min(100);
    pFirst->set_duration_max(100);
    auto* pSecond = Message.add_sprite_phase();
    pSecond->set_duration_min(50);
    pSecond->set_duration_max(150);
    const TSpriteAnimation Animation = TSpriteAnimation::fromProtobuf(Message);
    EXPECT_EQ(Animation.getLoopType(), TSpriteAnimation::LOOP_TYPE_PINGPONG);
    EXPECT_TRUE(Animation.isSynchronized());
    EXPECT_FALSE(Animation.hasRandomStartPhase());
    EXPECT_EQ(Animation.getDefaultStartPhase(), 2u);
    EXPECT_FALSE(Animation.hasFixedDurations());
    EXPECT_EQ(Animation.getTotalMinimumDuration(), 150u);
    EXPECT_EQ(Animation.getTotalMaximumDuration(), 250u);
    // A phase of equal bounds never asks the generator.
    EXPECT_EQ(Animation.phaseDuration(0, nullptr), 100u);
    const auto pGenerator = std::make_shared<shared::TRandomNumberGenerator>();
    for (int Draw = 0; Draw < 50; ++Draw)
    {
        const auto Duration = Animation.phaseDuration(1, pGenerator);
        EXPECT_GE(Duration, 50u);
        EXPECT_LE(Duration, 150u);
    }

    Message.set_synchronized(false);
    Message.set_loop_type(norva::protobuf::shared::ANIMATION_LOOP_TYPE_COUNTED);
    Message.set_loop_count(3);
    const TSpriteAnimation Counted = TSpriteAnimation::fromProtobuf(Message);
    EXPECT_EQ(Counted.getLoopType(), TSpriteAnimation::LOOP_TYPE_COUNTED);
    EXPECT_EQ(Counted.getLoopCount(), 3u);
    EXPECT_TRUE(Counted.hasRandomStartPhase());
    Message.set_loop_type(norva::protobuf::shared::ANIMATION_LOOP_TYPE_INFINITE);
    EXPECT_EQ(TSpriteAnimation::fromProtobuf(Message).getLoopType(), TSpriteAnimation::LOOP_TYPE_INFINITE);
    EXPECT_EQ(TSpriteAnimation::fromProtobuf(Message).getLoopCount(), 0u);

    // A range the wrong way round (the file comes from outside) answers its lower end instead of
    // asking the generator for an impossible draw.
    pb::SpriteAnimation Backwards;
    auto* pPhase = Backwards.add_sprite_phase();
    pPhase->set_duration_min(90);
    pPhase->set_duration_max(30);
    EXPECT_EQ(TSpriteAnimation::fromProtobuf(Backwards).phaseDuration(0, pGenerator), 30u);

    // Not animated: the default animation.
    const auto Still = TAppearanceTypeSpritesInfo::fromProtobuf(makeSpriteInfo({1}), makeMetadata());
    EXPECT_FALSE(Still.isAnimated());
    EXPECT_EQ(Still.getAnimation().getLoopType(), TSpriteAnimation::LOOP_TYPE_INFINITE);
    EXPECT_TRUE(Still.getAnimation().hasFixedDurations());
}

} // namespace
