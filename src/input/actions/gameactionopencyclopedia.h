#pragma once

#include "input/actions/gameactionsimple.h"

#include "worldmap/worldmapcoordinate.h"

#include <QtGlobal>
#include <limits>
#include <optional>

namespace norva::input
{

// Type 244: open the cyclopedia on a tab (0 items, 1 bestiary, 2 character, 3 charms, 4 map),
// optionally at an object type or a field of the map, the map at a scale (not-a-number: the map's
// own).
class TGameActionOpenCyclopedia : public TGameActionSimple
{
public:
    TGameActionOpenCyclopedia(int32_t Tab, quint16 ObjectTypeID,
                              const std::optional<norva::worldmap::TWorldMapCoordinate>& MapCoordinate,
                              float MapScale = std::numeric_limits<float>::quiet_NaN());

    int32_t getTab() const;
    quint16 getObjectTypeID() const;
    const std::optional<norva::worldmap::TWorldMapCoordinate>& getMapCoordinate() const;
    float getMapScale() const;
    // The race the monsters tab shows (0 none) and the house the houses tab shows.
    quint16 getMonsterRaceId() const { return m_MonsterRaceId; }
    void setMonsterRaceId(quint16 RaceId) { m_MonsterRaceId = RaceId; }
    quint32 getHouseId() const { return m_HouseId; }
    void setHouseId(quint32 HouseId) { m_HouseId = HouseId; }

private:
    int32_t m_Tab;
    quint16 m_ObjectTypeID;
    std::optional<norva::worldmap::TWorldMapCoordinate> m_MapCoordinate;
    float m_MapScale;
    quint16 m_MonsterRaceId = 0;
    quint32 m_HouseId = 0;
};

} // namespace norva::input
