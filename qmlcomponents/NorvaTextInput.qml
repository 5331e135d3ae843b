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

    // Copy and cut go through the client's text copy controller, which checks a text for links
    // before it reaches the clipboard; without the controller the keys keep their own meaning.
    function takeCopyOrCutKey(event) {
        if (typeof norvaTextCopyController === "undefined" || norvaTextCopyController === null)
            return false
        if (event.matches(StandardKey.Copy))
            norvaTextCopyController.copyFromTextInputQmlItemIfPossible(textInput)
        else if (event.matches(StandardKey.Cut))
            norvaTextCopyController.cutFromTextInputQmlItemIfPossible(textInput)
        else
            return false
        event.accepted = true
        return true
    }

    Keys.onPressed: takeCopyOrCutKey(event)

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
