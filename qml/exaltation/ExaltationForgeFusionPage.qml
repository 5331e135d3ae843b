import QtQuick 2.5
import QtQuick.Layouts 1.1
import com.orlwick.qmlcomponents 1.0
import Norva.Components 1.0

// The fusion tab: the objects the forge offers for fusion, the resource objects of the chosen
// object's groups, the costs against the balances, the two bought options and the fusion button.
// In read-only mode nothing can be chosen or requested.
Item {
    id: page
    objectName: "exaltationForgeFusionPage"

    property QtObject controller: null
    property bool readOnlyMode: true
    property bool smoothTextureFiltering: false
    readonly property var balances: typeof storeAndResourceBalanceHelper !== "undefined"
                                    ? storeAndResourceBalanceHelper : null
    // The text for the element under the pointer; the help text when none is.
    property string hoverText: ""

    readonly property bool objectsSelected: controller !== null && controller.fusionObjectTypeId !== 0
                                            && controller.resourceObjectTypeId !== 0
    readonly property int dustCost: controller ? controller.dustCostForFusion : 0
    readonly property int coreCost: (successChanceButton.checked ? 1 : 0) + (tierLossButton.checked ? 1 : 0)
    readonly property bool enoughDust: balances !== null && balances.exaltedDustBalance >= dustCost
    readonly property bool enoughGold: balances !== null && controller !== null
                                       && balances.totalGoldBalance >= controller.fusionGoldCost
    readonly property bool enoughCores: balances !== null && balances.exaltedCoreCount >= coreCost
    // Every cost the page shows in red keeps the fusion from being asked for.
    readonly property bool canFuse: !readOnlyMode && objectsSelected && enoughDust && enoughGold && enoughCores

    function fusionButtonHoverText() {
        if (readOnlyMode)
            return qsTrId("exaltation_forge_readonly_mode_hover_button")
        if (!objectsSelected)
            return qsTrId("exaltation_forge_fusion_need_to_select_items_hover_text")
        if (!enoughDust || !enoughGold || !enoughCores)
            return qsTrId("exaltation_forge_fusion_not_enough_resources_hover_text")
        return qsTrId("exaltation_forge_fusion_perform_fusion_hover_text")
    }

    Connections {
        target: page.controller
        ignoreUnknownSignals: true
        function onFusionObjectChanged() {
            successChanceButton.checked = false
            tierLossButton.checked = false
        }
    }

    ColumnLayout {
        anchors.fill: parent
        spacing: NorvaStyle.marginRelated

        RowLayout {
            Layout.fillWidth: true
            spacing: NorvaStyle.marginUnrelated

            ColumnLayout {
                spacing: NorvaStyle.marginRelated
                NorvaText {
                    text: qsTrId("exaltation_forge_select_fusion_item_caption")
                    textFormat: Text.PlainText
                    styleType: "Caption"
                    tooltipText: qsTrId("exaltation_forge_fusion_what_is_fusion") + " "
                                 + qsTrId("exaltation_forge_fusion_what_is_fusion_additional")
                }
                NorvaItemSelectionGrid {
                    id: fusionGrid
                    objectName: "fusionObjectsGrid"
                    horizontalItemCount: 5
                    verticalItemCount: 4
                    enabled: !page.readOnlyMode
                    model: page.controller ? page.controller.fusionObjectsModel : null
                    selectedTypeID: page.controller ? page.controller.fusionObjectTypeId : 0
                    selectedUpgradeTier: page.controller ? page.controller.fusionObjectUpgradeTier : 0
                    onClicked: if (page.controller) page.controller.fusionObjectSelected(typeID, upgradeTier)
                    onSlotEntered: page.hoverText = qsTrId("exaltation_forge_fusion_select_item_hover_text")
                    onSlotExited: page.hoverText = ""
                }
                NorvaText {
                    objectName: "noFusionObjectText"
                    visible: fusionGrid.count === 0
                    text: page.readOnlyMode ? qsTrId("exaltation_forge_readonly_mode_hover_area")
                                            : qsTrId("exaltation_forge_fusion_not_item_to_select_hover_text")
                    textFormat: Text.PlainText
                    styleType: "Dialog"
                    wrapMode: Text.Wrap
                    Layout.maximumWidth: fusionGrid.implicitWidth
                }
            }

            ColumnLayout {
                spacing: NorvaStyle.marginRelated
                NorvaText {
                    text: qsTrId("exaltation_forge_fusion_requirements_caption")
                    textFormat: Text.PlainText
                    styleType: "Caption"
                    tooltipText: qsTrId("exaltation_forge_what_are_tiers_for") + " "
                                 + qsTrId("exaltation_forge_what_are_tiers_for_additional")
                }
                RowLayout {
                    spacing: NorvaStyle.marginRelated
                    ExaltationObjectDisplay {
                        objectName: "fusionObjectDisplay"
                        typeId: page.controller ? page.controller.fusionObjectTypeId : 0
                        upgradeTier: page.controller ? page.controller.fusionObjectUpgradeTier : 0
                        smooth: page.smoothTextureFiltering
                    }
                    NorvaItemSelectionGrid {
                        id: resourceGrid
                        objectName: "resourceObjectsGrid"
                        horizontalItemCount: 3
                        verticalItemCount: 1
                        enabled: !page.readOnlyMode
                        model: page.controller ? page.controller.resourceObjectsModel : null
                        selectedTypeID: page.controller ? page.controller.resourceObjectTypeId : 0
                        selectedUpgradeTier: page.controller ? page.controller.fusionObjectUpgradeTier : 0
                        onClicked: if (page.controller) page.controller.resourceObjectSelected(typeID)
                        onSlotEntered: page.hoverText = page.controller && page.controller.fusionObjectUpgradeTier === 0
                                       ? qsTrId("exaltation_forge_fusion_resource_item_t0_destory_hover_text")
                                       : qsTrId("exaltation_forge_fusion_resource_item_tier_loss_hover_text")
                        onSlotExited: page.hoverText = ""
                    }
                }
                NorvaText {
                    objectName: "resourceObjectCountText"
                    text: qsTrId("exaltation_forge_fusion_resource_item_hover_text") + ": "
                          + (page.controller ? page.controller.resourceObjectCount : 0)
                    textFormat: Text.PlainText
                    styleType: "Dialog"
                }
                NorvaText {
                    objectName: "dustCostText"
                    text: qsTrId("exaltation_forge_cost_dust") + " "
                          + qsTrId("exaltation_forge_cost_against_balance").arg(page.dustCost)
                            .arg(page.balances ? page.balances.exaltedDustBalance : 0)
                    textFormat: Text.PlainText
                    styleType: page.enoughDust ? "Dialog" : "StoreColorNegativeBalance"
                    tooltipText: page.enoughDust ? qsTrId("exaltation_forge_fusion_dust_cost_hover_text")
                                                 : qsTrId("exaltation_forge_fusion_dust_cost_to_expensive_hover_text")
                }
                NorvaText {
                    objectName: "goldCostText"
                    // Large amounts shorten to k and kk where the whole figures do not fit.
                    Layout.fillWidth: true
                    elide: Text.ElideRight
                    text: NorvaStyle.mapRenderingPairs(
                              TextHelper.formatNumberWithThousandSeparatorsAndThousandShortcutsAsMultiString(
                                  page.controller ? page.controller.fusionGoldCost : 0),
                              TextHelper.formatNumberWithThousandSeparatorsAndThousandShortcutsAsMultiString(
                                  page.balances ? page.balances.totalGoldBalance : 0),
                              function(Cost, Balance) {
                                  return qsTrId("exaltation_forge_cost_gold") + " "
                                         + qsTrId("exaltation_forge_cost_against_balance").arg(Cost).arg(Balance)
                              })
                    textFormat: Text.PlainText
                    styleType: page.enoughGold ? "Dialog" : "StoreColorNegativeBalance"
                    tooltipText: qsTrId("exaltation_forge_what_are_upgrade_categories_for") + " "
                                 + qsTrId("exaltation_forge_what_are_upgrade_categories_for_additional")
                }
                NorvaButton {
                    id: successChanceButton
                    objectName: "successChanceButton"
                    Layout.fillWidth: true
                    checkable: true
                    enabled: !page.readOnlyMode
                    text: qsTrId("exaltation_forge_fusion_success_chance") + " "
                          + (page.controller ? page.controller.sucessChance
                                               + (checked ? page.controller.sucessChanceBonus : 0) : 0) + "% "
                          + qsTrId("exaltation_forge_fusion_option_core_cost").arg(1)
                    tooltipText: qsTrId("exaltation_forge_fusion_improve_success_chance_hover_text")
                    tooltipTextChecked: qsTrId("exaltation_forge_fusion_reduce_to_normal_success_chance_hover_text")
                }
                NorvaText {
                    text: qsTrId("exaltation_forge_fusion_success_chance_improvement")
                    textFormat: Text.PlainText
                    styleType: "Dialog"
                    tooltipText: qsTrId("exaltation_forge_fusion_why_use_cores") + " "
                                 + qsTrId("exaltation_forge_fusion_why_use_cores_additional")
                }
                NorvaButton {
                    id: tierLossButton
                    objectName: "tierLossButton"
                    Layout.fillWidth: true
                    checkable: true
                    enabled: !page.readOnlyMode
                    text: (checked ? qsTrId("exaltation_forge_fusion_improved_tier_loss")
                                   : qsTrId("exaltation_forge_fusion_tier_loss")) + " "
                          + (page.controller ? (checked ? page.controller.improvedTierLoss
                                                        : page.controller.baseTierLoss) : 0) + "% "
                          + qsTrId("exaltation_forge_fusion_option_core_cost").arg(1)
                    tooltipText: qsTrId("exaltation_forge_fusion_improve_loss_chance_hover_text")
                    tooltipTextChecked: qsTrId("exaltation_forge_fusion_reduce_to_normal_loss_chance_chance_hover_text")
                }
                NorvaButton {
                    objectName: "fusionButton"
                    Layout.fillWidth: true
                    enabled: page.canFuse
                    text: qsTrId("exaltation_forge_fusion")
                    tooltipText: page.fusionButtonHoverText()
                    onClicked: page.controller.requestFusion(successChanceButton.checked, tierLossButton.checked)
                }
            }
        }

        NorvaText {
            objectName: "hoverText"
            Layout.fillWidth: true
            text: page.hoverText !== "" ? page.hoverText
                  : (page.controller && page.controller.fusionObjectTypeId !== 0
                     ? "" : qsTrId("exaltation_forge_no_item_selected_hover_text"))
            textFormat: Text.PlainText
            styleType: "Dialog"
            wrapMode: Text.Wrap
        }
    }
}
