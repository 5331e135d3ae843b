import QtQuick 2.12
import QtQuick.Layouts 1.1
import Norva.Components 1.0
import com.orlwick.qmlcomponents 1.0

// The blessings, each held one with its charges and each other one with a store button, the
// history, and the loss reduction and death penalty texts; the premium button opens the store at
// premium time.
NorvaDialog {
    id: blessingsDialog

    property var controller: null
    property var blessings: blessingsDialog.controller ? blessingsDialog.controller.blessingsData : null

    function cancel() {
        if (blessingsDialog.controller)
            blessingsDialog.controller.requestClose()
    }

    caption: qsTrId("blessings_dialog_caption")

    Component.onCompleted: {
        blessingsDialog.onReturnPressedFunction = blessingsDialog.cancel
        blessingsDialog.onCancelPressedFunction = blessingsDialog.cancel
    }

    ColumnLayout {
        width: 520
        spacing: NorvaStyle.marginRelated

        Repeater {
            model: blessingsDialog.blessings ? blessingsDialog.blessings.blessingsWithCharges : []

            // A blessing the character holds shows its charges; one it lacks offers the store.
            RowLayout {
                objectName: "blessingRow" + modelData.blessingId
                Layout.fillWidth: true
                spacing: NorvaStyle.marginRelated

                readonly property bool held: modelData.blessingCharges > 0

                Image {
                    objectName: "blessingIcon"
                    Layout.preferredWidth: 32
                    Layout.preferredHeight: 32
                    source: modelData.blessingImage
                    // A blessing the character lacks shows its icon faded.
                    opacity: parent.held ? 1 : 0.4
                }
                NorvaText {
                    Layout.fillWidth: true
                    styleType: "Dialog"
                    textFormat: Text.PlainText
                    text: modelData.blessingName
                }
                NorvaText {
                    objectName: "blessingChargesText"
                    visible: parent.held
                    styleType: "Dialog"
                    textFormat: Text.PlainText
                    text: modelData.blessingChargesFromStore > 0
                          ? qsTrId("blessings_dialog_charges_from_store").arg(modelData.blessingCharges)
                                                                         .arg(modelData.blessingChargesFromStore)
                          : qsTrId("blessings_dialog_charges").arg(modelData.blessingCharges)
                }
                NorvaButton {
                    objectName: "blessingStoreButton"
                    visible: !parent.held
                    text: qsTrId("blessings_dialog_buy")
                    onClicked: blessingsDialog.controller.requestOpenStoreWithBlessingOffer(modelData.blessingId)
                }
            }
        }

        NorvaText {
            objectName: "lossReductionText"
            Layout.fillWidth: true
            styleType: "Dialog"
            wrapMode: Text.Wrap
            textFormat: Text.PlainText
            text: blessingsDialog.blessings ? blessingsDialog.blessings.promotionLossReductionText : ""
        }

        NorvaText {
            Layout.fillWidth: true
            styleType: "Dialog"
            wrapMode: Text.Wrap
            textFormat: Text.PlainText
            text: blessingsDialog.blessings ? blessingsDialog.blessings.deathPenaltyText.join("\n") : ""
        }

        Repeater {
            model: blessingsDialog.blessings ? blessingsDialog.blessings.blessingHistory : []

            // A gained blessing reads in green, a lost one in red.
            NorvaText {
                objectName: "blessingHistoryEntry"
                Layout.fillWidth: true
                styleType: modelData.blessingWasGained ? "Positive" : "Negative"
                textFormat: Text.PlainText
                text: modelData.timestamp + "  " + modelData.description
            }
        }

        NorvaHorizontalSeparator {
            Layout.fillWidth: true
        }

        RowLayout {
            Layout.alignment: Qt.AlignRight
            spacing: NorvaStyle.marginRelated

            NorvaButton {
                objectName: "premiumButton"
                visible: blessingsDialog.blessings !== null && !blessingsDialog.blessings.isPremium
                text: qsTrId("blessings_dialog_get_premium")
                onClicked: blessingsDialog.controller.requestOpenStoreWithPremiumCategory()
            }
            NorvaButton {
                objectName: "closeButton"
                text: qsTrId("close")
                onClicked: blessingsDialog.cancel()
            }
        }
    }
}
