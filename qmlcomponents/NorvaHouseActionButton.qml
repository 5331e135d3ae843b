import QtQuick 2.5
import "."

// A button for a house action; when the action is not possible, the reason shows beside it.
Item {
    id: houseAction

    property alias text: button.text
    property alias disabledReason: reason.text

    signal clicked()

    implicitWidth: button.implicitWidth + (reason.text !== "" ? reason.implicitWidth + NorvaStyle.marginRelated : 0)
    implicitHeight: button.implicitHeight

    NorvaButton {
        id: button
        enabled: reason.text === ""
        onClicked: houseAction.clicked()
    }
    NorvaText {
        id: reason
        anchors.left: button.right
        anchors.leftMargin: NorvaStyle.marginRelated
        anchors.verticalCenter: button.verticalCenter
        styleType: "Disabled"
    }
}
