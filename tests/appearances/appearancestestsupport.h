#pragma once

#include "appearances/appearancesmanager.h"
#include "protobuf/assets/appearances.pb.h"
#include "sprites/spritesheetsmetadatamanager.h"

#include <QByteArray>

#include <initializer_list>
#include <memory>

namespace norva::test
{

namespace pb = norva::protobuf::appearances;

// Sheets of every layout: ids 1..144 in 32 x 32, 1000..1035 in 64 x 64, 2000..2071 in 32 x 64.
inline std::shared_ptr<sprites::TSpritesheetsMetadataManager> makeMetadata()
{
    auto pMetadata = std::make_shared<sprites::TSpritesheetsMetadataManager>();
    pMetadata->addSpritesheet("small.lzma", 1, 144, 0);
    pMetadata->addSpritesheet("large.lzma", 1000, 1035, 3);
    pMetadata->addSpritesheet("tall.lzma", 2000, 2071, 1);
    return pMetadata;
}

inline pb::SpriteInfo makeSpriteInfo(std::initializer_list<std::uint32_t> SpriteIds, std::uint32_t Width = 1,
                                     std::uint32_t Height = 1, std::uint32_t Depth = 1, std::uint32_t Layers = 1)
{
    pb::SpriteInfo Info;
    Info.set_pattern_width(Width);
    Info.set_pattern_height(Height);
    Info.set_pattern_depth(Depth);
    Info.set_layers(Layers);
    for (const std::uint32_t Id : SpriteIds)
    {
        Info.add_sprite_id(Id);
    }
    return Info;
}

inline pb::Appearance& addAppearance(google::protobuf::RepeatedPtrField<pb::Appearance>* pList, std::uint32_t Id,
                                     std::initializer_list<std::uint32_t> SpriteIds = {1},
                                     pb::FIXED_FRAME_GROUP Group = pb::FIXED_FRAME_GROUP_OBJECT_INITIAL)
{
    pb::Appearance* pAppearance = pList->Add();
    pAppearance->set_id(Id);
    pb::FrameGroup* pGroup = pAppearance->add_frame_group();
    pGroup->set_fixed_frame_group(Group);
    *pGroup->mutable_sprite_info() = makeSpriteInfo(SpriteIds);
    return *pAppearance;
}

inline QByteArray serialize(const google::protobuf::MessageLite& Message)
{
    const std::string Bytes = Message.SerializeAsString();
    return QByteArray(Bytes.data(), int(Bytes.size()));
}

// A manager holding the appearances of Message, their sprites on the sheets of makeMetadata.
inline std::shared_ptr<appearances::TAppearancesManager> makeAppearancesManager(const pb::Appearances& Message)
{
    const auto pMetadata = makeMetadata();
    auto pManager = std::make_shared<appearances::TAppearancesManager>();
    pManager->parseAppearances(serialize(Message), pMetadata);
    pManager->finalizeAppearances(pMetadata.get());
    return pManager;
}

} // namespace norva::test
