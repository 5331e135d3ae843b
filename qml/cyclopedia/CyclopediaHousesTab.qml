import QtQuick 2.12
import QtQuick.Layouts 1.1
import Norva.Components 1.0
import com.orlwick.qmlcomponents 1.0

// The houses tab of the cyclopedia: the filters and the sort order above the list of houses, a
// drawn preview of the selected house and its details with the actions the character may take.
// Every action goes to the tab's controller, which asks for confirmation and sends it. The page
// takes the keys when it opens: Left and Right switch the town, Up and Down the house, Page Up and
// Page Down the floor the preview shows, and Return moves on to the bid field of an auctioned
// house, where Return bids.
RowLayout {
    id: housesTab

    property var controller: null
    readonly property var houses: controller ? controller.housesModel : null
    // The selected house's row of the list, or null.
    property var house: null

    spacing: NorvaStyle.marginUnrelated
    focus: true

    Keys.onPressed: {
        if (!controller || (event.modifiers & ~Qt.KeypadModifier) !== Qt.NoModifier)
            return
        if (event.key === Qt.Key_Up || event.key === Qt.Key_Down)
            controller.selectAdjacentHouse(event.key === Qt.Key_Down ? 1 : -1)
        else if (event.key === Qt.Key_Left || event.key === Qt.Key_Right)
            controller.selectAdjacentTown(event.key === Qt.Key_Right ? 1 : -1)
        else if (event.key === Qt.Key_PageUp || event.key === Qt.Key_PageDown)
            controller.moveHouseLayer(event.key === Qt.Key_PageDown ? 1 : -1)
        else if ((event.key === Qt.Key_Return || event.key === Qt.Key_Enter) && bidRow.visible)
            bidLimit.forceActiveFocus()
        else
            return
        event.accepted = true
    }

    // The dialog hands the controller over once the page stands: the preview joins it and the list
    // shows, and asks the server for, the town the box shows.
    onControllerChanged: {
        if (!controller)
            return
        controller.setHouseCameraViewport(previewViewport)
        controller.setHouseWorldMapQuickItem(previewMap)
        controller.setTownFilter(controller.townFilterModel[controller.townFilterCurrentIndex])
        housesTab.forceActiveFocus()
    }

    // The selected house's row is looked up in the list's model, not among the rows drawn: a
    // house chosen by key or by the controller may lie outside the part of the list in view. The
    // list scrolls to it, which draws its row.
    function updateSelectedHouse() {
        housesTab.house = null
        if (!houses || !controller)
            return
        for (var row = 0; row < houses.rowCount(); ++row) {
            if (houses.data(houses.index(row, 0), houses.houseIdEnumValue) !== controller.currentHouseId)
                continue
            housesList.positionViewAtIndex(row, ListView.Contain)
            var item = housesList.itemAtIndex(row)
            if (item)
                housesTab.house = item.rowData
            return
        }
    }

    Connections {
        target: housesTab.controller
        function onCurrentHouseIdChanged() { housesTab.updateSelectedHouse() }
    }

    // The list keeps its width whatever the details beside it say.
    ColumnLayout {
        objectName: "housesListColumn"
        Layout.preferredWidth: 300
        Layout.minimumWidth: 300
        Layout.maximumWidth: 300
        Layout.fillHeight: true
        spacing: NorvaStyle.marginRelated

        NorvaComboBox {
            objectName: "townFilter"
            Layout.fillWidth: true
            model: housesTab.controller ? housesTab.controller.townFilterModel : []
            shouldBeCurrentIndex: housesTab.controller ? housesTab.controller.townFilterCurrentIndex : -1
            onActivated: housesTab.controller.setTownFilter(textAt(index))
        }
        RowLayout {
            Layout.fillWidth: true
            NorvaComboBox {
                objectName: "stateFilter"
                Layout.fillWidth: true
                model: housesTab.controller ? housesTab.controller.statesFitlerModel : []
                textRole: "text"
                shouldBeCurrentIndex: housesTab.controller ? housesTab.controller.stateFilterCurrentIndex : -1
                onActivated: housesTab.controller.setStateFilter(housesTab.controller.statesFitlerModel[index].state)
            }
            NorvaCheckBox {
                objectName: "guildHallsFilter"
                text: qsTrId("houses_filter_guild_halls")
                checked: housesTab.controller ? housesTab.controller.houseType === NorvaEnums.HouseTypeGuildHall : false
                onClicked: housesTab.controller.setHouseTypeFilter(checked ? NorvaEnums.HouseTypeGuildHall
                                                                           : NorvaEnums.HouseTypeHouseOrFlat)
            }
        }
        NorvaComboBox {
            objectName: "sortOrder"
            Layout.fillWidth: true
            model: housesTab.controller ? housesTab.controller.sortOrderModel : []
            textRole: "text"
            shouldBeCurrentIndex: housesTab.controller ? housesTab.controller.sortOrderCurrentIndex : -1
            onActivated: housesTab.controller.setSortOrder(housesTab.controller.sortOrderModel[index].sortOrder)
        }
        NorvaSunkenRectangle {
            Layout.fillWidth: true
            Layout.fillHeight: true

            ListView {
                id: housesList
                objectName: "housesList"
                anchors.fill: parent
                anchors.margins: 2
                clip: true
                model: housesTab.houses
                onCountChanged: housesTab.updateSelectedHouse()

                // An empty list says why: the character has no house, bid or transfer, or no
                // house matches the filters.
                NorvaText {
                    objectName: "housesListHint"
                    parent: housesList
                    anchors.fill: parent
                    anchors.margins: NorvaStyle.marginUnrelated
                    visible: housesList.count === 0
                    text: housesTab.controller && housesTab.controller.townFilterCurrentIndex === 0
                          ? qsTrId("houses_my_houses_none") : qsTrId("houses_list_none")
                    textFormat: Text.PlainText
                    styleType: "Dialog"
                    wrapMode: Text.Wrap
                    horizontalAlignment: Text.AlignHCenter
                    verticalAlignment: Text.AlignVCenter
                }
                delegate: Rectangle {
                    readonly property var rowData: model

                    width: housesList.width
                    height: rowColumn.implicitHeight + 4
                    color: housesTab.controller && model.houseId === housesTab.controller.currentHouseId
                           ? NorvaStyle.comboBoxSelectionColor : "transparent"

                    Column {
                        id: rowColumn
                        x: 2
                        y: 2
                        width: parent.width - 4
                        NorvaText {
                            width: parent.width
                            text: model.name
                            textFormat: Text.PlainText
                            styleType: "Dialog"
                            font.bold: true
                            elide: Text.ElideRight
                        }
                        NorvaText {
                            width: parent.width
                            text: model.shortStatusString
                            textFormat: Text.StyledText
                            styleType: "Dialog"
                            elide: Text.ElideRight
                        }
                        // The date that matters for the house's state: when its auction ends,
                        // until when its rent is paid, when it passes to the new owner or when
                        // the renter moves out. Each date comes in its long and its short form;
                        // the line shows the long one where it fits and else the short one, both
                        // whole.
                        NorvaText {
                            objectName: "houseRowDate"
                            width: parent.width
                            visible: text !== ""
                            text: {
                                var Dates = ""
                                var Label = ""
                                if (model.state === NorvaEnums.HouseStateAuctioned && model.hasBids) {
                                    Dates = model.auctionEndStringMulti
                                    Label = qsTrId("houses_row_auction_end")
                                } else if (model.state === NorvaEnums.HouseStateRented) {
                                    Dates = model.paidUntilStringMulti
                                    Label = qsTrId("houses_row_paid_until")
                                } else if (model.state === NorvaEnums.HouseStateTransferPending) {
                                    Dates = model.transferTimestampStringMulti
                                    Label = qsTrId("houses_row_transfer")
                                } else if (model.state === NorvaEnums.HouseStateMoveOutPending) {
                                    Dates = model.moveOutTimestampStringMulti
                                    Label = qsTrId("houses_row_move_out")
                                }
                                if (Dates === "")
                                    return ""
                                return NorvaStyle.mapRenderings(Dates, function(Date) { return Label.arg(Date) })
                            }
                            textFormat: Text.PlainText
                            styleType: "Dialog"
                            elide: Text.ElideRight
                        }
                    }
                    MouseArea {
                        anchors.fill: parent
                        enabled: housesTab.controller && !housesTab.controller.disableQmlSelect
                        onClicked: housesTab.controller.selectHouse(model.houseId)
                    }
                }
            }
        }
        NorvaButton {
            objectName: "refreshButton"
            Layout.preferredWidth: Math.max(NorvaStyle.buttonWidthBroad, textFitWidth)
            text: qsTrId("houses_refresh")
            onClicked: housesTab.controller.refresh()
        }
    }

    ColumnLayout {
        Layout.fillWidth: true
        // Long texts wrap in the room the list leaves.
        Layout.preferredWidth: 0
        Layout.fillHeight: true
        spacing: NorvaStyle.marginRelated

        NorvaSunkenRectangle {
            Layout.fillWidth: true
            Layout.preferredHeight: 240
            clip: true

            WorldMapCameraViewport {
                id: previewViewport
                size: Qt.size(previewMap.width, previewMap.height)
            }
            // Only the house the list shows selected is drawn: another town's list hides it.
            WorldMap {
                id: previewMap
                objectName: "housePreview"
                anchors.fill: parent
                anchors.margins: 2
                visible: housesTab.house !== null
            }
            // Without a chosen house the plan's place says what fills it.
            NorvaText {
                objectName: "housePreviewHint"
                anchors.fill: parent
                anchors.margins: NorvaStyle.marginUnrelated
                visible: housesTab.house === null
                text: qsTrId("houses_preview_none")
                textFormat: Text.PlainText
                styleType: "Dialog"
                wrapMode: Text.Wrap
                horizontalAlignment: Text.AlignHCenter
                verticalAlignment: Text.AlignVCenter
            }
        }
        RowLayout {
            NorvaButton {
                objectName: "centerHouseButton"
                Layout.preferredWidth: Math.max(NorvaStyle.buttonWidthBroad, textFitWidth)
                enabled: housesTab.house !== null
                text: qsTrId("houses_center_house")
                onClicked: housesTab.controller.centerHouse()
            }
            NorvaButton {
                objectName: "showOnMapButton"
                Layout.preferredWidth: Math.max(NorvaStyle.buttonWidthBroad, textFitWidth)
                enabled: housesTab.house !== null
                text: qsTrId("houses_show_on_map")
                onClicked: housesTab.controller.showOnCyclopediaMap()
            }
        }

        NorvaText {
            objectName: "houseDetails"
            Layout.fillWidth: true
            visible: housesTab.house !== null
            textFormat: Text.PlainText
            styleType: "Dialog"
            wrapMode: Text.Wrap
            text: housesTab.house ? qsTrId("houses_details").arg(housesTab.house.name).arg(housesTab.house.town)
                                                            .arg(housesTab.house.size)
                                                            .arg(housesTab.house.maxBeds === 1
                                                                 ? qsTrId("houses_details_one_bed")
                                                                 : qsTrId("houses_details_beds").arg(housesTab.house.maxBeds))
                                                            .arg(TextHelper.formatNumberWithThousandSeparators(housesTab.house.rent))
                                  : ""
        }
        // What kind of house it is where it is more than a house: a guild hall, a shop.
        NorvaText {
            objectName: "houseKind"
            Layout.fillWidth: true
            visible: text !== ""
            textFormat: Text.PlainText
            styleType: "Dialog"
            wrapMode: Text.Wrap
            text: {
                var House = housesTab.house
                if (!House)
                    return ""
                var Kinds = []
                if (House.isGuildHall)
                    Kinds.push(qsTrId("houses_details_guild_hall"))
                if (House.isShop)
                    Kinds.push(qsTrId("houses_details_shop"))
                return Kinds.join(", ")
            }
        }
        // How many floors the house spans, from its map area (nothing without one), and for more
        // than one the buttons that show the preview's floor above or below.
        RowLayout {
            id: floorsRow
            readonly property int floors: housesTab.controller && housesTab.controller.maximumHouseLayer > 0
                                          ? housesTab.controller.maximumHouseLayer - housesTab.controller.minimumHouseLayer + 1
                                          : 0
            Layout.fillWidth: true
            visible: housesTab.house !== null && floors > 0
            NorvaText {
                objectName: "houseFloors"
                Layout.fillWidth: true
                textFormat: Text.PlainText
                styleType: "Dialog"
                text: floorsRow.floors === 1 ? qsTrId("houses_details_one_floor")
                                             : qsTrId("houses_details_floors").arg(floorsRow.floors)
            }
            NorvaButton {
                objectName: "houseFloorUpButton"
                Layout.preferredWidth: Math.max(NorvaStyle.buttonWidthBroad, textFitWidth)
                visible: floorsRow.floors > 1
                enabled: housesTab.controller !== null
                         && housesTab.controller.houseLayer > housesTab.controller.minimumHouseLayer
                text: qsTrId("houses_floor_up")
                onClicked: housesTab.controller.moveHouseLayer(-1)
            }
            NorvaButton {
                objectName: "houseFloorDownButton"
                Layout.preferredWidth: Math.max(NorvaStyle.buttonWidthBroad, textFitWidth)
                visible: floorsRow.floors > 1
                enabled: housesTab.controller !== null
                         && housesTab.controller.houseLayer < housesTab.controller.maximumHouseLayer
                text: qsTrId("houses_floor_down")
                onClicked: housesTab.controller.moveHouseLayer(1)
            }
        }

        // The auction's or the rent's state of the selected house.
        NorvaText {
            objectName: "houseStateDetails"
            Layout.fillWidth: true
            visible: text !== ""
            textFormat: Text.PlainText
            styleType: "Dialog"
            wrapMode: Text.Wrap
            text: {
                var House = housesTab.house
                if (!House)
                    return ""
                var Lines = []
                if (!House.isRentable)
                    Lines.push(qsTrId("houses_scheduled_for_renovation"))
                if (House.state === NorvaEnums.HouseStateAuctioned) {
                    var Auction = House.hasBids
                            ? qsTrId("houses_details_auction_bid")
                              .arg(TextHelper.formatNumberWithThousandSeparators(House.highestBid))
                              .arg(House.highestBidderName).arg(House.auctionEndString)
                            : qsTrId("houses_details_auction_no_bid")
                    // The time left, as it stood when the house's state arrived.
                    if (House.hasBids && House.timeUntilAuctionEnd > 0)
                        Auction += " " + qsTrId("houses_details_auction_time_left").arg(House.timeUntilAuctionEndString)
                    Lines.push(House.ownLimitSet
                               ? Auction + " " + qsTrId("houses_details_own_limit")
                                 .arg(TextHelper.formatNumberWithThousandSeparators(House.ownBidLimit))
                               : Auction)
                }
                if (House.state === NorvaEnums.HouseStateRented || House.state === NorvaEnums.HouseStateTransferPending
                        || House.state === NorvaEnums.HouseStateMoveOutPending)
                    Lines.push(qsTrId("houses_details_rented").arg(House.renterName).arg(House.paidUntilString))
                if (House.state === NorvaEnums.HouseStateTransferPending)
                    Lines.push((House.hasNewOwnerAccepted ? qsTrId("houses_details_transfer_accepted")
                                                          : qsTrId("houses_details_transfer_not_accepted"))
                               .arg(House.newOwnerName).arg(House.transferTimestampString)
                               .arg(TextHelper.formatNumberWithThousandSeparators(House.transferPrice)))
                if (House.state === NorvaEnums.HouseStateMoveOutPending)
                    Lines.push(qsTrId("houses_details_move_out").arg(House.moveOutTimestampString))
                return Lines.join("\n")
            }
        }

        // Bidding on an auctioned house.
        RowLayout {
            id: bidRow
            visible: housesTab.house !== null && housesTab.house.state === NorvaEnums.HouseStateAuctioned
            NorvaTextField {
                id: bidLimit
                objectName: "bidLimit"
                Layout.preferredWidth: 120
                validator: RegExpValidator { regExp: /[0-9]{1,19}/ }
                Keys.onReturnPressed: bidLimit.bid()
                Keys.onEnterPressed: bidLimit.bid()
                function bid() {
                    if (bidButton.disabledReason === "")
                        housesTab.controller.onActionBidClicked(Number(bidLimit.text))
                }
            }
            NorvaHouseActionButton {
                id: bidButton
                objectName: "bidButton"
                text: qsTrId("houses_action_bid")
                disabledReason: housesTab.house ? housesTab.house.disableBidReasonString : ""
                onClicked: housesTab.controller.onActionBidClicked(Number(bidLimit.text))
            }
        }

        // The character's own rented house.
        ColumnLayout {
            visible: housesTab.house !== null && housesTab.house.isOwnHouse
            RowLayout {
                NorvaTextField {
                    id: newOwner
                    objectName: "transferNewOwner"
                    Layout.preferredWidth: 160
                    placeholderText: qsTrId("houses_transfer_new_owner")
                }
                NorvaTextField {
                    id: transferPrice
                    objectName: "transferPrice"
                    Layout.preferredWidth: 100
                    validator: RegExpValidator { regExp: /[0-9]{1,19}/ }
                }
                NorvaHouseActionButton {
                    objectName: "transferButton"
                    text: qsTrId("houses_action_transfer")
                    disabledReason: housesTab.house ? housesTab.house.disableTransferReasonString : ""
                    onClicked: housesTab.controller.onActionTransferClicked(housesTab.controller.in30DaysServerSave,
                                                                            newOwner.text, Number(transferPrice.text))
                }
            }
            NorvaHouseActionButton {
                objectName: "moveOutButton"
                visible: housesTab.house !== null && housesTab.house.state === NorvaEnums.HouseStateRented
                text: qsTrId("houses_action_move_out")
                disabledReason: housesTab.house ? housesTab.house.disableMoveOutReasonString : ""
                onClicked: housesTab.controller.onActionMoveOutClicked(housesTab.controller.in30DaysServerSave)
            }
            NorvaHouseActionButton {
                objectName: "cancelMoveOutButton"
                visible: housesTab.house !== null && housesTab.house.state === NorvaEnums.HouseStateMoveOutPending
                text: qsTrId("houses_action_cancel_move_out")
                disabledReason: housesTab.house ? housesTab.house.disableCancelMoveOutReasonString : ""
                onClicked: housesTab.controller.onActionCancelMoveOutClicked()
            }
            NorvaHouseActionButton {
                objectName: "cancelTransferButton"
                visible: housesTab.house !== null && housesTab.house.state === NorvaEnums.HouseStateTransferPending
                text: qsTrId("houses_action_cancel_transfer")
                disabledReason: housesTab.house ? housesTab.house.disableCancelTransferReasonString : ""
                onClicked: housesTab.controller.onActionCancelTransferClicked()
            }
        }

        // A transfer offered to the character.
        RowLayout {
            visible: housesTab.house !== null && housesTab.house.isHouseOfferedToMe
            NorvaHouseActionButton {
                objectName: "acceptTransferButton"
                text: qsTrId("houses_action_accept_transfer")
                disabledReason: housesTab.house ? housesTab.house.disableAcceptTransferReasonString : ""
                onClicked: housesTab.controller.onActionAcceptTransferClicked()
            }
            NorvaHouseActionButton {
                objectName: "rejectTransferButton"
                text: qsTrId("houses_action_reject_transfer")
                disabledReason: housesTab.house ? housesTab.house.disableRejectTransferReasonString : ""
                onClicked: housesTab.controller.onActionRejectTransferClicked()
            }
        }

        Item { Layout.fillHeight: true }
    }
}
