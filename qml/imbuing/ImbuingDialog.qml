import QtQuick 2.12
import QtQuick.Layouts 1.1
import Norva.Components 1.0
import com.orlwick.qmlcomponents 1.0

// The imbuing dialog: the item with its three slot buttons, then either the choice of a category
// and an imbuement for an empty slot with its sources, success rate and costs, or the imbuement a
// slot holds with its remaining time and the clearing cost. The controller decides everything;
// the view forwards the player's choices.
NorvaDialog {
    id: imbuingDialog
    objectName: "imbuingDialog"

    property QtObject controller: null
    readonly property var imbuement: controller ? controller.currentImbuementData : null
    readonly property var existing: controller ? controller.existingImbuement : null
    readonly property var slotButtons: controller ? controller.imbuementSlots : []
    readonly property bool smoothPictures: controller ? controller.clientSettingSmoothFiltering : false
    readonly property bool premium: controller ? controller.isPremium : false
    readonly property bool selectedSlotAvailable: {
        for (var i = 0; i < slotButtons.length; ++i) {
            if (slotButtons[i].isActiveInUi)
                return slotButtons[i].isAvailableForImbuement
        }
        return false
    }
    readonly property bool canImbue: imbuement !== null && existing === null && selectedSlotAvailable
                                     && !imbuement.isDummyWhenNoImbuementAvailable
                                     && imbuement.enoughAstralSourcesForImbuement
                                     && (premium || !imbuement.premiumOnly)

    property int pendingCategoryIndex: -1
    property int pendingImbuementIndex: -1

    caption: qsTrId("imbuing_dialog_caption")

    // Called by the controller before the dialog goes: no choice is applied any more.
    function aboutToBeClosed() {
        pendingCategoryIndex = -1
        pendingImbuementIndex = -1
    }

    // Called by the controller after the selection changed; the lists may change right after, so
    // the indexes are applied once they have.
    function updateImbuementComboBoxes(categoryIndex, imbuementIndex) {
        pendingCategoryIndex = categoryIndex
        pendingImbuementIndex = imbuementIndex
        Qt.callLater(applyPendingIndexes)
    }

    function applyPendingIndexes() {
        categoryBox.currentIndex = pendingCategoryIndex
        imbuementBox.currentIndex = pendingImbuementIndex
    }

    // Called by the controller after another slot was chosen.
    function imbuementSlotSelectionChanged() {
        protectionCharm.checked = false
    }

    // Back on top of the dialog stack after a message box: the keyboard comes back to the dialog.
    onVisibleChanged: if (visible) imbuingDialog.forceActiveFocus()

    Component.onCompleted: {
        // Return imbues, as the imbue button does while it is enabled.
        imbuingDialog.onReturnPressedFunction = function() {
            if (controller && imbuingDialog.canImbue)
                controller.requestImbue(protectionCharm.checked)
        }
        imbuingDialog.onCancelPressedFunction = function() { if (controller) controller.requestClose() }
    }

    ColumnLayout {
        width: 460
        spacing: NorvaStyle.marginRelated

        NorvaText {
            text: qsTrId("imbuing_item_information_caption")
            styleType: "Dialog"
            font.bold: true
        }

        RowLayout {
            spacing: NorvaStyle.marginRelated

            Rectangle {
                width: 32 * NorvaStyle.imbuingImbuedItemScaleFactor + 4
                height: width
                color: NorvaStyle.black1
                border.color: NorvaStyle.grey1
                SingleObjecAppearanceInstanceRenderer {
                    objectName: "imbuedItemRenderer"
                    anchors.centerIn: parent
                    width: 32 * NorvaStyle.imbuingImbuedItemScaleFactor
                    height: width
                    typeid: imbuingDialog.controller ? imbuingDialog.controller.imbuedItemObjectID : 0
                    cumulativeCount: imbuingDialog.controller ? imbuingDialog.controller.imbuedItemObjectCount : 1
                    liquidType: imbuingDialog.controller ? imbuingDialog.controller.imbuedItemLiquidType : 0
                    hookDirection: imbuingDialog.controller ? imbuingDialog.controller.imbuedItemHookDirection : 0
                    smoothTextureFiltering: imbuingDialog.smoothPictures
                }
                NorvaUpgradeTierMark {
                    objectName: "imbuedItemTierMark"
                    upgradeTier: imbuingDialog.controller ? imbuingDialog.controller.imbuedItemObjectUpgradeTier : 0
                }
            }

            ColumnLayout {
                spacing: 2
                NorvaText {
                    text: qsTrId("imbuing_select_slot")
                    styleType: "Dialog"
                }
                Row {
                    spacing: NorvaStyle.marginRelated
                    Repeater {
                        objectName: "slotButtons"
                        model: imbuingDialog.slotButtons
                        delegate: NorvaButton {
                            objectName: "slotButton_" + index
                            width: 40
                            height: 40
                            color: modelData.isActiveInUi ? NorvaStyle.white1 : ""
                            imageSource: modelData.imageSource
                            tooltipText: modelData.isAvailableForImbuement
                                         ? qsTrId("imbuing_time_available_slot_tooltip")
                                         : qsTrId("imbuing_time_locked_slot_tooltip")
                            onClicked: if (imbuingDialog.controller)
                                           imbuingDialog.controller.requestSelectImbuementSlot(modelData.slotId)
                            // The chosen slot's frame.
                            Rectangle {
                                anchors.fill: parent
                                color: "transparent"
                                border.color: NorvaStyle.white1
                                border.width: 2
                                visible: modelData.isActiveInUi
                            }
                        }
                    }
                }
            }
        }

        NorvaHorizontalSeparator {
            Layout.fillWidth: true
        }

        NorvaText {
            objectName: "slotCaption"
            text: imbuingDialog.existing !== null ? qsTrId("imbuing_item_existing_slot_caption")
                                                  : qsTrId("imbuing_item_empty_slot_caption")
            styleType: "Dialog"
            font.bold: true
        }

        // The server's category and imbuement names, as plain text, in two lists to choose from.
        Component {
            id: choiceDelegate
            Rectangle {
                id: choiceEntry
                objectName: ListView.view.objectName + "Entry_" + index
                width: ListView.view.width
                height: 18
                color: ListView.isCurrentItem ? Qt.rgba(1, 1, 1, 0.15) : "transparent"
                NorvaText {
                    objectName: "choiceText"
                    anchors.fill: parent
                    anchors.leftMargin: 4
                    text: modelData
                    textFormat: Text.PlainText
                    styleType: choiceEntry.ListView.view && choiceEntry.ListView.view.enabled ? "Dialog" : "Disabled"
                    verticalAlignment: Text.AlignVCenter
                    elide: Text.ElideRight
                }
                MouseArea {
                    anchors.fill: parent
                    onClicked: choiceEntry.ListView.view.choose(index)
                }
            }
        }

        RowLayout {
            spacing: NorvaStyle.marginRelated
            NorvaSunkenRectangle {
                Layout.preferredWidth: 180
                Layout.preferredHeight: 92
                ListView {
                    id: categoryBox
                    objectName: "categoryList"
                    anchors.fill: parent
                    anchors.margins: 2
                    clip: true
                    enabled: imbuingDialog.existing === null
                    currentIndex: -1
                    model: imbuingDialog.controller ? imbuingDialog.controller.imbuementCategories : []
                    delegate: choiceDelegate
                    function choose(index) {
                        if (enabled && imbuingDialog.controller)
                            imbuingDialog.controller.requestSelectImbuementCategory(index)
                    }
                }
            }
            NorvaSunkenRectangle {
                Layout.fillWidth: true
                Layout.preferredHeight: 92
                ListView {
                    id: imbuementBox
                    objectName: "imbuementList"
                    anchors.fill: parent
                    anchors.margins: 2
                    clip: true
                    enabled: imbuingDialog.existing === null
                    currentIndex: -1
                    model: imbuingDialog.controller ? imbuingDialog.controller.imbuementNamesForCategory : []
                    delegate: choiceDelegate
                    function choose(index) {
                        if (enabled && imbuingDialog.controller)
                            imbuingDialog.controller.requestSelectImbuement(index)
                    }
                }
            }
        }

        NorvaText {
            objectName: "imbuementDescription"
            Layout.fillWidth: true
            text: imbuingDialog.imbuement ? imbuingDialog.imbuement.description : ""
            textFormat: Text.PlainText
            styleType: "Dialog"
            wrapMode: Text.Wrap
        }

        // The sources, success rate and charm of an empty slot, and the time left of the imbuement
        // a slot holds, share one place as tall as the first: the dialog keeps its size from slot to
        // slot, so that the slot buttons stay under the pointer.
        Item {
            objectName: "slotDetails"
            Layout.fillWidth: true
            Layout.preferredHeight: emptySlotDetails.implicitHeight

            ColumnLayout {
                id: emptySlotDetails
                width: parent.width
                spacing: NorvaStyle.marginRelated
                opacity: imbuingDialog.existing === null ? 1 : 0
                enabled: imbuingDialog.existing === null

                NorvaText {
                    text: qsTrId("imbuing_required_materials")
                    styleType: "Dialog"
                }
                Row {
                    spacing: NorvaStyle.marginRelated
                    Repeater {
                        objectName: "astralSources"
                        model: imbuingDialog.imbuement ? imbuingDialog.imbuement.astralSources : []
                        delegate: Column {
                            objectName: "astralSource_" + index
                            spacing: 2
                            Rectangle {
                                width: 32 * NorvaStyle.imbuingAstralSourcesScaleFactor + 4
                                height: width
                                color: NorvaStyle.black1
                                border.color: modelData.hasEnoughToImbue ? NorvaStyle.grey1 : NorvaStyle.red1
                                SingleObjecAppearanceInstanceRenderer {
                                    anchors.centerIn: parent
                                    width: 32 * NorvaStyle.imbuingAstralSourcesScaleFactor
                                    height: width
                                    visible: modelData.objectID !== 0
                                    typeid: modelData.objectID
                                    cumulativeCount: modelData.objectCount
                                    liquidType: modelData.liquidType
                                    hookDirection: modelData.hookDirection
                                    smoothTextureFiltering: imbuingDialog.smoothPictures
                                }
                            }
                            NorvaText {
                                objectName: "sourceCount"
                                text: modelData.resourceString
                                textFormat: Text.PlainText
                                styleType: modelData.hasEnoughToImbue ? "Dialog" : "Disabled"
                                tooltipText: modelData.resourceString === "" ? ""
                                             : modelData.hasEnoughToImbue ? qsTrId("imbuing_time_resource_available_tooltip")
                                                                          : qsTrId("imbuing_time_resource_unavailable_tooltip")
                            }
                        }
                    }
                }

                RowLayout {
                    spacing: NorvaStyle.marginRelated
                    NorvaText {
                        text: qsTrId("imbuing_success_rate")
                        styleType: "Dialog"
                    }
                    NorvaText {
                        objectName: "successRate"
                        text: imbuingDialog.imbuement ? (protectionCharm.checked ? "100%"
                                                                                 : imbuingDialog.imbuement.successRateString)
                                                      : ""
                        styleType: "Dialog"
                    }
                    NorvaCheckBox {
                        id: protectionCharm
                        objectName: "protectionCharm"
                        text: imbuingDialog.imbuement
                              ? qsTrId("imbuing_protection_charm_cost").arg(imbuingDialog.imbuement.protectionGoldCostString)
                              : ""
                        tooltipText: qsTrId("imbuing_protection_charm_tooltip")
                    }
                }
            }

            RowLayout {
                spacing: NorvaStyle.marginRelated
                visible: imbuingDialog.existing !== null
                width: parent.width
                NorvaText {
                    text: qsTrId("imbuing_time_remaining")
                    styleType: "Dialog"
                }
                NorvaText {
                    objectName: "remainingDuration"
                    text: imbuingDialog.existing ? imbuingDialog.existing.remainingDuration : ""
                    styleType: "Dialog"
                    tooltipText: qsTrId("imbuing_time_remaining_tooltip")
                }
                SlimProgressbar {
                    objectName: "remainingDurationBar"
                    Layout.preferredWidth: 120
                    Layout.preferredHeight: 12
                    progressbarPercent: imbuingDialog.existing ? imbuingDialog.existing.remainingDurationPercentage * 100 : 0
                }
            }
        }

        NorvaText {
            objectName: "premiumAvailable"
            visible: imbuingDialog.imbuement !== null && imbuingDialog.imbuement.premiumOnly && imbuingDialog.premium
            text: qsTrId("imbuing_time_premium_available_tooltip")
            textFormat: Text.PlainText
            styleType: "Dialog"
        }
        NorvaText {
            objectName: "premiumHint"
            visible: imbuingDialog.imbuement !== null && imbuingDialog.imbuement.premiumOnly && !imbuingDialog.premium
            text: qsTrId("imbuing_time_premium_only_tooltip")
            textFormat: Text.PlainText
            styleType: "Dialog"
            wrapMode: Text.Wrap
            Layout.fillWidth: true
            MouseArea {
                anchors.fill: parent
                onClicked: if (imbuingDialog.controller) imbuingDialog.controller.requestOpenStoreWithPremiumCategory()
            }
        }

        RowLayout {
            Layout.alignment: Qt.AlignRight
            spacing: NorvaStyle.marginRelated

            NorvaButton {
                objectName: "imbueButton"
                visible: imbuingDialog.existing === null
                enabled: imbuingDialog.canImbue
                Layout.preferredWidth: Math.max(NorvaStyle.buttonWidthBroad, textFitWidth)
                text: imbuingDialog.imbuement
                      ? qsTrId("imbuing_imbue_for_gold").arg(
                            protectionCharm.checked ? imbuingDialog.imbuement.goldPlusProtectionGoldCostString
                                                    : imbuingDialog.imbuement.goldCostString)
                      : ""
                tooltipText: qsTrId("imbuing_imbue_button_tooltip")
                onClicked: if (imbuingDialog.controller) imbuingDialog.controller.requestImbue(protectionCharm.checked)
            }
            NorvaButton {
                objectName: "clearButton"
                visible: imbuingDialog.existing !== null
                Layout.preferredWidth: Math.max(NorvaStyle.buttonWidthBroad, textFitWidth)
                text: imbuingDialog.existing
                      ? qsTrId("imbuing_remove_imbuement") + " "
                        + qsTrId("imbuing_gold_amount").arg(imbuingDialog.existing.clearingGoldCostString)
                      : ""
                tooltipText: qsTrId("imbuing_clear_button_tooltip")
                onClicked: if (imbuingDialog.controller) imbuingDialog.controller.requestClearImbuement()
            }
            NorvaButton {
                objectName: "closeButton"
                Layout.preferredWidth: Math.max(NorvaStyle.buttonWidthBroad, textFitWidth)
                text: qsTrId("close")
                onClicked: if (imbuingDialog.controller) imbuingDialog.controller.requestClose()
            }
        }
    }
}
