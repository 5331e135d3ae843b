import QtQuick 2.12
import QtQuick.Layouts 1.1
import Norva.Components 1.0
import com.orlwick.qmlcomponents 1.0

// The name and sex of a hireling bought in the store. OK hands both over (an empty name keeps the
// dialog open), Cancel and Escape give up.
NorvaDialog {
    id: hirelingDialog

    property HirelingConfigurationDialogController controller: null
    // 1 male, 2 female.
    property int chosenSex: 1

    function accept() {
        if (hirelingDialog.controller)
            hirelingDialog.controller.requestHireling(nameField.text, hirelingDialog.chosenSex)
    }

    function cancel() {
        if (hirelingDialog.controller)
            hirelingDialog.controller.requestClose()
    }

    caption: qsTrId("hireling_configuration_caption")
    initialFocusItem: nameField

    Component.onCompleted: {
        hirelingDialog.onReturnPressedFunction = hirelingDialog.accept
        hirelingDialog.onCancelPressedFunction = hirelingDialog.cancel
    }

    ColumnLayout {
        width: 320
        spacing: NorvaStyle.marginRelated

        NorvaText {
            Layout.fillWidth: true
            text: qsTrId("hireling_configuration_name")
            styleType: "Dialog"
            wrapMode: Text.Wrap
        }

        NorvaTextField {
            id: nameField
            objectName: "nameField"
            Layout.fillWidth: true
            maximumLength: 30
            Keys.onReturnPressed: hirelingDialog.accept()
            Keys.onEnterPressed: hirelingDialog.accept()
            Keys.onEscapePressed: hirelingDialog.cancel()
        }

        RowLayout {
            spacing: NorvaStyle.marginRelated

            NorvaButton {
                objectName: "maleButton"
                text: qsTrId("hireling_configuration_male")
                checkable: true
                checked: hirelingDialog.chosenSex === 1
                onClicked: {
                    hirelingDialog.chosenSex = 1
                    checked = Qt.binding(function() { return hirelingDialog.chosenSex === 1 })
                }
            }
            NorvaButton {
                objectName: "femaleButton"
                text: qsTrId("hireling_configuration_female")
                checkable: true
                checked: hirelingDialog.chosenSex === 2
                onClicked: {
                    hirelingDialog.chosenSex = 2
                    checked = Qt.binding(function() { return hirelingDialog.chosenSex === 2 })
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
                enabled: nameField.text.length > 0
                onClicked: hirelingDialog.accept()
            }
            NorvaButton {
                objectName: "cancelButton"
                text: qsTrId("cancel")
                onClicked: hirelingDialog.cancel()
            }
        }
    }
}
