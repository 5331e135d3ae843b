#include "worldmap/model/cacheforworldmapstoragelookupmembers.h"

#include "worldmap/model/worldmapstorage.h"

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
