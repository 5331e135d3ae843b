import QtQuick 2.12
import Norva.Components 1.0

// How close the player is to the next skull for unjustified kills: a bar and the remaining full
// kills for the day, the week and the month, the current and the next skull, the time the current
// skull lasts and the open PvP situations. The widget's controller offers the values as
// "unjustifiedPoints".
NorvaSidebarWidget {
    id: unjustifiedPointsWidget
    objectName: "unjustifiedPointsWidget"

    readonly property QtObject points: widgetController ? widgetController.unjustifiedPoints : null

    caption: qsTrId("unjustified_points_caption")
    minContentHeight: 90
    maxContentHeight: 90
    width: 172

    content: Column {
        width: unjustifiedPointsWidget.width
        spacing: 2

        Row {
            spacing: 4
            Image {
                objectName: "currentSkull"
                width: 11
                height: 11
                source: unjustifiedPointsWidget.points ? unjustifiedPointsWidget.points.currentSkullSource : ""
            }
            Text {
                textFormat: Text.PlainText
                objectName: "skullDurationText"
                color: "#f0f0f0"
                font.pixelSize: 10
                text: qsTrId("unjustified_points_skull_duration") + " "
                      + (unjustifiedPointsWidget.points ? unjustifiedPointsWidget.points.skullDuration : 0)
            }
            Image {
                objectName: "nextSkull"
                width: 11
                height: 11
                source: unjustifiedPointsWidget.points ? unjustifiedPointsWidget.points.nextSkullSource : ""
            }
        }
        Repeater {
            model: [
                { name: "day", progress: "progressDay", kills: "fullKillsToNextSkullDay",
                  label: qsTrId("unjustified_points_kills_left_day") },
                { name: "week", progress: "progressWeek", kills: "fullKillsToNextSkullWeek",
                  label: qsTrId("unjustified_points_kills_left_week") },
                { name: "month", progress: "progressMonth", kills: "fullKillsToNextSkullMonth",
                  label: qsTrId("unjustified_points_kills_left_month") }
            ]
            delegate: Item {
                width: parent.width
                height: 14

                Rectangle {
                    anchors.fill: parent
                    color: "#202020"
                    border.color: "#505050"
                }
                Rectangle {
                    objectName: modelData.name + "Bar"
                    x: 1
                    y: 1
                    height: parent.height - 2
                    width: (parent.width - 2) * (unjustifiedPointsWidget.points
                                                 ? Math.max(0, Math.min(1, unjustifiedPointsWidget.points[modelData.progress]))
                                                 : 0)
                    color: "#c86432"
                }
                Text {
                    textFormat: Text.PlainText
                    objectName: modelData.name + "KillsText"
                    anchors.centerIn: parent
                    color: "#f0f0f0"
                    font.pixelSize: 10
                    text: modelData.label + " "
                          + (unjustifiedPointsWidget.points ? unjustifiedPointsWidget.points[modelData.kills] : 0)
                }
            }
        }
        Text {
            textFormat: Text.PlainText
            objectName: "openPvpSituationsText"
            color: "#f0f0f0"
            font.pixelSize: 10
            text: qsTrId("unjustified_points_open_pvp_situations") + " "
                  + (unjustifiedPointsWidget.points ? unjustifiedPointsWidget.points.openPvpSituationCount : 0)
        }
    }
}
