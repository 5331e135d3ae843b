import QtQuick 2.5
import "."

// The progress bar filled in the classic red.
NorvaProgressBar {
    Rectangle {
        x: parent.fillOffset.left
        y: parent.fillOffset.top
        width: (parent.width - parent.fillOffset.left - parent.fillOffset.right) * parent._fraction
        height: parent.height - parent.fillOffset.top - parent.fillOffset.bottom
        color: NorvaStyle.red3
    }
}
