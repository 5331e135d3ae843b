import QtQuick 2.12
import QtQuick.Controls 1.4
import QtQuick.Controls.Styles 1.4
import com.orlwick.qmlcomponents 1.0
import "."

// The standard push button: a bevelled face from the graphics resource, a text in the style's
// button colour and an optional image; can repeat while held and follow a wanted checked state.
Button {
    id: button

    property string tooltipText: ""
    property string tooltipTextChecked: ""
    // The label's text role; "Default" is the light text that reads on the button's grey face.
    property string textStyle: "Default"
    property font textFont: NorvaStyle.defaultTextFont
    property string color: ""
    property string sourceDown: "qrc:/images/buttons/button-down.png"
    property string sourceUp: "qrc:/images/buttons/button-up.png"
    property string imageSourceUp: ""
    property string imageSourceDown: ""
    property string imageSourceDisabled: ""
    property int imageXOffset: 0
    property int imageYOffset: 0
    property bool autoRepeat: false
    property string imageAnchor: "center"
    property var textHorizontalAlignment: Text.AlignHCenter
    property string prefix: ""
    property string postfix: ""
    property int textXOffset: 0
    property int textYOffset: 0
    property bool wrapText: false
    property bool hide: false
    property bool repeatButtonActive: false
    property bool useButtonShouldBeChecked: false
    property bool buttonShouldBeChecked: false
    property alias tooltipMaxWidth: label.tooltipMaxWidth
    property alias imageSource: image.source
    property alias imageMirrored: image.mirror

    // The tooltip's text, the checked one while checked.
    readonly property string _tooltip: checked && tooltipTextChecked !== "" ? tooltipTextChecked : tooltipText
    // Down while pressed, and while checked; a button that follows a wanted checked state shows
    // that state, so a click never leaves it down when what it stands for is not so.
    readonly property bool _down: pressed || (useButtonShouldBeChecked ? buttonShouldBeChecked : checkable && checked)
    // The label's side margins, narrower on a button too small for them and its text.
    readonly property real _labelSideMargin: Math.max(0, Math.min(4, (button.width - label.implicitWidth - 2) / 2))

    // The width the text needs in one line between the label's margins; 0 without a text or while
    // the text wraps. A button is at least its standard width and grows to this, so that a label
    // is never cut short; a button whose width is set keeps room for it with
    // width: Math.max(<its width>, textFitWidth).
    readonly property int textFitWidth: button.wrapText || label.text === ""
                                        ? 0 : Math.ceil(label.implicitWidth) + 8 + Math.abs(button.textXOffset) + 1

    implicitWidth: Math.max(NorvaStyle.buttonWidthDefault, button.textFitWidth)
    implicitHeight: NorvaStyle.buttonHeightDefault
    visible: !hide
    activeFocusOnPress: false

    onButtonShouldBeCheckedChanged: {
        if (useButtonShouldBeChecked && checked !== buttonShouldBeChecked)
            checked = buttonShouldBeChecked
    }

    style: ButtonStyle {
        background: Item {
            BorderImage {
                anchors.fill: parent
                source: button._down ? button.sourceDown : button.sourceUp
                border { left: 2; top: 2; right: 2; bottom: 2 }
                horizontalTileMode: BorderImage.Stretch
                verticalTileMode: BorderImage.Stretch
            }
            Rectangle {
                anchors.fill: parent
                anchors.margins: 2
                visible: button.color !== ""
                color: button.color !== "" ? button.color : "transparent"
                // A light tint such as gold keeps the light label readable (contrast 4.5 and more).
                opacity: 0.15
            }
            // A button that does nothing shows a darkened face, so that it does not read as
            // one to click; its grey label stands out the more on it.
            Rectangle {
                anchors.fill: parent
                visible: !button.enabled
                color: NorvaStyle.black2
                opacity: 0.45
            }
        }
        label: Item {}
    }

    Image {
        id: image
        // While a window is torn down the image can outlive the button for a moment.
        readonly property string _anchor: button ? button.imageAnchor : ""
        anchors.horizontalCenter: _anchor === "center" && parent ? parent.horizontalCenter : undefined
        anchors.left: _anchor === "left" && parent ? parent.left : undefined
        anchors.right: _anchor === "right" && parent ? parent.right : undefined
        anchors.verticalCenter: parent ? parent.verticalCenter : undefined
        anchors.horizontalCenterOffset: button.imageXOffset + (button._down ? 1 : 0)
        anchors.leftMargin: button.imageXOffset + (button._down ? 1 : 0)
        anchors.rightMargin: -button.imageXOffset
        anchors.verticalCenterOffset: button.imageYOffset + (button._down ? 1 : 0)
        source: !button.enabled && button.imageSourceDisabled !== "" ? button.imageSourceDisabled
              : button._down && button.imageSourceDown !== "" ? button.imageSourceDown
              : button.imageSourceUp
    }

    NorvaText {
        id: label
        anchors.fill: parent
        anchors.leftMargin: button._labelSideMargin + button.textXOffset + (button._down ? 1 : 0)
        anchors.rightMargin: button._labelSideMargin - button.textXOffset
        anchors.topMargin: button.textYOffset + (button._down ? 1 : 0)
        text: button.prefix + button.text + button.postfix
        styleType: button.textStyle
        // The disabled role's dark grey vanishes on the button's face; this grey still reads.
        color: button.enabled ? (NorvaStyle.textColors[button.textStyle] !== undefined
                                 ? NorvaStyle.textColors[button.textStyle] : NorvaStyle.textColors["Default"])
                              : NorvaStyle.grey1
        font: button.textFont
        horizontalAlignment: button.textHorizontalAlignment
        verticalAlignment: Text.AlignVCenter
        wrapMode: button.wrapText ? Text.Wrap : Text.NoWrap
        elide: button.wrapText ? Text.ElideNone : Text.ElideRight
    }

    Timer {
        id: repeatTimer
        interval: NorvaStyle.actionBarPressedTriggerDelay
        repeat: true
        running: button.autoRepeat && button.pressed
        onRunningChanged: {
            button.repeatButtonActive = false
            interval = NorvaStyle.actionBarPressedTriggerDelay
        }
        onTriggered: {
            button.repeatButtonActive = true
            interval = 100
            button.clicked()
        }
    }

    // Only buttons with a tooltip carry the tooltip area. It follows the pointer alone: it hides
    // on any key but leaves the key to the item that holds the keyboard (the dialog's Escape), and
    // a dialog that opens over the button takes the hover and the tooltip with it.
    Loader {
        anchors.fill: parent
        active: button.tooltipText !== "" || button.tooltipTextChecked !== ""
        sourceComponent: Tooltip {
            maxWidth: button.tooltipMaxWidth
            text: button._tooltip
        }
    }
    // A disabled button takes no hover: this one shows its tooltip then, which says why.
    NorvaDisabledControlTooltip {
        control: button
        maxWidth: button.tooltipMaxWidth
        text: button._tooltip
    }
}
