import QtQuick 2.12
import QtQuick.Layouts 1.1
import Norva.Components 1.0
import com.orlwick.qmlcomponents 1.0

// The map tab, loaded by the cyclopedia dialog with its controller: the map view with the pointer
// reported to the controller, the tooltip it announces, and the panel describing the selected
// area, sub-area or passage with the exploring and donating requests. The controller asks before
// it sends anything.
Item {
    id: mapTab

    property QtObject controller: null
    readonly property var selection: controller ? controller.selectedItem : null
    readonly property int selectionType: selection ? selection.selectionType : -1
    readonly property bool areaShown: selectionType === NorvaEnums.SelectionTypeArea
                                      || selectionType === NorvaEnums.SelectionTypeSubArea
    readonly property bool subAreaShown: selectionType === NorvaEnums.SelectionTypeSubArea
    // The sub-area the player last asked to explore on this page (0 for none): the reset question
    // names it, so resetting is offered while it is the one shown.
    property int exploringAskedFor: 0

    implicitWidth: 900
    implicitHeight: 600

    // The dialog hands the controller over once the page is loaded; the view goes to it then.
    onControllerChanged: if (controller) controller.setMinimapRendererQuickItem(mapView)
    Component.onCompleted: if (controller) controller.setMinimapRendererQuickItem(mapView)

    MinimapRenderer {
        id: mapView
        objectName: "cyclopediaMapView"
        anchors.left: parent.left
        anchors.top: parent.top
        anchors.bottom: parent.bottom
        anchors.right: sideColumn.visible ? sideColumn.left : parent.right
        anchors.rightMargin: sideColumn.visible ? NorvaStyle.marginRelated : 0
        clip: true
        // The selected area's or sub-area's fields pulse.
        showZones: true

        // The wheel zooms at the pointer; dragging with a button held pans the map, and a click
        // that did not drag goes to the controller.
        MouseArea {
            objectName: "cyclopediaMapMouseArea"
            anchors.fill: parent
            hoverEnabled: true
            acceptedButtons: Qt.LeftButton | Qt.RightButton | Qt.MiddleButton
            property point pressedAt: Qt.point(0, 0)
            property bool dragged: false
            onPressed: {
                pressedAt = Qt.point(mouse.x, mouse.y)
                dragged = false
                mapView.camera.referencePoint = pressedAt
            }
            onPositionChanged: {
                if (pressed && (dragged || Math.abs(mouse.x - pressedAt.x) + Math.abs(mouse.y - pressedAt.y) > 4)) {
                    dragged = true
                    mapView.camera.moveDistanceRelativeToReferencePoint(Qt.point(pressedAt.x - mouse.x,
                                                                                 pressedAt.y - mouse.y))
                }
                tooltip.pointer = Qt.point(mouse.x, mouse.y)
                if (mapTab.controller) mapTab.controller.hoverAtPixelCoordinate(mouse.x, mouse.y)
            }
            onWheel: {
                var Scale = mapView.camera.scaleFactor * (wheel.angleDelta.y > 0 ? 2 : 0.5)
                mapView.camera.referencePoint = Qt.point(wheel.x, wheel.y)
                mapView.camera.scaleFactor = Math.max(0.03125, Math.min(2, Scale))
            }
            onClicked: if (mapTab.controller && !dragged) mapTab.controller.onClickAtPixelCoordinate(mouse.x, mouse.y, mouse.button, mouse.modifiers)
            onExited: {
                tooltip.visible = false
                if (mapTab.controller) mapTab.controller.onMouseExited()
            }
        }

        Rectangle {
            id: tooltip
            objectName: "cyclopediaMapTooltip"
            visible: false
            // Above the area names, which the view places over the map after this.
            z: 1
            color: "#e0202020"
            border.color: "#808080"
            width: tooltipText.implicitWidth + 2 * NorvaStyle.marginRelated
            height: tooltipText.implicitHeight + 2 * NorvaStyle.marginRelated
            // Beside the pointer over the element it names, inside the map.
            property point pointer: Qt.point(0, 0)
            x: Math.max(0, Math.min(pointer.x + 16, parent.width - width))
            y: Math.max(0, Math.min(pointer.y + 16, parent.height - height))

            NorvaText {
                id: tooltipText
                x: NorvaStyle.marginRelated
                y: NorvaStyle.marginRelated
                text: mapTab.controller ? mapTab.controller.currentTooltip : ""
                textFormat: Text.PlainText
            }
        }

        NorvaButton {
            objectName: "centerToPlayerButton"
            anchors.right: parent.right
            anchors.bottom: parent.bottom
            anchors.margins: NorvaStyle.marginRelated
            visible: mapTab.controller ? mapTab.controller.showNavigationPanel : false
            width: Math.max(NorvaStyle.buttonWidthBroad, textFitWidth)
            text: qsTrId("cyclopediamap_center_on_player")
            onClicked: mapTab.controller.centerToPlayer()
        }
    }

    Connections {
        target: mapTab.controller
        ignoreUnknownSignals: true
        function onShowTooltip() { tooltip.visible = mapTab.controller.currentTooltip !== "" }
        function onCurrentTooltipChanged() { if (mapTab.controller.currentTooltip === "") tooltip.visible = false }
    }

    // The column beside the map: which markers the map shows (kept with the character's
    // settings) above the panel of the selection, so neither covers the map.
    Item {
        id: sideColumn
        anchors.right: parent.right
        anchors.top: parent.top
        anchors.bottom: parent.bottom
        width: 280
        // From the switches themselves: a child's visible also reads false while this is hidden.
        visible: mapTab.controller !== null && (mapTab.controller.showMapMarkerPanel
                                                || mapTab.controller.showAreaAndSubAreaInfoPanel)

        NorvaSunkenRectangle {
            id: markerPanel
            objectName: "cyclopediaMapMarkerPanel"
            anchors.left: parent.left
            anchors.right: parent.right
            anchors.top: parent.top
            visible: mapTab.controller ? mapTab.controller.showMapMarkerPanel : false
            height: markerToggles.implicitHeight + 2 * NorvaStyle.marginRelated

            Column {
                id: markerToggles
                x: NorvaStyle.marginRelated
                y: NorvaStyle.marginRelated
                width: parent.width - 2 * NorvaStyle.marginRelated
                spacing: NorvaStyle.marginRelated
                NorvaCheckBox {
                    objectName: "showNPCMarkersBox"
                    text: qsTrId("cyclopediamap_show_npcs")
                    checked: mapView.showNPCMarkers
                    shouldBeChecked: mapView.showNPCMarkers
                    onClicked: mapView.showNPCMarkers = checked
                }
                NorvaCheckBox {
                    objectName: "showPassagesBox"
                    text: qsTrId("cyclopediamap_show_passages")
                    checked: mapView.showPassages
                    shouldBeChecked: mapView.showPassages
                    onClicked: mapView.showPassages = checked
                }
                NorvaCheckBox {
                    objectName: "showHousesBox"
                    text: qsTrId("cyclopediamap_show_houses")
                    checked: mapView.showHouses
                    shouldBeChecked: mapView.showHouses
                    onClicked: mapView.showHouses = checked
                }
            }
        }

        NorvaSunkenRectangle {
            id: infoPanel
            objectName: "cyclopediaMapInfoPanel"
            anchors.left: parent.left
            anchors.right: parent.right
            anchors.top: markerPanel.visible ? markerPanel.bottom : parent.top
            anchors.topMargin: markerPanel.visible ? NorvaStyle.marginRelated : 0
            anchors.bottom: parent.bottom
            visible: mapTab.controller ? mapTab.controller.showAreaAndSubAreaInfoPanel : false

            ColumnLayout {
                x: NorvaStyle.marginRelated
                y: NorvaStyle.marginRelated
                width: parent.width - 2 * NorvaStyle.marginRelated
                spacing: NorvaStyle.marginRelated

                NorvaText {
                    objectName: "playerAreaText"
                    Layout.fillWidth: true
                    text: qsTrId("cyclopediamap_player_area").arg(mapTab.controller ? mapTab.controller.currentPlayerAreaName : "")
                    textFormat: Text.PlainText
                    wrapMode: Text.Wrap
                }
                NorvaText {
                    objectName: "selectionTitle"
                    Layout.fillWidth: true
                    visible: mapTab.areaShown
                    text: mapTab.areaShown ? mapTab.selection.areaName : ""
                    textFormat: Text.PlainText
                    font.bold: true
                    wrapMode: Text.Wrap
                }
                NorvaText {
                    objectName: "explorationText"
                    Layout.fillWidth: true
                    visible: mapTab.areaShown
                    text: mapTab.areaShown ? qsTrId("cyclopediamap_area_explored").arg(Math.round(mapTab.selection.percentExplored * 100)) : ""
                    textFormat: Text.PlainText
                }
                NorvaText {
                    id: donationText
                    objectName: "donationText"
                    Layout.fillWidth: true
                    visible: mapTab.areaShown && !mapTab.selection.rejectDonations
                    text: visible ? qsTrId("cyclopediamap_area_donations").arg(mapTab.selection.areaDonationString)
                                                                           .arg(mapTab.selection.areaDonationThreshold) : ""
                    // Every area's donations, largest first.
                    tooltipText: visible ? mapTab.selection.areaDonationsTooltip : ""
                    textFormat: Text.PlainText
                    wrapMode: Text.Wrap
                }
                NorvaText {
                    objectName: "improvedRespawnText"
                    Layout.fillWidth: true
                    visible: donationText.visible
                    text: visible ? qsTrId("cyclopediamap_improved_respawn")
                                    .arg(Math.floor(mapTab.selection.percentUnlockedImprovedRespawn * 100)) : ""
                    textFormat: Text.PlainText
                }
                RowLayout {
                    visible: donationText.visible
                    Layout.fillWidth: true
                    // The amount takes the keys while the row is shown; Return asks as the button does.
                    NorvaTextField {
                        id: donationAmount
                        objectName: "donationAmountField"
                        Layout.fillWidth: true
                        validator: IntValidator { bottom: 1 }
                        onVisibleChanged: if (visible) forceActiveFocus()
                        Component.onCompleted: if (visible) forceActiveFocus()
                        // Return stays here: the cyclopedia would take it as closing.
                        Keys.onReturnPressed: { donateButton.clicked(); event.accepted = true }
                        Keys.onEnterPressed: { donateButton.clicked(); event.accepted = true }
                    }
                    NorvaButton {
                        id: donateButton
                        objectName: "donateButton"
                        Layout.preferredWidth: Math.max(NorvaStyle.buttonWidthBroad, textFitWidth)
                        text: qsTrId("cyclopediamap_donate")
                        enabled: donationAmount.acceptableInput
                        onClicked: if (donationAmount.acceptableInput) mapTab.controller.donateMoneyForArea(mapTab.selection.areaID, parseInt(donationAmount.text))
                    }
                }
                NorvaText {
                    objectName: "subAreaTitle"
                    Layout.fillWidth: true
                    visible: mapTab.subAreaShown
                    text: mapTab.subAreaShown ? mapTab.selection.subAreaName + " - "
                                    + qsTrId("cyclopediamap_viewpoints").arg(mapTab.selection.viewpointsFound)
                                                                        .arg(mapTab.selection.viewpointsCount) : ""
                    textFormat: Text.PlainText
                    wrapMode: Text.Wrap
                }
                NorvaText {
                    objectName: "subAreaUnlockable"
                    Layout.fillWidth: true
                    visible: mapTab.subAreaShown && mapTab.selection.unlockable
                    text: qsTrId("cyclopediamap_subarea_unlockable")
                    textFormat: Text.PlainText
                    wrapMode: Text.Wrap
                }
                RowLayout {
                    visible: mapTab.subAreaShown
                    spacing: NorvaStyle.marginRelated
                    NorvaButton {
                        objectName: "exploreButton"
                        visible: mapTab.subAreaShown
                        Layout.preferredWidth: Math.max(NorvaStyle.buttonWidthBroad, textFitWidth)
                        text: qsTrId("cyclopediamap_explore")
                        onClicked: {
                            mapTab.exploringAskedFor = mapTab.selection.subAreaID
                            mapTab.controller.startExploring(mapTab.selection.subAreaID)
                        }
                    }
                    // Asks about the sub-area whose exploration the player last started.
                    NorvaButton {
                        objectName: "resetViewpointsButton"
                        visible: mapTab.subAreaShown
                        enabled: mapTab.subAreaShown && mapTab.exploringAskedFor !== 0
                                 && mapTab.exploringAskedFor === mapTab.selection.subAreaID
                        Layout.preferredWidth: Math.max(NorvaStyle.buttonWidthBroad, textFitWidth)
                        text: qsTrId("cyclopediamap_reset_viewpoints")
                        onClicked: mapTab.controller.requestResetViewpoints()
                    }
                }
                Repeater {
                    objectName: "creatureLists"
                    model: mapTab.subAreaShown
                           ? [mapTab.selection.creatureOccurrences]
                           : mapTab.selectionType === NorvaEnums.SelectionTypePassage
                             ? mapTab.selection.reachableCreatureOccurrences : []
                    delegate: ColumnLayout {
                        readonly property var occurrences: modelData
                        Layout.fillWidth: true
                        readonly property var creatures: occurrences.commonCreatures.concat(occurrences.rareCreatures)
                                                                                   .concat(occurrences.dynamicCreatures)
                        NorvaText {
                            Layout.fillWidth: true
                            text: occurrences.subAreaName
                            textFormat: Text.PlainText
                            font.bold: true
                        }
                        // A heading with nothing under it says that no creature is known there.
                        NorvaText {
                            objectName: "noCreaturesText"
                            Layout.fillWidth: true
                            visible: parent.creatures.length === 0
                            text: qsTrId("cyclopediamap_no_creatures")
                            textFormat: Text.PlainText
                            wrapMode: Text.Wrap
                        }
                        Repeater {
                            model: parent.creatures
                            // The whole name is the link to the monster's page.
                            delegate: NorvaClickableLink {
                                objectName: "creatureName"
                                text: modelData.raceName
                                textFormat: Text.PlainText
                                onLinkClicked: mapTab.controller.onCreatureClicked(modelData.raceID)
                            }
                        }
                    }
                }
            }
        }
    }
}
