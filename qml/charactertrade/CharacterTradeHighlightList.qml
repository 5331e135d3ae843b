import QtQuick 2.12
import QtQuick.Layouts 1.1
import Norva.Components 1.0
import com.orlwick.qmlcomponents 1.0

// One column of the character trade's highlights: the items, then the textual highlights; a click
// on a row moves it to the other column.
ColumnLayout {
    id: highlightList

    property string caption: ""
    property var itemsModel: null
    property var highlightsModel: null

    signal itemClicked(int itemId, int upgradeTier)
    signal highlightClicked(int highlightId)

    Layout.preferredWidth: 220
    Layout.alignment: Qt.AlignTop
    spacing: 2

    NorvaText {
        text: highlightList.caption
        font.bold: true
        styleType: "Dialog"
    }

    NorvaSunkenRectangle {
        Layout.fillWidth: true
        Layout.preferredHeight: 260

        ListView {
            anchors.fill: parent
            anchors.margins: 2
            clip: true
            model: highlightList.itemsModel
            header: Item { width: 1; height: 0 }
            delegate: NorvaText {
                objectName: "itemRow"
                width: ListView.view ? ListView.view.width : 0
                text: model.amount > 1 ? model.amount + " " + model.name : model.name
                textFormat: Text.PlainText
                styleType: "Dialog"
                elide: Text.ElideRight
                MouseArea {
                    anchors.fill: parent
                    onClicked: highlightList.itemClicked(model.id, model.upgradetier)
                }
            }
            footer: Column {
                width: ListView.view ? ListView.view.width : 0
                Repeater {
                    model: highlightList.highlightsModel
                    // Each highlight starts with its category's icon.
                    delegate: Item {
                        objectName: "highlightRow"
                        width: parent.width
                        height: Math.max(highlightIcon.height, highlightText.implicitHeight)
                        Image {
                            id: highlightIcon
                            objectName: "highlightIcon"
                            width: 16
                            height: 16
                            anchors.verticalCenter: parent.verticalCenter
                            source: model.categoryicon
                        }
                        NorvaText {
                            id: highlightText
                            objectName: "highlightText"
                            anchors.left: highlightIcon.right
                            anchors.leftMargin: 2
                            anchors.right: parent.right
                            anchors.verticalCenter: parent.verticalCenter
                            text: model.category + ": " + model.highlight
                            textFormat: Text.PlainText
                            styleType: "Dialog"
                            elide: Text.ElideRight
                        }
                        MouseArea {
                            anchors.fill: parent
                            onClicked: highlightList.highlightClicked(model.highlightid)
                        }
                    }
                }
            }
        }
    }
}
