import QtQuick 2.5
import "."

// Greys out what lies below it, for controls that cannot be used now.
BorderImage {
    Rectangle {
        anchors.fill: parent
        color: NorvaStyle.black2
        opacity: 0.5
    }
}
