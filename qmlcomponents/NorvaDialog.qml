import QtQuick 2.5
import QtQuick.Window 2.2
import "."

// A modal dialog: the captioned frame around its content, centred in its parent and movable by
// its caption. Return, Escape and other keys go to the three key functions, which the concrete
// dialog replaces; a key pressed with the keypad counts as the same key.
Item {
    id: dialog

    property var onReturnPressedFunction: defaultReturnAction
    property var onCancelPressedFunction: defaultCancelAction
    property var onKeyPressedFunction: defaultKeyPressedAction
    property var initialFocusItem: dialog
    property bool dragonHeader: false
    default property alias content: contentArea.data
    property alias caption: frame.caption
    property alias captionContentWidth: frame.captionContentWidth

    function defaultReturnAction() {}
    function defaultCancelAction() {}
    function defaultKeyPressedAction(Key, Modifiers) {}

    function centerDialog() {
        if (parent) {
            x = Math.max(0, Math.round((parent.width - width) / 2))
            y = Math.max(0, Math.round((parent.height - height) / 2))
        }
    }

    width: Math.max(contentArea.childrenRect.width, frame.captionContentWidth + 2 * NorvaStyle.marginWide)
           + 2 * frame.marginsToContent
    height: contentArea.childrenRect.height + frame.topMarginToContent + frame.marginsToContent
    focus: true

    // A dialog shown again (the one above it on the dialog stack closed) takes the keyboard back,
    // or keys would reach nothing while it is on top.
    onVisibleChanged: {
        if (visible && initialFocusItem && !holdsKeyboard())
            initialFocusItem.forceActiveFocus()
    }
    // Whether the window's keyboard is with this dialog or an item in it (a field the dialog
    // focused as it was made keeps the keys).
    function holdsKeyboard() {
        for (var item = Window.activeFocusItem; item; item = item.parent) {
            if (item === dialog)
                return true
        }
        return false
    }
    onWidthChanged: centerDialog()
    onHeightChanged: centerDialog()
    onParentChanged: centerDialog()
    Component.onCompleted: {
        centerDialog()
        if (initialFocusItem)
            initialFocusItem.forceActiveFocus()
    }

    Connections {
        target: dialog.parent
        ignoreUnknownSignals: true
        function onWidthChanged() { dialog.centerDialog() }
        function onHeightChanged() { dialog.centerDialog() }
    }

    Keys.onPressed: {
        var Modifiers = event.modifiers & ~Qt.KeypadModifier
        if (Modifiers === Qt.NoModifier && event.key === Qt.Key_Return)
            dialog.onReturnPressedFunction()
        else if (Modifiers === Qt.NoModifier && event.key === Qt.Key_Escape)
            dialog.onCancelPressedFunction()
        else
            dialog.onKeyPressedFunction(event.key, Modifiers)
        event.accepted = true
    }

    Image {
        visible: dialog.dragonHeader
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.bottom: parent.top
        anchors.bottomMargin: NorvaStyle.dragonHeaderMarginToDialog
        source: dialog.dragonHeader ? "image://dragonheader-animation/0" : ""
    }

    NorvaDialogFrameWithCaption {
        id: frame
        anchors.fill: parent

        MouseArea {
            anchors { left: parent.left; right: parent.right; top: parent.top }
            height: frame.borderWidth + frame.captionHeight
            drag.target: dialog
            drag.minimumX: 0
            drag.minimumY: 0
            drag.maximumX: dialog.parent ? dialog.parent.width - dialog.width : 0
            drag.maximumY: dialog.parent ? dialog.parent.height - dialog.height : 0
        }

        Item {
            id: contentArea
            x: frame.marginsToContent
            y: frame.topMarginToContent
            width: dialog.width - 2 * frame.marginsToContent
            height: dialog.height - frame.topMarginToContent - frame.marginsToContent
        }
    }
}
