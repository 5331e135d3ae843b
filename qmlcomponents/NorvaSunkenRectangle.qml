import QtQuick 2.5
import "."

// A dark sunken area with a border in the shadow colour.
Rectangle {
    id: sunken

    property alias borderWidth: sunken.border.width

    color: NorvaStyle.black1
    border.color: "#1A1A1A"
    border.width: 1
}
