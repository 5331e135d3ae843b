import QtQuick 2.5
import "."

// A bare single-line text input in the interface's font and colours. A right click opens the
// client's cut, copy and paste menu unless contextMenuEnabled is cleared.
TextInput {
    id: textInput

    property bool contextMenuEnabled: true
    property bool hasSelection: selectionStart !== selectionEnd

    font: NorvaStyle.textFieldFont
    color: NorvaStyle.white5
    selectionColor: NorvaStyle.blue2
    selectedTextColor: NorvaStyle.white4
    selectByMouse: true
    clip: true

    MouseArea {
        objectName: "textContextMenuArea"
        anchors.fill: parent
        acceptedButtons: Qt.RightButton
        enabled: textInput.contextMenuEnabled
        onClicked: {
            if (typeof norvaContextMenuController !== "undefined" && norvaContextMenuController !== null)
                norvaContextMenuController.showContextMenuForTextInputQmlItem(textInput)
        }
    }
}
