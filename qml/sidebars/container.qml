import QtQuick 2.12
import Norva.Components 1.0
import com.orlwick.qmlcomponents 1.0

// One open container: a grid of slots with the objects of the page shown, the page and its
// arrows when the container has pages, a level-up button to the parent container and a
// depot-search button. A slot reports clicks, drags and drops by its index in the page; the
// controller ("widgetController") turns them into game actions.
NorvaSidebarWidget {
    id: containerWidget
    objectName: "containerWidget"

    readonly property QtObject controller: widgetController
    readonly property int slotSize: 36
    readonly property int columns: 4
    readonly property int slotCount: controller ? controller.numberOfContainerSlots : 0
    readonly property bool paged: controller ? controller.numberOfPages > 1 : false

    signal slotClicked(int slotId, int mouseButton, int keyboardModifiers)
    signal slotEntered(int slotId)
    signal slotExited(int slotId)
    signal slotStartDrag(int slotId, QtObject sourceItem)
    signal slotDragDropped(int slotId)
    signal slotTargetSelected(int slotId)
    signal nextPageClicked()
    signal previousPageClicked()
    signal searchButtonClicked()

    function resetScrollView() {
        slotFlickable.contentY = 0
    }

    caption: controller && controller.caption !== "" ? controller.caption : qsTrId("container_caption")
    iconTypeid: controller ? controller.objectID : 0
    iconCumulativeCount: controller ? controller.objectCount : 1
    levelUpButtonVisible: false
    width: 172
    minContentHeight: slotSize + 4
    maxContentHeight: Math.max(minContentHeight, slotGrid.height + pageBar.height + 6)
    initialContentHeight: maxContentHeight

    customButtonContainerData: [
        MouseArea {
            objectName: "searchButton"
            visible: containerWidget.controller ? containerWidget.controller.searchButtonVisible : false
            width: 14
            height: 14
            onClicked: containerWidget.searchButtonClicked()
            Rectangle { anchors.fill: parent; color: "#404060"; border.color: "#8080a0" }
            Image { anchors.centerIn: parent; source: "/images/icon-search-tiny.png" }
            NorvaText {
                objectName: "searchButtonText"
                anchors.fill: parent
                tooltipText: qsTrId("container_depot_search_tooltip")
            }
        },
        MouseArea {
            objectName: "levelUpButton"
            visible: containerWidget.controller ? containerWidget.controller.levelUpButtonVisible : false
            width: 14
            height: 14
            onClicked: if (containerWidget.controller) containerWidget.controller.onLevelUpClicked()
            Rectangle { anchors.fill: parent; color: "#406040"; border.color: "#80a080" }
            Text { anchors.centerIn: parent; color: "#f0f0f0"; font.pixelSize: 9; text: "^" }
        }
    ]

    content: Item {
        width: containerWidget.width
        height: containerWidget.maxContentHeight

        // A drop on the window but on no slot puts the object into the container as a whole.
        DropArea {
            anchors.fill: parent
            keys: ["application/x-move-norva-object"]
            onDropped: containerWidget.slotDragDropped(-1)
        }

        Flickable {
            id: slotFlickable
            anchors.top: parent.top
            anchors.left: parent.left
            anchors.right: parent.right
            anchors.bottom: pageBar.top
            anchors.margins: 2
            contentHeight: slotGrid.height
            clip: true

            Grid {
                id: slotGrid
                objectName: "slotGrid"
                columns: containerWidget.columns
                spacing: 2

                Repeater {
                    model: containerWidget.controller ? containerWidget.controller.appearanceTypeListModel : null
                    delegate: Rectangle {
                        objectName: "containerSlot_" + index
                        readonly property int slotId: index
                        readonly property bool hasObject: typeID !== 0
                        width: containerWidget.slotSize
                        height: containerWidget.slotSize
                        visible: index < containerWidget.slotCount
                        color: "transparent"
                        border.color: "#606060"

                        Image {
                            anchors.fill: parent
                            anchors.margins: 1
                            fillMode: Image.Tile
                            source: "/images/background.png"
                        }

                        // The object in the slot, drawn as the other object views draw it.
                        SingleObjecAppearanceInstanceRenderer {
                            objectName: "containerSlotObject_" + index
                            anchors.centerIn: parent
                            width: Math.min(32, parent.width - 2)
                            height: width
                            visible: parent.hasObject
                            typeid: typeID
                            cumulativeCount: Math.max(1, model.cumulativeCount)
                            liquidType: model.liquideType
                            hookDirection: model.hookDirection
                        }
                        Text {
                            textFormat: Text.PlainText
                            anchors.right: parent.right
                            anchors.bottom: parent.bottom
                            anchors.margins: 1
                            color: "#f0f0f0"
                            font.pixelSize: 9
                            text: parent.hasObject && cumulativeCount > 1 ? String(cumulativeCount) : ""
                        }
                        // The tutorial points at this slot, marked as the inventory marks its slots.
                        Rectangle {
                            objectName: "containerSlotTutorialMarker_" + index
                            anchors.fill: parent
                            visible: !!containerWidget.controller
                                     && index < containerWidget.controller.tutorialMarkerIDs.length
                                     && containerWidget.controller.tutorialMarkerIDs[index] !== 0
                            color: "transparent"
                            border.color: "#ffd040"
                            border.width: 2
                            // The tutorial's hints find the slot by its marker's id.
                            NorvaTutorialMarker {
                                anchors.fill: parent
                                markerID: parent.visible ? containerWidget.controller.tutorialMarkerIDs[index] : 0
                            }
                        }
                        DropArea {
                            anchors.fill: parent
                            keys: ["application/x-move-norva-object"]
                            onDropped: containerWidget.slotDragDropped(parent.slotId)
                        }
                        // While the player chooses a target, a release over the slot chooses it.
                        NorvaTargetSelection {
                            objectName: "slotTargetSelection_" + parent.slotId
                            anchors.fill: parent
                            onTargetSelected: containerWidget.slotTargetSelected(parent.slotId)
                        }
                        MouseArea {
                            id: slotMouseArea
                            property point pressPosition
                            property bool dragStarted: false
                            anchors.fill: parent
                            hoverEnabled: true
                            acceptedButtons: Qt.LeftButton | Qt.RightButton | Qt.MiddleButton
                            onPressed: {
                                pressPosition = Qt.point(mouse.x, mouse.y)
                                dragStarted = false
                            }
                            // A drag starts once a held left button has moved a few pixels.
                            onPositionChanged: {
                                if (!dragStarted && (pressedButtons & Qt.LeftButton) && parent.hasObject
                                        && Math.abs(mouse.x - pressPosition.x) + Math.abs(mouse.y - pressPosition.y) > 4) {
                                    dragStarted = true
                                    containerWidget.slotStartDrag(parent.slotId, slotMouseArea)
                                }
                            }
                            onClicked: {
                                if (!dragStarted)
                                    containerWidget.slotClicked(parent.slotId, mouse.button, mouse.modifiers)
                            }
                            onEntered: containerWidget.slotEntered(parent.slotId)
                            onExited: containerWidget.slotExited(parent.slotId)
                        }
                    }
                }
            }
        }

        Row {
            id: pageBar
            objectName: "pageBar"
            anchors.bottom: parent.bottom
            anchors.horizontalCenter: parent.horizontalCenter
            anchors.bottomMargin: 2
            height: containerWidget.paged ? 16 : 0
            visible: containerWidget.paged
            spacing: 6

            MouseArea {
                objectName: "previousPageButton"
                width: 16
                height: 16
                enabled: containerWidget.controller ? containerWidget.controller.currentPage > 1 : false
                onClicked: containerWidget.previousPageClicked()
                Image {
                    anchors.fill: parent
                    opacity: parent.enabled ? 1 : 0.4
                    source: parent.pressed ? "/images/container-browse-left-down.png" : "/images/container-browse-left-up.png"
                }
            }
            NorvaText {
                objectName: "pageInformation"
                color: "#f0f0f0"
                font.pixelSize: 10
                // The "+" says the server may hold pages beyond those counted.
                tooltipText: containerWidget.controller && containerWidget.controller.hasPossiblyMorePages
                             ? qsTrId("container_more_pages_tooltip") : ""
                text: containerWidget.controller
                      ? qsTrId("container_page_information")
                            .replace("%1", containerWidget.controller.currentPage)
                            .replace("%2", containerWidget.controller.numberOfPages)
                            + (containerWidget.controller.hasPossiblyMorePages ? "+" : "")
                      : ""
            }
            MouseArea {
                objectName: "nextPageButton"
                width: 16
                height: 16
                enabled: containerWidget.controller
                         ? containerWidget.controller.currentPage < containerWidget.controller.numberOfPages
                         : false
                onClicked: containerWidget.nextPageClicked()
                Image {
                    anchors.fill: parent
                    opacity: parent.enabled ? 1 : 0.4
                    source: parent.pressed ? "/images/container-browse-right-down.png" : "/images/container-browse-right-up.png"
                }
            }
        }

        // The explanation of the whole window while lens help is on.
        Lenshelp {
            objectName: "containerLenshelp"
            anchors.fill: parent
            caption: qsTrId("container_lenshelp_caption")
            content: qsTrId("container_lenshelp")
        }
    }
}
