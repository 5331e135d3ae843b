import QtQuick 2.12
import com.orlwick.qmlcomponents 1.0

// One skill of the status bar: its icon, its progress towards the next level and its value.
// entry is a skills entry (icon, value, progress and their tooltips), null for none. The
// experience entry carries the level besides its experience points, and the cell names both.
Item {
    id: skill

    property QtObject entry: null
    property int textPixelSize: 10

    visible: skill.entry !== null

    Image {
        id: icon
        objectName: "skillIcon"
        anchors.left: parent.left
        anchors.verticalCenter: parent.verticalCenter
        width: Math.min(16, skill.height)
        height: width
        source: skill.entry ? skill.entry.iconSource : ""
        smooth: false

        Tooltip {
            anchors.fill: parent
            text: skill.entry ? skill.entry.iconTooltip : ""
        }
    }
    Item {
        anchors.left: icon.right
        anchors.leftMargin: 2
        anchors.right: parent.right
        anchors.top: parent.top
        anchors.bottom: parent.bottom

        Rectangle {
            anchors.fill: parent
            color: "#181818"
            border.color: "#505050"
        }
        Rectangle {
            x: 1
            y: 1
            height: parent.height - 2
            width: Math.max(0, (parent.width - 2) * (skill.entry ? skill.entry.progressBarValue : 0))
            color: skill.entry ? skill.entry.progressBarColor : "transparent"
        }
        Text {
            textFormat: Text.PlainText
            objectName: "skillValue"
            anchors.centerIn: parent
            color: "#f0f0f0"
            font.pixelSize: skill.textPixelSize
            text: !skill.entry ? ""
                  : skill.entry.additionalValueString !== ""
                    ? qsTrId("statusbar_level_and_experience").arg(skill.entry.additionalValueString)
                                                              .arg(skill.entry.valueString)
                    : skill.entry.valueString
        }
        Tooltip {
            anchors.fill: parent
            text: skill.entry ? skill.entry.tooltip : ""
        }
    }
}
