import QtQuick 2.12
import QtQuick.Layouts 1.1
import Norva.Components 1.0

// The options menu's control button options: the buttons the button bar shows, in their order, and
// the buttons it hides. A click picks a button in either list; the buttons between the lists move
// the picked one up or down, or over to the other list.
NorvaOptionsPage {
    id: page

    readonly property var enabledButtons: optionsSet ? optionsSet.enabledButtons : []
    readonly property var disabledButtons: optionsSet ? optionsSet.disabledButtons : []
    // The picked button of each list by its text; a button that left its list is no longer picked.
    property string pickedEnabled: ""
    property string pickedDisabled: ""
    readonly property bool enabledPicked: enabledButtons.indexOf(pickedEnabled) >= 0
    readonly property bool disabledPicked: disabledButtons.indexOf(pickedDisabled) >= 0

    RowLayout {
        spacing: NorvaStyle.marginWide
        visible: page.optionsSet !== null

        OptionsMenuButtonBarList {
            Layout.alignment: Qt.AlignTop
            name: "enabledButtons"
            caption: qsTrId("optionsmenu_buttonbar_shown")
            emptyText: qsTrId("optionsmenu_buttonbar_shown_empty")
            buttons: page.enabledButtons
            picked: page.pickedEnabled
            onPick: page.pickedEnabled = button
        }

        ColumnLayout {
            Layout.alignment: Qt.AlignVCenter
            spacing: NorvaStyle.marginRelated

            NorvaButton {
                objectName: "moveUpButton"
                Layout.fillWidth: true
                text: qsTrId("optionsmenu_buttonbar_move_up")
                enabled: page.enabledPicked && page.enabledButtons.indexOf(page.pickedEnabled) > 0
                onClicked: page.optionsSet.moveEnabledButtonUp(page.pickedEnabled)
            }
            NorvaButton {
                objectName: "moveDownButton"
                Layout.fillWidth: true
                text: qsTrId("optionsmenu_buttonbar_move_down")
                enabled: page.enabledPicked && page.enabledButtons.indexOf(page.pickedEnabled) < page.enabledButtons.length - 1
                onClicked: page.optionsSet.moveEnabledButtonDown(page.pickedEnabled)
            }
            NorvaButton {
                objectName: "disableButton"
                Layout.fillWidth: true
                Layout.topMargin: NorvaStyle.marginWide
                text: qsTrId("optionsmenu_buttonbar_hide")
                enabled: page.enabledPicked
                onClicked: {
                    page.pickedDisabled = page.pickedEnabled
                    page.optionsSet.disableButton(page.pickedEnabled)
                }
            }
            NorvaButton {
                objectName: "enableButton"
                Layout.fillWidth: true
                text: qsTrId("optionsmenu_buttonbar_show")
                enabled: page.disabledPicked
                onClicked: {
                    page.pickedEnabled = page.pickedDisabled
                    page.optionsSet.enableButton(page.pickedDisabled)
                }
            }
        }

        OptionsMenuButtonBarList {
            Layout.alignment: Qt.AlignTop
            name: "disabledButtons"
            caption: qsTrId("optionsmenu_buttonbar_hidden")
            emptyText: qsTrId("optionsmenu_buttonbar_hidden_empty")
            buttons: page.disabledButtons
            picked: page.pickedDisabled
            onPick: page.pickedDisabled = button
        }
    }
}
