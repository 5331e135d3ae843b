import QtQuick 2.12
import Norva.Components 1.0
import com.orlwick.qmlcomponents 1.0

// The progress analyser: experience gained in the session and per hour (base experience too on
// request), the time to the next level, a slim bar of the progress within the level, and the
// premium gauge (current rate against the player's target) and graph (rate over two hours). The
// amount texts carry several renderings joined by U+009C; an eliding text shows the first that
// fits. Right clicks ask the controller for the context menus.
NorvaSidebarWidget {
    id: progressWidget
    objectName: "progressWidget"

    readonly property QtObject controller: widgetController

    caption: qsTrId("progress_caption")
    picSource: "/images/skin/classic/icon-progressanalyser-widget.png"
    minContentHeight: 40
    maxContentHeight: progressColumn.height + 6
    initialContentHeight: progressColumn.height + 6
    width: 172

    customButtonContainerData: [
        MouseArea {
            objectName: "progressOptionsButton"
            width: 14
            height: 14
            onClicked: if (progressWidget.controller) progressWidget.controller.onShowContextMenu()
            Rectangle { anchors.fill: parent; color: "#404060"; border.color: "#8080a0" }
            NorvaText {
                anchors.fill: parent
                horizontalAlignment: Text.AlignHCenter
                verticalAlignment: Text.AlignVCenter
                color: "#f0f0f0"
                font.pixelSize: 9
                text: "\u2261"
                tooltipText: qsTrId("progress_options_tooltip")
            }
        }
    ]

    content: Flickable {
        width: progressWidget.width
        height: parent ? parent.height : 0
        contentHeight: progressColumn.height + 6
        clip: true

        MouseArea {
            width: parent.width
            height: progressColumn.height
            acceptedButtons: Qt.RightButton
            onClicked: if (progressWidget.controller) progressWidget.controller.onShowContextMenu()
        }

        Column {
            id: progressColumn
            objectName: "progressColumn"
            x: 3
            y: 3
            width: parent.width - 6
            spacing: 1

            Repeater {
                model: [
                    { name: "baseXpGain", label: "progress_base_xp_gain", value: "baseAccumulatedXpString",
                      tooltip: "", baseOnly: true },
                    { name: "baseXpPerHour", label: "progress_base_xp_per_hour_short", value: "baseXpPerHourString",
                      tooltip: "progress_base_xp_per_hour_current", baseOnly: true },
                    { name: "xpGain", label: "progress_xp_gain", value: "accumulatedXpString", tooltip: "",
                      baseOnly: false },
                    { name: "xpPerHour", label: "progress_xp_per_hour_short", value: "xpPerHourString",
                      tooltip: "progress_xp_per_hour_current", baseOnly: false },
                    { name: "timeToNextLevel", label: "progress_time_to_next_level", value: "timeToNextLevel",
                      tooltip: "progress_xp_needed_for_next_level", baseOnly: false }
                ]
                delegate: Item {
                    objectName: modelData.name + "Row"
                    readonly property string valueText: progressWidget.controller
                                                        ? progressWidget.controller[modelData.value] : ""
                    visible: !modelData.baseOnly || (progressWidget.controller && progressWidget.controller.showBaseXp)
                    width: progressColumn.width
                    height: visible ? 14 : 0

                    NorvaText {
                        id: rowLabel
                        anchors.left: parent.left
                        anchors.verticalCenter: parent.verticalCenter
                        font.pixelSize: 10
                        text: qsTrId(modelData.label)
                    }
                    NorvaText {
                        objectName: "value"
                        anchors.left: rowLabel.right
                        anchors.leftMargin: 4
                        anchors.right: parent.right
                        anchors.verticalCenter: parent.verticalCenter
                        horizontalAlignment: Text.AlignRight
                        elide: Text.ElideRight
                        font.pixelSize: 10
                        text: parent.valueText
                        tooltipText: {
                            if (modelData.tooltip === "" || !progressWidget.controller)
                                return ""
                            if (modelData.tooltip === "progress_xp_needed_for_next_level")
                                return qsTrId(modelData.tooltip).arg(
                                            progressWidget.controller.experiencePointsNeededForNextLevel)
                            return qsTrId(modelData.tooltip)
                        }
                    }
                }
            }

            SlimProgressbar {
                objectName: "levelProgressBar"
                width: progressColumn.width
                progressbarColor: "#00c000"
                progressbarPercent: progressWidget.controller ? 100 * progressWidget.controller.playerLevelProgress : 0

                NorvaText {
                    anchors.fill: parent
                    tooltipText: qsTrId("progress_percent_to_next_level")
                }
            }

            Item {
                objectName: "xpGauge"
                visible: progressWidget.controller ? progressWidget.controller.isGaugeVisible : false
                width: progressColumn.width
                height: visible ? xpGaugeScale.height + 6 : 0

                NorvaGauge {
                    id: xpGaugeScale
                    objectName: "xpGaugeScale"
                    anchors.horizontalCenter: parent.horizontalCenter
                    y: 3
                    width: parent.width - 6
                    targetValue: progressWidget.controller ? progressWidget.controller.xpGaugeTargetValue : 0
                    targetValueString: progressWidget.controller ? progressWidget.controller.xpGaugeTargetValueString : ""
                    currentValue: progressWidget.controller ? progressWidget.controller.xpGaugeValue : 0
                    currentValueString: Math.round(currentValue).toLocaleString(Qt.locale("en_GB"), "f", 0)
                }
                NorvaText {
                    anchors.fill: parent
                    tooltipText: progressWidget.controller
                                 ? qsTrId("progress_xp_per_hour_target").arg(progressWidget.controller.xpGaugeTargetValueString)
                                 : ""
                }
                MouseArea {
                    anchors.fill: parent
                    acceptedButtons: Qt.RightButton
                    onClicked: if (progressWidget.controller) progressWidget.controller.onShowXPGaugeContextMenu()
                }
            }

            Item {
                objectName: "xpGraph"
                visible: progressWidget.controller ? progressWidget.controller.isGraphVisible : false
                width: progressColumn.width
                height: visible ? 110 : 0

                NorvaGraph {
                    anchors.fill: parent
                    xMin: -60
                    xMax: 0
                    yMin: 0
                    yMax: progressWidget.controller ? progressWidget.controller.xpGraphMaxY : 1
                    xLabel: qsTrId("progress_xp_graph_x")
                    yLabel: qsTrId("progress_xp_graph_y")
                    values: progressWidget.controller ? progressWidget.controller.xpHistory : []
                }
                MouseArea {
                    anchors.fill: parent
                    acceptedButtons: Qt.RightButton
                    onClicked: if (progressWidget.controller) progressWidget.controller.onShowXPGraphContextMenu()
                }
            }
        }

        // The explanation of the whole widget while lens help is on.
        Lenshelp {
            objectName: "progressLenshelp"
            width: parent.width
            height: progressColumn.height + 6
            caption: qsTrId("progress_lenshelp_caption")
            content: qsTrId("progress_lenshelp")
        }
    }
}
