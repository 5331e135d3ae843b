#pragma once

#include "input/actions/gameactionsimple.h"

#include "worldmap/worldmapcoordinate.h"

#include <QtGlobal>
#include <limits>
#include <optional>

namespace norva::input
{

// Type 244: open the cyclopedia on a tab (0 items, 1 bestiary, 2 character, 3 charms, 4 map,
// 5 houses), optionally at an object type, a monster race, a field of the map with the map at a
// scale (not-a-number: the map's own) or a house; 0 selects no race and no house.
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
    quint16 getMonsterRaceID() const { return m_MonsterRaceID; }
    void setMonsterRaceID(quint16 MonsterRaceID) { m_MonsterRaceID = MonsterRaceID; }
    quint32 getHouseID() const { return m_HouseID; }
    void setHouseID(quint32 HouseID) { m_HouseID = HouseID; }

private:
    int32_t m_Tab;
    quint16 m_ObjectTypeID;
    std::optional<norva::worldmap::TWorldMapCoordinate> m_MapCoordinate;
    float m_MapScale;
    quint16 m_MonsterRaceID = 0;
    quint32 m_HouseID = 0;
};

} // namespace norva::input
