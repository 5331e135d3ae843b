import QtQuick 2.12

// One area of the tutorial overlay that swallows every mouse event: the elements the tutorial
// does not point at cannot be clicked. Entering and leaving it switch the pointer's region.
MouseArea {
    id: filter

    // Shows the area as a translucent, randomly coloured rectangle while debugging.
    property bool showDebugOverlay: false

    hoverEnabled: true
    preventStealing: true
    acceptedButtons: Qt.AllButtons
    z: 999

    onPressed: {}
    onReleased: {}
    onClicked: {}
    onDoubleClicked: {}
    onPressAndHold: {}
    onPositionChanged: {}
    onWheel: {}
    onCanceled: {}
    onEntered: {}
    onExited: {}

    Rectangle {
        anchors.fill: parent
        visible: filter.showDebugOverlay
        opacity: 0.3
        color: Qt.rgba(Math.random(), Math.random(), Math.random(), 1)
        border.width: 1
        border.color: "white"
    }
}
