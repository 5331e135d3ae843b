import QtQuick 2.12
import Norva.Components 1.0

// A fixed sidebar panel with a caption naming its controller.
NorvaSidebarPanel {
    id: testPanel

    content: Rectangle {
        width: 176
        height: 40
        color: "#503020"
        border.color: "#a08060"

        NorvaText {
            anchors.centerIn: parent
            text: testPanel.panelController !== null ? testPanel.panelController.objectName : ""
        }
    }
}
