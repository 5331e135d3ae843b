#include "minimap/minimapmarker.h"

#include <ostream>

namespace norva::minimap
{

bool TMinimapMarker::operator==(const TMinimapMarker& Other) const
{
    return coordinate == Other.coordinate && symbol == Other.symbol && text == Other.text &&
           lastModifiedTimestamp == Other.lastModifiedTimestamp;
}

std::ostream& operator<<(std::ostream& Stream, const TMinimapMarker& Marker)
{
    return Stream << "marker " << Marker.coordinate << " symbol " << static_cast<int>(Marker.symbol) << " \""
                  << Marker.text.toStdString() << "\" "
                  << Marker.lastModifiedTimestamp.toString(Qt::ISODateWithMs).toStdString();
}

} // namespace norva::minimap
