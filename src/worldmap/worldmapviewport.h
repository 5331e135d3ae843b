#pragma once

#include "worldmap/worldmapcoordinate.h"
#include "worldmap/worldmapcuboid.h"
#include "worldmap/worldmapextent.h"
#include "worldmap/worldmapsubfieldcoordinate.h"

#include <QObject>

#include <cstdint>

namespace norva::worldmap
{

// The part of the world around the player's point of view: a centre in map pixels, the box of
// fields the server keeps the client informed about (the visible 15 x 11 fields plus margins, on
// a range of floors: the world-map volume), and the visible area around the centre field.
// GUI thread only.
class TWorldMapViewport : public QObject
{
    Q_OBJECT

public:
    static constexpr int32_t VisibleWidth = 15;
    static constexpr int32_t VisibleHeight = 11;

    TWorldMapViewport();
    ~TWorldMapViewport() override;

    // Moves the centre and the volume with it; announces a volume that moved to another first
    // field, first floor or depth.
    virtual void setCenter(const TWorldMapSubfieldCoordinate& Center);
    // The centre on the top-left pixel of the field.
    virtual void setCenterField(const TWorldMapCoordinate& Field);
    // The volume's width and height for a view of this size in pixels, margins added.
    virtual void setViewSize(uint32_t Width, uint32_t Height);
    virtual TWorldMapCuboid getWorldMapVolume() const;
    virtual TWorldMapCuboid getVisibleArea() const;
    virtual TWorldMapSubfieldCoordinate getVisibleTopLeftSubfield() const;
    virtual TWorldMapSubfieldCoordinate getCenterSubfield() const;
    virtual TWorldMapCoordinate getCenterField() const;
    virtual int getFloor() const;
    virtual TWorldMapSubfieldCoordinate getTopLeftSubfield() const;
    // Margins in fields before and after the visible area; the volume is laid out anew around
    // the centre, silently.
    virtual void setHorizontalMargins(int32_t Left, int32_t Right);
    virtual void setVerticalMargins(int32_t Top, int32_t Bottom);

signals:
    void worldMapVolumeChanged();

private:
    void resetVolume();

    int32_t m_LeftMargin = 1;
    int32_t m_RightMargin = 2;
    int32_t m_TopMargin = 1;
    int32_t m_BottomMargin = 2;
    TWorldMapCoordinate m_VolumeFirstCorner{0, 0, 0};
    TWorldMapExtent m_VolumeExtent{18, 14, 8};
    TWorldMapSubfieldCoordinate m_Center{256, 192, 4};
};

} // namespace norva::worldmap
