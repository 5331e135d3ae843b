import QtQuick 2.12
import QtQuick.Layouts 1.1
import Norva.Components 1.0
import com.orlwick.qmlcomponents 1.0

// The golden and the token outfit at their three levels: the price of each level and the
// characters owning it. Close and Escape close it.
NorvaDialog {
    id: memorialDialog

    property var controller: null

    function cancel() {
        if (memorialDialog.controller)
            memorialDialog.controller.requestClose()
    }

    caption: qsTrId("outfit_memorial_caption")

    Component.onCompleted: {
        memorialDialog.onReturnPressedFunction = memorialDialog.cancel
        memorialDialog.onCancelPressedFunction = memorialDialog.cancel
    }

    ColumnLayout {
        width: 560
        spacing: NorvaStyle.marginRelated

        Repeater {
            objectName: "levels"
            model: memorialDialog.controller ? [
                { caption: qsTrId("outfit_memorial_golden_base"),
                  price: String(memorialDialog.controller.baseGoldenOutfitCost),
                  owners: memorialDialog.controller.baseGoldenOutfitOwners },
                { caption: qsTrId("outfit_memorial_golden_one_addon"),
                  price: String(memorialDialog.controller.oneAddonGoldenOutfitCost),
                  owners: memorialDialog.controller.oneAddonGoldenOutfitOwners },
                { caption: qsTrId("outfit_memorial_golden_full"),
                  price: String(memorialDialog.controller.fullGoldenOutfitCost),
                  owners: memorialDialog.controller.fullGoldenOutfitOwners },
                { caption: qsTrId("outfit_memorial_token_base"),
                  price: memorialDialog.controller.baseTokenOutfitSilverToken + " / "
                         + memorialDialog.controller.baseTokenOutfitGoldToken,
                  owners: memorialDialog.controller.baseTokenOutfitOwners },
                { caption: qsTrId("outfit_memorial_token_one_addon"),
                  price: memorialDialog.controller.oneAddonTokenOutfitSilverToken + " / "
                         + memorialDialog.controller.oneAddonTokenOutfitGoldToken,
                  owners: memorialDialog.controller.oneAddonTokenOutfitOwners },
                { caption: qsTrId("outfit_memorial_token_full"),
                  price: memorialDialog.controller.fullTokenOutfitSilverToken + " / "
                         + memorialDialog.controller.fullTokenOutfitGoldToken,
                  owners: memorialDialog.controller.fullTokenOutfitOwners }
            ] : []

            NorvaText {
                objectName: "levelText"
                Layout.fillWidth: true
                styleType: "Dialog"
                wrapMode: Text.Wrap
                textFormat: Text.PlainText
                text: modelData.caption + ": " + modelData.price + " — " + modelData.owners.join(", ")
            }
        }

        NorvaHorizontalSeparator {
            Layout.fillWidth: true
        }

        NorvaButton {
            objectName: "closeButton"
            Layout.alignment: Qt.AlignRight
            text: qsTrId("close")
            onClicked: memorialDialog.cancel()
        }
    }
}
