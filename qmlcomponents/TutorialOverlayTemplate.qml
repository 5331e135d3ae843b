import QtQuick 2.12
import "."

// One marked element of the tutorial overlay: the item itself is the element's rectangle. A
// blinking frame around it and, when there is text, a box with the caption and the text, placed
// by textAnchor beside the element.
Item {
    id: overlayItem

    property string htmlText: ""
    property string caption: ""
    property bool showBorder: false
    // "topLeft", "topCenter", "topRight", "bottomLeft", ..., "leftTop", ..., "rightBottom".
    property string textAnchor: ""

    readonly property int _gap: showBorder ? NorvaStyle.tutorialTextHintWithMarkerVisibleOffset
                                           : NorvaStyle.tutorialTextHintStandardOffset
    readonly property int _margin: NorvaStyle.marginRelated * 2

    Rectangle {
        id: frame
        objectName: "tutorialMarkerFrame"
        anchors.fill: parent
        anchors.margins: -NorvaStyle.tutorialMarkerBorderMargins
        visible: overlayItem.showBorder
        color: "transparent"
        border.width: NorvaStyle.tutorialMarkerBorderWidth
        border.color: NorvaStyle.tutorialMarkerColor
        radius: NorvaStyle.tutorialMarkerCornerRadius

        SequentialAnimation on opacity {
            running: frame.visible
            loops: Animation.Infinite
            NumberAnimation { to: 0; duration: 500 }
            NumberAnimation { to: 1; duration: 500 }
        }
    }

    Rectangle {
        id: textBox
        objectName: "tutorialTextBox"
        visible: overlayItem.htmlText.length > 0
        z: 9999
        color: NorvaStyle.tutorialBackgroundColor
        radius: NorvaStyle.tutorialMarkerCornerRadius
        width: Math.max(textItem.width, captionItem.implicitWidth) + 2 * overlayItem._margin
        height: column.height + 2 * overlayItem._margin

        x: {
            var anchor = overlayItem.textAnchor
            if (anchor.indexOf("left") === 0)
                return -width - overlayItem._gap
            if (anchor.indexOf("right") === 0)
                return overlayItem.width + overlayItem._gap
            if (anchor.indexOf("Center") > 0)
                return (overlayItem.width - width) / 2
            if (anchor.indexOf("Right") > 0)
                return overlayItem.width - width
            return 0
        }
        y: {
            var anchor = overlayItem.textAnchor
            if (anchor.indexOf("top") === 0)
                return -height - overlayItem._gap
            if (anchor.indexOf("bottom") === 0)
                return overlayItem.height + overlayItem._gap
            if (anchor.indexOf("Center") > 0)
                return (overlayItem.height - height) / 2
            if (anchor.indexOf("Bottom") > 0)
                return overlayItem.height - height
            return 0
        }

        Column {
            id: column
            x: overlayItem._margin
            y: overlayItem._margin
            spacing: NorvaStyle.marginRelated

            NorvaText {
                id: captionItem
                text: overlayItem.caption
                font.bold: true
                style: Text.Outline
                styleColor: NorvaStyle.lenshelpCaptionOutlineColor
            }
            NorvaText {
                id: textItem
                objectName: "tutorialHintText"
                width: Math.min(implicitWidth, NorvaStyle.tooltipRestrictedWidth)
                text: overlayItem.htmlText
                textFormat: Text.RichText
                wrapMode: Text.Wrap
                lineHeight: 1.1
            }
        }
    }
}
