#include "cyclopedia/cyclopediamapindex.h"

#include <boost/geometry/algorithms/equals.hpp>
#include <boost/geometry/geometries/box.hpp>
#include <boost/geometry/geometries/point.hpp>
#include <boost/geometry/index/rtree.hpp>
#include <boost/iterator/function_output_iterator.hpp>

#include <iterator>

namespace norva::cyclopedia
{

namespace
{

namespace bg = boost::geometry;
namespace bgi = boost::geometry::index;

// 64 bits, so that a box near the edge of the 32-bit range cannot wrap when its floor and size
// are added.
using TPoint = bg::model::point<int64_t, 2, bg::cs::cartesian>;
using TBox = bg::model::box<TPoint>;
using TValue = std::pair<TBox, TCyclopediaMapIndex::TEntry>;

TBox projectedBox(const norva::worldmap::TWorldMapArea& Area)
{
    const auto& first = Area.getHighestTopLeftCoordinate();
    const auto& extent = Area.getExtent();
    const int64_t x = int64_t(first.getX()) + first.getZ();
    const int64_t y = int64_t(first.getY()) + first.getZ();
    return TBox(TPoint(x, y), TPoint(x + extent.getX(), y + extent.getY()));
}

} // namespace

struct TCyclopediaMapIndex::TImplementation
{
    // Values are never removed one by one, so entries need no equality of their own.
    struct TValueEqual
    {
        bool operator()(const TValue& Left, const TValue& Right) const
        {
            return bg::equals(Left.first, Right.first) && Left.second.first == Right.second.first &&
                   Left.second.second == Right.second.second;
        }
    };

    using TTree = bgi::rtree<TValue, bgi::quadratic<16, 4>, bgi::indexable<TValue>, TValueEqual>;

    TTree Tree;
};

TCyclopediaMapIndex::TCyclopediaMapIndex()
    : m_pImplementation(std::make_unique<TImplementation>())
{
}

TCyclopediaMapIndex::~TCyclopediaMapIndex() = default;

TCyclopediaMapIndex::TCyclopediaMapIndex(const TCyclopediaMapIndex& Other)
    : m_pImplementation(std::make_unique<TImplementation>(*Other.m_pImplementation))
{
}

TCyclopediaMapIndex& TCyclopediaMapIndex::operator=(const TCyclopediaMapIndex& Other)
{
    if (this != &Other)
    {
        m_pImplementation = std::make_unique<TImplementation>(*Other.m_pImplementation);
    }
    return *this;
}

TCyclopediaMapIndex::TCyclopediaMapIndex(TCyclopediaMapIndex&& Other) noexcept
    : m_pImplementation(std::exchange(Other.m_pImplementation, std::make_unique<TImplementation>()))
{
}

TCyclopediaMapIndex& TCyclopediaMapIndex::operator=(TCyclopediaMapIndex&& Other) noexcept
{
    std::swap(m_pImplementation, Other.m_pImplementation);
    return *this;
}

void TCyclopediaMapIndex::insert(const norva::worldmap::TWorldMapArea& KeyArea,
                                 const norva::worldmap::TGenericWorldMapAreaData& Data)
{
    m_pImplementation->Tree.insert(TValue(projectedBox(KeyArea), TEntry(KeyArea, Data)));
}

void TCyclopediaMapIndex::clear()
{
    m_pImplementation->Tree.clear();
}

size_t TCyclopediaMapIndex::size() const
{
    return m_pImplementation->Tree.size();
}

std::vector<TCyclopediaMapIndex::TEntry> TCyclopediaMapIndex::query(const norva::worldmap::TWorldMapArea& Area,
                                                                    int FloorCount) const
{
    const int64_t firstFloor = Area.getHighestTopLeftCoordinate().getZ();
    const int64_t endFloor = firstFloor + FloorCount;
    std::vector<TEntry> Result;
    m_pImplementation->Tree.query(
        bgi::intersects(projectedBox(Area)) && bgi::satisfies(
                                                   [firstFloor, endFloor](const TValue& Value)
                                                   {
                                                       const int64_t floor =
                                                           Value.second.first.getHighestTopLeftCoordinate().getZ();
                                                       return firstFloor <= floor && floor < endFloor;
                                                   }),
        boost::make_function_output_iterator([&Result](const TValue& Value) { Result.push_back(Value.second); }));
    return Result;
}

std::vector<TCyclopediaMapIndex::TEntry> TCyclopediaMapIndex::getAllEntries() const
{
    std::vector<TEntry> Result;
    Result.reserve(m_pImplementation->Tree.size());
    for (const TValue& Value : m_pImplementation->Tree)
    {
        Result.push_back(Value.second);
    }
    return Result;
}

} // namespace norva::cyclopedia
