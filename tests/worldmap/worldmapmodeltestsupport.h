#pragma once

#include "../appearances/instances/instancestestsupport.h"
#include "appearances/hangableobjectappearanceinstance.h"
#include "appearances/patternobjectappearanceinstance.h"
#include "creatures/creature.h"
#include "creatures/creatureplaceholderappearanceinstance.h"
#include "creatures/creaturestorage.h"

#include <deque>
#include <functional>
#include <memory>

namespace norva::test
{

// Appearance types with the flags a map field looks at, and instances of them. The types live as
// long as the fixture, since instances point at their type.
class WorldMapObjects
{
public:
    using TFlags = std::function<void(pb::AppearanceFlags&)>;
    using TInstance = std::shared_ptr<appearances::TAppearanceInstance>;

    const appearances::TAppearanceType& type(const TFlags& Flags)
    {
        m_Types.push_back(makeObjectType(TGroupLayout(), Flags));
        return m_Types.back();
    }

    TInstance object(const TFlags& Flags = {})
    {
        return std::make_shared<appearances::TPatternObjectAppearanceInstance>(
            type(Flags), worldmap::TWorldMapCoordinate(), appearances::TAppearanceInstanceCreation{});
    }

    TInstance ground(std::uint32_t Waypoints = 100, std::uint32_t Elevation = 0)
    {
        return object([=](pb::AppearanceFlags& F) {
            F.mutable_bank()->set_waypoints(Waypoints);
            if (Elevation != 0)
            {
                F.mutable_height()->set_elevation(Elevation);
            }
        });
    }
    TInstance border() { return object([](pb::AppearanceFlags& F) { F.set_clip(true); }); }
    TInstance bottom() { return object([](pb::AppearanceFlags& F) { F.set_bottom(true); }); }
    TInstance top() { return object([](pb::AppearanceFlags& F) { F.set_top(true); }); }
    TInstance elevated(std::uint32_t Elevation)
    {
        return object([=](pb::AppearanceFlags& F) { F.mutable_height()->set_elevation(Elevation); });
    }

    // A creature of the storage and its placeholder.
    std::shared_ptr<creatures::TCreature> creature(std::uint32_t Id)
    {
        return m_Creatures.createCreature(Id);
    }
    std::shared_ptr<appearances::TCreaturePlaceholderAppearanceInstance> placeholder(std::uint32_t Id)
    {
        return creature(Id)->getPlaceholderInstance();
    }

    creatures::TCreatureStorage m_Creatures;

private:
    std::deque<appearances::TAppearanceType> m_Types;
};

} // namespace norva::test
