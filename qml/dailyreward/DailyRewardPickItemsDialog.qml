import QtQuick 2.12
import QtQuick.Layouts 1.1
import Norva.Components 1.0
import com.orlwick.qmlcomponents 1.0

// The choice of a pick-items reward: each candidate with its weight and the amount taken, the
// picks left and the weight against the character's capacity; OK takes the choice.
NorvaDialog {
    id: pickDialog

    property var controller: null
    property int selectedIndex: 0

    function cancel() {
        if (pickDialog.controller)
            pickDialog.controller.closeButtonClicked()
    }

    function canAccept() {
        return pickDialog.controller !== null && pickDialog.controller.pickCountLeft === 0
                && !pickDialog.controller.isTooHeavy
    }

    function accept() {
        if (pickDialog.canAccept())
            pickDialog.controller.okButtonClicked()
    }

    // One more or one less of a candidate, within the picks left.
    function changeAmount(Index, Step) {
        if (!pickDialog.controller || Index < 0 || Index >= pickDialog.controller.objectToPickModel.length)
            return
        var Candidate = pickDialog.controller.objectToPickModel[Index]
        if (Step > 0 && pickDialog.controller.pickCountLeft > 0)
            Candidate.setAmount(Candidate.amount + 1)
        else if (Step < 0 && Candidate.amount > 0)
            Candidate.setAmount(Candidate.amount - 1)
    }

    // The keys: Up and Down choose a candidate, Plus or Right takes one more of it, Minus or Left
    // one less.
    function onKey(Key, Modifiers) {
        var Count = pickDialog.controller ? pickDialog.controller.objectToPickModel.length : 0
        if (Key === Qt.Key_Down && pickDialog.selectedIndex + 1 < Count)
            pickDialog.selectedIndex += 1
        else if (Key === Qt.Key_Up && pickDialog.selectedIndex > 0)
            pickDialog.selectedIndex -= 1
        else if (Key === Qt.Key_Plus || Key === Qt.Key_Right)
            pickDialog.changeAmount(pickDialog.selectedIndex, 1)
        else if (Key === Qt.Key_Minus || Key === Qt.Key_Left)
            pickDialog.changeAmount(pickDialog.selectedIndex, -1)
    }


    caption: qsTrId("rewardwall_pick_items_caption")

    Component.onCompleted: {
        pickDialog.onReturnPressedFunction = pickDialog.accept
        pickDialog.onCancelPressedFunction = pickDialog.cancel
        pickDialog.onKeyPressedFunction = pickDialog.onKey
    }

    ColumnLayout {
        width: 420
        spacing: NorvaStyle.marginRelated

        NorvaText {
            objectName: "pickCount"
            styleType: "Dialog"
            text: qsTrId("rewardwall_pick_items_picked")
                  .arg(pickDialog.controller ? pickDialog.controller.currentPickCount : 0)
                  .arg(pickDialog.controller ? pickDialog.controller.totalPickCount : 0)
                  .arg(pickDialog.controller ? pickDialog.controller.pickCountLeft : 0)
        }

        Repeater {
            model: pickDialog.controller ? pickDialog.controller.objectToPickModel : []

            RowLayout {
                objectName: "candidate_" + index
                Layout.fillWidth: true
                spacing: NorvaStyle.marginRelated

                NorvaText {
                    objectName: "candidateName_" + index
                    Layout.fillWidth: true
                    styleType: "Dialog"
                    textFormat: Text.PlainText
                    elide: Text.ElideRight
                    font.bold: index === pickDialog.selectedIndex
                    text: qsTrId("rewardwall_pick_items_candidate").arg(modelData.name).arg(modelData.singleWeight)
                }
                NorvaButton {
                    objectName: "less_" + index
                    text: "-"
                    enabled: modelData.amount > 0
                    onClicked: pickDialog.changeAmount(index, -1)
                }
                NorvaText {
                    id: amountText
                    objectName: "amount_" + index
                    // Room for three digits, so the buttons around it stay put as it grows.
                    Layout.preferredWidth: Math.max(amountRoom.advanceWidth, implicitWidth)
                    horizontalAlignment: Text.AlignHCenter
                    styleType: "Dialog"
                    text: modelData.amount
                    TextMetrics {
                        id: amountRoom
                        font: amountText.font
                        text: "000"
                    }
                }
                NorvaButton {
                    objectName: "more_" + index
                    text: "+"
                    enabled: pickDialog.controller !== null && pickDialog.controller.pickCountLeft > 0
                    onClicked: pickDialog.changeAmount(index, 1)
                }
                NorvaText {
                    id: totalWeightText
                    objectName: "totalWeight_" + index
                    // Room for the weight of a full pick, right-aligned, so the row's buttons keep
                    // their place as the weight grows.
                    Layout.preferredWidth: Math.max(weightRoom.advanceWidth, implicitWidth)
                    horizontalAlignment: Text.AlignRight
                    styleType: "Dialog"
                    text: qsTrId("rewardwall_pick_items_candidate_weight").arg(modelData.totalWeight)
                    TextMetrics {
                        id: weightRoom
                        font: totalWeightText.font
                        text: qsTrId("rewardwall_pick_items_candidate_weight").arg("00000.00")
                    }
                }
            }
        }

        NorvaText {
            objectName: "weight"
            styleType: "Dialog"
            color: pickDialog.controller && pickDialog.controller.isTooHeavy ? "#D33C3C" : NorvaStyle.textColors["Dialog"]
            text: qsTrId("rewardwall_pick_items_weight")
                  .arg(pickDialog.controller ? pickDialog.controller.currentTotalWeight : "0.00")
                  .arg(pickDialog.controller ? pickDialog.controller.capacity : "0.00")
        }

        NorvaHorizontalSeparator {
            Layout.fillWidth: true
        }

        RowLayout {
            Layout.alignment: Qt.AlignRight
            spacing: NorvaStyle.marginRelated

            NorvaButton {
                objectName: "okButton"
                enabled: pickDialog.canAccept()
                text: qsTrId("ok")
                onClicked: pickDialog.accept()
            }
            NorvaButton {
                objectName: "cancelButton"
                text: qsTrId("cancel")
                onClicked: pickDialog.cancel()
            }
        }
    }
}
