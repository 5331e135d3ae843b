#pragma once

#include "worldmap/worldmapcoordinate.h"
#include "worldmap/worldmapcuboid.h"
#include "worldmap/worldmapextent.h"

#include <QObject>

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

namespace norva::worldmap
{

class TWorldMapStorage;

// A yes/no question about the fields of the world map.
class TCacheableWorldMapFunction
{
public:
    virtual ~TCacheableWorldMapFunction() = default;
    virtual bool operator()(const TWorldMapCoordinate& Coordinate) = 0;
};

// Caches the answers of a question about fields for every coordinate of the world-map storage's
// stored volume, one bit each. A lookup computes only its own answer; a change of the stored
// volume forgets every answer; a change at a coordinate answers it anew at once and forgets the
// answers that depend on it, which lie at the dependency offsets from it.
class TCacheForWorldmapStorageLookupMembers : public QObject, public TCacheableWorldMapFunction
{
    Q_OBJECT

public:
    using TPredicate = std::function<bool(const TWorldMapCoordinate&)>;

    TCacheForWorldmapStorageLookupMembers(std::vector<TWorldMapExtent> DependencyOffsets,
                                          std::shared_ptr<TWorldMapStorage> pStorage, TPredicate Predicate);
    ~TCacheForWorldmapStorageLookupMembers() override;

    // False outside the stored volume, without asking the question.
    bool operator()(const TWorldMapCoordinate& Coordinate) override;
    // Inline, an answer already computed in a few instructions: the light map asks it several
    // times for every field of every floor in every frame.
    bool lookup(const TWorldMapCoordinate& Coordinate)
    {
        std::int64_t Index = 0;
        if (!indexOf(Coordinate, Index))
        {
            return false;
        }
        const auto Bit = static_cast<std::uint64_t>(Index);
        if (Bit < m_Computed.size() && m_Computed[static_cast<std::size_t>(Bit)])
        {
            return m_Values[static_cast<std::size_t>(Bit)];
        }
        return computeLookup(Coordinate, Index);
    }

    // The answers for Count fields eastwards from First ((x, y, z), (x + 1, y, z), ...) into
    // Answers (resized to Count), each as lookup gives it: the light map asks for whole rows.
    void lookupRow(const TWorldMapCoordinate& First, std::int32_t Count, std::vector<char>& Answers);

    // The coordinates whose uncovered test looks at a changed coordinate: the deeper floors of
    // the same position and those one field up and to the left, on the same and deeper floors.
    static std::vector<TWorldMapExtent> uncoveredDependencyOffsets();

public slots:
    void setGeometry(const norva::worldmap::TWorldMapCuboid& Volume);
    void invalidate(const norva::worldmap::TWorldMapCoordinate& Coordinate);

private:
    // The bit index of a coordinate; false when it lies outside the volume.
    bool indexOf(const TWorldMapCoordinate& Coordinate, std::int64_t& Index) const
    {
        if (!isInShearedCuboid(m_Geometry, Coordinate))
        {
            return false;
        }
        Index = unboundedIndexOf(Coordinate);
        return true;
    }
    std::int64_t unboundedIndexOf(const TWorldMapCoordinate& Coordinate) const
    {
        const TWorldMapCoordinate& First = m_Geometry.getHighestTopLeftCoordinate();
        const TWorldMapExtent& Extent = m_Geometry.getExtent();
        const std::int64_t Floor = Coordinate.getZ() - First.getZ();
        const std::int64_t Column = Coordinate.getX() + Floor - First.getX();
        const std::int64_t Row = Coordinate.getY() + Floor - First.getY();
        return (Floor * Extent.getY() + Row) * Extent.getX() + Column;
    }
    [[noreturn]] static void throwOutOfRange();
    // Only a change makes the answers that depend on a coordinate stale; computing an answer on a
    // lookup leaves the others as they are, so each answer is computed once until a change.
    void forgetDependantsOf(std::int64_t Index);
    void computeAt(const TWorldMapCoordinate& Coordinate, std::int64_t Index);
    // A lookup's answer not computed yet (or an index beyond the answers, which throws).
    bool computeLookup(const TWorldMapCoordinate& Coordinate, std::int64_t Index);

    std::shared_ptr<TWorldMapStorage> m_pStorage;
    TPredicate m_Predicate;
    std::vector<TWorldMapExtent> m_DependencyOffsets;
    std::vector<std::int32_t> m_IndexDeltas;
    TWorldMapCuboid m_Geometry;
    std::vector<bool> m_Values;
    std::vector<bool> m_Computed;
};

} // namespace norva::worldmap
