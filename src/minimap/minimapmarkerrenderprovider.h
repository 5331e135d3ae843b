#pragma once

#include <memory>
#include <vector>

namespace norva::minimap
{

class TMinimapMarkerStorage;
class TMinimapVisibleArea;
struct TMinimapMarker;

// The minimap markers near the sidebar minimap's visible area.
class TMinimapMarkerRenderProvider
{
public:
    TMinimapMarkerRenderProvider(std::shared_ptr<TMinimapVisibleArea> pVisibleArea,
                                 std::shared_ptr<TMinimapMarkerStorage> pMarkerStorage);
    virtual ~TMinimapMarkerRenderProvider();

    // The markers on the shown floor within the marker margin of the view, in coordinate order.
    virtual std::vector<std::shared_ptr<TMinimapMarker>> getVisibleMarkers() const;

private:
    std::shared_ptr<TMinimapVisibleArea> m_pVisibleArea;
    std::shared_ptr<TMinimapMarkerStorage> m_pMarkerStorage;
};

} // namespace norva::minimap
