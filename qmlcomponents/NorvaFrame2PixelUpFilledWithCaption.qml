import QtQuick 2.5
import "."

// A raised filled frame with a caption bar at its top.
NorvaFrame2PixelUpFilled {
    id: frame

    readonly property int borderWidth: 2
    readonly property int captionHeight: 18
    readonly property int marginsToContent: borderWidth + NorvaStyle.marginRelated
    readonly property int topMarginToContent: captionHeight + marginsToContent
    property alias caption: captionText.text
    property alias captionHorizontalAlignment: captionText.horizontalAlignment

    NorvaText {
        id: captionText
        x: frame.borderWidth + NorvaStyle.marginRelated
        y: frame.borderWidth
        width: frame.width - 2 * x
        height: frame.captionHeight
        styleType: "Caption"
        verticalAlignment: Text.AlignVCenter
        horizontalAlignment: Text.AlignHCenter
        elide: Text.ElideRight
    }
}
