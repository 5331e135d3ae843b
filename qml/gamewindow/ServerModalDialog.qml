import QtQuick 2.12
import QtQuick.Layouts 1.1
import Norva.Components 1.0
import com.orlwick.qmlcomponents 1.0

// A dialog of the server's design: its text, the list to choose from when it has one, and its
// answer buttons in the server's order. Return presses the enter button and Escape the escape
// button; the controller answers with whatever index it is given.
NorvaDialog {
    id: serverModalDialog

    property ServerModalDialogController controller: null
    property int selectedIndex: serverModalDialog.controller && serverModalDialog.controller.selectionList.length > 0
                                ? 0 : -1

    function answer(ButtonIndex) {
        if (serverModalDialog.controller)
            serverModalDialog.controller.answerButtonClicked(ButtonIndex, serverModalDialog.selectedIndex)
    }

    caption: serverModalDialog.controller ? serverModalDialog.controller.dialogTitle : ""
    initialFocusItem: serverModalDialog

    Component.onCompleted: {
        serverModalDialog.onReturnPressedFunction = function() {
            serverModalDialog.answer(serverModalDialog.controller
                                     ? serverModalDialog.controller.defaultEnterButtonIndex : -1)
        }
        serverModalDialog.onCancelPressedFunction = function() {
            serverModalDialog.answer(serverModalDialog.controller
                                     ? serverModalDialog.controller.defaultEscapeButtonIndex : -1)
        }
        serverModalDialog.onKeyPressedFunction = function(Key, Modifiers) {
            if (Modifiers !== Qt.NoModifier || choiceList.count === 0)
                return
            if (Key === Qt.Key_Up)
                serverModalDialog.selectedIndex = Math.max(0, serverModalDialog.selectedIndex - 1)
            else if (Key === Qt.Key_Down)
                serverModalDialog.selectedIndex = Math.min(choiceList.count - 1, serverModalDialog.selectedIndex + 1)
        }
    }

    ColumnLayout {
        width: 360
        spacing: NorvaStyle.marginRelated

        NorvaText {
            objectName: "dialogText"
            Layout.fillWidth: true
            text: serverModalDialog.controller ? serverModalDialog.controller.dialogText : ""
            textFormat: Text.PlainText
            styleType: "Dialog"
            wrapMode: Text.Wrap
        }

        Rectangle {
            Layout.fillWidth: true
            Layout.preferredHeight: Math.min(choiceList.count, 8) * 20 + 2
            visible: choiceList.count > 0
            color: NorvaStyle.tableViewBackgroundColor
            clip: true

            ListView {
                id: choiceList
                objectName: "choiceList"
                anchors.fill: parent
                anchors.margins: 1
                currentIndex: serverModalDialog.selectedIndex
                model: serverModalDialog.controller ? serverModalDialog.controller.selectionList : []
                delegate: Rectangle {
                    objectName: "choice_" + index
                    width: choiceList.width
                    height: 20
                    color: index === serverModalDialog.selectedIndex ? NorvaStyle.tableViewSelectionColor
                                                                     : NorvaStyle.tableViewItemBackgroundColor

                    NorvaText {
                        anchors.fill: parent
                        anchors.leftMargin: 4
                        verticalAlignment: Text.AlignVCenter
                        text: modelData
                        textFormat: Text.PlainText
                        elide: Text.ElideRight
                    }

                    MouseArea {
                        anchors.fill: parent
                        onClicked: serverModalDialog.selectedIndex = index
                        onDoubleClicked: {
                            serverModalDialog.selectedIndex = index
                            serverModalDialog.answer(serverModalDialog.controller
                                                     ? serverModalDialog.controller.defaultEnterButtonIndex : -1)
                        }
                    }
                }
            }
        }

        NorvaHorizontalSeparator {
            Layout.fillWidth: true
        }

        RowLayout {
            Layout.alignment: Qt.AlignRight
            spacing: NorvaStyle.marginRelated

            Repeater {
                model: serverModalDialog.controller ? serverModalDialog.controller.answerButtons : []

                NorvaButton {
                    objectName: "answerButton_" + index
                    text: modelData
                    onClicked: serverModalDialog.answer(index)
                }
            }
        }
    }
}
