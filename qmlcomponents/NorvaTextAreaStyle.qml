import QtQuick 2.5
import QtQuick.Controls 1.4
import QtQuick.Controls.Styles 1.4
import "."

// The look of a multi-line text area: the interface's scroll bars, font and colours on a dark
// background.
NorvaScrollViewStyle {
    readonly property TextArea control: __control
    property font font: NorvaStyle.textFieldFont
    property color textColor: NorvaStyle.white5
    property color backgroundColor: NorvaStyle.black1
    property color selectionColor: NorvaStyle.blue2
    property color selectedTextColor: NorvaStyle.white4
    property int renderType: NorvaStyle.textRenderingType

    frame: Rectangle {
        color: backgroundColor
        border.color: "#1A1A1A"
    }
}
