#pragma once

#include "shared/qtconnectionmanager.h"
#include "worldmap/worldmapcoordinate.h"
#include "worldmap/worldmapextent.h"

#include <QMatrix4x4>
#include <QObject>
#include <QPoint>

#include <memory>

namespace norva::config
{
class TSidebarOptions;
}

namespace norva::minimap
{

// The sidebar minimap's viewport: the top-left field and floor, the number of fields shown, the
// zoom level and the transform between fields and item pixels. The zoom level is kept in the
// character's sidebar options. GUI thread only.
class TMinimapVisibleArea : public QObject
{
    Q_OBJECT

public:
    static constexpr int MinimumZoomLevel = -1;
    static constexpr int MaximumZoomLevel = 2;
    static constexpr int MinimumFloor = 0;
    static constexpr int MaximumFloor = 15;
    static constexpr int MaximumCoordinate = 65535;
    // Fields a marker may lie outside the view and still count as shown.
    static constexpr int MarkerMargin = 5;

    explicit TMinimapVisibleArea(QObject* pParent = nullptr);
    ~TMinimapVisibleArea() override;

    // The character's sidebar options, or none; with options the zoom level follows their
    // minimap entry and zoom changes are written back there.
    virtual void setSidebarOptions(std::shared_ptr<norva::config::TSidebarOptions> pSidebarOptions);

    virtual norva::worldmap::TWorldMapCoordinate getOrigin() const;
    virtual norva::worldmap::TWorldMapExtent getExtent() const;
    virtual void centerOn(const norva::worldmap::TWorldMapCoordinate& Coordinate);
    virtual norva::worldmap::TWorldMapCoordinate getCenter() const;
    virtual norva::worldmap::TWorldMapCoordinate getTopLeft() const;
    virtual norva::worldmap::TWorldMapCoordinate getBottomRight() const;
    virtual void setItemSize(int Width, int Height);
    // Whether the 256 by 256 field tile at the position lies on the shown floor and overlaps the view.
    virtual bool intersectsTile(const norva::worldmap::TWorldMapCoordinate& TilePosition) const;
    // Whether the field lies on the shown floor within MarkerMargin fields of the view.
    virtual bool containsWithMargin(const norva::worldmap::TWorldMapCoordinate& Coordinate) const;
    virtual void moveX(int Delta);
    virtual void moveY(int Delta);
    virtual void changeFloor(int Delta);
    virtual int getFloor() const;
    virtual void setFloor(int Floor);
    virtual const QMatrix4x4& getMatrix() const;
    virtual void zoomIn();
    virtual void zoomOut();
    virtual float getZoomLevel() const;
    // Item pixels per field: 2 to the power of the zoom level.
    virtual float getScale() const;
    virtual norva::worldmap::TWorldMapCoordinate mapItemPointToCoordinate(int X, int Y) const;
    // The item pixel at the centre of the field.
    virtual QPoint mapCoordinateToItemPoint(int X, int Y) const;

public slots:
    virtual void restoreZoomLevelFromOptions();

private:
    void resize();
    void updateMatrix();
    void writeZoomLevelToOptions();

    int m_OriginX = 0;
    int m_OriginY = 0;
    int m_Floor = 0;
    int m_Width = 1;
    int m_Height = 1;
    float m_ZoomLevel = 0.0F;
    int m_ItemWidth = 1;
    int m_ItemHeight = 1;
    QMatrix4x4 m_Matrix;
    std::shared_ptr<norva::config::TSidebarOptions> m_pSidebarOptions;
    ::shared::TQtConnectionManager m_Connections;
};

} // namespace norva::minimap
