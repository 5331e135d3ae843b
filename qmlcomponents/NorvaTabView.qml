import QtQuick 2.5
import QtQuick.Controls 1.4
import QtQuick.Controls.Styles 1.4
import "."

// Tabs in the interface's colours; the tab captions follow the tab's state.
TabView {
    frameVisible: false
    style: TabViewStyle {
        frameOverlap: 0
        tab: Rectangle {
            implicitWidth: Math.max(caption.implicitWidth + 16, 60)
            implicitHeight: 22
            color: styleData.selected ? "#404040" : NorvaStyle.black1
            border.color: "#1A1A1A"
            NorvaTabCaption {
                id: caption
                anchors.fill: parent
                text: styleData.title
                highlightMode: styleData.selected ? 1 : 0
            }
        }
        frame: Rectangle { color: NorvaStyle.black1 }
    }
}
