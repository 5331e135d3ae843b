import QtQuick 2.5
import QtQuick.Controls 1.4
import QtQuick.Controls.Styles 1.4
import "."

// A button showing one colour, framed brighter while checked or pressed.
Button {
    id: colorButton

    property color buttonColor: "black"

    implicitWidth: 16
    implicitHeight: 16

    style: ButtonStyle {
        background: Rectangle {
            color: colorButton.buttonColor
            border.width: 1
            border.color: control.pressed || control.checked ? NorvaStyle.white4 : NorvaStyle.black2
        }
        label: Item {}
    }
}
