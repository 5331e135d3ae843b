import QtQuick 2.5
import "."

// Read-only selectable text, for texts the player may copy.
TextEdit {
    font: NorvaStyle.defaultTextFont
    color: NorvaStyle.white5
    selectionColor: NorvaStyle.blue2
    selectedTextColor: NorvaStyle.white4
    readOnly: true
    selectByMouse: true
    wrapMode: TextEdit.Wrap
}
