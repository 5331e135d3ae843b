import QtQuick 2.12
import "."

// The animated pointer of the tutorial: it shows how to drag an object from one marked element to
// another ("draganddrop") or how to use one with another ("multiuse"), repeating without end.
Item {
    id: trail

    property point sourcePoint: Qt.point(0, 0)
    property point destinationPoint: Qt.point(0, 0)
    property string animationType: "none"
    property string targetCursorNoButton: "image://tutorial-mouse-hint-icons/0"
    property string targetCursorLeftButton: "image://tutorial-mouse-hint-icons/1"
    property string defaultCursorNoButton: "image://tutorial-mouse-hint-icons/2"
    property string defaultCursorLeftButton: "image://tutorial-mouse-hint-icons/3"
    property point mouseHotspotOffset: Qt.point(-10, -9)
    property int mouseFadeDuration: 500
    property int defaultPause: 1000
    property int mouseClickPause: 800
    property int movementDuration: 1000

    // Where the pointer's hot spot is.
    property real trailX: 0
    property real trailY: 0

    z: 9999

    function restart() {
        if (sequenceLoader.item)
            sequenceLoader.item.restart()
    }

    onAnimationTypeChanged: {
        if (animationType === "draganddrop")
            sequenceLoader.sourceComponent = dragAndDrop
        else if (animationType === "multiuse")
            sequenceLoader.sourceComponent = multiUse
        else
            sequenceLoader.sourceComponent = undefined
    }
    onSourcePointChanged: restart()
    onDestinationPointChanged: restart()

    Image {
        id: pointer
        objectName: "tutorialMousePointer"
        visible: sequenceLoader.item !== null
        x: trail.trailX + trail.mouseHotspotOffset.x
        y: trail.trailY + trail.mouseHotspotOffset.y
        opacity: 0
        source: trail.defaultCursorNoButton
    }
    NorvaText {
        id: label
        objectName: "tutorialMouseLabel"
        visible: pointer.visible
        opacity: pointer.opacity
        anchors.top: pointer.bottom
        anchors.horizontalCenter: pointer.horizontalCenter
        font.bold: true
        style: Text.Outline
        styleColor: NorvaStyle.lenshelpCaptionOutlineColor
        text: ""
    }

    Loader { id: sequenceLoader }

    Component {
        id: dragAndDrop
        SequentialAnimation {
            running: true
            loops: Animation.Infinite
            ScriptAction { script: {
                trail.trailX = Math.floor(trail.sourcePoint.x); trail.trailY = Math.floor(trail.sourcePoint.y)
                pointer.opacity = 0; pointer.source = trail.defaultCursorNoButton; label.text = ""
            } }
            NumberAnimation { target: pointer; property: "opacity"; to: 1; duration: trail.mouseFadeDuration }
            PauseAnimation { duration: trail.defaultPause }
            ScriptAction { script: { pointer.source = trail.targetCursorLeftButton; label.text = "Drag" } }
            PauseAnimation { duration: trail.defaultPause }
            ParallelAnimation {
                NumberAnimation { target: trail; property: "trailX"; to: Math.floor(trail.destinationPoint.x)
                                  duration: trail.movementDuration; easing.type: Easing.InOutQuad }
                NumberAnimation { target: trail; property: "trailY"; to: Math.floor(trail.destinationPoint.y)
                                  duration: trail.movementDuration; easing.type: Easing.InOutQuad }
            }
            PauseAnimation { duration: trail.defaultPause }
            ScriptAction { script: { pointer.source = trail.defaultCursorNoButton; label.text = "Drop" } }
            PauseAnimation { duration: trail.defaultPause }
            ScriptAction { script: label.text = "" }
            NumberAnimation { target: pointer; property: "opacity"; to: 0; duration: trail.mouseFadeDuration }
            PauseAnimation { duration: trail.defaultPause }
        }
    }

    Component {
        id: multiUse
        SequentialAnimation {
            running: true
            loops: Animation.Infinite
            ScriptAction { script: {
                trail.trailX = Math.floor(trail.sourcePoint.x); trail.trailY = Math.floor(trail.sourcePoint.y)
                pointer.opacity = 0; pointer.source = trail.defaultCursorNoButton
            } }
            NumberAnimation { target: pointer; property: "opacity"; to: 1; duration: trail.mouseFadeDuration }
            ScriptAction { script: label.text = "1st Click" }
            PauseAnimation { duration: trail.defaultPause }
            ScriptAction { script: pointer.source = trail.defaultCursorLeftButton }
            PauseAnimation { duration: trail.mouseClickPause }
            ScriptAction { script: pointer.source = trail.defaultCursorNoButton }
            PauseAnimation { duration: trail.mouseClickPause }
            ScriptAction { script: pointer.source = trail.targetCursorNoButton }
            PauseAnimation { duration: trail.defaultPause }
            NumberAnimation { target: pointer; property: "opacity"; to: 0; duration: trail.mouseFadeDuration }
            PauseAnimation { duration: trail.defaultPause }
            ScriptAction { script: {
                trail.trailX = Math.floor(trail.destinationPoint.x); trail.trailY = Math.floor(trail.destinationPoint.y)
                pointer.source = trail.targetCursorNoButton; label.text = "2nd Click"
            } }
            NumberAnimation { target: pointer; property: "opacity"; to: 1; duration: trail.mouseFadeDuration }
            PauseAnimation { duration: trail.defaultPause }
            ScriptAction { script: pointer.source = trail.targetCursorLeftButton }
            PauseAnimation { duration: trail.mouseClickPause }
            ScriptAction { script: pointer.source = trail.targetCursorNoButton }
            PauseAnimation { duration: trail.mouseClickPause }
            ScriptAction { script: pointer.source = trail.defaultCursorNoButton }
            PauseAnimation { duration: trail.defaultPause }
            ScriptAction { script: label.text = "" }
            NumberAnimation { target: pointer; property: "opacity"; to: 0; duration: trail.mouseFadeDuration }
            PauseAnimation { duration: trail.defaultPause }
        }
    }
}
