import QtQuick 2.12
import Norva.Components 1.0

// The advertisement of premium time: minimised a single line with a maximise button (which can
// glow), maximised the messages of the premium features the server named.
NorvaSidebarPanel {
    id: premiumPanel
    objectName: "premiumPanel"

    readonly property bool maximized: panelController ? panelController.isMaximized : false

    width: 172

    content: Column {
        width: premiumPanel.width
        spacing: 2

        Row {
            spacing: 4
            Text {
                color: "#f0c850"
                font.pixelSize: 11
                text: qsTrId("premium_panel_caption")
            }
            NorvaButton {
                objectName: "maximizeButton"
                width: Math.max(40, textFitWidth)
                height: 16
                text: premiumPanel.maximized ? "-" : "+"
                onClicked: {
                    if (premiumPanel.panelController) {
                        if (premiumPanel.maximized)
                            premiumPanel.panelController.minimizePanel()
                        else
                            premiumPanel.panelController.maximizePanel()
                    }
                }
                NorvaBreathingHighlight {
                    anchors.fill: parent
                    visible: premiumPanel.panelController ? premiumPanel.panelController.highlightMaximizeButton : false
                }
            }
        }
        Repeater {
            objectName: "premiumMessages"
            model: premiumPanel.maximized && premiumPanel.panelController ? premiumPanel.panelController.premiumMessages : []
            delegate: Row {
                spacing: 4
                Image {
                    width: 16
                    height: 16
                    source: modelData.imageUrl
                }
                Text {
                    textFormat: Text.PlainText
                    width: premiumPanel.width - 20
                    color: "#f0f0f0"
                    font.pixelSize: 10
                    wrapMode: Text.WordWrap
                    text: modelData.message
                }
            }
        }
    }
}
