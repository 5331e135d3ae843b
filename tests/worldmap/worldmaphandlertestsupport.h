#pragma once

#include "../appearances/appearancestestsupport.h"
#include "../network/manualclock.h"
#include "appearances/appearanceinstance.h"
#include "appearances/appearanceinstancefactory.h"
#include "appearances/appearancesmanager.h"
#include "appearances/appearancetype.h"
#include "creatures/creature.h"
#include "creatures/creaturemovementspeedcalculator.h"
#include "creatures/creaturestorage.h"
#include "creatures/protocol/creatureprotocolmessagehandler.h"
#include "effects/effectstorage.h"
#include "sprites/spritesheetsmetadatamanager.h"
#include "worldmap/ambientlightstorage.h"
#include "worldmap/model/worldmapfield.h"
#include "worldmap/model/worldmapstorage.h"
#include "worldmap/protocol/worldmapprotocolmessagehandler.h"
#include "worldmap/worldmapviewport.h"

#include "protobuf/assets/appearances.pb.h"
#include "protobuf/protocol/maprecords.pb.h"

#include <QByteArray>

#include <cstdint>
#include <initializer_list>
#include <memory>
#include <vector>

namespace norva::test
{

namespace pbp = norva::protobuf::protocol;

// Object ids the handler tests' appearances know.
constexpr std::uint32_t GroundId = 100;
constexpr std::uint32_t ItemId = 200;
constexpr std::uint32_t BottomId = 300;
constexpr std::uint32_t OutfitId = 128;
constexpr std::uint32_t MountId = 129;

// Appearances with a ground, a common item, a bottom object, an outfit and a mount.
inline std::shared_ptr<appearances::TAppearancesManager> makeHandlerTestAppearances()
{
    namespace pba = norva::protobuf::appearances;
    pba::Appearances Message;
    const auto add =
        [](pba::Appearance* pAppearance, std::uint32_t Id, std::initializer_list<pba::FIXED_FRAME_GROUP> Groups)
    {
        pAppearance->set_id(Id);
        for (const pba::FIXED_FRAME_GROUP Group : Groups)
        {
            pba::FrameGroup* pGroup = pAppearance->add_frame_group();
            pGroup->set_fixed_frame_group(Group);
            pba::SpriteInfo* pInfo = pGroup->mutable_sprite_info();
            pInfo->set_pattern_width(1);
            pInfo->set_pattern_height(1);
            pInfo->set_pattern_depth(1);
            pInfo->set_layers(1);
            pInfo->add_sprite_id(1);
        }
        return pAppearance;
    };
    add(Message.add_object(), GroundId, {pba::FIXED_FRAME_GROUP_OBJECT_INITIAL})
        ->mutable_flags()
        ->mutable_bank()
        ->set_waypoints(150);
    add(Message.add_object(), ItemId, {pba::FIXED_FRAME_GROUP_OBJECT_INITIAL});
    add(Message.add_object(), BottomId, {pba::FIXED_FRAME_GROUP_OBJECT_INITIAL})->mutable_flags()->set_bottom(true);
    add(Message.add_outfit(), OutfitId, {pba::FIXED_FRAME_GROUP_OUTFIT_IDLE, pba::FIXED_FRAME_GROUP_OUTFIT_MOVING});
    add(Message.add_outfit(), MountId, {pba::FIXED_FRAME_GROUP_OUTFIT_IDLE, pba::FIXED_FRAME_GROUP_OUTFIT_MOVING});
    // The factory's blank effect stands on effect 13.
    add(Message.add_effect(), 13, {pba::FIXED_FRAME_GROUP_OBJECT_INITIAL});
    return norva::test::makeAppearancesManager(Message);
}

// One session's world model with both map handlers on it, the storage without margins as the
// session makes it, step durations 400 ms per step.
struct THandlerWorld
{
    THandlerWorld()
    {
        pSpeed->setFormula(0.0, 1.0, 400.0);
        pSpeed->setStepTimeGranularity(50);
        pWorldMap->setHorizontalMargins(0, 0);
        pWorldMap->setVerticalMargins(0, 0);
    }

    std::shared_ptr<TManualClock> pClock = std::make_shared<TManualClock>();
    std::shared_ptr<creatures::TCreatureMovementSpeedCalculator> pSpeed =
        std::make_shared<creatures::TCreatureMovementSpeedCalculator>();
    std::shared_ptr<worldmap::TWorldMapStorage> pWorldMap =
        std::make_shared<worldmap::TWorldMapStorage>(pSpeed, pClock);
    std::shared_ptr<creatures::TCreatureStorage> pCreatures = std::make_shared<creatures::TCreatureStorage>();
    std::shared_ptr<appearances::TAppearanceInstanceFactory> pFactory =
        std::make_shared<appearances::TAppearanceInstanceFactory>(makeHandlerTestAppearances());
    std::shared_ptr<effects::TEffectStorage> pEffects = std::make_shared<effects::TEffectStorage>(100);
    std::shared_ptr<worldmap::TAmbientLightStorage> pAmbientLight = std::make_shared<worldmap::TAmbientLightStorage>(0);
    std::shared_ptr<worldmap::TWorldMapViewport> pViewport = std::make_shared<worldmap::TWorldMapViewport>();
    std::shared_ptr<creatures::TCreatureProtocolMessageHandler> pCreatureHandler =
        std::make_shared<creatures::TCreatureProtocolMessageHandler>(pWorldMap, pCreatures, pFactory, pClock);
    worldmap::TWorldmapProtocolMessageHandler mapHandler{pWorldMap, pAmbientLight, pCreatures, pEffects,
                                                         pFactory,  pClock,        pViewport,  pCreatureHandler};

    // The appearance ids of the field's pile, bottom first; empty without a field.
    std::vector<std::uint16_t> pileAt(const worldmap::TWorldMapCoordinate& Coordinate) const
    {
        std::vector<std::uint16_t> Ids;
        if (const auto pField = pWorldMap->getField(Coordinate))
        {
            for (const auto& pInstance : pField->getAppearanceInstances())
            {
                Ids.push_back(pInstance->getAppearanceType().getId());
            }
        }
        return Ids;
    }
};

inline void setCoordinate(pbp::Coordinate& Target, int X, int Y, int Z)
{
    Target.set_x(static_cast<std::uint32_t>(X));
    Target.set_y(static_cast<std::uint32_t>(Y));
    Target.set_z(static_cast<std::uint32_t>(Z));
}

inline pbp::AppearanceInstance objectRecord(std::uint32_t Id)
{
    pbp::AppearanceInstance Record;
    Record.set_appearance_type_id(Id);
    return Record;
}

// A creature record: creature Id replacing Replaced (Id itself for an update).
inline pbp::AppearanceInstance creatureRecord(std::uint32_t Id, std::uint32_t Replaced, const char* Name = nullptr)
{
    pbp::AppearanceInstance Record;
    pbp::CreatureData* pData = Record.MutableExtension(pbp::creature_data);
    pData->set_creature_id(Id);
    pData->set_replaced_creature_id(Replaced);
    if (Name)
    {
        pData->set_name(Name);
    }
    return Record;
}

// Adds one map field with the records to the area, followed by Skip untouched fields.
inline void addField(pbp::MapArea& Area, std::initializer_list<pbp::AppearanceInstance> Records, std::uint32_t Skip = 0)
{
    pbp::MapField* pField = Area.mutable_field_data()->mutable_fields()->add_fields();
    for (const pbp::AppearanceInstance& Record : Records)
    {
        *pField->add_appearance_instances() = Record;
    }
    if (Skip != 0)
    {
        pField->set_skip_fields(Skip);
    }
}

} // namespace norva::test
