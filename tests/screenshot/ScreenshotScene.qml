import QtQuick 2.12

// A red scene with a green map window, so a picture shows which item it was taken from.
Rectangle {
    color: "red"

    Rectangle {
        objectName: "mapWindow"
        x: 10
        y: 10
        width: 50
        height: 40
        color: "lime"
    }
}
