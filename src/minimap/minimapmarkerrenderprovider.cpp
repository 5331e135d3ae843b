#include "minimap/minimapmarkerrenderprovider.h"

#include "minimap/minimapmarkerstorage.h"
#include "minimap/minimapvisiblearea.h"

namespace norva::minimap
{

TMinimapMarkerRenderProvider::TMinimapMarkerRenderProvider(std::shared_ptr<TMinimapVisibleArea> pVisibleArea,
                                                           std::shared_ptr<TMinimapMarkerStorage> pMarkerStorage)
    : m_pVisibleArea(std::move(pVisibleArea))
    , m_pMarkerStorage(std::move(pMarkerStorage))
{
}

TMinimapMarkerRenderProvider::~TMinimapMarkerRenderProvider() = default;

std::vector<std::shared_ptr<TMinimapMarker>> TMinimapMarkerRenderProvider::getVisibleMarkers() const
{
    if (!m_pVisibleArea || !m_pMarkerStorage)
    {
        return {};
    }
    return m_pMarkerStorage->getMarkersInArea(*m_pVisibleArea);
}

} // namespace norva::minimap
