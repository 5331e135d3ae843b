import QtQuick 2.5

// The skull that the unjustified points lead to.
Image {
    property alias skullImageSource: skull.source

    width: 11
    height: 11

    Image {
        id: skull
        anchors.centerIn: parent
    }
}
