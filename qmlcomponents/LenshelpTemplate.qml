import QtQuick 2.5
import "."

// The floating box of lens help: caption and explanation of what the pointer rests on. Its
// "controller" provides lenshelpVisible, caption and content and places the box.
NorvaRadiusedSemiTranspartentRectangle {
    id: lenshelp

    objectName: "lenshelpPanel"

    property var controller: null

    readonly property int _margin: NorvaStyle.lenshelpContentMargin

    visible: controller !== null && controller.lenshelpVisible
    width: Math.max(captionText.implicitWidth, contentText.width) + 2 * _margin
    height: column.height + 2 * _margin
    z: 9998

    Column {
        id: column
        x: lenshelp._margin
        y: lenshelp._margin
        spacing: NorvaStyle.marginRelated

        NorvaText {
            id: captionText
            text: lenshelp.controller !== null ? lenshelp.controller.caption : ""
            styleType: "LenshelpCaption"
            font.bold: true
            style: Text.Outline
            styleColor: NorvaStyle.lenshelpCaptionOutlineColor
        }
        NorvaText {
            id: contentText
            width: Math.min(implicitWidth, NorvaStyle.tooltipRestrictedWidth)
            text: lenshelp.controller !== null ? lenshelp.controller.content : ""
            styleType: "LenshelpContent"
            wrapMode: Text.Wrap
        }
    }
}
