import QtQuick 2.5
import QtQuick.Layouts 1.1
import com.orlwick.qmlcomponents 1.0
import Norva.Components 1.0

// The transfer tab: the objects whose tier can be transferred, the objects of tier 0 that can take
// it (one tier lower), the costs against the balances and the transfer button. In read-only mode
// nothing can be chosen or requested.
Item {
    id: page
    objectName: "exaltationForgeTransferPage"

    property QtObject controller: null
    property bool readOnlyMode: true
    property bool smoothTextureFiltering: false
    readonly property var balances: typeof storeAndResourceBalanceHelper !== "undefined"
                                    ? storeAndResourceBalanceHelper : null
    property string hoverText: ""

    readonly property bool objectsSelected: controller !== null && controller.sourceObjectTypeId !== 0
                                            && controller.targetObjectTypeId !== 0
    readonly property int dustCost: controller ? controller.dustCostForTransfer : 0
    // A transfer takes one exalted core.
    readonly property int coreCost: 1
    readonly property bool enoughDust: balances !== null && balances.exaltedDustBalance >= dustCost
    readonly property bool enoughCores: balances !== null && balances.exaltedCoreCount >= coreCost
    readonly property bool enoughGold: balances !== null && controller !== null
                                       && balances.totalGoldBalance >= controller.transferGoldCost
    // As on the fusion page, every cost shown in red keeps the transfer from being asked for.
    readonly property bool canTransfer: !readOnlyMode && objectsSelected && enoughDust && enoughGold && enoughCores

    function transferButtonHoverText() {
        if (readOnlyMode)
            return qsTrId("exaltation_forge_readonly_mode_hover_button")
        if (!objectsSelected)
            return qsTrId("exaltation_forge_select_source_and_target_transfer_objects_hover_area")
        if (!enoughDust || !enoughGold || !enoughCores)
            return qsTrId("exaltation_forge_transfer_resources_need_objects_hover_area")
        return qsTrId("exaltation_forge_request_transfer_hover_area")
    }

    ColumnLayout {
        anchors.fill: parent
        spacing: NorvaStyle.marginRelated

        NorvaText {
            text: qsTrId("exaltation_forge_select_transfer_items_caption")
            textFormat: Text.PlainText
            styleType: "Caption"
            tooltipText: qsTrId("exaltation_forge_transfer_what_is_transfer")
        }

        RowLayout {
            Layout.fillWidth: true
            spacing: NorvaStyle.marginUnrelated

            NorvaItemSelectionGrid {
                id: sourceGrid
                objectName: "sourceObjectsGrid"
                horizontalItemCount: 4
                verticalItemCount: 4
                enabled: !page.readOnlyMode
                model: page.controller ? page.controller.sourceObjectsModel : null
                emptyText: qsTrId("exaltation_forge_select_transfer_no_source_item_to_select_hover_area")
                selectedTypeID: page.controller ? page.controller.sourceObjectTypeId : 0
                selectedUpgradeTier: page.controller ? page.controller.sourceObjectUpgradeTier : 0
                onClicked: if (page.controller) page.controller.sourceSelected(typeID, upgradeTier)
                onSlotEntered: page.hoverText = qsTrId("exaltation_forge_select_transfer_source_item_hover_area")
                onSlotExited: page.hoverText = ""
            }
            NorvaItemSelectionGrid {
                id: targetGrid
                objectName: "targetObjectsGrid"
                horizontalItemCount: 4
                verticalItemCount: 4
                enabled: !page.readOnlyMode
                model: page.controller ? page.controller.targetObjectsModel : null
                // The objects that can take a tier depend on the chosen source: without one the
                // list lacks the source, with one the objects for its tier.
                emptyText: page.controller && page.controller.sourceObjectTypeId !== 0
                           ? qsTrId("exaltation_forge_select_transfer_not_target_item_to_select_hover_area")
                           : qsTrId("exaltation_forge_select_transfer_no_source_chosen_for_target_area")
                selectedTypeID: page.controller ? page.controller.targetObjectTypeId : 0
                selectedUpgradeTier: 0
                onClicked: if (page.controller) page.controller.targetSelected(typeID)
                onSlotEntered: page.hoverText = qsTrId("exaltation_forge_select_transfer_target_item_hover_area")
                onSlotExited: page.hoverText = ""
            }

            ColumnLayout {
                spacing: NorvaStyle.marginRelated
                NorvaText {
                    text: qsTrId("exaltation_forge_transfer_requirements_caption")
                    textFormat: Text.PlainText
                    styleType: "Caption"
                }
                RowLayout {
                    spacing: NorvaStyle.marginRelated
                    ExaltationObjectDisplay {
                        objectName: "sourceObjectDisplay"
                        typeId: page.controller ? page.controller.sourceObjectTypeId : 0
                        upgradeTier: page.controller ? page.controller.sourceObjectUpgradeTier : 0
                        smooth: page.smoothTextureFiltering
                    }
                    ExaltationObjectDisplay {
                        objectName: "targetObjectDisplay"
                        typeId: page.controller ? page.controller.targetObjectTypeId : 0
                        upgradeTier: page.controller ? page.controller.targetObjectUpgradeTier : 0
                        smooth: page.smoothTextureFiltering
                    }
                }
                // The chosen object's name; before one is chosen the line below the page says
                // what to pick, so no placeholder name stands here.
                NorvaText {
                    objectName: "sourceObjectNameText"
                    visible: page.controller !== null && page.controller.sourceObjectTypeId !== 0
                    text: page.controller ? page.controller.sourceObjectName : ""
                    textFormat: Text.PlainText
                    styleType: "Dialog"
                    tooltipText: qsTrId("exaltation_forge_selected_source_transfer_object_hover_area")
                }
                NorvaText {
                    objectName: "dustCostText"
                    text: qsTrId("exaltation_forge_cost_dust") + " "
                          + qsTrId("exaltation_forge_cost_against_balance").arg(page.dustCost)
                            .arg(page.balances ? page.balances.exaltedDustBalance : 0)
                    textFormat: Text.PlainText
                    styleType: page.enoughDust ? "Dialog" : "StoreColorNegativeBalance"
                    tooltipText: page.enoughDust ? qsTrId("exaltation_forge_transfer_dust_costs_hover_area")
                                                 : qsTrId("exaltation_forge_transfe_dust_cost_to_expensive_hover_text")
                }
                NorvaText {
                    objectName: "coreCostText"
                    text: qsTrId("exaltation_forge_cost_cores") + " "
                          + qsTrId("exaltation_forge_cost_against_balance").arg(page.coreCost)
                            .arg(page.balances ? page.balances.exaltedCoreCount : 0)
                    textFormat: Text.PlainText
                    styleType: page.enoughCores ? "Dialog" : "StoreColorNegativeBalance"
                    tooltipText: page.enoughCores
                                 ? qsTrId("exaltation_forge_transfer_exalted_core_costs_hover_area")
                                 : qsTrId("exaltation_forge_transfe_exalted_core_cost_to_expensive_hover_text")
                }
                NorvaText {
                    objectName: "goldCostText"
                    // Large amounts shorten to k and kk where the whole figures do not fit.
                    Layout.fillWidth: true
                    elide: Text.ElideRight
                    text: NorvaStyle.mapRenderingPairs(
                              TextHelper.formatNumberWithThousandSeparatorsAndThousandShortcutsAsMultiString(
                                  page.controller ? page.controller.transferGoldCost : 0),
                              TextHelper.formatNumberWithThousandSeparatorsAndThousandShortcutsAsMultiString(
                                  page.balances ? page.balances.totalGoldBalance : 0),
                              function(Cost, Balance) {
                                  return qsTrId("exaltation_forge_cost_gold") + " "
                                         + qsTrId("exaltation_forge_cost_against_balance").arg(Cost).arg(Balance)
                              })
                    textFormat: Text.PlainText
                    styleType: page.enoughGold ? "Dialog" : "StoreColorNegativeBalance"
                }
                NorvaButton {
                    objectName: "transferButton"
                    Layout.fillWidth: true
                    enabled: page.canTransfer
                    text: qsTrId("exaltation_forge_transfer")
                    tooltipText: page.transferButtonHoverText()
                    onClicked: page.controller.requestTransfer()
                }
            }
        }

        // The line below the page says what the player can do next; the empty lists above say
        // what they lack.
        NorvaText {
            objectName: "hoverText"
            Layout.fillWidth: true
            text: {
                if (page.hoverText !== "")
                    return page.hoverText
                if (page.readOnlyMode)
                    return qsTrId("exaltation_forge_readonly_mode_hover_area")
                if (sourceGrid.count === 0)
                    return qsTrId("exaltation_forge_transfer_bring_objects_hover_area")
                if (!page.controller || page.controller.sourceObjectTypeId === 0)
                    return qsTrId("exaltation_forge_select_transfer_not_source_item_select_hover_area")
                if (targetGrid.count === 0)
                    return qsTrId("exaltation_forge_transfer_choose_another_source_hover_area")
                if (page.controller.targetObjectTypeId === 0)
                    return qsTrId("exaltation_forge_no_item_selected_hover_text")
                return ""
            }
            textFormat: Text.PlainText
            styleType: "Dialog"
            wrapMode: Text.Wrap
        }
    }
}
