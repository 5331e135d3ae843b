import QtQuick 2.12
import Norva.Components 1.0
import com.orlwick.qmlcomponents 1.0

// The bestiary tracker sidebar widget: each tracked race with a bar of its kills towards full
// knowledge and the kills still needed, in the order the player chose. A right click on a row
// offers to stop tracking it, a left click opens the race in the bestiary; the options button
// chooses the order and the button below the list opens the bestiary. The controller decides
// everything; the view forwards the player's clicks.
NorvaSidebarWidget {
    id: bestiaryTrackerSidebarWidget
    objectName: "bestiaryTrackerSidebarWidget"

    readonly property QtObject controller: widgetController

    caption: qsTrId("bestiary_tracker_caption")
    minContentHeight: NorvaStyle.widgetWithScrollBarMinContentHeight
    // Maximized, the widget is as tall as its rows and button.
    maximizedContentHeight: Math.max(minContentHeight, trackedRacesFlickable.contentHeight)

    customButtonContainerData: [
        NorvaButton {
            objectName: "sortOptionsButton"
            width: 14
            height: 12
            text: "\u2026"
            tooltipText: qsTrId("bestiary_tracker_options_tooltip")
            onClicked: {
                if (bestiaryTrackerSidebarWidget.controller)
                    bestiaryTrackerSidebarWidget.controller.requestWidgetConfigurationMenu()
            }
        }
    ]

    content: NorvaScrollView {
        width: bestiaryTrackerSidebarWidget.width
        height: parent ? parent.height : 0

        Flickable {
            id: trackedRacesFlickable
            anchors.left: parent.left
            anchors.right: parent.right
            anchors.top: parent.top
            contentHeight: trackedRaces.height + openBestiaryButton.height + NorvaStyle.marginRelated
                           + 2 * NorvaStyle.marginNarrow

            Column {
                id: trackedRaces
                objectName: "trackedRaces"
                anchors.left: parent.left
                anchors.right: parent.right
                anchors.leftMargin: NorvaStyle.marginNarrow
                anchors.rightMargin: NorvaStyle.marginNarrow
                anchors.top: parent.top
                anchors.topMargin: NorvaStyle.marginNarrow
                spacing: 2

                Repeater {
                    model: bestiaryTrackerSidebarWidget.controller
                           ? bestiaryTrackerSidebarWidget.controller.trackedMonsters : null
                    delegate: MouseArea {
                        objectName: "trackedRaceRow"
                        width: trackedRaces.width
                        height: raceName.height + progressBar.height + 2
                        acceptedButtons: Qt.LeftButton | Qt.RightButton
                        onClicked: {
                            var controller = bestiaryTrackerSidebarWidget.controller
                            if (!controller)
                                return
                            if (mouse.button === Qt.RightButton)
                                controller.requestContextMenu(model.raceID, model.name)
                            else
                                controller.requestOpenBestiaryEntry(model.raceID)
                        }

                        NorvaText {
                            id: raceName
                            objectName: "raceName"
                            width: parent.width - remainingText.width - NorvaStyle.marginNarrow
                            elide: Text.ElideRight
                            textFormat: Text.PlainText
                            text: model.name
                            styleType: "Dialog"
                        }
                        NorvaText {
                            id: remainingText
                            objectName: "remainingKills"
                            anchors.right: parent.right
                            textFormat: Text.PlainText
                            text: model.isFullyUnlocked ? qsTrId("bestiary_tracker_complete")
                                                        : qsTrId("bestiary_tracker_remaining_kills").arg(model.remainingKills)
                            styleType: "Dialog"
                            tooltipText: qsTrId("bestiary_tracker_kills_stages_tooltip").arg(model.currentKills)
                                                                                      .arg(model.killsForDetails3)
                                                                                      .arg(model.killsForDetails1)
                                                                                      .arg(model.killsForDetails2)
                        }
                        Rectangle {
                            id: progressBar
                            anchors.top: raceName.bottom
                            anchors.topMargin: 2
                            width: parent.width
                            height: 4
                            color: "#202020"
                            border.color: "#505050"
                            Rectangle {
                                objectName: "progressFill"
                                x: 1
                                y: 1
                                height: parent.height - 2
                                width: Math.max(0, Math.min(1, model.completionPercent)) * (parent.width - 2)
                                color: model.isFullyUnlocked ? "#40a040" : "#c0a040"
                            }
                            // Where the first and the second knowledge stage are reached.
                            Repeater {
                                model: [killsForDetails1, killsForDetails2]
                                Rectangle {
                                    objectName: "stageMark"
                                    visible: killsForDetails3 > 0 && modelData < killsForDetails3
                                    x: 1 + Math.round(modelData / Math.max(1, killsForDetails3) * (progressBar.width - 2))
                                    y: 1
                                    width: 1
                                    height: progressBar.height - 2
                                    color: "#e0e0e0"
                                }
                            }
                        }
                    }
                }
            }

            NorvaButton {
                id: openBestiaryButton
                objectName: "openBestiaryButton"
                text: qsTrId("bestiary_tracker_open_bestiary")
                width: Math.max(NorvaStyle.buttonWidthWider, textFitWidth)
                anchors.horizontalCenter: parent.horizontalCenter
                anchors.top: trackedRaces.bottom
                anchors.topMargin: NorvaStyle.marginRelated
                onClicked: {
                    if (bestiaryTrackerSidebarWidget.controller)
                        bestiaryTrackerSidebarWidget.controller.requestOpenBestiary()
                }
            }
        }
    }
}
