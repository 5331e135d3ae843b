import QtQuick 2.12

// The name of a map area over the minimap, in the area's colour; a click reports the area.
Item {
    id: root

    property var controller: null

    Text {
        anchors.centerIn: parent
        text: root.controller ? root.controller.caption : ""
        color: root.controller ? root.controller.captionColor : "white"
        font.pixelSize: 12
        font.bold: root.controller ? root.controller.isImprovedRespawnActive : false
        style: Text.Outline
        styleColor: "black"
    }

    MouseArea {
        anchors.fill: parent
        hoverEnabled: true
        onEntered: if (root.controller) root.controller.onHovered()
        onClicked: if (root.controller) root.controller.onClicked()
    }
}
