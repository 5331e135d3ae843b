import QtQuick 2.12
import Norva.StatusBar 1.0

// The status bar: a strip along the edge of this item that the controller's anchor names (none
// while it is Invalid), with hit points, mana, the mana shield when the player has one, the
// player-state icons and the chosen skills. The style sets the strip's thickness. A right click
// asks for the controller's context menu; a left click stays on the strip, so it never reaches the
// map below it.
Item {
    id: statusBar
    objectName: "statusBarArea"

    property QtObject controller: null

    readonly property int edge: statusBar.controller ? statusBar.controller.dialogAnchor : StatusBarController.Invalid
    readonly property bool horizontal: statusBar.edge === StatusBarController.Top
                                       || statusBar.edge === StatusBarController.Bottom
    readonly property int barStyle: statusBar.controller ? statusBar.controller.dialogStyle : StatusBarController.Default
    readonly property int barHeight: statusBar.barStyle === StatusBarController.Compact ? 11
                                     : statusBar.barStyle === StatusBarController.Large ? 22 : 15
    readonly property int textPixelSize: statusBar.barStyle === StatusBarController.Large ? 13
                                         : statusBar.barStyle === StatusBarController.Compact ? 8 : 10
    // Hit points and mana side by side, or one above the other in the parallel style.
    readonly property bool parallel: statusBar.barStyle === StatusBarController.Parallel
    // The width of one part of a strip along the top or bottom; a side strip gives each part its width.
    readonly property int partWidth: statusBar.horizontal ? 150 : strip.width - 8
    readonly property var skillList: statusBar.controller ? statusBar.controller.skillList : []
    // How far the strip reaches in from each edge of this item (0 for the edges it leaves free).
    readonly property int coveredTop: strip.visible && statusBar.edge === StatusBarController.Top ? strip.height : 0
    readonly property int coveredBottom: strip.visible && statusBar.edge === StatusBarController.Bottom ? strip.height : 0
    readonly property int coveredLeft: strip.visible && statusBar.edge === StatusBarController.Left ? strip.width : 0
    readonly property int coveredRight: strip.visible && statusBar.edge === StatusBarController.Right ? strip.width : 0

    Rectangle {
        id: strip
        objectName: "statusBarStrip"

        visible: statusBar.edge !== StatusBarController.Invalid
        anchors.left: statusBar.edge !== StatusBarController.Right ? parent.left : undefined
        anchors.right: statusBar.edge !== StatusBarController.Left ? parent.right : undefined
        anchors.top: statusBar.edge !== StatusBarController.Bottom ? parent.top : undefined
        anchors.bottom: statusBar.edge !== StatusBarController.Top ? parent.bottom : undefined
        width: statusBar.horizontal ? parent.width : 160
        height: statusBar.horizontal ? parts.height + 8 : parent.height
        color: "#c0202020"
        border.color: "#505050"

        MouseArea {
            objectName: "statusBarMouseArea"
            anchors.fill: parent
            acceptedButtons: Qt.LeftButton | Qt.RightButton
            onClicked: if (mouse.button === Qt.RightButton && statusBar.controller) statusBar.controller.requestContextMenu()
        }

        Flow {
            id: parts
            x: 4
            y: 4
            width: parent.width - 8
            spacing: 4

            Flow {
                width: statusBar.parallel ? statusBar.partWidth : (statusBar.horizontal ? 2 * statusBar.partWidth + 4 : statusBar.partWidth)
                spacing: statusBar.parallel ? 1 : 4

                StatusBarValue {
                    objectName: "statusBarHitpoints"
                    width: statusBar.partWidth
                    height: statusBar.parallel ? Math.ceil(statusBar.barHeight / 2) + 2 : statusBar.barHeight
                    textPixelSize: statusBar.textPixelSize
                    current: statusBar.controller ? statusBar.controller.currentHitpoints : 0
                    maximum: statusBar.controller ? statusBar.controller.maxHitpoints : 0
                    fraction: statusBar.controller ? statusBar.controller.hitpointsPercent : 0
                    barColor: "#b42828"
                }
                StatusBarValue {
                    objectName: "statusBarMana"
                    width: statusBar.partWidth
                    height: statusBar.parallel ? Math.ceil(statusBar.barHeight / 2) + 2 : statusBar.barHeight
                    textPixelSize: statusBar.textPixelSize
                    current: statusBar.controller ? statusBar.controller.currentMana : 0
                    maximum: statusBar.controller ? statusBar.controller.maxMana : 0
                    fraction: statusBar.controller ? statusBar.controller.manaPercent : 0
                    barColor: "#2846b4"
                }
            }
            StatusBarValue {
                objectName: "statusBarManaShield"
                visible: statusBar.controller !== null && statusBar.controller.showManaShield
                width: statusBar.partWidth
                height: statusBar.barHeight
                textPixelSize: statusBar.textPixelSize
                current: statusBar.controller ? statusBar.controller.manaShield : 0
                maximum: statusBar.controller ? statusBar.controller.maxManaShield : 0
                fraction: statusBar.controller ? statusBar.controller.manaShieldPercent : 0
                barColor: "#6a32c8"
            }
            PlayerStateIcons {
                objectName: "statusBarPlayerStates"
                height: statusBar.barHeight
                iconSize: Math.min(statusBar.barHeight, 18)
                states: statusBar.controller ? statusBar.controller.playerStates : []
            }
            StatusBarSkill {
                objectName: "statusBarExperience"
                width: statusBar.partWidth
                height: statusBar.barHeight
                textPixelSize: statusBar.textPixelSize
                entry: statusBar.controller ? statusBar.controller.xpSkill : null
            }
            Rectangle {
                objectName: "statusBarXpBoostButton"
                visible: statusBar.controller !== null && statusBar.controller.xpSkill !== null
                         && statusBar.controller.xpSkill.showButton
                width: xpBoostText.implicitWidth + 8
                height: statusBar.barHeight
                color: xpBoostArea.containsMouse ? "#404040" : "#303030"
                border.color: "#808080"
                Text {
                    id: xpBoostText
                    anchors.centerIn: parent
                    color: "#f0f0f0"
                    font.pixelSize: statusBar.textPixelSize
                    text: qsTrId("skills_widget_xp_boost_button")
                }
                MouseArea {
                    id: xpBoostArea
                    anchors.fill: parent
                    hoverEnabled: true
                    onClicked: statusBar.controller.onClickedOpenStoreXPBoost()
                }
            }
            Repeater {
                model: statusBar.skillList
                delegate: StatusBarSkill {
                    objectName: "statusBarSkill"
                    width: statusBar.horizontal ? statusBar.partWidth / 2 - 2 : statusBar.partWidth
                    height: statusBar.barHeight
                    textPixelSize: statusBar.textPixelSize
                    entry: modelData
                }
            }
            StatusBarSkill {
                objectName: "statusBarRemainingSkill"
                width: statusBar.partWidth
                height: statusBar.barHeight
                textPixelSize: statusBar.textPixelSize
                entry: statusBar.controller ? statusBar.controller.remainingSkill : null
            }
        }
    }
}
