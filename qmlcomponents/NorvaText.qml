import QtQuick 2.12
import QtQuick.Controls 2.12 as Controls2
import "."

// Text in one of the style's text roles ("Default", "Dialog", "Caption", ...), with an optional
// tooltip shown while the pointer rests on it. Text and tooltip are plain text unless a use that
// shows markup sets its format: a name from the server that looks like markup stays a name.
Text {
    id: norvaText

    property string styleType: "Default"
    property int tooltipMaxWidth: NorvaStyle.tooltipRestrictedWidth
    property string tooltipText: ""
    property int tooltipTextFormat: Text.PlainText

    color: NorvaStyle.textColors[styleType] !== undefined ? NorvaStyle.textColors[styleType]
                                                          : NorvaStyle.textColors["Default"]
    font: NorvaStyle.defaultTextFont
    renderType: NorvaStyle.textRenderingType
    linkColor: NorvaStyle.white1
    textFormat: Text.PlainText

    // Only texts with a tooltip carry the hover handler and the popup.
    Loader {
        anchors.fill: parent
        active: norvaText.tooltipText !== ""
        sourceComponent: Item {
            HoverHandler {
                id: hover
            }

            Controls2.ToolTip {
                // Hidden with the text, as a button's tooltip is.
                visible: hover.hovered && norvaText.visible
                // Shown and hidden by the pointer alone, so that Escape reaches the dialog.
                closePolicy: Controls2.Popup.NoAutoClose
                delay: NorvaStyle.tooltipDelay
                text: norvaText.tooltipText
                width: Math.min(implicitWidth, norvaText.tooltipMaxWidth)
                font: NorvaStyle.tooltipFont
                contentItem: Text {
                    text: norvaText.tooltipText
                    textFormat: norvaText.tooltipTextFormat
                    font: NorvaStyle.tooltipFont
                    color: NorvaStyle.tooltipTextColor
                    wrapMode: Text.Wrap
                }
                background: Rectangle {
                    color: NorvaStyle.tooltipBackgroundColor
                    border.color: NorvaStyle.black1
                }
            }
        }
    }
}
