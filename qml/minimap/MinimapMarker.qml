import QtQuick 2.12
import Norva.Components 1.0
import com.orlwick.qmlcomponents 1.0

// One minimap marker on the minimap's marker overlay: its symbol, its text as tooltip while the
// pointer rests on it, and clicks handed to the overlay's markerClicked with the marker's data.
Image {
    id: minimapMarker
    objectName: "minimapMarker"

    property QtObject minimapMarkerInfo: null

    width: 12
    height: 12
    source: minimapMarkerInfo ? minimapMarkerInfo.symbol : ""

    MouseArea {
        anchors.fill: parent
        acceptedButtons: Qt.LeftButton | Qt.RightButton
        onClicked: {
            var overlay = minimapMarker.parent
            if (overlay && overlay.markerClicked && minimapMarker.minimapMarkerInfo)
                overlay.markerClicked(minimapMarker.minimapMarkerInfo, mouse.button, mouse.modifiers)
        }
    }

    // Above the click area: a press closes the tooltip and goes on to the click area below. A
    // marker without a text shows no tooltip.
    Tooltip {
        objectName: "minimapMarkerTooltip"
        anchors.fill: parent
        // A long text wraps rather than running past a small window.
        maxWidth: NorvaStyle.tooltipRestrictedWidth
        text: minimapMarker.minimapMarkerInfo ? minimapMarker.minimapMarkerInfo.tooltiptext : ""
    }
}
