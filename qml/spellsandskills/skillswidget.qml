import QtQuick 2.12
import Norva.Components 1.0

// The character's level, experience, vital values, skills and combat bonuses, one row per entry
// of the controller's "skillsModel". A right click asks the controller for the context menu that
// switches the progress bars.
NorvaSidebarWidget {
    id: skillsWidget
    objectName: "skillsWidget"

    signal requestContextMenu()
    signal beforeTooltipShow()
    signal openStoreWithXpBoost()

    caption: qsTrId("skills_widget_caption")
    minContentHeight: 40
    maxContentHeight: skillsColumn.height
    initialContentHeight: 300
    width: 172

    content: Flickable {
        width: skillsWidget.width
        height: parent ? parent.height : 0
        contentHeight: skillsColumn.height
        clip: true

        MouseArea {
            width: parent.width
            height: skillsColumn.height
            acceptedButtons: Qt.RightButton
            hoverEnabled: true
            onClicked: skillsWidget.requestContextMenu()
            onEntered: skillsWidget.beforeTooltipShow()
        }

        Column {
            id: skillsColumn
            objectName: "skillsColumn"
            width: parent.width - 6
            x: 3

            Repeater {
                model: skillsWidget.widgetController ? skillsWidget.widgetController.skillsModel : []
                delegate: Item {
                    id: row
                    readonly property QtObject entry: modelData
                    // The separator types of the entries.
                    readonly property bool isSeparator: entry.separatorType === 2
                    readonly property bool isBiggerSpace: entry.separatorType === 1
                    readonly property bool isCaption: entry.separatorType === 3
                    readonly property bool isBoostButton: entry.separatorType === 4

                    objectName: "skillRow"
                    width: skillsColumn.width
                    visible: entry.entryVisible && (!isBoostButton || entry.showButton)
                    height: !visible ? 0
                            : isSeparator ? 7
                            : isBiggerSpace ? 10
                            : isBoostButton ? 20
                            : (entry.progressBarVisible ? 19 : 14)

                    Rectangle {
                        visible: row.isSeparator
                        anchors.verticalCenter: parent.verticalCenter
                        width: parent.width
                        height: 1
                        color: "#606060"
                    }
                    Rectangle {
                        objectName: "xpBoostButton"
                        visible: row.isBoostButton
                        anchors.fill: parent
                        anchors.margins: 2
                        color: "#303030"
                        border.color: "#808080"
                        Text {
                            anchors.centerIn: parent
                            color: "#f0f0f0"
                            font.pixelSize: 10
                            text: qsTrId("skills_widget_xp_boost_button")
                        }
                        MouseArea {
                            anchors.fill: parent
                            onClicked: skillsWidget.openStoreWithXpBoost()
                        }
                    }
                    Text {
                        objectName: "skillCaption"
                        visible: !row.isSeparator && !row.isBiggerSpace && !row.isBoostButton
                        color: row.entry.changeHighlight ? "#ffd700" : "#c0c0c0"
                        font.pixelSize: 10
                        font.bold: row.isCaption
                        text: row.entry.caption
                    }
                    Text {
                        objectName: "skillValue"
                        visible: !row.isSeparator && !row.isBiggerSpace && !row.isBoostButton && !row.isCaption
                        anchors.right: parent.right
                        font.pixelSize: 10
                        color: row.entry.valueStringColor === 1 ? "#44dd44"
                               : row.entry.valueStringColor === 2 ? "#ff4444"
                               : row.entry.valueStringColor === 3 ? "#888888" : "#f0f0f0"
                        text: row.entry.valueString
                    }
                    Rectangle {
                        objectName: "skillProgressBar"
                        visible: row.entry.progressBarVisible && !row.isCaption
                        y: 14
                        width: parent.width
                        height: 4
                        color: "#202020"
                        Rectangle {
                            height: parent.height
                            width: parent.width * Math.max(0, Math.min(1, row.entry.progressBarValue))
                            color: row.entry.progressBarColor
                        }
                    }
                }
            }
        }
    }
}
