import QtQuick 2.12

// One minimap marker on the minimap's marker overlay: its symbol, its text as tooltip, and clicks
// handed to the overlay's markerClicked with the marker's data.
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
}
