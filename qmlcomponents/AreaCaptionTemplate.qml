import QtQuick 2.12

// The name of a map area over the minimap, in the area's colour, and below it how many raids are
// about to come to the area; a click reports the area.
Item {
    id: root

    property var controller: null
    // Set by the map while it lays out the names: how far this name moves down (or up, when
    // negative) from the middle of its area to stay clear of its neighbours' names.
    property real captionShift: 0

    Text {
        id: caption
        textFormat: Text.PlainText
        objectName: "areaCaptionText"
        // Centred over the area, but kept inside the map view: a name near the view's edge moves
        // in rather than being cut off.
        y: (root.height - height) / 2 + root.captionShift
        x: {
            var centred = (root.width - width) / 2
            var view = root.parent
            if (!view || view.width <= 0)
                return centred
            return Math.max(-root.x, Math.min(centred, view.width - root.x - width))
        }
        text: root.controller ? root.controller.caption : ""
        color: root.controller ? root.controller.captionColor : "white"
        font.pixelSize: 12
        font.bold: root.controller ? root.controller.isImprovedRespawnActive : false
        style: Text.Outline
        styleColor: "black"
    }

    Text {
        textFormat: Text.PlainText
        objectName: "areaCaptionRaids"
        anchors.top: caption.bottom
        anchors.horizontalCenter: caption.horizontalCenter
        visible: root.controller !== null && root.controller.numberOfImminentRaids > 0
        text: visible ? qsTrId("minimap_area_imminent_raids").arg(root.controller.numberOfImminentRaids) : ""
        color: root.controller ? root.controller.captionColor : "white"
        font.pixelSize: 10
        style: Text.Outline
        styleColor: "black"
    }

    // The area and its name, also where the name lies beside its area, each report the area.
    Repeater {
        model: [root, caption]
        MouseArea {
            anchors.fill: modelData
            hoverEnabled: true
            onEntered: if (root.controller) root.controller.onHovered()
            onClicked: if (root.controller) root.controller.onClicked()
        }
    }
}
