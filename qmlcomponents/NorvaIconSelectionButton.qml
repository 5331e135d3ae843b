import QtQuick 2.5
import QtQuick.Controls 1.4
import QtQuick.Controls.Styles 1.4
import "."

// A checkable square button that shows an icon, framed bright while checked.
Button {
    id: button

    property string iconPath: ""
    property var iconOffset: Qt.point(0, 0)

    checkable: true
    implicitWidth: 36
    implicitHeight: 36

    style: ButtonStyle {
        background: Rectangle {
            color: NorvaStyle.black1
            border.width: control.checked ? 2 : 1
            border.color: control.checked ? NorvaStyle.white4 : NorvaStyle.grey2
        }
        label: Item {}
    }

    Image {
        anchors.centerIn: parent
        anchors.horizontalCenterOffset: button.iconOffset.x
        anchors.verticalCenterOffset: button.iconOffset.y
        source: button.iconPath
    }
}
