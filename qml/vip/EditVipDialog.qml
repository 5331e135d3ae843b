import QtQuick 2.12
import QtQuick.Controls 1.4
import QtQuick.Layouts 1.1
import Norva.Components 1.0
import com.orlwick.qmlcomponents 1.0

// Edits one VIP: its icon (one of the eleven VIP icons), a plain-text description, the login
// notice and the groups it belongs to. The controller fills the properties when it opens the
// dialog; OK hands the choices over, Cancel and Escape give up.
NorvaDialog {
    id: editVipDialog
    objectName: "editVipDialog"

    property QtObject controller: null
    property string vipName: ""
    property int vipIconID: 0
    property string vipDescription: ""
    property bool vipNotify: false
    property var vipGroupInfos: []
    property int chosenIconID: vipIconID

    readonly property int iconCount: 11
    readonly property int descriptionMaxLength: 128

    onVipIconIDChanged: chosenIconID = vipIconID

    function accept() {
        if (editVipDialog.controller)
            editVipDialog.controller.onOkClicked(editVipDialog.chosenIconID, descriptionArea.text, notifyCheckBox.checked)
    }

    function cancel() {
        if (editVipDialog.controller)
            editVipDialog.controller.onCancelClicked()
    }

    caption: qsTrId("edit_vip_caption")
    initialFocusItem: descriptionArea

    Component.onCompleted: {
        editVipDialog.onReturnPressedFunction = editVipDialog.accept
        editVipDialog.onCancelPressedFunction = editVipDialog.cancel
    }

    ColumnLayout {
        width: 380
        spacing: NorvaStyle.marginRelated

        NorvaText {
            objectName: "vipNameText"
            Layout.fillWidth: true
            text: editVipDialog.vipName
            textFormat: Text.PlainText
            styleType: "Dialog"
            font.bold: true
        }

        NorvaText {
            Layout.fillWidth: true
            text: qsTrId("edit_vip_select_type")
            styleType: "Dialog"
        }
        Flow {
            objectName: "vipIconButtons"
            Layout.fillWidth: true
            spacing: 2

            ExclusiveGroup { id: iconGroup }
            Repeater {
                model: editVipDialog.iconCount
                delegate: NorvaIconSelectionButton {
                    objectName: "vipIconButton" + index
                    implicitWidth: 24
                    implicitHeight: 24
                    exclusiveGroup: iconGroup
                    iconPath: "image://vip-icons/" + index
                    checked: editVipDialog.chosenIconID === index
                    onClicked: editVipDialog.chosenIconID = index
                }
            }
        }

        NorvaText {
            Layout.fillWidth: true
            text: qsTrId("edit_vip_description")
            styleType: "Dialog"
        }
        NorvaTextArea {
            id: descriptionArea
            objectName: "descriptionArea"
            Layout.fillWidth: true
            Layout.preferredHeight: 60
            textFormat: TextEdit.PlainText
            maximumLength: editVipDialog.descriptionMaxLength
            text: editVipDialog.vipDescription
        }

        NorvaCheckBox {
            id: notifyCheckBox
            objectName: "notifyCheckBox"
            text: qsTrId("edit_vip_notify_on_login")
            checked: editVipDialog.vipNotify
        }

        NorvaText {
            Layout.fillWidth: true
            text: qsTrId("edit_vip_groups_caption")
            styleType: "Dialog"
            visible: editVipDialog.vipGroupInfos.length > 0
        }
        Column {
            objectName: "vipGroupList"
            Layout.fillWidth: true
            spacing: 2
            Repeater {
                model: editVipDialog.vipGroupInfos
                delegate: NorvaCheckBox {
                    objectName: "vipGroupCheckBox"
                    text: modelData.groupName
                    checked: modelData.selected
                    onCheckedChanged: modelData.selected = checked
                }
            }
        }

        NorvaHorizontalSeparator {
            Layout.fillWidth: true
        }

        RowLayout {
            Layout.alignment: Qt.AlignRight
            spacing: NorvaStyle.marginRelated

            NorvaButton {
                objectName: "okButton"
                text: qsTrId("ok")
                onClicked: editVipDialog.accept()
            }
            NorvaButton {
                objectName: "cancelButton"
                text: qsTrId("cancel")
                onClicked: editVipDialog.cancel()
            }
        }
    }
}
