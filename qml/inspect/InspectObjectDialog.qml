import QtQuick 2.12
import QtQuick.Layouts 1.1
import Norva.Components 1.0

// The server's description of the inspected objects: per object its picture, name, imbuement
// icons and the table of details. The details arrive escaped from the controller, which also
// composes the clipboard text; the view only forwards the buttons.
NorvaDialog {
    id: inspectDialog
    objectName: "inspectObjectDialog"

    property QtObject controller: null
    readonly property var entries: controller ? controller.inspectObjectList : []

    caption: qsTrId("inspect_object_caption")

    Component.onCompleted: {
        inspectDialog.onReturnPressedFunction = function() { if (controller) controller.okButtonClicked() }
        inspectDialog.onCancelPressedFunction = function() { if (controller) controller.closeDialog() }
    }

    ColumnLayout {
        width: 420
        spacing: NorvaStyle.marginRelated

        Repeater {
            objectName: "inspectEntries"
            model: inspectDialog.entries
            delegate: RowLayout {
                objectName: "inspectEntry_" + index
                Layout.fillWidth: true
                spacing: NorvaStyle.marginRelated

                InspectEntryPicture {
                    Layout.alignment: Qt.AlignTop
                    entry: modelData
                    smooth: inspectDialog.controller ? inspectDialog.controller.clientSettingSmoothFiltering : false
                }

                ColumnLayout {
                    Layout.fillWidth: true
                    spacing: 2

                    NorvaText {
                        objectName: "objectNameText"
                        Layout.fillWidth: true
                        text: modelData.objectName
                        textFormat: Text.PlainText
                        styleType: "Dialog"
                        font.bold: true
                        wrapMode: Text.Wrap
                    }
                    Row {
                        spacing: 2
                        Repeater {
                            model: modelData.imbumentIcons
                            delegate: Image {
                                width: 16
                                height: 16
                                source: modelData
                            }
                        }
                    }
                    NorvaText {
                        objectName: "objectInformationText"
                        Layout.fillWidth: true
                        text: modelData.objectInformation
                        textFormat: Text.RichText
                        styleType: "Dialog"
                        wrapMode: Text.Wrap
                    }
                }
            }
        }

        RowLayout {
            Layout.alignment: Qt.AlignRight
            spacing: NorvaStyle.marginRelated

            NorvaButton {
                objectName: "copyButton"
                Layout.preferredWidth: Math.max(NorvaStyle.buttonWidthBroad, textFitWidth)
                text: qsTrId("copy_text")
                onClicked: if (inspectDialog.controller) inspectDialog.controller.copyToClipboarClicked()
            }
            NorvaButton {
                objectName: "okButton"
                Layout.preferredWidth: Math.max(NorvaStyle.buttonWidthBroad, textFitWidth)
                text: qsTrId("ok")
                onClicked: if (inspectDialog.controller) inspectDialog.controller.okButtonClicked()
            }
        }
    }
}
