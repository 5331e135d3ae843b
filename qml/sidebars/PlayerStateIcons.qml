import QtQuick 2.12
import com.orlwick.qmlcomponents 1.0

// A row of player-state icons, each with its tooltip as plain text. states is a list of objects
// with "imageSource" and "tooltip".
Row {
    id: stateIcons

    property var states: []
    property int iconSize: 9

    spacing: 2

    Repeater {
        model: stateIcons.states
        delegate: Image {
            objectName: "playerStateIcon"
            width: stateIcons.iconSize
            height: stateIcons.iconSize
            source: modelData.imageSource
            smooth: false

            Tooltip {
                anchors.fill: parent
                text: modelData.tooltip
            }
        }
    }
}
