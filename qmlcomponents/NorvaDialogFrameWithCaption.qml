import QtQuick 2.5
import "."

// The frame of a dialog: a bevelled border, a caption bar with the caption centred on it and a
// dark body for the content.
BorderImage {
    id: frame

    property int borderToContentMargin: NorvaStyle.dialogContentToFrameMargin
    readonly property int borderWidth: NorvaStyle.dialogFrameWidith
    readonly property int captionHeight: NorvaStyle.dialogHeaderLineHeight
    readonly property int marginsToContent: borderWidth + borderToContentMargin
    readonly property int topMarginToContent: borderWidth + captionHeight + borderToContentMargin
    property alias caption: captionText.text
    property alias captionContentWidth: captionText.contentWidth

    source: "qrc:/images/frames/dialog-frame.png"
    border { left: 4; top: 4; right: 4; bottom: 4 }
    horizontalTileMode: BorderImage.Stretch
    verticalTileMode: BorderImage.Stretch

    BorderImage {
        id: captionBar
        anchors { left: parent.left; right: parent.right; top: parent.top }
        anchors.margins: frame.borderWidth
        height: frame.captionHeight
        source: "qrc:/images/frames/dialog-caption.png"
        border { left: 2; top: 2; right: 2; bottom: 2 }

        NorvaText {
            id: captionText
            anchors.centerIn: parent
            // The light caption role: the grey one does not read on the caption bar.
            styleType: "WhiteCaption"
        }
    }
}
