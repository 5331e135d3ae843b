import QtQuick 2.5
import "."

// Read-only selectable text, for texts the player may copy.
TextEdit {
    id: textEdit

    property bool hasSelection: selectionStart !== selectionEnd

    font: NorvaStyle.defaultTextFont
    color: NorvaStyle.white5
    selectionColor: NorvaStyle.blue2
    selectedTextColor: NorvaStyle.white4
    readOnly: true
    selectByMouse: true
    wrapMode: TextEdit.Wrap

    // Copy and cut go through the client's text copy controller, which checks a text for links
    // before it reaches the clipboard; without the controller the keys keep their own meaning.
    function takeCopyOrCutKey(event) {
        if (typeof norvaTextCopyController === "undefined" || norvaTextCopyController === null)
            return false
        if (event.matches(StandardKey.Copy))
            norvaTextCopyController.copyFromTextInputQmlItemIfPossible(textEdit)
        else if (event.matches(StandardKey.Cut))
            norvaTextCopyController.cutFromTextInputQmlItemIfPossible(textEdit)
        else
            return false
        event.accepted = true
        return true
    }

    Keys.onPressed: takeCopyOrCutKey(event)
}
