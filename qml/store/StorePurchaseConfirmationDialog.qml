import QtQuick 2.12
import QtQuick.Layouts 1.1
import Norva.Components 1.0
import com.orlwick.qmlcomponents 1.0

// The store offer about to be bought: its picture, name and price. Buy confirms it (with the
// player's choice whether to be asked again), Cancel and Escape give up.
NorvaDialog {
    id: confirmationDialog

    property StorePurchaseConfirmationDialogController controller: null
    property QtObject dynamicallyLoadedImageManager: null
    property QtObject offer: confirmationDialog.controller ? confirmationDialog.controller.offerToPurchase : null
    property QtObject quantity: {
        if (!confirmationDialog.offer)
            return null
        var quantities = confirmationDialog.offer.quantities
        for (var index = 0; index < quantities.length; ++index) {
            if (quantities[index].offerID === confirmationDialog.controller.offerID)
                return quantities[index]
        }
        return quantities.length > 0 ? quantities[0] : null
    }

    function accept() {
        if (confirmationDialog.controller)
            confirmationDialog.controller.purchaseRequested(
                        !confirmationDialog.controller.showAskAgainCheckbox || !doNotAskAgain.checked)
    }

    function cancel() {
        if (confirmationDialog.controller)
            confirmationDialog.controller.closeRequested()
    }

    caption: qsTrId("store_purchase_confirmation_caption")
    initialFocusItem: buyButton

    Component.onCompleted: {
        confirmationDialog.onReturnPressedFunction = confirmationDialog.accept
        confirmationDialog.onCancelPressedFunction = confirmationDialog.cancel
    }

    ColumnLayout {
        width: 380
        spacing: NorvaStyle.marginRelated

        RowLayout {
            spacing: NorvaStyle.marginRelated

            StoreOfferPicture {
                objectName: "offerPicture"
                Layout.preferredWidth: 64
                Layout.preferredHeight: 64
                visualisation: confirmationDialog.offer ? confirmationDialog.offer.visualisation : null
                dynamicallyLoadedImageManager: confirmationDialog.dynamicallyLoadedImageManager
                bigImage: true
                smoothTextureFiltering: confirmationDialog.controller ? confirmationDialog.controller.smoothTextureFiltering
                                                                      : false
            }

            ColumnLayout {
                Layout.fillWidth: true

                NorvaText {
                    objectName: "offerName"
                    Layout.fillWidth: true
                    text: confirmationDialog.offer ? confirmationDialog.offer.name : ""
                    textFormat: Text.PlainText
                    styleType: "Dialog"
                    wrapMode: Text.Wrap
                }
                NorvaText {
                    objectName: "offerPrice"
                    Layout.fillWidth: true
                    text: confirmationDialog.quantity
                          ? qsTrId("store_purchase_confirmation_price").arg(confirmationDialog.quantity.quantity)
                                                                        .arg(confirmationDialog.quantity.priceString)
                          : ""
                    textFormat: Text.PlainText
                    styleType: "Dialog"
                }
            }
        }

        NorvaCheckBox {
            id: doNotAskAgain
            objectName: "doNotAskAgain"
            visible: confirmationDialog.controller ? confirmationDialog.controller.showAskAgainCheckbox : false
            text: qsTrId("store_purchase_confirmation_do_not_show_again")
        }

        NorvaHorizontalSeparator {
            Layout.fillWidth: true
        }

        RowLayout {
            Layout.alignment: Qt.AlignRight
            spacing: NorvaStyle.marginRelated

            NorvaButton {
                id: buyButton
                objectName: "buyButton"
                text: qsTrId("store_buy")
                onClicked: confirmationDialog.accept()
            }
            NorvaButton {
                objectName: "cancelButton"
                text: qsTrId("cancel")
                onClicked: confirmationDialog.cancel()
            }
        }
    }
}
