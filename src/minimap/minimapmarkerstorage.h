#pragma once

#include "minimap/minimapmarker.h"
#include "minimap/minimapmarkerfilecontent.h"
#include "worldmap/worldmapcoordinate.h"

#include <QObject>

#include <map>
#include <memory>
#include <vector>

namespace norva::minimap
{

class TMinimapVisibleArea;

// The player's minimap markers for the whole run, at most one per field. Every change asks for a
// delayed callback (the owner's 0 ms single-shot timer), so all changes of one event-loop turn end
// in a single write of the whole markers file. GUI thread only.
class TMinimapMarkerStorage : public QObject
{
    Q_OBJECT

public:
    using TMarkers = std::map<norva::worldmap::TWorldMapCoordinate, std::shared_ptr<TMinimapMarker>>;

    explicit TMinimapMarkerStorage(QObject* Parent = nullptr);

    // Null when the field has no marker.
    virtual std::shared_ptr<TMinimapMarker> getMarker(const norva::worldmap::TWorldMapCoordinate& Coordinate) const;
    // Adds the marker or replaces the one at its field.
    virtual void setMarker(const TMinimapMarker& Marker);
    // Reports a change and schedules a save even when the field had no marker.
    virtual void removeMarker(const norva::worldmap::TWorldMapCoordinate& Coordinate);
    // In coordinate order (x, then y, then floor).
    virtual std::vector<std::shared_ptr<TMinimapMarker>> getAllMarkers() const;
    // The markers that the visible area shows or nearly shows (its containment test with margin),
    // in coordinate order.
    virtual std::vector<std::shared_ptr<TMinimapMarker>> getMarkersInArea(const TMinimapVisibleArea& VisibleArea) const;
    // Hands a fresh copy of all markers to the disk I/O and clears the unsaved-changes flag.
    virtual void saveMarkersToDisk();
    virtual bool hasUnsavedChanges() const;

    // The file content of a set of markers, in the order given.
    static std::shared_ptr<norva::protobuf::minimap::MinimapMarkerFileContent>
    toMinimapMarkerFileContent(const TMarkers& Markers);
    // The markers of a file content; a later marker at the same field replaces an earlier one.
    static TMarkers fromMinimapMarkerFileContent(const norva::protobuf::minimap::MinimapMarkerFileContent& FileContent);

signals:
    void requestDelayedCallback();
    void markersChanged();
    void startSavingMinimapMarkerFileContentToDisk(
        std::shared_ptr<norva::protobuf::minimap::MinimapMarkerFileContent> pFileContent);

public slots:
    virtual void onDelayedCallback();
    // Replaces all markers with the file's; nothing is written back.
    virtual void setMarkersFromMinimapMarkerFile(norva::protobuf::minimap::MinimapMarkerFileContent FileContent);

private:
    void noteChange();

    TMarkers m_Markers;
    bool m_HasUnsavedChanges = false;
};

} // namespace norva::minimap
