import QtQuick 2.12
import Norva.Components 1.0
import com.orlwick.qmlcomponents 1.0

// The loot tracker: one block per tracked item of the controller's "trackedItems" with the item,
// its value, drop count and tracking start, and below it the item's recent drops with the monster
// that dropped it. A right click on an item asks the controller for the item's menu; the button
// in the caption opens the automatic-tracking value dialog. The controller calls highlightFlash
// when a tracked item drops.
NorvaSidebarWidget {
    id: lootTrackingWidget
    objectName: "lootTrackingWidget"

    readonly property QtObject controller: widgetController
    // Raised by highlightFlash and faded out again.
    property real flashOpacity: 0

    function highlightFlash() {
        flashAnimation.restart()
    }

    caption: qsTrId("loottracker_caption")
    picSource: "/images/skin/classic/icon-loottracker-widget.png"
    width: 172
    minContentHeight: 40
    maxContentHeight: 10000
    initialContentHeight: 160
    maximizedContentHeight: Math.max(minContentHeight, itemColumn.height + trackButton.height + 10)

    customButtonContainerData: [
        NorvaIconButton {
            objectName: "configureButton"
            width: 12
            height: 12
            sourceUp: "/images/skin/classic/button-contextmenu-12x12-idle.png"
            sourceDown: "/images/skin/classic/button-contextmenu-12x12-pressed.png"
            tooltipText: qsTrId("loottracker_configure_tooltip")
            onClicked: if (lootTrackingWidget.controller) lootTrackingWidget.controller.requestConfigurationMenu()
        }
    ]

    NumberAnimation {
        id: flashAnimation
        target: lootTrackingWidget
        property: "flashOpacity"
        from: 0.6
        to: 0
        duration: 800
    }

    content: Flickable {
        width: lootTrackingWidget.width
        height: parent ? parent.height : 0
        contentHeight: itemColumn.height + trackButton.height + 10
        clip: true

        Rectangle {
            anchors.fill: parent
            color: "#c0a040"
            opacity: lootTrackingWidget.flashOpacity
        }

        Column {
            id: itemColumn
            objectName: "itemColumn"
            x: 3
            width: parent.width - 6
            spacing: 4

            Repeater {
                objectName: "trackedItemRepeater"
                model: lootTrackingWidget.controller ? lootTrackingWidget.controller.trackedItems : []
                delegate: Column {
                    id: trackedItem
                    objectName: "trackedItem"
                    readonly property QtObject item: modelData
                    width: itemColumn.width

                    Item {
                        width: parent.width
                        height: 36

                        NorvaSunkenRectangle {
                            id: itemSlot
                            width: 34
                            height: 34
                        }
                        SingleObjecAppearanceInstanceRenderer {
                            anchors.centerIn: itemSlot
                            width: 32
                            height: 32
                            typeid: trackedItem.item ? trackedItem.item.objectID : 0
                        }
                        Column {
                            anchors.left: itemSlot.right
                            anchors.leftMargin: 3
                            anchors.right: parent.right
                            NorvaText {
                                width: parent.width
                                elide: Text.ElideRight
                                text: trackedItem.item ? trackedItem.item.itemName : ""
                            }
                            NorvaText {
                                width: parent.width
                                elide: Text.ElideRight
                                text: qsTrId("loottracker_item_value").arg(trackedItem.item ? trackedItem.item.itemValueString : "0")
                            }
                            NorvaText {
                                width: parent.width
                                elide: Text.ElideRight
                                text: NorvaStyle.mapRenderings(trackedItem.item ? trackedItem.item.dropCountString : "0", function(rendering) {
                                    return qsTrId("loottracker_drops").arg(rendering) + "  "
                                           + qsTrId("loottracker_tracked_since").arg(trackedItem.item ? trackedItem.item.trackingStartTime : "")
                                })
                            }
                        }
                        MouseArea {
                            anchors.fill: parent
                            acceptedButtons: Qt.RightButton
                            onClicked: lootTrackingWidget.controller.requestContextMenu(trackedItem.item.appearanceTypeID)
                        }
                    }

                    Repeater {
                        objectName: "lootDropRepeater"
                        model: trackedItem.item ? trackedItem.item.lootDrops : []
                        delegate: Item {
                            objectName: "lootDrop"
                            width: trackedItem.width
                            height: 24
                            readonly property QtObject drop: modelData

                            AppearanceInstanceRenderer {
                                id: outfit
                                width: 22
                                height: 22
                                center: true
                                shrinkToFit: true
                                visible: drop ? drop.creatureOutfitId !== 0 : false
                                appearanceInstances: [
                                    OutfitAppearanceInstance {
                                        typeid: drop ? drop.creatureOutfitId : 0
                                        headColor: drop ? drop.creatureHeadColor : "black"
                                        torsoColor: drop ? drop.creatureTorsoColor : "black"
                                        legsColor: drop ? drop.creatureLegsColor : "black"
                                        detailColor: drop ? drop.creatureDetailColor : "black"
                                        firstAddOn: drop ? drop.creatureFirstAddOn : false
                                        secondAddOn: drop ? drop.creatureSecondAddOn : false
                                    }
                                ]
                            }
                            Column {
                                anchors.left: outfit.right
                                anchors.leftMargin: 3
                                anchors.right: parent.right
                                NorvaText {
                                    width: parent.width
                                    elide: Text.ElideRight
                                    text: drop ? qsTrId("loottracker_monster_loot").arg(drop.monsterName).arg(drop.dropCountString) : ""
                                }
                                NorvaText {
                                    width: parent.width
                                    elide: Text.ElideRight
                                    text: drop ? qsTrId("loottracker_drop_time").arg(drop.dropTimestamp) : ""
                                }
                            }
                        }
                    }
                }
            }
        }

        NorvaButton {
            id: trackButton
            objectName: "trackNewButton"
            anchors.top: itemColumn.bottom
            anchors.topMargin: 4
            x: 3
            width: parent.width - 6
            text: qsTrId("loottracker_track_new")
            onClicked: if (lootTrackingWidget.controller) lootTrackingWidget.controller.requestOpenItemInfoDialog()
        }

        // The explanation of the whole widget while lens help is on.
        Lenshelp {
            objectName: "lootTrackingLenshelp"
            width: parent.width
            height: itemColumn.height + trackButton.height + 10
            caption: qsTrId("loottracker_lenshelp_caption")
            content: qsTrId("loottracker_lenshelp")
        }
    }
}
