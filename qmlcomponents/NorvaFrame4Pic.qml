import QtQuick 2.5

// A frame of four tiled edge images around the item.
Item {
    property alias topSource: top.source
    property alias bottomSource: bottom.source
    property alias leftSource: left.source
    property alias rightSource: right.source

    Image {
        id: top
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.top: parent.top
        fillMode: Image.TileHorizontally
    }
    Image {
        id: bottom
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        fillMode: Image.TileHorizontally
    }
    Image {
        id: left
        anchors.left: parent.left
        anchors.top: parent.top
        anchors.bottom: parent.bottom
        fillMode: Image.TileVertically
    }
    Image {
        id: right
        anchors.right: parent.right
        anchors.top: parent.top
        anchors.bottom: parent.bottom
        fillMode: Image.TileVertically
    }
}
