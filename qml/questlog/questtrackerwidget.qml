import QtQuick 2.12
import Norva.Components 1.0
import com.orlwick.qmlcomponents 1.0

// The quest tracker sidebar widget: the description of each tracked quest flag, highlighted for a
// while after the server updated it, with the quest line and mission in the row's tooltip. A right
// click on a row offers to stop tracking it; the options button and the button below the list
// lead to the quest log. The controller decides everything; the view forwards the player's clicks.
NorvaSidebarWidget {
    id: questTrackerSidebarWidget
    objectName: "questTrackerSidebarWidget"

    readonly property QtObject controller: widgetController
    property var questTrackerListModel: controller ? controller.questTrackerList : null

    caption: qsTrId("quest_tracker_caption")
    picSource: "/images/skin/classic/icon-questtracker-widget.png"
    minContentHeight: NorvaStyle.widgetWithScrollBarMinContentHeight
    // Maximized, the widget is as tall as its rows and button.
    maximizedContentHeight: Math.max(minContentHeight, questTrackerFlickable.contentHeight)

    // A rebuilt list keeps the scroll position.
    onQuestTrackerListModelChanged: {
        var y = questTrackerFlickable.contentY
        questTrackerList.model = questTrackerListModel
        questTrackerFlickable.contentY = y
    }

    customButtonContainerData: [
        NorvaIconButton {
            id: showListButton
            objectName: "showListButton"
            width: 12
            height: 12
            sourceUp: "/images/skin/classic/button-contextmenu-12x12-idle.png"
            sourceDown: "/images/skin/classic/button-contextmenu-12x12-pressed.png"
            tooltipText: qsTrId("quest_tracker_options_tooltip")
            onClicked: {
                if (questTrackerSidebarWidget.controller)
                    questTrackerSidebarWidget.controller.requestConfigurationContextMenu()
            }
        }
    ]

    content: NorvaScrollView {
        width: questTrackerSidebarWidget.width
        height: parent ? parent.height : 0

        Flickable {
            id: questTrackerFlickable
            objectName: "questTrackerFlickable"
            anchors.left: parent.left
            anchors.right: parent.right
            anchors.top: parent.top
            contentHeight: questTrackerList.height + trackButton.height + NorvaStyle.marginRelated
                           + 2 * NorvaStyle.marginNarrow

            // Not interactive: the scroll view around it scrolls.
            Column {
                id: questTrackerList
                objectName: "questTrackerList"
                property alias model: questTrackerRows.model
                anchors.left: parent.left
                anchors.right: parent.right
                anchors.leftMargin: NorvaStyle.marginNarrow
                anchors.rightMargin: NorvaStyle.marginNarrow
                anchors.top: parent.top
                anchors.topMargin: NorvaStyle.marginNarrow
                spacing: 0

                Repeater {
                    id: questTrackerRows
                    delegate: MouseArea {
                        objectName: "questTrackerRow"
                        width: questTrackerList.width
                        height: questTrackerRowEntry.height
                        acceptedButtons: Qt.RightButton
                        onClicked: {
                            if (questTrackerSidebarWidget.controller)
                                questTrackerSidebarWidget.controller.onShowContextMenuForQuestflag(modelData.questflagID)
                        }

                        Column {
                            id: questTrackerRowEntry
                            width: parent.width
                            spacing: 0

                            Item {
                                objectName: "questTrackerSeparator"
                                visible: index !== 0
                                width: parent.width
                                height: 10
                                NorvaHorizontalSeparator {
                                    anchors.verticalCenter: parent.verticalCenter
                                    width: parent.width
                                }
                            }
                            NorvaText {
                                id: nameText
                                objectName: "nameText"
                                width: parent.width
                                wrapMode: Text.WordWrap
                                textFormat: Text.PlainText
                                text: modelData.description
                                styleType: modelData.updated ? "TrackedQuestHighlight" : "Dialog"
                            }
                        }

                        Tooltip {
                            objectName: "questTrackerRowTooltip"
                            anchors.fill: parent
                            text: modelData.tooltip
                        }
                    }
                }
            }

            NorvaButton {
                id: trackButton
                objectName: "trackButton"
                text: qsTrId("quest_tracker_track_new")
                width: Math.max(NorvaStyle.buttonWidthWider, textFitWidth)
                anchors.horizontalCenter: parent.horizontalCenter
                anchors.top: questTrackerList.bottom
                anchors.topMargin: NorvaStyle.marginRelated
                onClicked: {
                    if (questTrackerSidebarWidget.controller)
                        questTrackerSidebarWidget.controller.requestOpenQuestLogDialog()
                }
            }
        }
    }

    // The explanation of the whole widget while lens help is on.
    Lenshelp {
        objectName: "questTrackerLenshelp"
        x: 0
        y: 0
        width: questTrackerSidebarWidget.width
        height: questTrackerSidebarWidget.height
        caption: qsTrId("quest_tracker_widget_lenshelp_caption")
        content: qsTrId("quest_tracker_widget_lenshelp")
    }
}
