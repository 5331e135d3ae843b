import QtQuick 2.5
import "."

// A caption cell of a calendar: the month's title or a weekday's name.
Rectangle {
    property alias caption: captionText.text
    property alias rightFrameVisible: rightFrame.visible

    color: NorvaStyle.black1

    NorvaText {
        id: captionText
        anchors.centerIn: parent
        styleType: "Caption"
    }
    Rectangle {
        id: rightFrame
        anchors { right: parent.right; top: parent.top; bottom: parent.bottom }
        width: 1
        color: "#1A1A1A"
    }
}
