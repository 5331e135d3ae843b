import QtQuick 2.12
import Norva.Components 1.0
import com.orlwick.qmlcomponents 1.0

// The prey sidebar widget: one row per prey slot (the monster with its bonus, grade and time
// left, or the slot's state) and one per hunting-task slot (the hunted race with its kills, or
// the slot's state), the wildcard marks of a payable bonus reroll and prey lock, and two buttons
// that open the prey dialog on its prey or hunting-tasks tab. The slot views' requests are not
// connected here: a reroll clicked in the widget changes nothing.
NorvaSidebarWidget {
    id: preyWidget
    objectName: "preyWidget"

    readonly property QtObject controller: widgetController

    caption: qsTrId("prey_widget_caption")
    // Squeezed by the widgets beside it, the widget keeps its scroll bar in sight and scrolls its
    // slots; it opens, and grows at most, as tall as all of them.
    minContentHeight: NorvaStyle.widgetWithScrollBarMinContentHeight
    maxContentHeight: preyColumn.height + 6
    initialContentHeight: preyColumn.height + 6
    width: 172

    content: NorvaScrollView {
        objectName: "preyScrollView"
        width: preyWidget.width
        height: parent ? parent.height : 0

        Flickable {
            id: preyFlickable
            objectName: "preyFlickable"
            contentWidth: width
            contentHeight: preyColumn.height + 6

            Column {
                id: preyColumn
                objectName: "preyColumn"
                x: 3
                y: 3
                width: preyFlickable.width - 6
                spacing: 2

                Repeater {
                    objectName: "preySlotRepeater"
                    model: preyWidget.controller ? preyWidget.controller.preyList : []
                    delegate: Item {
                        id: preySlot
                        objectName: "preySlot"
                        readonly property QtObject slotView: modelData
                        width: preyColumn.width
                        height: 34

                        Rectangle {
                            anchors.fill: parent
                            color: "#2a2a30"
                            border.color: "#5a5a66"
                        }
                        AppearanceInstanceRenderer {
                            id: preyOutfit
                            x: 2
                            y: 2
                            width: 30
                            height: 30
                            center: true
                            shrinkToFit: true
                            visible: preySlot.slotView ? preySlot.slotView.isActive && preySlot.slotView.monsterOutfitId !== 0
                                                       : false
                            appearanceInstances: [
                                OutfitAppearanceInstance {
                                    typeid: preySlot.slotView ? preySlot.slotView.monsterOutfitId : 0
                                    headColor: preySlot.slotView ? preySlot.slotView.monsterHeadColor : "black"
                                    torsoColor: preySlot.slotView ? preySlot.slotView.monsterTorsoColor : "black"
                                    legsColor: preySlot.slotView ? preySlot.slotView.monsterLegsColor : "black"
                                    detailColor: preySlot.slotView ? preySlot.slotView.monsterDetailColor : "black"
                                    firstAddOn: preySlot.slotView ? preySlot.slotView.monsterFirstAddOn : false
                                    secondAddOn: preySlot.slotView ? preySlot.slotView.monsterSecondAddOn : false
                                }
                            ]
                        }
                        Column {
                            anchors.left: preyOutfit.right
                            anchors.leftMargin: 3
                            anchors.right: bonusIcon.left
                            anchors.rightMargin: 2
                            y: 2
                            spacing: 1

                            // The monster's name beside its time left, which says it is a time: a
                            // clock text reads as hours and minutes.
                            Item {
                                width: parent.width
                                height: preySlotText.height

                                NorvaText {
                                    id: preySlotText
                                    objectName: "preySlotText"
                                    anchors.left: parent.left
                                    anchors.right: preySlotTimeLeftText.left
                                    anchors.rightMargin: 3
                                    elide: Text.ElideRight
                                    font.pixelSize: 10
                                    text: {
                                        var view = preySlot.slotView
                                        if (!view)
                                            return ""
                                        if (view.isActive)
                                            return view.monsterName
                                        if (view.isLocked)
                                            return qsTrId("prey_widget_slot_locked")
                                        if (view.isSelecting)
                                            return qsTrId("prey_widget_slot_selecting")
                                        return qsTrId("prey_widget_slot_inactive")
                                    }
                                    tooltipText: preySlot.slotView && preySlot.slotView.isActive
                                                 ? preySlot.slotView.preyDescription : ""
                                }
                                NorvaText {
                                    id: preySlotTimeLeftText
                                    objectName: "preySlotTimeLeftText"
                                    readonly property string timeLeft: preySlot.slotView && preySlot.slotView.isActive
                                                                       ? preySlot.slotView.timeLeft : ""
                                    readonly property bool isClock: timeLeft.indexOf(":") >= 0
                                    anchors.right: parent.right
                                    anchors.verticalCenter: preySlotText.verticalCenter
                                    width: Math.min(implicitWidth, parent.width * 0.6)
                                    visible: timeLeft !== ""
                                    elide: Text.ElideRight
                                    font.pixelSize: 9
                                    text: timeLeft === "" ? ""
                                          : isClock ? qsTrId("prey_widget_time_left_clock").arg(timeLeft)
                                          : qsTrId("prey_widget_time_left").arg(timeLeft)
                                    tooltipText: timeLeft === "" ? ""
                                                 : isClock ? qsTrId("prey_widget_time_left_clock_tooltip").arg(timeLeft)
                                                 : qsTrId("prey_widget_time_left_tooltip").arg(timeLeft)
                                }
                            }
                            // The bonus's value beside its grade.
                            Row {
                                visible: preySlot.slotView ? preySlot.slotView.isActive : false
                                width: parent.width
                                spacing: 3

                                NorvaText {
                                    id: preySlotBonusValue
                                    objectName: "preySlotBonusValue"
                                    font.pixelSize: 9
                                    color: "#80e080"
                                    text: preySlot.slotView ? preySlot.slotView.bonusValueText : ""
                                    tooltipText: preySlot.slotView ? preySlot.slotView.preyDescription : ""
                                }
                                NorvaText {
                                    objectName: "preySlotGrade"
                                    width: parent.width - preySlotBonusValue.width - parent.spacing
                                    elide: Text.ElideRight
                                    font.pixelSize: 9
                                    color: "#f0d060"
                                    text: preySlot.slotView ? preySlot.slotView.bonusGradeText : ""
                                    tooltipText: preySlot.slotView ? preySlot.slotView.bonusTypeText + " "
                                                                     + preySlot.slotView.bonusValueText : ""
                                }
                            }
                            SlimProgressbar {
                                objectName: "preySlotTimeLeft"
                                visible: preySlot.slotView ? preySlot.slotView.isActive : false
                                width: parent.width
                                progressbarColor: "#40a0e0"
                                // A time left above the longest prey duration fills the bar.
                                progressbarPercent: preySlot.slotView
                                                    ? Math.max(0, Math.min(100, 100 * preySlot.slotView.timeLeftProgress))
                                                    : 0

                                NorvaText {
                                    anchors.fill: parent
                                    tooltipText: preySlotTimeLeftText.tooltipText
                                }
                            }
                        }
                        Image {
                            id: bonusIcon
                            objectName: "preySlotBonusIcon"
                            anchors.right: rerollButton.left
                            anchors.rightMargin: 2
                            anchors.verticalCenter: parent.verticalCenter
                            width: 16
                            height: 16
                            visible: preySlot.slotView ? preySlot.slotView.isActive : false
                            source: preySlot.slotView && preySlot.slotView.isActive ? preySlot.slotView.bonusIconSmall : ""

                            // The bonus the icon stands for: its type and value, and what it does.
                            NorvaText {
                                objectName: "preySlotBonusIconTooltip"
                                anchors.fill: parent
                                tooltipText: preySlot.slotView && preySlot.slotView.isActive
                                             ? preySlot.slotView.bonusTypeText + " " + preySlot.slotView.bonusValueText
                                               + "\n" + preySlot.slotView.preyDescription
                                             : ""
                            }
                        }
                        MouseArea {
                            id: rerollButton
                            objectName: "preySlotBonusRerollButton"
                            anchors.right: parent.right
                            anchors.rightMargin: 2
                            anchors.verticalCenter: parent.verticalCenter
                            width: 14
                            height: 14
                            visible: preySlot.slotView ? preySlot.slotView.isActive : false
                            onClicked: if (preySlot.slotView) preySlot.slotView.rerollPreyBonusClicked()

                            Rectangle {
                                anchors.fill: parent
                                color: rerollButton.pressed ? "#303040" : "#404060"
                                border.color: "#8080a0"
                            }
                            NorvaText {
                                anchors.fill: parent
                                horizontalAlignment: Text.AlignHCenter
                                verticalAlignment: Text.AlignVCenter
                                font.pixelSize: 9
                                color: preyWidget.controller && preyWidget.controller.bonusRerollpossible ? "#f0f0f0"
                                                                                                            : "#909090"
                                text: "\u21bb"
                                tooltipText: qsTrId("prey_widget_bonus_reroll")
                            }
                        }
                    }
                }

                Row {
                    spacing: 8
                    NorvaText {
                        objectName: "bonusRerollPossibleMark"
                        font.pixelSize: 9
                        color: preyWidget.controller && preyWidget.controller.bonusRerollpossible ? "#80e080" : "#808080"
                        textFormat: Text.PlainText
                        // Lit while the wildcards pay for it, its word says for what.
                        text: "\u25cf " + qsTrId("prey_widget_bonus_reroll_mark")
                        tooltipText: qsTrId("prey_widget_bonus_reroll_possible")
                    }
                    NorvaText {
                        objectName: "lockPreyPossibleMark"
                        font.pixelSize: 9
                        color: preyWidget.controller && preyWidget.controller.lockPreyPossible ? "#80e080" : "#808080"
                        textFormat: Text.PlainText
                        text: "\u25cf " + qsTrId("prey_widget_lock_prey_mark")
                        tooltipText: qsTrId("prey_widget_lock_prey_possible")
                    }
                }

                NorvaButton {
                    objectName: "openPreyDialogButton"
                    width: preyColumn.width
                    text: qsTrId("prey_widget_open_prey")
                    onClicked: if (preyWidget.controller) preyWidget.controller.requestOpenPreyDialog()
                }

                Repeater {
                    objectName: "huntingTaskSlotRepeater"
                    model: preyWidget.controller ? preyWidget.controller.preyHuntingTaskList : []
                    delegate: Item {
                        id: taskSlot
                        objectName: "huntingTaskSlot"
                        readonly property QtObject slotView: modelData
                        // 4 running, 5 finished: the slot hunts one race.
                        readonly property bool hunting: slotView ? slotView.slotState === 4 || slotView.slotState === 5
                                                                 : false
                        width: preyColumn.width
                        height: 26

                        Rectangle {
                            anchors.fill: parent
                            color: "#2a2a30"
                            border.color: "#5a5a66"
                        }
                        Column {
                            x: 3
                            y: 2
                            width: parent.width - 6
                            spacing: 1

                            Item {
                                width: parent.width
                                height: 12

                                Repeater {
                                    model: taskSlot.hunting ? taskSlot.slotView.races : null
                                    delegate: NorvaText {
                                        objectName: "huntingTaskRaceName"
                                        visible: index === 0
                                        anchors.left: parent.left
                                        anchors.right: huntingTaskKills.left
                                        anchors.rightMargin: 3
                                        elide: Text.ElideRight
                                        font.pixelSize: 10
                                        text: model.name
                                    }
                                }
                                NorvaText {
                                    id: huntingTaskKills
                                    objectName: "huntingTaskKills"
                                    anchors.right: parent.right
                                    visible: taskSlot.hunting
                                    font.pixelSize: 9
                                    text: taskSlot.slotView ? qsTrId("prey_widget_task_kills")
                                                              .arg(taskSlot.slotView.amountHunted)
                                                              .arg(taskSlot.slotView.amountToHunt) : ""
                                    tooltipText: taskSlot.slotView ? qsTrId("prey_widget_task_kills_tooltip")
                                                                     .arg(taskSlot.slotView.amountHunted)
                                                                     .arg(taskSlot.slotView.amountToHunt) : ""
                                }
                                NorvaText {
                                    objectName: "huntingTaskSlotText"
                                    visible: !taskSlot.hunting
                                    width: parent.width
                                    elide: Text.ElideRight
                                    font.pixelSize: 10
                                    text: {
                                        var view = taskSlot.slotView
                                        if (!view)
                                            return ""
                                        if (view.slotState === 0)
                                            return qsTrId("prey_widget_task_locked")
                                        if (view.slotState === 2 || view.slotState === 3)
                                            return qsTrId("prey_widget_task_selecting")
                                        return qsTrId("prey_widget_task_exhausted")
                                    }
                                }
                            }
                            SlimProgressbar {
                                objectName: "huntingTaskProgress"
                                visible: taskSlot.hunting
                                width: parent.width
                                progressbarColor: taskSlot.slotView && taskSlot.slotView.slotState === 5 ? "#00c000"
                                                                                                         : "#c08000"
                                progressbarPercent: taskSlot.slotView && taskSlot.slotView.amountToHunt > 0
                                                    ? Math.min(100, 100 * taskSlot.slotView.amountHunted
                                                                    / taskSlot.slotView.amountToHunt)
                                                    : 0

                                NorvaText {
                                    objectName: "huntingTaskAmounts"
                                    anchors.fill: parent
                                    tooltipText: huntingTaskKills.tooltipText
                                }
                            }
                        }
                    }
                }

                NorvaButton {
                    objectName: "openHuntingTasksDialogButton"
                    width: preyColumn.width
                    text: qsTrId("prey_widget_open_hunting_tasks")
                    onClicked: if (preyWidget.controller) preyWidget.controller.requestOpenPreyHuntingTasksDialog()
                }
            }
        }
    }
}
