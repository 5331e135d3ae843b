import QtQuick 2.12
import com.orlwick.qmlcomponents 1.0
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

    // Only texts with a tooltip carry the tooltip area, which the pointer alone shows and hides,
    // as a button's.
    Loader {
        anchors.fill: parent
        active: norvaText.tooltipText !== ""
        sourceComponent: Tooltip {
            maxWidth: norvaText.tooltipMaxWidth
            text: norvaText.tooltipText
            useRichText: norvaText.tooltipTextFormat === Text.StyledText || norvaText.tooltipTextFormat === Text.RichText
        }
    }
}
