import QtQuick 2.12
import QtQuick.Window 2.12

Window {
    id: clientWindow

    property int numberOfSidebars: 0
    property int leftAndRightStatusActionBarWidth: 0
    // Set by the game window: the start screen shows the background, the game screen does not;
    // smooth when the options ask for antialiasing.
    property bool backgroundImageVisible: true
    property bool backgroundImageSmooth: false

    title: placeholder.windowTitle
    width: 1280
    height: 800
    minimumWidth: 800
    minimumHeight: 600
    color: "#041020"

    // Everything the game window and its dialogs show is placed into this item.
    Item {
        id: placeholder
        objectName: "placeholder"
        anchors.fill: parent

        // The game client writes the window's title here.
        property string windowTitle: "Norva"
    }
}
