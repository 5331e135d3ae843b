#pragma once

#include "worldmap/worldmapcoordinate.h"
#include "worldmap/worldmapcuboid.h"
#include "worldmap/worldmapsubfieldcoordinate.h"

#include <QObject>

namespace norva::qmlcomponents
{

// A field position (x, y, floor) for QML. Writes of the value already held announce nothing.
class TWorldMapCoordinateQmlType : public QObject
{
    Q_OBJECT
    Q_PROPERTY(int x READ getX WRITE setX NOTIFY coordinateChanged)
    Q_PROPERTY(int y READ getY WRITE setY NOTIFY coordinateChanged)
    Q_PROPERTY(int z READ getZ WRITE setZ NOTIFY coordinateChanged)

public:
    explicit TWorldMapCoordinateQmlType(QObject* pParent = nullptr);
    ~TWorldMapCoordinateQmlType() override;

    int getX() const { return m_Coordinate.getX(); }
    int getY() const { return m_Coordinate.getY(); }
    int getZ() const { return m_Coordinate.getZ(); }
    void setX(int X);
    void setY(int Y);
    void setZ(int Z);

    const worldmap::TWorldMapCoordinate& getCoordinate() const { return m_Coordinate; }
    // Sets all three values and announces the change once when any differed.
    void setCoordinate(const worldmap::TWorldMapCoordinate& Coordinate);

    // False for a null argument.
    Q_INVOKABLE bool equals(norva::qmlcomponents::TWorldMapCoordinateQmlType* pOther) const;
    // The straight-line distance on the plane in whole fields, floors ignored; 0 for a null argument.
    Q_INVOKABLE int distanceTo(norva::qmlcomponents::TWorldMapCoordinateQmlType* pOther) const;

signals:
    void coordinateChanged();

private:
    worldmap::TWorldMapCoordinate m_Coordinate{0, 0, 0};
};

// A position in 1/32 field units plus a floor, for QML.
class TWorldMapSubfieldCoordinateQmlType : public QObject
{
    Q_OBJECT
    Q_PROPERTY(int subfieldX READ getSubfieldX WRITE setSubfieldX NOTIFY coordinateChanged)
    Q_PROPERTY(int subfieldY READ getSubfieldY WRITE setSubfieldY NOTIFY coordinateChanged)
    Q_PROPERTY(int z READ getZ WRITE setZ NOTIFY coordinateChanged)

public:
    explicit TWorldMapSubfieldCoordinateQmlType(QObject* pParent = nullptr);
    ~TWorldMapSubfieldCoordinateQmlType() override;

    int getSubfieldX() const { return m_Coordinate.getX(); }
    int getSubfieldY() const { return m_Coordinate.getY(); }
    int getZ() const { return m_Coordinate.getZ(); }
    void setSubfieldX(int X);
    void setSubfieldY(int Y);
    void setZ(int Z);

    const worldmap::TWorldMapSubfieldCoordinate& getCoordinate() const { return m_Coordinate; }
    void setCoordinate(const worldmap::TWorldMapSubfieldCoordinate& Coordinate);

    // False for a null argument.
    Q_INVOKABLE bool equals(norva::qmlcomponents::TWorldMapSubfieldCoordinateQmlType* pOther) const;

signals:
    void coordinateChanged();

private:
    worldmap::TWorldMapSubfieldCoordinate m_Coordinate{0, 0, 0};
};

// A box of fields over several floors, handed to QML by the camera viewport. Every read hands out
// a new coordinate object that the QML engine owns.
class TWorldMapCuboidQmlType : public QObject
{
    Q_OBJECT
    Q_PROPERTY(norva::qmlcomponents::TWorldMapCoordinateQmlType* highestTopLeftCoordinate READ
                   getHighestTopLeftCoordinate CONSTANT)
    Q_PROPERTY(norva::qmlcomponents::TWorldMapCoordinateQmlType* lowestBottomRightCoordinate READ
                   getLowestBottomRightCoordinate CONSTANT)
    Q_PROPERTY(norva::qmlcomponents::TWorldMapCoordinateQmlType* extent READ getExtent CONSTANT)

public:
    explicit TWorldMapCuboidQmlType(const worldmap::TWorldMapCuboid& Cuboid, QObject* pParent = nullptr);
    ~TWorldMapCuboidQmlType() override;

    const worldmap::TWorldMapCuboid& getCuboid() const { return m_Cuboid; }

    TWorldMapCoordinateQmlType* getHighestTopLeftCoordinate() const;
    TWorldMapCoordinateQmlType* getLowestBottomRightCoordinate() const;
    // x the width, y the height, z the depth.
    TWorldMapCoordinateQmlType* getExtent() const;

    // The field at an index that runs down a column (y), then across the columns (x), then down
    // the floors from the highest; the field of each lower floor is the one drawn under the same
    // screen place as the field of the top floor.
    Q_INVOKABLE norva::qmlcomponents::TWorldMapCoordinateQmlType*
    calculateWorldMapCoordinateForIndexByColumnFirstAndSkyToGroundIncludingShearing(int Index) const;

    // The same computation on plain values.
    static worldmap::TWorldMapCoordinate coordinateForIndex(const worldmap::TWorldMapCuboid& Cuboid, int Index);

private:
    worldmap::TWorldMapCuboid m_Cuboid;
};

// Objects for QML: no QObject parent, owned by the QML engine's garbage collection.
TWorldMapCoordinateQmlType* createWorldMapCoordinateQmlType(const worldmap::TWorldMapCoordinate& Coordinate);
TWorldMapSubfieldCoordinateQmlType*
createWorldMapSubfieldCoordinateQmlType(const worldmap::TWorldMapSubfieldCoordinate& Coordinate);
TWorldMapCuboidQmlType* createWorldMapCuboidQmlType(const worldmap::TWorldMapCuboid& Cuboid);

} // namespace norva::qmlcomponents
