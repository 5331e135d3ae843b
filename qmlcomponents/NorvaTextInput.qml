import QtQuick 2.5
import "."

// A bare single-line text input in the interface's font and colours.
TextInput {
    property bool contextMenuEnabled: true
    property bool hasSelection: selectionStart !== selectionEnd

    font: NorvaStyle.textFieldFont
    color: NorvaStyle.white5
    selectionColor: NorvaStyle.blue2
    selectedTextColor: NorvaStyle.white4
    selectByMouse: true
    clip: true
}
