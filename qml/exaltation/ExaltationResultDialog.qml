import QtQuick 2.5
import QtQuick.Layouts 1.1
import com.orlwick.qmlcomponents 1.0
import Norva.Components 1.0

// The outcome of a fusion or transfer: the input object on the left, three arrows filling one
// after another, then the result object on the right with the result text and the bonus the
// server granted. The close button gets its text when the animation has ended.
NorvaDialog {
    id: resultDialog
    objectName: "exaltationResultDialog"

    property QtObject controller: null
    readonly property bool isFusion: controller ? controller.isFusion : false
    readonly property bool wasSuccessful: controller ? controller.wasSuccessful : false
    readonly property int fusionBonus: controller ? controller.fusionBonus : NorvaEnums.FusionBonusEffectNone
    property int blinkNormalMs: 200
    property int blinkFastDivisor: 2
    // The tier the right display shows while the animation runs.
    property int shownResultTier: controller ? controller.inputObjectUpgradeTier : 0
    property bool resultShown: false

    caption: isFusion ? qsTrId("exaltation_result_fusion_caption") : qsTrId("exaltation_result_transfer_caption")

    function resultText() {
        if (!isFusion)
            return qsTrId("exaltation_result_transfer_result")
        return wasSuccessful ? qsTrId("exaltation_result_fusion_result_success")
                             : qsTrId("exaltation_result_fusion_result_fail")
    }

    function bonusText() {
        if (!controller)
            return ""
        switch (fusionBonus) {
        case NorvaEnums.FusionBonusEffectNoDustCost:
            return qsTrId("exaltation_result_bonus_no_dust_cost").arg(controller.dustCost)
        case NorvaEnums.FusionBonusEffectNoCoreCost:
            return (controller.coreCount === 1 ? qsTrId("exaltation_result_bonus_no_core_cost_singular")
                                               : qsTrId("exaltation_result_bonus_no_core_cost_plural"))
                   .arg(controller.coreCount)
        case NorvaEnums.FusionBonusEffectNoGoldCost:
            return qsTrId("exaltation_result_bonus_no_gold_cost")
                   .arg(TextHelper.formatNumberWithThousandSeparators(controller.goldCost))
        case NorvaEnums.FusionBonusEffectDowngradeResourceObject:
            return qsTrId("exaltation_result_bonus_downgrade_resource_object")
        case NorvaEnums.FusionBonusEffectKeepResourceObject:
            return qsTrId("exaltation_result_bonus_keep_resource_object")
        case NorvaEnums.FusionBonusEffectUpgradeResourceObject:
            return qsTrId("exaltation_result_bonus_upgrade_resource_object")
        case NorvaEnums.FusionBonusEffectDoubleUpgrade:
            return qsTrId("exaltation_result_bonus_upgrade_double_upgrade")
        case NorvaEnums.FusionBonusEffectTierLossPreventionTriggered:
            return controller.inputObjectUpgradeTier === 0
                   ? qsTrId("exaltation_result_bonus_tier_loss_prevention_triggered_tier0")
                   : qsTrId("exaltation_result_bonus_tier_loss_prevention_triggered")
        }
        return ""
    }

    Component.onCompleted: {
        resultDialog.onReturnPressedFunction = function() { if (controller) controller.requestClose() }
        resultDialog.onCancelPressedFunction = function() { if (controller) controller.requestClose() }
        resultAnimation.start()
    }

    ColumnLayout {
        width: 400
        spacing: NorvaStyle.marginUnrelated

        RowLayout {
            Layout.alignment: Qt.AlignHCenter
            spacing: NorvaStyle.marginRelated

            Item {
                implicitWidth: inputDisplay.implicitWidth
                implicitHeight: inputDisplay.implicitHeight
                ExaltationObjectDisplay {
                    id: inputDisplay
                    objectName: "inputObjectDisplay"
                    typeId: resultDialog.controller ? resultDialog.controller.inputObjectTypeId : 0
                    upgradeTier: resultDialog.controller ? resultDialog.controller.inputObjectUpgradeTier : 0
                    smooth: resultDialog.controller ? resultDialog.controller.smoothTextureFiltering : false
                }
                Rectangle {
                    id: inputCover
                    anchors.fill: parent
                    color: NorvaStyle.white4
                    opacity: 0
                }
            }
            Repeater {
                id: arrows
                model: 3
                delegate: Image {
                    objectName: "arrow_" + index
                    source: "/images/icon-arrow-rightlarge.png"
                }
            }
            Item {
                implicitWidth: resultDisplay.implicitWidth
                implicitHeight: resultDisplay.implicitHeight
                ExaltationObjectDisplay {
                    id: resultDisplay
                    objectName: "resultObjectDisplay"
                    typeId: resultDialog.controller ? (resultDialog.resultShown
                                                       ? resultDialog.controller.resultObjectTypeId
                                                       : resultDialog.controller.inputObjectTypeId) : 0
                    upgradeTier: resultDialog.shownResultTier
                    smooth: resultDialog.controller ? resultDialog.controller.smoothTextureFiltering : false
                }
                Rectangle {
                    id: resultCover
                    anchors.fill: parent
                    color: NorvaStyle.white4
                    opacity: 0
                }
            }
        }

        NorvaText {
            id: resultTextItem
            objectName: "resultText"
            Layout.alignment: Qt.AlignHCenter
            text: resultDialog.resultText()
            textFormat: Text.PlainText
            styleType: "Dialog"
            opacity: 0
        }

        RowLayout {
            id: bonusRow
            objectName: "bonusRow"
            Layout.alignment: Qt.AlignHCenter
            visible: resultDialog.fusionBonus !== NorvaEnums.FusionBonusEffectNone
            opacity: 0
            spacing: NorvaStyle.marginRelated

            ExaltationObjectDisplay {
                objectName: "bonusObjectDisplay"
                visible: resultDialog.controller ? resultDialog.controller.bonusObjectTypeId !== 0 : false
                typeId: resultDialog.controller ? resultDialog.controller.bonusObjectTypeId : 0
                upgradeTier: resultDialog.controller ? resultDialog.controller.bonusObjectUpgradeTier : 0
                cumulativeCount: 100
                smooth: resultDialog.controller ? resultDialog.controller.smoothTextureFiltering : false
            }
            NorvaText {
                objectName: "bonusText"
                Layout.maximumWidth: 320
                text: resultDialog.bonusText()
                textFormat: Text.PlainText
                styleType: "Dialog"
                wrapMode: Text.Wrap
            }
        }

        NorvaButton {
            id: closeButton
            objectName: "closeButton"
            Layout.alignment: Qt.AlignRight
            Layout.preferredWidth: Math.max(NorvaStyle.buttonWidthBroad, textFitWidth)
            text: ""
            onClicked: if (resultDialog.controller) resultDialog.controller.requestClose()
        }
    }

    SequentialAnimation {
        id: resultAnimation
        objectName: "resultAnimation"
        loops: 1

        ScriptAction {
            script: {
                inputCover.color = NorvaStyle.white4
                resultCover.color = NorvaStyle.white4
                resultDialog.shownResultTier = resultDialog.controller ? resultDialog.controller.inputObjectUpgradeTier : 0
            }
        }
        PauseAnimation { duration: 1000 }
        ParallelAnimation {
            SequentialAnimation {
                loops: 3
                NumberAnimation { target: inputCover; property: "opacity"; to: 0.6; duration: resultDialog.blinkNormalMs }
                NumberAnimation {
                    target: inputCover; property: "opacity"; to: 0
                    duration: resultDialog.blinkNormalMs / resultDialog.blinkFastDivisor
                }
            }
            SequentialAnimation {
                ScriptAction { script: arrows.itemAt(0).source = "/images/icon-arrow-rightlarge-filled.png" }
                PauseAnimation { duration: resultDialog.blinkNormalMs }
                ScriptAction { script: arrows.itemAt(1).source = "/images/icon-arrow-rightlarge-filled.png" }
                PauseAnimation { duration: resultDialog.blinkNormalMs }
                ScriptAction { script: arrows.itemAt(2).source = "/images/icon-arrow-rightlarge-filled.png" }
                PauseAnimation { duration: resultDialog.blinkNormalMs }
                ScriptAction {
                    script: {
                        for (var Index = 0; Index < 3; ++Index)
                            arrows.itemAt(Index).source = "/images/icon-arrow-rightlarge.png"
                    }
                }
            }
        }
        ScriptAction {
            script: {
                resultCover.color = resultDialog.wasSuccessful || !resultDialog.isFusion ? NorvaStyle.white4 : "#C03030"
                resultDialog.resultShown = true
                resultDialog.shownResultTier = resultDialog.controller ? resultDialog.controller.resultObjectUpgradeTier : 0
            }
        }
        PauseAnimation { duration: 100 }
        ParallelAnimation {
            NumberAnimation { target: inputCover; property: "opacity"; from: 1; to: 0; duration: 1000 }
            NumberAnimation { target: resultCover; property: "opacity"; from: 1; to: 0; duration: 1000 }
            NumberAnimation { target: bonusRow; property: "opacity"; to: 1; duration: 1000 }
            NumberAnimation { target: resultDisplay; property: "opacity"; from: 0.3; to: 1; duration: 1000 }
        }
        ScriptAction { script: resultTextItem.visible = true }
        NumberAnimation { target: resultTextItem; property: "opacity"; to: 1; duration: 50 }
        ScriptAction { script: closeButton.text = qsTrId("close") }
    }
}
