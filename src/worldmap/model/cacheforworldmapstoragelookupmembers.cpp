#include "worldmap/model/cacheforworldmapstoragelookupmembers.h"

#include "worldmap/model/worldmapstorage.h"

#include <algorithm>
#include <stdexcept>

namespace norva::worldmap
{

TCacheForWorldmapStorageLookupMembers::TCacheForWorldmapStorageLookupMembers(
    std::vector<TWorldMapExtent> DependencyOffsets, std::shared_ptr<TWorldMapStorage> pStorage, TPredicate Predicate)
    : m_pStorage(std::move(pStorage))
    , m_Predicate(std::move(Predicate))
    , m_DependencyOffsets(std::move(DependencyOffsets))
{
    setGeometry(m_pStorage->getStoredVolume());
    connect(m_pStorage.get(), &TWorldMapStorage::storedVolumeHasChanged, this,
            &TCacheForWorldmapStorageLookupMembers::setGeometry);
    connect(m_pStorage.get(), &TWorldMapStorage::informationAtWorldMapCoordinateHasChanged, this,
            &TCacheForWorldmapStorageLookupMembers::invalidate);
}

TCacheForWorldmapStorageLookupMembers::~TCacheForWorldmapStorageLookupMembers() = default;

bool TCacheForWorldmapStorageLookupMembers::operator()(const TWorldMapCoordinate& Coordinate)
{
    return lookup(Coordinate);
}

void TCacheForWorldmapStorageLookupMembers::throwOutOfRange()
{
    throw std::out_of_range("invalid vector<bool> subscript");
}

std::vector<TWorldMapExtent> TCacheForWorldmapStorageLookupMembers::uncoveredDependencyOffsets()
{
    std::vector<TWorldMapExtent> Offsets;
    for (int Floor = 1; Floor <= 7; ++Floor)
    {
        Offsets.emplace_back(0, 0, Floor);
    }
    for (int Floor = 0; Floor <= 7; ++Floor)
    {
        Offsets.emplace_back(-1, -1, Floor);
    }
    return Offsets;
}

void TCacheForWorldmapStorageLookupMembers::setGeometry(const TWorldMapCuboid& Volume)
{
    m_Geometry = Volume;
    const TWorldMapExtent& Extent = Volume.getExtent();
    const std::size_t Count = Extent.getX() > 0 && Extent.getY() > 0 && Extent.getZ() > 0
                                  ? static_cast<std::size_t>(Extent.getX()) * Extent.getY() * Extent.getZ()
                                  : 0;
    if (Count != m_Values.size())
    {
        m_Values.resize(Count);
        m_Computed.resize(Count);
        m_IndexDeltas.clear();
        for (const TWorldMapExtent& Offset : m_DependencyOffsets)
        {
            m_IndexDeltas.push_back(
                static_cast<std::int32_t>(unboundedIndexOf(Volume.getHighestTopLeftCoordinate() + Offset)));
        }
    }
    m_Computed.assign(Count, false);
}

void TCacheForWorldmapStorageLookupMembers::invalidate(const TWorldMapCoordinate& Coordinate)
{
    std::int64_t Index = 0;
    if (indexOf(Coordinate, Index))
    {
        forgetDependantsOf(Index);
        computeAt(Coordinate, Index);
    }
}

void TCacheForWorldmapStorageLookupMembers::forgetDependantsOf(std::int64_t Index)
{
    for (const std::int32_t Delta : m_IndexDeltas)
    {
        const auto Dependant = static_cast<std::uint64_t>(Index + Delta);
        if (Dependant < m_Computed.size())
        {
            m_Computed[Dependant] = false;
        }
    }
}

void TCacheForWorldmapStorageLookupMembers::lookupRow(const TWorldMapCoordinate& First, std::int32_t Count,
                                                      std::vector<char>& Answers)
{
    Answers.assign(static_cast<std::size_t>(std::max(Count, 0)), 0);
    const TWorldMapCoordinate& Start = m_Geometry.getHighestTopLeftCoordinate();
    const TWorldMapCoordinate& End = m_Geometry.getLowestBottomRightCoordinate();
    const std::int32_t Floor = First.getZ();
    if (Count <= 0 || Floor < Start.getZ() || Floor >= End.getZ())
    {
        return;
    }
    // The row lies on one floor and one sheared row of the volume; its fields inside are one run.
    const std::int64_t Shear = Floor - Start.getZ();
    const std::int64_t Y = First.getY() + Shear;
    if (Y < Start.getY() || Y >= End.getY())
    {
        return;
    }
    const std::int64_t X = First.getX() + Shear;
    const std::int64_t Begin = std::max<std::int64_t>(0, Start.getX() - X);
    const std::int64_t Stop = std::min<std::int64_t>(Count, End.getX() - X);
    if (Begin >= Stop)
    {
        return;
    }
    std::int64_t Index =
        unboundedIndexOf(TWorldMapCoordinate(static_cast<std::int32_t>(First.getX() + Begin), First.getY(), Floor));
    for (std::int64_t Position = Begin; Position < Stop; ++Position, ++Index)
    {
        const auto Bit = static_cast<std::size_t>(Index);
        if (Bit >= m_Values.size())
        {
            throwOutOfRange();
        }
        if (!m_Computed[Bit])
        {
            computeAt(TWorldMapCoordinate(static_cast<std::int32_t>(First.getX() + Position), First.getY(), Floor),
                      Index);
        }
        Answers[static_cast<std::size_t>(Position)] = m_Values[Bit] ? 1 : 0;
    }
}

bool TCacheForWorldmapStorageLookupMembers::computeLookup(const TWorldMapCoordinate& Coordinate, std::int64_t Index)
{
    if (static_cast<std::uint64_t>(Index) >= m_Values.size())
    {
        throwOutOfRange();
    }
    computeAt(Coordinate, Index);
    return m_Values[static_cast<std::size_t>(Index)];
}

void TCacheForWorldmapStorageLookupMembers::computeAt(const TWorldMapCoordinate& Coordinate, std::int64_t Index)
{
    const bool Value = m_Predicate(Coordinate);
    m_Values[Index] = Value;
    m_Computed[Index] = true;
}

} // namespace norva::worldmap

#include "moc_cacheforworldmapstoragelookupmembers.cpp"
