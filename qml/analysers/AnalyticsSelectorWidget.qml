import QtQuick 2.12
import Norva.Components 1.0

// One button per analyser widget: a click opens or closes that analyser, and a pressed-looking
// button shows an open one. The hunting session analyser is a premium feature; without premium
// status its button carries the premium hint and the controller opens the store instead.
NorvaSidebarWidget {
    id: analyticsSelectorWidget
    objectName: "analyticsSelectorWidget"

    readonly property QtObject controller: widgetController

    caption: qsTrId("analyticsselector_caption")
    minContentHeight: buttonGrid.height + 6
    maxContentHeight: buttonGrid.height + 6
    initialContentHeight: buttonGrid.height + 6
    width: 172

    content: Item {
        width: analyticsSelectorWidget.width
        height: buttonGrid.height + 6

        Grid {
            id: buttonGrid
            objectName: "analyserButtons"
            x: 3
            y: 3
            columns: 2
            spacing: 2

            Repeater {
                model: [
                    { name: "lootTracker", text: "analyticsselector_loot_tracker", flag: "lootTrackerVisible",
                      click: "lootTrackerButtonClicked", premium: false },
                    { name: "lootAnalyser", text: "analyticsselector_loot_analyser", flag: "lootAnalyserVisible",
                      click: "lootAnalyserButtonClicked", premium: false },
                    { name: "wasteAnalyser", text: "analyticsselector_waste_analyser", flag: "wasteAnalyserVisible",
                      click: "wasteAnalyserButtonClicked", premium: false },
                    { name: "impactAnalyser", text: "analyticsselector_impact_analyser", flag: "impactAnalyserVisible",
                      click: "impactAnalyserButtonClicked", premium: false },
                    { name: "damageInputAnalyser", text: "analyticsselector_damage_input_analyser",
                      flag: "damageInputAnalyserVisible", click: "damageInputAnalyserButtonClicked", premium: false },
                    { name: "huntingSessionAnalyser", text: "analyticsselector_hunting_session_analyser",
                      flag: "huntingSessionAnalyserVisible", click: "huntingSessionAnalyserButtonClicked", premium: true },
                    { name: "progressAnalyser", text: "analyticsselector_progress_analyser",
                      flag: "progressAnalyserVisible", click: "progressAnalyserButtonClicked", premium: false },
                    { name: "partyHuntAnalyser", text: "analyticsselector_party_hunt_analyser",
                      flag: "partyHuntAnalyserVisible", click: "partyHuntAnalyserButtonClicked", premium: false }
                ]
                delegate: MouseArea {
                    id: analyserButton
                    objectName: modelData.name + "Button"
                    // Read from the controller's flags, which change together.
                    readonly property bool isOpen: analyticsSelectorWidget.controller
                                                   ? analyticsSelectorWidget.controller[modelData.flag] : false
                    readonly property bool locked: modelData.premium
                                                   && !(analyticsSelectorWidget.controller
                                                        && analyticsSelectorWidget.controller.isPremium)
                    width: (analyticsSelectorWidget.width - 8) / 2
                    height: 18
                    hoverEnabled: true
                    onClicked: if (analyticsSelectorWidget.controller)
                                   analyticsSelectorWidget.controller[modelData.click]()

                    Rectangle {
                        anchors.fill: parent
                        color: analyserButton.isOpen ? "#2c4a2c" : (analyserButton.pressed ? "#303040" : "#404060")
                        border.color: analyserButton.isOpen ? "#80c080" : "#8080a0"
                    }
                    NorvaText {
                        objectName: "buttonText"
                        anchors.fill: parent
                        anchors.leftMargin: 3
                        anchors.rightMargin: 3
                        verticalAlignment: Text.AlignVCenter
                        horizontalAlignment: Text.AlignHCenter
                        elide: Text.ElideRight
                        color: analyserButton.locked ? "#909090" : "#f0f0f0"
                        font.pixelSize: 9
                        text: qsTrId(modelData.text)
                        tooltipText: analyserButton.locked ? qsTrId(modelData.text) + " " + qsTrId("context_premium_feature")
                                                           : qsTrId(modelData.text)
                    }
                }
            }
        }
    }
}
