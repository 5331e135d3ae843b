import QtQuick 2.5
import "."

// A raised filled panel with a caption; children given to contents fill the area below it.
Item {
    id: panel

    property int innerMargin: NorvaStyle.marginRelated
    property alias contents: contentArea.data
    property alias caption: frame.caption
    property alias captionHorizontalAlignment: frame.captionHorizontalAlignment
    property alias captionHeight: frame.captionHeight

    NorvaFrame2PixelUpFilledWithCaption {
        id: frame
        anchors.fill: parent
    }
    Item {
        id: contentArea
        anchors.fill: parent
        anchors.margins: frame.borderWidth + panel.innerMargin
        anchors.topMargin: frame.topMarginToContent
    }
}
