import QtQuick 2.5
import QtQuick.Layouts 1.1
import "."

// Frames per second and the connection's latency, read from the controller's "fps" and
// "latency" when it has them.
ColumnLayout {
    id: indicator

    property var controller: null

    spacing: 0

    NorvaText {
        text: indicator.controller && indicator.controller.fps !== undefined ? "FPS: " + indicator.controller.fps : ""
        styleType: "WhiteCaption"
    }
    NorvaText {
        text: indicator.controller && indicator.controller.latency !== undefined
              ? "Ping: " + indicator.controller.latency + " ms" : ""
        styleType: "WhiteCaption"
    }
}
