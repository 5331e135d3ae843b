import QtQuick 2.5
import QtQuick.Controls 1.4
import QtQuick.Controls.Styles 1.4
import "."

// A single-line text field on a sunken background. Spaces and newlines can be refused; the wanted
// text in shouldBeText replaces the text whenever it changes to something else. A right click
// opens the client's cut, copy and paste menu unless contextMenuEnabled is cleared.
TextField {
    id: textField

    property bool contextMenuEnabled: true
    property bool hasSelection: selectionStart !== selectionEnd
    property bool allowNewline: false
    property bool allowSpaces: true
    property int paddingRight: 0
    property string shouldBeText: ""

    font: NorvaStyle.textFieldFont
    // The client's own menu replaces the platform's edit menu.
    menu: null

    onShouldBeTextChanged: {
        if (text !== shouldBeText)
            text = shouldBeText
    }

    Keys.onPressed: {
        if ((!allowNewline && (event.key === Qt.Key_Return || event.key === Qt.Key_Enter) && (event.modifiers & Qt.ShiftModifier))
                || (!allowSpaces && event.key === Qt.Key_Space))
            event.accepted = true
    }

    style: TextFieldStyle {
        textColor: NorvaStyle.white5
        selectionColor: NorvaStyle.blue2
        selectedTextColor: NorvaStyle.white4
        padding.right: textField.paddingRight + 2
        background: NorvaSunkenRectangle {}
    }

    MouseArea {
        objectName: "textContextMenuArea"
        anchors.fill: parent
        acceptedButtons: Qt.RightButton
        enabled: textField.contextMenuEnabled
        onClicked: {
            if (typeof norvaContextMenuController !== "undefined" && norvaContextMenuController !== null)
                norvaContextMenuController.showContextMenuForTextInputQmlItem(textField)
        }
    }
}
