import QtQuick 2.12
import Norva.Components 1.0
import com.orlwick.qmlcomponents 1.0

// The tournament leaderboard sidebar widget: the rows around the own rank or the top ten, each
// with its rank, character and score. The options button offers the choice of rows; the
// controller decides everything.
NorvaSidebarWidget {
    id: tournamentLeaderboardWidget
    objectName: "tournamentLeaderboardWidget"

    readonly property QtObject controller: widgetController
    readonly property QtObject leaderboardData: controller ? controller.tournamentLeaderboardData : null

    caption: controller ? controller.widgetCaption : ""
    minContentHeight: NorvaStyle.widgetWithScrollBarMinContentHeight
    // Maximized, the widget is as tall as its rows.
    maximizedContentHeight: Math.max(minContentHeight, leaderboardFlickable.contentHeight)

    customButtonContainerData: [
        NorvaButton {
            objectName: "displayRangeButton"
            width: 14
            height: 12
            text: "\u2026"
            onClicked: {
                if (tournamentLeaderboardWidget.controller)
                    tournamentLeaderboardWidget.controller.requestConfigurationContextMenu()
            }
        }
    ]

    content: NorvaScrollView {
        width: tournamentLeaderboardWidget.width
        height: parent ? parent.height : 0

        Flickable {
            id: leaderboardFlickable
            anchors.left: parent.left
            anchors.right: parent.right
            anchors.top: parent.top
            contentHeight: leaderboardRows.height + 2 * NorvaStyle.marginNarrow

            Column {
                id: leaderboardRows
                objectName: "leaderboardRows"
                anchors.left: parent.left
                anchors.right: parent.right
                anchors.margins: NorvaStyle.marginNarrow
                anchors.top: parent.top
                anchors.topMargin: NorvaStyle.marginNarrow

                Repeater {
                    model: tournamentLeaderboardWidget.leaderboardData
                           ? tournamentLeaderboardWidget.leaderboardData.leaderboardEntryModel : null
                    delegate: Item {
                        objectName: "leaderboardRow"
                        width: leaderboardRows.width
                        height: rankText.implicitHeight

                        NorvaText {
                            id: rankText
                            width: 34
                            horizontalAlignment: Text.AlignRight
                            text: model.rank + "."
                            styleType: model.isOnline ? "WhiteCaption" : "Dialog"
                        }
                        NorvaText {
                            objectName: "characterText"
                            anchors.left: rankText.right
                            anchors.leftMargin: NorvaStyle.marginNarrow
                            anchors.right: scoreText.left
                            elide: Text.ElideRight
                            textFormat: Text.PlainText
                            text: model.character
                            styleType: model.isOnline ? "WhiteCaption" : "Dialog"
                        }
                        NorvaText {
                            id: scoreText
                            anchors.right: parent.right
                            text: model.score
                            styleType: "Dialog"
                        }
                    }
                }
            }
        }
    }
}
