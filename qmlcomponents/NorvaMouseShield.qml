import QtQuick 2.5

// Sits behind a dialog or menu: takes every press, hover and wheel event so nothing underneath
// reacts, can dim the view behind it, and holds the content in its "placeholder" child.
MouseArea {
    id: mouseShild

    property alias mouseShieldVisible: viewBlocker.visible

    signal anyButtonClicked()

    anchors.fill: parent
    acceptedButtons: Qt.AllButtons
    hoverEnabled: true

    onClicked: mouseShild.anyButtonClicked()
    onCanceled: {}
    onDoubleClicked: {}
    onEntered: {}
    onExited: {}
    onPositionChanged: {}
    onPressAndHold: {}
    onPressed: {}
    onReleased: {}
    onWheel: {}

    Rectangle {
        id: viewBlocker
        anchors.fill: parent
        color: "black"
        opacity: 0.5
        visible: false
    }

    Item {
        objectName: "placeholder"
        anchors.fill: parent
    }
}
