#pragma once

#include "worldmap/worldmapcoordinate.h"
#include "worldmap/worldmapcuboid.h"

#include <QColor>
#include <QObject>

#include <cstdint>
#include <map>
#include <memory>
#include <utility>
#include <vector>

namespace shared
{
class IClockService;
}

namespace norva::appearances
{
class TAppearanceInstance;
class TCreaturePlaceholderAppearanceInstance;
} // namespace norva::appearances

namespace norva::creatures
{
class TCreature;
class TCreatureMovementSpeedCalculator;
} // namespace norva::creatures

namespace norva::input
{
class TLocationWorldMapCoordinateWithStackPositionContext;
}

namespace norva::minimap
{
class TWaypointCostMap;
}

namespace norva::worldmap
{

class TWorldMapField;

// What the minimap shows of a field.
struct TMinimapFieldInformation
{
    QColor colour;
    std::uint8_t speed = 254;
    bool notWalkable = true;
    bool unpassable = true;
};

// The part of the world the client knows: the fields inside the stored volume, by coordinate.
// Floors are sheared: a coordinate lies in the volume when its position projected onto the
// volume's first floor lies in the volume's rectangle. The storage drops what falls outside when
// the volume changes, announces every change of a field's content by coordinate, moves creatures
// between fields and starts their steps.
class TWorldMapStorage : public QObject
{
    Q_OBJECT

public:
    using TField = std::shared_ptr<TWorldMapField>;
    using TInstance = std::shared_ptr<appearances::TAppearanceInstance>;
    using TPlaceholder = std::shared_ptr<appearances::TCreaturePlaceholderAppearanceInstance>;

    TWorldMapStorage(std::shared_ptr<creatures::TCreatureMovementSpeedCalculator> pSpeedCalculator,
                     std::shared_ptr<::shared::IClockService> pClock);
    ~TWorldMapStorage() override;

    // The volume grows by the margins; fields outside the new volume are dropped, one signal each.
    virtual void setStoredVolume(const TWorldMapCuboid& Volume);
    virtual TWorldMapCuboid getStoredVolume() const;
    virtual bool isInStoredVolume(const TWorldMapCoordinate& Coordinate) const;
    virtual bool hasField(const TWorldMapCoordinate& Coordinate) const;
    virtual TField getField(const TWorldMapCoordinate& Coordinate) const;
    virtual std::vector<std::pair<TWorldMapCoordinate, TField>> getFieldsInCuboid(const TWorldMapCuboid& Cuboid) const;
    // Changes whenever a field is added, replaced or removed (not when a field's things change).
    std::uint64_t getFieldsRevision() const { return m_FieldsRevision; }
    // The same fields in the same order, without holding them: Fields is refilled with plain pointers,
    // valid while the storage keeps the fields.
    virtual void collectFieldsInCuboid(const TWorldMapCuboid& Cuboid,
                                       std::vector<std::pair<TWorldMapCoordinate, TWorldMapField*>>& Fields) const;
    virtual std::vector<std::shared_ptr<creatures::TCreature>>
    getCreaturesInCuboid(const TWorldMapCuboid& Cuboid) const;
    // Empty outside the stored volume.
    virtual TField getOrCreateField(const TWorldMapCoordinate& Coordinate);
    // Replaces or (with an empty field) removes the field; ignored outside the stored volume.
    virtual void setField(const TWorldMapCoordinate& Coordinate, TField pField);
    // Throws std::runtime_error when there is no creature at the source or no target field.
    virtual void moveCreature(const TWorldMapCoordinate& Source, std::uint8_t StackPosition,
                              const TWorldMapCoordinate& Target);
    virtual void placeCreature(const TPlaceholder& pPlaceholder, const TWorldMapCoordinate& Target);
    virtual TInstance getAppearanceInstanceAt(const TWorldMapCoordinate& Coordinate, std::uint8_t StackPosition) const;
    // Throws std::runtime_error "no creature found at coordinate/position" when there is none.
    virtual TPlaceholder getCreaturePlaceholderAt(const TWorldMapCoordinate& Coordinate,
                                                  std::uint8_t StackPosition) const;
    virtual std::uint8_t getElevation(const TWorldMapCoordinate& Coordinate) const;
    virtual std::uint16_t getGroundSpeed(const TWorldMapCoordinate& Coordinate) const;
    virtual int getWalkability(const TWorldMapCoordinate& Coordinate) const;
    virtual bool hasUnpassableObject(const TWorldMapCoordinate& Coordinate) const;
    virtual bool hasGround(const TWorldMapCoordinate& Coordinate) const;
    virtual bool hasTranslucentObject(const TWorldMapCoordinate& Coordinate) const;
    // Open to the sky: no covering floor above the coordinate (never below ground).
    virtual bool isUncovered(const TWorldMapCoordinate& Coordinate) const;
    // The field must exist; throws std::out_of_range for a position beyond its pile.
    virtual appearances::TAppearanceInstance*
    getAppearanceInstancePointer(const input::TLocationWorldMapCoordinateWithStackPositionContext& Context) const;
    virtual void startCreatureStep(const std::shared_ptr<creatures::TCreature>& pCreature,
                                   const TWorldMapCoordinate& Source, const TWorldMapCoordinate& Target,
                                   std::uint8_t SourceElevation, std::uint8_t TargetElevation);
    virtual void advanceAnimations(std::int64_t Now);
    virtual std::shared_ptr<minimap::TWaypointCostMap> getWaypointCostMap(const TWorldMapCoordinate& Floor,
                                                                          const TWorldMapCoordinate& Start,
                                                                          const TWorldMapCoordinate& Destination) const;
    virtual void setHorizontalMargins(std::int32_t Left, std::int32_t Right);
    virtual void setVerticalMargins(std::int32_t Top, std::int32_t Bottom);
    virtual std::shared_ptr<TMinimapFieldInformation>
    getMinimapFieldInformation(const TWorldMapCoordinate& Coordinate) const;
    virtual std::map<TWorldMapCoordinate, TMinimapFieldInformation>
    getMinimapFieldInformationOfFloor(std::int32_t Floor) const;
    // Returns notWalkable.
    virtual bool fillMinimapFieldInformation(const TWorldMapField& Field, TMinimapFieldInformation& Information) const;

signals:
    void informationAtWorldMapCoordinateHasChanged(norva::worldmap::TWorldMapCoordinate Coordinate);
    void storedVolumeHasChanged(norva::worldmap::TWorldMapCuboid NewStoredVolume);

private:
    void connectField(const TField& pField);
    void disconnectField(const TField& pField);

    TWorldMapCuboid m_StoredVolume;
    std::map<TWorldMapCoordinate, TField> m_Fields;
    std::uint64_t m_FieldsRevision = 0;
    std::shared_ptr<creatures::TCreatureMovementSpeedCalculator> m_pSpeedCalculator;
    std::shared_ptr<::shared::IClockService> m_pClock;
    std::int32_t m_LeftMargin = 0;
    std::int32_t m_RightMargin = 0;
    std::int32_t m_TopMargin = 0;
    std::int32_t m_BottomMargin = 0;
};

// The highest floor drawn above a position.
int getFirstVisibleFloor(const TWorldMapStorage& Storage, const TWorldMapCoordinate& Position);

// No ground on the floors from just above the position up to LowestFloor (sheared).
bool hasNoGroundAbove(const TWorldMapStorage& Storage, const TWorldMapCoordinate& Position, int LowestFloor);

} // namespace norva::worldmap
