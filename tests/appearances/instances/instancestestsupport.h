#pragma once

#include "../appearancestestsupport.h"
#include "appearances/appearanceinstance.h"
#include "appearances/appearancetype.h"
#include "appearances/types/spritesheetappearanceinstancespriteinfo.h"

#include <gtest/gtest.h>

#include <functional>
#include <initializer_list>
#include <map>
#include <memory>

namespace norva::test
{

// A frame group whose sprite ids count up from FirstId in storage order (layer fastest, then x,
// y, z, frame), so a drawn sprite id tells which pattern, layer and frame was chosen.
struct TGroupLayout
{
    TGroupLayout(std::uint32_t Width = 1, std::uint32_t Height = 1, std::uint32_t Depth = 1, std::uint32_t Layers = 1,
                 std::uint32_t Frames = 1, std::uint32_t FirstId = 1, std::vector<std::uint32_t> Durations = {},
                 protobuf::shared::ANIMATION_LOOP_TYPE LoopType = protobuf::shared::ANIMATION_LOOP_TYPE_INFINITE,
                 std::uint32_t LoopCount = 0)
        : Width(Width)
        , Height(Height)
        , Depth(Depth)
        , Layers(Layers)
        , Frames(Frames)
        , FirstId(FirstId)
        , Durations(std::move(Durations))
        , LoopType(LoopType)
        , LoopCount(LoopCount)
    {
    }

    std::uint32_t Width;
    std::uint32_t Height;
    std::uint32_t Depth;
    std::uint32_t Layers;
    std::uint32_t Frames;
    std::uint32_t FirstId;
    // Phase durations; empty for a group without animation (unless it has several frames).
    std::vector<std::uint32_t> Durations;
    protobuf::shared::ANIMATION_LOOP_TYPE LoopType;
    std::uint32_t LoopCount;
    bool Synchronized = false;
};

inline pb::SpriteInfo makeGroupSpriteInfo(const TGroupLayout& Layout)
{
    pb::SpriteInfo Info;
    Info.set_pattern_width(Layout.Width);
    Info.set_pattern_height(Layout.Height);
    Info.set_pattern_depth(Layout.Depth);
    Info.set_layers(Layout.Layers);
    const std::uint32_t Count = Layout.Width * Layout.Height * Layout.Depth * Layout.Layers * Layout.Frames;
    for (std::uint32_t Index = 0; Index < Count; ++Index)
    {
        Info.add_sprite_id(Layout.FirstId + Index);
    }
    if (!Layout.Durations.empty() || Layout.Frames > 1)
    {
        pb::SpriteAnimation* pAnimation = Info.mutable_animation();
        pAnimation->set_loop_type(Layout.LoopType);
        pAnimation->set_loop_count(Layout.LoopCount);
        pAnimation->set_synchronized(Layout.Synchronized);
        for (const std::uint32_t Duration : Layout.Durations)
        {
            pb::SpritePhase* pPhase = pAnimation->add_sprite_phase();
            pPhase->set_duration_min(Duration);
            pPhase->set_duration_max(Duration);
        }
    }
    return Info;
}

// An appearance type of the kind with the given frame groups (keyed 0 object, 1 outfit idle,
// 2 outfit moving), converted like the asset's.
inline appearances::TAppearanceType makeType(int Kind, const std::map<int, TGroupLayout>& Groups,
                                             const std::function<void(pb::AppearanceFlags&)>& SetFlags = {},
                                             std::uint32_t Id = 100)
{
    pb::Appearance Appearance;
    Appearance.set_id(Id);
    for (const auto& [Group, Layout] : Groups)
    {
        pb::FrameGroup* pGroup = Appearance.add_frame_group();
        pGroup->set_fixed_frame_group(Group == 1   ? pb::FIXED_FRAME_GROUP_OUTFIT_IDLE
                                      : Group == 2 ? pb::FIXED_FRAME_GROUP_OUTFIT_MOVING
                                                   : pb::FIXED_FRAME_GROUP_OBJECT_INITIAL);
        *pGroup->mutable_sprite_info() = makeGroupSpriteInfo(Layout);
    }
    if (SetFlags)
    {
        SetFlags(*Appearance.mutable_flags());
    }
    return appearances::TAppearanceType::fromProtobuf(Kind, Appearance, makeMetadata());
}

inline appearances::TAppearanceType makeObjectType(const TGroupLayout& Layout,
                                                   const std::function<void(pb::AppearanceFlags&)>& SetFlags = {})
{
    return makeType(0, {{0, Layout}}, SetFlags);
}

// The sprite id of a plain sheet sprite info; 0 for none or another kind.
inline std::uint32_t spriteIdOf(const appearances::TAppearanceInstanceSpriteInfoPointer& pInfo)
{
    const auto* pSprite = dynamic_cast<const appearances::TSpritesheetAppearanceInstanceSpriteInfo*>(pInfo.get());
    return pSprite ? pSprite->getSpriteId() : 0;
}

inline std::uint32_t currentSpriteId(const appearances::TAppearanceInstance& Instance)
{
    return spriteIdOf(Instance.getCurrentSpriteInfo());
}

} // namespace norva::test
