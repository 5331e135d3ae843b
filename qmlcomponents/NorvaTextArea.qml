import QtQuick 2.5
import QtQuick.Controls 1.4
import "."

// A multi-line text area that refuses text beyond maximumLength characters (0 for no limit).
TextArea {
    id: textArea

    property int maximumLength: 0
    property bool contextMenuEnabled: true
    property bool hasSelection: selectionStart !== selectionEnd

    style: NorvaTextAreaStyle {}

    // Copy and cut go through the client's text copy controller, which checks a text for links
    // before it reaches the clipboard; without the controller the keys keep their own meaning.
    function takeCopyOrCutKey(event) {
        if (typeof norvaTextCopyController === "undefined" || norvaTextCopyController === null)
            return false
        if (event.matches(StandardKey.Copy))
            norvaTextCopyController.copyFromTextInputQmlItemIfPossible(textArea)
        else if (event.matches(StandardKey.Cut))
            norvaTextCopyController.cutFromTextInputQmlItemIfPossible(textArea)
        else
            return false
        event.accepted = true
        return true
    }

    Keys.onPressed: takeCopyOrCutKey(event)

    onTextChanged: {
        if (maximumLength > 0 && length > maximumLength) {
            var position = cursorPosition
            remove(maximumLength, length)
            cursorPosition = Math.min(position, maximumLength)
        }
    }
}
