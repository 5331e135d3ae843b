#include "worldmap/worldmapextent.h"

#include <array>
#include <ostream>
#include <sstream>
#include <stdexcept>

namespace norva::worldmap
{

namespace
{

// Steps in the order of EWorldMapDirection.
constexpr std::array<std::array<int32_t, 2>, 8> StepOfDirection = {
    {{0, -1}, {1, -1}, {1, 0}, {1, 1}, {0, 1}, {-1, 1}, {-1, 0}, {-1, -1}}};

} // namespace

TWorldMapExtent::TWorldMapExtent(EWorldMapDirection Direction)
{
    const int index = static_cast<int>(Direction);
    if (index >= 0 && index < static_cast<int>(StepOfDirection.size()))
    {
        setX(StepOfDirection[index][0]);
        setY(StepOfDirection[index][1]);
    }
}

EWorldMapDirection directionOfSingleStep(const TWorldMapExtent& Extent)
{
    if (Extent.getZ() == 0)
    {
        for (size_t index = 0; index < StepOfDirection.size(); ++index)
        {
            if (StepOfDirection[index][0] == Extent.getX() && StepOfDirection[index][1] == Extent.getY())
            {
                return static_cast<EWorldMapDirection>(index);
            }
        }
    }
    std::ostringstream text;
    text << Extent << " cannot be mapped to a single step!";
    throw std::invalid_argument(text.str());
}

std::ostream& operator<<(std::ostream& Stream, const TWorldMapExtent& Extent)
{
    return Stream << Extent.getX() << "," << Extent.getY() << "," << Extent.getZ();
}

} // namespace norva::worldmap
