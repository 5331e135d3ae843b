import QtQuick 2.12
import QtQuick.Layouts 1.1
import Norva.Components 1.0

// Creates or edits the minimap marker of one field: a description and one of the marker symbols.
// The controller fills "text" and "symbolID" before showing; OK hands both back, Cancel and Escape
// leave the marker as it was.
NorvaDialog {
    id: editMinimapMarkerDialog

    property QtObject controller: null
    property string text: ""
    property int symbolID: 0
    readonly property int symbolCount: 20

    caption: qsTrId("minimap_marker_dialog_caption")

    function accept() {
        if (editMinimapMarkerDialog.controller)
            editMinimapMarkerDialog.controller.onOkClicked(textField.text, editMinimapMarkerDialog.symbolID)
    }

    function cancel() {
        if (editMinimapMarkerDialog.controller)
            editMinimapMarkerDialog.controller.onCancelClicked()
    }

    initialFocusItem: textField

    Component.onCompleted: {
        editMinimapMarkerDialog.onCancelPressedFunction = editMinimapMarkerDialog.cancel
    }

    ColumnLayout {
        width: 260
        spacing: NorvaStyle.marginRelated

        NorvaText {
            Layout.fillWidth: true
            text: qsTrId("minimap_marker_dialog_symbol")
            styleType: "Dialog"
        }

        Grid {
            objectName: "symbolGrid"
            columns: 10
            spacing: 2

            Repeater {
                model: editMinimapMarkerDialog.symbolCount

                Rectangle {
                    objectName: "symbol" + index
                    width: 22
                    height: 22
                    color: "transparent"
                    border.width: 1
                    border.color: index === editMinimapMarkerDialog.symbolID ? "#f0f0f0" : "#404040"

                    Image {
                        anchors.centerIn: parent
                        source: "image://minimap-markers/" + index
                    }
                    MouseArea {
                        anchors.fill: parent
                        onClicked: editMinimapMarkerDialog.symbolID = index
                    }
                }
            }
        }

        NorvaText {
            Layout.fillWidth: true
            text: qsTrId("minimap_marker_dialog_description")
            styleType: "Dialog"
        }

        NorvaTextField {
            id: textField
            objectName: "textField"
            Layout.fillWidth: true
            text: editMinimapMarkerDialog.text
            maximumLength: 100
            Keys.onReturnPressed: editMinimapMarkerDialog.accept()
            Keys.onEnterPressed: editMinimapMarkerDialog.accept()
            Keys.onEscapePressed: editMinimapMarkerDialog.cancel()
        }

        NorvaHorizontalSeparator {
            Layout.fillWidth: true
        }

        RowLayout {
            Layout.fillWidth: true
            spacing: NorvaStyle.marginRelated

            Item {
                Layout.fillWidth: true
            }
            NorvaButton {
                objectName: "okButton"
                Layout.preferredWidth: Math.max(NorvaStyle.buttonWidthBroad, textFitWidth)
                text: qsTrId("ok")
                onClicked: editMinimapMarkerDialog.accept()
            }
            NorvaButton {
                objectName: "cancelButton"
                Layout.preferredWidth: Math.max(NorvaStyle.buttonWidthBroad, textFitWidth)
                text: qsTrId("cancel")
                onClicked: editMinimapMarkerDialog.cancel()
            }
        }
    }
}
