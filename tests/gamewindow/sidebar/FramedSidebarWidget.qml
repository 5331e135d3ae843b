import QtQuick 2.12
import Norva.Components 1.0

// A real framed sidebar widget with a coloured content area, as the feature widgets are made.
NorvaSidebarWidget {
    id: framed

    caption: framed.widgetController !== null ? framed.widgetController.objectName : ""
    minContentHeight: 30
    maxContentHeight: 300
    initialContentHeight: 80
    maximizedContentHeight: 160

    content: Rectangle {
        anchors.fill: parent
        color: "#305070"

        NorvaText {
            anchors.centerIn: parent
            text: framed.caption
        }
    }
}
