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

    // Copy and cut go through the client's text copy controller, which checks a text for links
    // before it reaches the clipboard; without the controller the keys keep their own meaning.
    function takeCopyOrCutKey(event) {
        if (typeof norvaTextCopyController === "undefined" || norvaTextCopyController === null)
            return false
        if (event.matches(StandardKey.Copy))
            norvaTextCopyController.copyFromTextInputQmlItemIfPossible(textField)
        else if (event.matches(StandardKey.Cut))
            norvaTextCopyController.cutFromTextInputQmlItemIfPossible(textField)
        else
            return false
        event.accepted = true
        return true
    }

    Keys.onPressed: {
        if (takeCopyOrCutKey(event))
            return
        if ((!allowNewline && (event.key === Qt.Key_Return || event.key === Qt.Key_Enter) && (event.modifiers & Qt.ShiftModifier))
                || (!allowSpaces && event.key === Qt.Key_Space))
            event.accepted = true
    }

    style: TextFieldStyle {
        textColor: NorvaStyle.white5
        // The hint of an empty field reads on the dark field, dimmer than a typed text.
        placeholderTextColor: NorvaStyle.grey1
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
