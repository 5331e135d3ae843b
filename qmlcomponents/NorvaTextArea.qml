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

    onTextChanged: {
        if (maximumLength > 0 && length > maximumLength) {
            var position = cursorPosition
            remove(maximumLength, length)
            cursorPosition = Math.min(position, maximumLength)
        }
    }
}
