import QtQuick 2.5

// An image repeated over the whole item.
Item {
    property alias source: image.source
    property alias sourceSize: image.sourceSize

    // Loads the image again, for pictures that change behind the same address.
    function refresh() {
        var current = image.source
        image.source = ""
        image.source = current
    }

    Image {
        id: image
        anchors.fill: parent
        fillMode: Image.Tile
    }
}
