import QtQuick 2.12

// One icon of the cooldown bar: the picture under a dark veil that shrinks while the cooldown
// runs out. The entry gives the remaining and total milliseconds at the moment it was made.
Item {
    id: icon

    property QtObject entry: null
    readonly property int remaining: entry ? entry.remainingDurationMilliseconds : 0
    readonly property int total: entry ? Math.max(1, entry.totalDurationMilliseconds) : 1
    // The share of the cooldown still to run, 0 when idle.
    property real share: 0

    width: 20
    height: 20

    function restart() {
        veilAnimation.stop();
        share = Math.max(0, Math.min(1, remaining / total));
        if (remaining > 0) {
            veilAnimation.duration = remaining;
            veilAnimation.start();
        }
    }

    onEntryChanged: restart()
    Component.onCompleted: restart()

    NumberAnimation {
        id: veilAnimation
        target: icon
        property: "share"
        to: 0
    }

    Image {
        anchors.fill: parent
        source: icon.entry ? icon.entry.sourceURL : ""
    }
    Rectangle {
        objectName: "cooldownVeil"
        anchors.bottom: parent.bottom
        width: parent.width
        height: parent.height * icon.share
        color: "#000000"
        opacity: 0.6
    }
    Rectangle {
        anchors.fill: parent
        color: "transparent"
        border.color: icon.share > 0 ? "#c0c0c0" : "#404040"
    }
}
