#pragma once

#include "worldmap/worldmapcoordinate.h"

#include <QColor>
#include <QMetaType>
#include <QObject>

#include <cstdint>
#include <memory>
#include <utility>
#include <vector>

namespace norva::appearances
{
class TAppearanceInstance;
class TAppearanceType;
class TCreaturePlaceholderAppearanceInstance;
} // namespace norva::appearances

namespace norva::creatures
{
class TCreature;
}

namespace norva::worldmap
{

// The content of one map field: a pile of at most ten appearance instances in the server's
// stack order (index 0 the bottom), their draw order, the elevation they build up and two view
// flags, and the answers to the game's questions about the pile. Stack positions are unsigned
// 8-bit; 255 means none.
class TWorldMapField : public QObject
{
    Q_OBJECT

public:
    using TInstance = std::shared_ptr<appearances::TAppearanceInstance>;
    using TInstances = std::vector<TInstance>;
    using TPlaceholder = std::shared_ptr<appearances::TCreaturePlaceholderAppearanceInstance>;
    using TStackEntry = std::pair<std::uint8_t, TInstance>;

    static constexpr std::uint8_t Capacity = 10;
    static constexpr std::uint8_t NoStackPosition = 255;
    static constexpr std::uint8_t MaximumElevation = 24;
    static constexpr std::uint16_t NoGroundSpeed = 255;

    explicit TWorldMapField(const TWorldMapCoordinate& Coordinate);
    ~TWorldMapField() override;

    virtual bool isEmpty() const;
    virtual const TWorldMapCoordinate& getCoordinate() const;
    virtual const TInstances& getAppearanceInstances() const;
    virtual const TInstances& getAppearanceInstancesInDrawOrder() const;
    virtual std::vector<std::shared_ptr<creatures::TCreature>> getCreatures() const;
    // Replaces the whole pile; instances beyond the capacity are dropped.
    virtual void setAppearanceInstances(const TInstances& Instances);
    // Inserts at the stack position (appends from the count on); returns the instance pushed out
    // of a full pile.
    virtual TInstance insertAppearanceInstance(TInstance pInstance, std::uint8_t StackPosition);
    // Inserts by stacking order; returns the instance pushed out, or the instance itself when
    // its place lies beyond the capacity (the pile is then unchanged).
    virtual TInstance addAppearanceInstance(TInstance pInstance);
    virtual TInstance removeAppearanceInstance(std::uint8_t StackPosition);
    virtual TInstance getAppearanceInstance(std::uint8_t StackPosition) const;
    virtual TStackEntry getTopMoveObject() const;
    virtual TStackEntry getTopUseObject() const;
    virtual TStackEntry getTopCorpseContainer() const;
    virtual TStackEntry getTopLookObject() const;
    virtual TStackEntry getTopUseTarget() const;
    virtual TPlaceholder getTopCreature() const;
    // The index of that very instance; 255 when it is not on the field.
    virtual std::uint8_t getStackPosition(const TInstance& pInstance) const;
    // Removes and returns the instance at the position only when it is a creature placeholder.
    virtual TPlaceholder takeCreaturePlaceholder(std::uint8_t StackPosition);
    virtual TInstance replaceAppearanceInstance(std::uint8_t StackPosition, TInstance pInstance);
    virtual bool hasLookableGroundOrBottom() const;
    virtual bool hasGround() const;
    virtual bool hasBottomObject() const;
    virtual bool hasSightBlockingObject() const;
    virtual bool hasDontHideObject() const;
    virtual bool hasTranslucentObject() const;
    virtual bool hasObjectToAvoidOrCreature() const;
    virtual bool isBlocked() const;
    virtual bool hasUnpassableObject() const;
    virtual bool coversLowerFloors() const;
    virtual bool blocksView() const;
    // Whether an instance of a lying-object type is on the field, kept with the view flags: the
    // map's renderer asks it of every field in every frame.
    bool hasLyingObject() const { return m_HasLyingObject; }
    virtual std::uint8_t getElevation() const;
    // The waypoints of the first ground in stack order; 255 without ground.
    virtual std::uint16_t getGroundSpeed() const;
    // 0 walkable, 1 blocked, 2 not walkable (no ground, or a player or an object that forbids it).
    virtual int getWalkability() const;
    virtual void advanceAnimations(std::int64_t Now);
    // The automap colour of the topmost instance that has one; invalid when none has.
    virtual QColor getMinimapColour() const;
    virtual void updateElevationAndHooks();
    virtual void updateDrawOrder();
    virtual void updateViewFlags();

signals:
    void appearanceInstancesChanged(const norva::worldmap::TWorldMapField* pWorldMapField);

private:
    // Draw order, elevation and hooks, view flags, then the signal.
    void finishChange();
    bool anyType(bool (*Predicate)(const appearances::TAppearanceType&)) const;

    TInstances m_Instances;
    TInstances m_DrawOrder;
    TWorldMapCoordinate m_Coordinate;
    std::uint8_t m_Elevation = 0;
    std::uint8_t m_Capacity = Capacity;
    bool m_CoversLowerFloors = false;
    bool m_BlocksView = false;
    bool m_HasLyingObject = false;
};

// The draw priority class 0 to 9 of an appearance, from its type and the flag byte of the
// instance's sprite draw information.
int appearanceDrawOrderClass(const appearances::TAppearanceType& Type, std::uint8_t Flag);

} // namespace norva::worldmap

Q_DECLARE_METATYPE(const norva::worldmap::TWorldMapField*)
