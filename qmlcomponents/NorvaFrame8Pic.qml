import QtQuick 2.5

// A frame of four corner images and four tiled edge images around the item.
Item {
    property alias topLeftSource: topLeft.source
    property alias bottomLeftSource: bottomLeft.source
    property alias bottomRightSource: bottomRight.source
    property alias topRightSource: topRight.source
    property alias topSource: top.source
    property alias bottomSource: bottom.source
    property alias leftSource: left.source
    property alias rightSource: right.source

    Image {
        id: topLeft
        anchors.left: parent.left
        anchors.top: parent.top
    }
    Image {
        id: topRight
        anchors.right: parent.right
        anchors.top: parent.top
    }
    Image {
        id: bottomLeft
        anchors.left: parent.left
        anchors.bottom: parent.bottom
    }
    Image {
        id: bottomRight
        anchors.right: parent.right
        anchors.bottom: parent.bottom
    }
    Image {
        id: top
        anchors.left: topLeft.right
        anchors.right: topRight.left
        anchors.top: parent.top
        fillMode: Image.TileHorizontally
    }
    Image {
        id: bottom
        anchors.left: bottomLeft.right
        anchors.right: bottomRight.left
        anchors.bottom: parent.bottom
        fillMode: Image.TileHorizontally
    }
    Image {
        id: left
        anchors.left: parent.left
        anchors.top: topLeft.bottom
        anchors.bottom: bottomLeft.top
        fillMode: Image.TileVertically
    }
    Image {
        id: right
        anchors.right: parent.right
        anchors.top: topRight.bottom
        anchors.bottom: bottomRight.top
        fillMode: Image.TileVertically
    }
}
