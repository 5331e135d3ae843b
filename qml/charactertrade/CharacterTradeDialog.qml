import QtQuick 2.12
import QtQuick.Layouts 1.1
import Norva.Components 1.0
import com.orlwick.qmlcomponents 1.0

// The auction of the played character: the character as bidders see it with its sell conditions,
// the minimum bid and the end, the items and highlights to feature, and the server's check of the
// configuration before it is confirmed.
NorvaDialog {
    id: tradeDialog

    // The TCharacterTradeDialogController.
    property var controller: null
    readonly property var character: tradeDialog.controller ? tradeDialog.controller.characterData : null
    readonly property var configuration: tradeDialog.controller ? tradeDialog.controller.auctionConfiguration : null
    readonly property int daySeconds: 86400
    // The row statuses (EYesNoWarning).
    readonly property int statusYes: 0
    readonly property int statusNo: 1
    readonly property int statusWarning: 2

    function moveEnd(Days) {
        if (!tradeDialog.configuration)
            return
        var End = tradeDialog.configuration.auctionEndTimestamp + Days * tradeDialog.daySeconds
        End = Math.max(tradeDialog.configuration.minimumAuctionEndTimestamp,
                       Math.min(tradeDialog.configuration.maximumAuctionEndTimestamp, End))
        tradeDialog.configuration.auctionEndTimestamp = End
    }

    function endText() {
        if (!tradeDialog.configuration || tradeDialog.configuration.auctionEndTimestamp === 0)
            return ""
        return Qt.formatDateTime(new Date(tradeDialog.configuration.auctionEndTimestamp * 1000), "yyyy-MM-dd, HH:mm")
    }

    caption: qsTrId("charactertrade_dialog_caption")

    Component.onCompleted: {
        tradeDialog.onCancelPressedFunction = function() {
            if (tradeDialog.controller)
                tradeDialog.controller.closeButtonClicked()
        }
    }

    ColumnLayout {
        spacing: NorvaStyle.marginRelated

        RowLayout {
            spacing: NorvaStyle.marginUnrelated

            // The character and its conditions.
            ColumnLayout {
                Layout.preferredWidth: 260
                Layout.alignment: Qt.AlignTop
                spacing: NorvaStyle.marginRelated

                NorvaText {
                    objectName: "characterName"
                    Layout.fillWidth: true
                    text: tradeDialog.character ? tradeDialog.character.characterName : ""
                    font.bold: true
                    textFormat: Text.PlainText
                    styleType: "Dialog"
                    elide: Text.ElideRight
                }
                NorvaText {
                    objectName: "characterDescription"
                    Layout.fillWidth: true
                    text: tradeDialog.character
                          ? qsTrId("charactertrade_character_description").arg(tradeDialog.character.characterLevel)
                                .arg(tradeDialog.character.characterVocation).arg(tradeDialog.character.characterWorldType)
                          : ""
                    textFormat: Text.PlainText
                    styleType: "Dialog"
                    wrapMode: Text.Wrap
                }

                RowLayout {
                    Layout.fillWidth: true
                    NorvaText {
                        Layout.fillWidth: true
                        text: qsTrId("charactertrade_conditions_caption")
                        font.bold: true
                        styleType: "Dialog"
                    }
                    // The player meets a condition while the dialog is open and asks the server again.
                    NorvaButton {
                        objectName: "conditionsRefreshButton"
                        Layout.preferredWidth: Math.max(NorvaStyle.buttonWidthBroad, textFitWidth)
                        text: qsTrId("charactertrade_conditions_refresh_button")
                        onClicked: tradeDialog.controller.requestConditions()
                    }
                }
                Repeater {
                    model: tradeDialog.controller ? tradeDialog.controller.conditionsModel : null
                    delegate: NorvaText {
                        objectName: "conditionRow"
                        Layout.fillWidth: true
                        text: (model.status == tradeDialog.statusYes ? "\u2714 " : "\u2718 ") + model.notification
                        textFormat: Text.PlainText
                        styleType: "Dialog"
                        wrapMode: Text.Wrap
                    }
                }

                NorvaHorizontalSeparator {
                    Layout.fillWidth: true
                }

                NorvaText {
                    text: qsTrId("charactertrade_minimum_bid_caption")
                    styleType: "Dialog"
                }
                NorvaTextField {
                    objectName: "minimumBidField"
                    Layout.fillWidth: true
                    text: tradeDialog.configuration ? String(tradeDialog.configuration.minimumBid) : "0"
                    validator: IntValidator { bottom: 0 }
                    onEditingFinished: {
                        if (!tradeDialog.configuration)
                            return
                        var Bid = parseInt(text, 10)
                        if (isNaN(Bid))
                            Bid = 0
                        tradeDialog.configuration.minimumBid = Math.max(tradeDialog.configuration.minimumMinimumBid, Bid)
                        text = String(tradeDialog.configuration.minimumBid)
                    }
                }

                NorvaText {
                    text: qsTrId("charactertrade_auction_end_caption")
                    styleType: "Dialog"
                }
                RowLayout {
                    Layout.fillWidth: true
                    NorvaButton {
                        objectName: "earlierEndButton"
                        text: "-"
                        onClicked: tradeDialog.moveEnd(-1)
                    }
                    NorvaText {
                        objectName: "auctionEndText"
                        Layout.fillWidth: true
                        horizontalAlignment: Text.AlignHCenter
                        text: tradeDialog.endText()
                        styleType: "Dialog"
                    }
                    NorvaButton {
                        objectName: "laterEndButton"
                        text: "+"
                        onClicked: tradeDialog.moveEnd(1)
                    }
                }
            }

            NorvaVerticalSeparator {
                Layout.fillHeight: true
            }

            // What to feature: choose on the left, the overview on the right.
            ColumnLayout {
                Layout.alignment: Qt.AlignTop
                spacing: NorvaStyle.marginRelated

                NorvaTextSearchField {
                    objectName: "highlightFilter"
                    Layout.fillWidth: true
                    onSearchTextChanged: {
                        if (tradeDialog.controller) {
                            tradeDialog.controller.itemsModel.filterString = searchText
                            tradeDialog.controller.highlightsModel.filterString = searchText
                        }
                    }
                }

                RowLayout {
                    spacing: NorvaStyle.marginRelated

                    CharacterTradeHighlightList {
                        objectName: "selectableList"
                        caption: qsTrId("charactertrade_available_caption")
                        itemsModel: tradeDialog.controller ? tradeDialog.controller.itemsModel : null
                        highlightsModel: tradeDialog.controller ? tradeDialog.controller.highlightsModel : null
                        onItemClicked: tradeDialog.controller.addItem(itemId, upgradeTier)
                        onHighlightClicked: tradeDialog.controller.addHighlight(highlightId)
                    }
                    CharacterTradeHighlightList {
                        objectName: "overviewList"
                        caption: qsTrId("charactertrade_featured_caption")
                        itemsModel: tradeDialog.controller ? tradeDialog.controller.characterOverviewItemsModel : null
                        highlightsModel: tradeDialog.controller ? tradeDialog.controller.characterOverviewHighlightsModel
                                                                : null
                        onItemClicked: tradeDialog.controller.removeItem(itemId, upgradeTier)
                        onHighlightClicked: tradeDialog.controller.removeHighlight(highlightId)
                    }
                }
                NorvaText {
                    objectName: "featuredCountsText"
                    Layout.alignment: Qt.AlignRight
                    text: tradeDialog.configuration
                          ? qsTrId("charactertrade_featured_counts").arg(tradeDialog.configuration.selectedItemCount)
                                                                    .arg(tradeDialog.configuration.selectedHighlightCount)
                          : ""
                    textFormat: Text.PlainText
                    styleType: "Dialog"
                }
            }
        }

        NorvaHorizontalSeparator {
            Layout.fillWidth: true
        }

        // The server's check of the configuration.
        Repeater {
            model: tradeDialog.controller ? tradeDialog.controller.confirmationsModel : null
            delegate: NorvaText {
                objectName: "confirmationRow"
                Layout.fillWidth: true
                Layout.maximumWidth: 700
                text: model.notification
                // Server error texts are plain; the client's own lines carry colour markup.
                textFormat: model.status == tradeDialog.statusNo ? Text.PlainText : Text.StyledText
                color: model.status == tradeDialog.statusNo ? "#ff6060"
                                                      : (model.status == tradeDialog.statusWarning ? "#f0c040" : "#c0c0c0")
                styleType: "Dialog"
                wrapMode: Text.Wrap
            }
        }

        RowLayout {
            Layout.alignment: Qt.AlignRight
            spacing: NorvaStyle.marginRelated

            NorvaButton {
                objectName: "checkButton"
                Layout.preferredWidth: Math.max(NorvaStyle.buttonWidthWide, textFitWidth)
                text: qsTrId("charactertrade_check_button")
                enabled: tradeDialog.controller ? !tradeDialog.controller.hasUnfulfilledConditions : false
                onClicked: tradeDialog.controller.requestCheckConfiguration()
            }
            NorvaButton {
                objectName: "confirmButton"
                Layout.preferredWidth: Math.max(NorvaStyle.buttonWidthWide, textFitWidth)
                text: qsTrId("charactertrade_confirm_button")
                enabled: tradeDialog.controller ? !tradeDialog.controller.hasUnfulfilledConditions
                                                  && !tradeDialog.controller.hasConfirmationError : false
                onClicked: tradeDialog.controller.requestConfirmConfiguration()
            }
            NorvaButton {
                objectName: "closeButton"
                Layout.preferredWidth: Math.max(NorvaStyle.buttonWidthBroad, textFitWidth)
                text: qsTrId("charactertrade_close_button")
                onClicked: tradeDialog.controller.closeButtonClicked()
            }
        }
    }
}
