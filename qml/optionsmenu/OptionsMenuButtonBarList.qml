import QtQuick 2.12
import QtQuick.Layouts 1.1
import Norva.Components 1.0

// One list of the control button page under its caption: the buttons by their texts, the picked
// one highlighted. Each row is named after the list and its button ("<name>/<text>"). All 21
// buttons fit without scrolling.
ColumnLayout {
    id: list

    property string caption: ""
    property string name: ""
    property var buttons: []
    property string picked: ""
    // Said inside the list while it holds no button.
    property string emptyText: ""
    readonly property int rowHeight: 16

    signal pick(string button)

    spacing: NorvaStyle.marginRelated

    NorvaText {
        text: list.caption
        styleType: "Caption"
    }
    NorvaSunkenRectangle {
        Layout.preferredWidth: 200
        Layout.preferredHeight: 21 * list.rowHeight + 4

        NorvaText {
            objectName: list.name + "EmptyText"
            anchors.fill: parent
            anchors.margins: NorvaStyle.marginRelated
            visible: list.buttons.length === 0
            text: list.emptyText
            textFormat: Text.PlainText
            styleType: "Dialog"
            wrapMode: Text.Wrap
            horizontalAlignment: Text.AlignHCenter
            verticalAlignment: Text.AlignVCenter
        }

        ListView {
            objectName: list.name
            anchors.fill: parent
            anchors.margins: 2
            clip: true
            boundsBehavior: Flickable.StopAtBounds
            model: list.buttons
            delegate: Rectangle {
                objectName: list.name + "/" + modelData
                width: ListView.view.width
                height: list.rowHeight
                color: modelData === list.picked ? NorvaStyle.grey2 : "transparent"
                NorvaText {
                    anchors.left: parent.left
                    anchors.leftMargin: NorvaStyle.marginRelated
                    anchors.verticalCenter: parent.verticalCenter
                    text: modelData
                    textFormat: Text.PlainText
                    styleType: "Dialog"
                }
                MouseArea {
                    anchors.fill: parent
                    onClicked: list.pick(modelData)
                }
            }
        }
    }
}
