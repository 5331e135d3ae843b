import QtQuick 2.12
import Norva.Components 1.0
import com.orlwick.qmlcomponents 1.0

// The minimap panel of the sidebar: the explored map around the player with its markers and the
// player's crosshair, the floor and zoom buttons, a compass rose that scrolls the view and a
// button that centres it on the player. A click walks (or whatever the mouse scheme binds), a drag
// scrolls, a right click offers the marker actions.
NorvaSidebarPanel {
    id: minimapPanel
    objectName: "minimapPanel"

    width: 172
    // The map changes with every step and scroll: drawn directly, not cached in a layer.
    allowUICaching: false

    content: Item {
        width: minimapPanel.width
        height: 112

        Rectangle {
            id: mapFrame
            x: 2
            y: 2
            width: 108
            height: 108
            color: "#000000"
            border.color: "#505050"

            Minimap {
                id: minimap
                objectName: "minimap"
                x: 1
                y: 1
                width: 106
                height: 106
                clip: true

                // Set by the panel's controller.
                property int crosshairX: 0
                property int crosshairY: 0
                property bool crosshairIsDark: false
                property bool crosshairVisible: false
            }

            Item {
                id: markerOverlay
                objectName: "minimapMarkerOverlay"
                anchors.fill: minimap
                clip: true

                // Marker items call this with their data, the button and the modifiers.
                function markerClicked(info, button, modifiers) {
                    if (minimapPanel.panelController)
                        minimapPanel.panelController.onMinimapMarkerClick(info, button, modifiers)
                }
            }

            Item {
                objectName: "crosshair"
                visible: minimap.crosshairVisible
                x: minimap.x + minimap.crosshairX - 3
                y: minimap.y + minimap.crosshairY - 3
                width: 7
                height: 7
                Rectangle { x: 3; width: 1; height: 7; color: minimap.crosshairIsDark ? "#000000" : "#ffffff" }
                Rectangle { y: 3; width: 7; height: 1; color: minimap.crosshairIsDark ? "#000000" : "#ffffff" }
            }

            MouseArea {
                id: mapMouseArea
                objectName: "minimapMouseArea"
                anchors.fill: minimap
                acceptedButtons: Qt.LeftButton | Qt.RightButton
                hoverEnabled: true
                // Markers lie above the map and take their own clicks.
                z: -1

                property int lastX: 0
                property int lastY: 0
                property bool dragged: false

                onPressed: {
                    lastX = mouse.x
                    lastY = mouse.y
                    dragged = false
                }
                onPositionChanged: {
                    if (minimapPanel.panelController)
                        minimapPanel.panelController.onMinimapMouseMoved(mouse.x, mouse.y)
                    if (!(mouse.buttons & Qt.LeftButton))
                        return
                    var dx = lastX - mouse.x
                    var dy = lastY - mouse.y
                    if (!dragged && Math.abs(dx) + Math.abs(dy) < 4)
                        return
                    dragged = true
                    lastX = mouse.x
                    lastY = mouse.y
                    if (minimapPanel.panelController)
                        minimapPanel.panelController.onMinimapDragged(dx, dy)
                }
                onReleased: {
                    if (!dragged && minimapPanel.panelController)
                        minimapPanel.panelController.onMinimapClick(mouse.x, mouse.y, mouse.button, mouse.modifiers)
                    dragged = false
                }
            }
        }

        Item {
            id: rose
            objectName: "rose"
            x: 114
            y: 2
            width: 54
            height: 54

            Repeater {
                model: [
                    { name: "North", dx: 0, dy: -1, x: 18, y: 0 },
                    { name: "West", dx: -1, dy: 0, x: 0, y: 18 },
                    { name: "Center", dx: 0, dy: 0, x: 18, y: 18 },
                    { name: "East", dx: 1, dy: 0, x: 36, y: 18 },
                    { name: "South", dx: 0, dy: 1, x: 18, y: 36 }
                ]
                delegate: Rectangle {
                    objectName: "rose" + modelData.name
                    x: modelData.x
                    y: modelData.y
                    width: 18
                    height: 18
                    color: roseArea.pressed ? "#606060" : "#303030"
                    border.color: "#707070"
                    MouseArea {
                        id: roseArea
                        anchors.fill: parent
                        onClicked: {
                            if (minimapPanel.panelController)
                                minimapPanel.panelController.onMinimapRoseButtonClicked(modelData.dx, modelData.dy)
                        }
                    }
                }
            }
        }

        // The zoom, floor, map and centre buttons share the room right of the map evenly, so
        // that all three columns stay in the panel also where the column's scroll bar narrows it.
        Grid {
            id: buttonGrid
            objectName: "minimapButtons"

            readonly property int buttonWidth: Math.floor((minimapPanel.width - 2 - x - (columns - 1) * spacing) / columns)

            x: 114
            y: 60
            columns: 3
            spacing: 2

            NorvaButton {
                objectName: "zoomInButton"
                width: buttonGrid.buttonWidth
                height: 16
                text: "+"
                onClicked: if (minimapPanel.panelController) minimapPanel.panelController.onZoomInButtonClicked()
            }
            NorvaButton {
                objectName: "floorUpButton"
                width: buttonGrid.buttonWidth
                height: 16
                text: "\u2191"
                onClicked: if (minimapPanel.panelController) minimapPanel.panelController.onMoveUpButtonClicked()
            }
            NorvaButton {
                objectName: "cyclopediaMapButton"
                width: buttonGrid.buttonWidth
                height: 16
                text: "M"
                onClicked: if (minimapPanel.panelController) minimapPanel.panelController.onCyclopediaMapButtonClicked()
            }
            NorvaButton {
                objectName: "zoomOutButton"
                width: buttonGrid.buttonWidth
                height: 16
                text: "-"
                onClicked: if (minimapPanel.panelController) minimapPanel.panelController.onZoomOutButtonClicked()
            }
            NorvaButton {
                objectName: "floorDownButton"
                width: buttonGrid.buttonWidth
                height: 16
                text: "\u2193"
                onClicked: if (minimapPanel.panelController) minimapPanel.panelController.onMoveDownButtonClicked()
            }
            NorvaButton {
                objectName: "centerButton"
                width: buttonGrid.buttonWidth
                height: 16
                text: "o"
                onClicked: if (minimapPanel.panelController) minimapPanel.panelController.onCenterButtonClicked()
            }
        }

        Item {
            objectName: "timedisplay"
            x: 114
            y: 98
            width: 54
            height: 12

            Rectangle {
                anchors.fill: parent
                color: "#202020"
                border.color: "#505050"
            }
            Rectangle {
                objectName: "timeOfDayMark"
                width: 2
                height: parent.height
                color: "#f0d070"
                x: (parent.width - width) * (minimapPanel.panelController ? minimapPanel.panelController.timeOfDayNormalized : 0)
            }
        }
    }
}
