import QtQuick 2.5
import com.orlwick.qmlcomponents 1.0
import "."

// A picture that acts as a button and calls triggerFunction once when pressed and then
// repeatedly while held.
Image {
    id: button

    property string tooltipText: ""
    property string sourceUp: ""
    property string sourceDown: ""
    property var triggerFunction: null

    source: mouse.pressed && sourceDown !== "" ? sourceDown : sourceUp

    function _trigger() {
        if (typeof triggerFunction === "function")
            triggerFunction()
    }

    MouseArea {
        id: mouse
        anchors.fill: parent
        onPressed: button._trigger()
    }
    Timer {
        interval: 100
        repeat: true
        running: mouse.pressed
        triggeredOnStart: false
        onTriggered: button._trigger()
    }
    Tooltip {
        anchors.fill: parent
        text: button.tooltipText
    }
}
