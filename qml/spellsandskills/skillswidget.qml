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
                    // The entry's values; the entry is gone for a moment while the list is replaced.
                    readonly property int separatorType: entry ? entry.separatorType : 0
                    readonly property string caption: entry ? entry.caption : ""
                    readonly property string valueString: entry ? entry.valueString : ""
                    readonly property int valueColor: entry ? entry.valueStringColor : 0
                    readonly property bool barVisible: entry ? entry.progressBarVisible : false
                    readonly property real barValue: entry ? entry.progressBarValue : 0
                    readonly property color barColor: entry ? entry.progressBarColor : "transparent"
                    readonly property bool highlight: entry ? entry.changeHighlight : false
                    readonly property bool shown: entry ? entry.entryVisible : false
                    readonly property bool showButton: entry ? entry.showButton : false
                    // The separator types of the entries.
                    readonly property bool isSeparator: separatorType === 2
                    readonly property bool isBiggerSpace: separatorType === 1
                    readonly property bool isCaption: separatorType === 3
                    readonly property bool isBoostButton: separatorType === 4

                    objectName: "skillRow"
                    width: skillsColumn.width
                    visible: shown && (!isBoostButton || showButton)
                    height: !visible ? 0
                            : isSeparator ? 7
                            : isBiggerSpace ? 10
                            : isBoostButton ? 20
                            : (barVisible ? 19 : 14)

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
                        textFormat: Text.PlainText
                        objectName: "skillCaption"
                        visible: !row.isSeparator && !row.isBiggerSpace && !row.isBoostButton
                        color: row.highlight ? "#ffd700" : "#c0c0c0"
                        font.pixelSize: 10
                        font.bold: row.isCaption
                        text: row.caption
                    }
                    Text {
                        textFormat: Text.PlainText
                        objectName: "skillValue"
                        visible: !row.isSeparator && !row.isBiggerSpace && !row.isBoostButton && !row.isCaption
                        anchors.right: parent.right
                        font.pixelSize: 10
                        color: row.valueColor === 1 ? "#44dd44"
                               : row.valueColor === 2 ? "#ff4444"
                               : row.valueColor === 3 ? "#888888" : "#f0f0f0"
                        text: row.valueString
                    }
                    Rectangle {
                        objectName: "skillProgressBar"
                        visible: row.barVisible && !row.isCaption
                        y: 14
                        width: parent.width
                        height: 4
                        color: "#202020"
                        Rectangle {
                            height: parent.height
                            width: parent.width * Math.max(0, Math.min(1, row.barValue))
                            color: row.barColor
                        }
                    }
                }
            }
        }
    }
}
