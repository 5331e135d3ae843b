import QtQuick 2.12
import QtQuick.Layouts 1.1
import Norva.Components 1.0
import com.orlwick.qmlcomponents 1.0

// The cyclopedia: the row of tabs, the back button, the current tab's page, and in the frame the
// player's gold and bonus points, the quick-loot button and the close button. Each tab's page is
// "qrc:/qml/Cyclopedia<Tab>Tab.qml" (the controller's tabPageUrlPrefix, then the tab's name) with
// its tab controller as "controller"; a tab without a controller has no button. Ctrl+Tab and
// Ctrl+Shift+Tab go along the row of tab buttons.
NorvaDialog {
    id: cyclopediaDialog
    objectName: "cyclopediaDialog"

    property CyclopediaDialogController controller: null
    readonly property int dialogTab: controller ? controller.dialogTab : CyclopediaDialogController.NoTabInitialState

    caption: qsTrId("cyclopedia_dialog_caption")

    // The tab pages' area has one size whatever the tab: the largest page's, cut to what the
    // window leaves beside the frame, the tab row and the bottom row. So the dialog keeps its size
    // and place, and the tab buttons stay under the pointer.
    readonly property int pageWidth: Math.max(560, Math.min(900, (parent ? parent.width : 900) - 40))
    readonly property int pageHeight: Math.max(360, Math.min(600, (parent ? parent.height : 760) - 160))

    // The controller of a tab, looked up anew each time: a page keeps the controller of its own tab
    // while the loader changes to another tab's page.
    function tabControllerOf(Tab) {
        for (var Index = 0; Index < tabs.length; ++Index) {
            if (tabs[Index].tab === Tab)
                return tabs[Index].tabController
        }
        return null
    }

    readonly property var tabs: [
        { tab: CyclopediaDialogController.ItemInfo, name: "ItemInfo", text: qsTrId("cyclopedia_tab_items"),
          tabController: controller ? controller.itemInfoDialogController : null },
        { tab: CyclopediaDialogController.Monsters, name: "Monsters", text: qsTrId("cyclopedia_tab_bestiary"),
          tabController: controller ? controller.monstersDialogController : null },
        { tab: CyclopediaDialogController.BonusEffects, name: "BonusEffects", text: qsTrId("cyclopedia_tab_bonus_effects"),
          tabController: controller ? controller.bonusEffectsDialogController : null },
        { tab: CyclopediaDialogController.Map, name: "Map", text: qsTrId("cyclopedia_tab_map"),
          tabController: controller ? controller.mapDialogController : null },
        { tab: CyclopediaDialogController.Houses, name: "Houses", text: qsTrId("cyclopedia_tab_houses"),
          tabController: controller ? controller.housesDialogController : null },
        { tab: CyclopediaDialogController.CharacterInfo, name: "CharacterInfo", text: qsTrId("cyclopedia_tab_character"),
          tabController: controller ? controller.characterInfoDialogController : null }
    ]

    Component.onCompleted: {
        cyclopediaDialog.onCancelPressedFunction = function() { if (controller) controller.requestClose() }
        cyclopediaDialog.onReturnPressedFunction = function() { if (controller) controller.requestClose() }
        cyclopediaDialog.onKeyPressedFunction = function(Key, Modifiers) {
            if (!controller)
                return
            if (Key === Qt.Key_Tab && Modifiers === Qt.ControlModifier)
                controller.requestAdjacentTab(true)
            else if ((Key === Qt.Key_Backtab || Key === Qt.Key_Tab) && Modifiers === (Qt.ControlModifier | Qt.ShiftModifier))
                controller.requestAdjacentTab(false)
        }
    }

    ColumnLayout {
        spacing: NorvaStyle.marginRelated

        RowLayout {
            spacing: NorvaStyle.marginRelated

            NorvaButton {
                objectName: "cyclopediaBackButton"
                text: qsTrId("cyclopedia_back")
                implicitWidth: Math.max(NorvaStyle.buttonWidthDefault, textFitWidth)
                enabled: cyclopediaDialog.controller ? cyclopediaDialog.controller.backPossible : false
                onClicked: if (cyclopediaDialog.controller) cyclopediaDialog.controller.requestBack()
            }

            Repeater {
                model: cyclopediaDialog.tabs
                delegate: NorvaButton {
                    objectName: "cyclopediaTabButton" + modelData.name
                    visible: modelData.tabController !== null
                    text: modelData.text
                    implicitWidth: Math.max(NorvaStyle.buttonWidthDefault, textFitWidth)
                    checkable: true
                    checked: cyclopediaDialog.dialogTab === modelData.tab
                    onClicked: {
                        if (cyclopediaDialog.controller)
                            cyclopediaDialog.controller.requestTabSwitch(modelData.tab)
                        checked = Qt.binding(function() { return cyclopediaDialog.dialogTab === modelData.tab })
                    }
                }
            }
        }

        NorvaHorizontalSeparator {
            Layout.fillWidth: true
        }

        Loader {
            id: tabPage
            objectName: "cyclopediaTabPage"
            Layout.preferredWidth: cyclopediaDialog.pageWidth
            Layout.preferredHeight: cyclopediaDialog.pageHeight
            clip: true

            readonly property var currentTab: {
                for (var Index = 0; Index < cyclopediaDialog.tabs.length; ++Index) {
                    if (cyclopediaDialog.tabs[Index].tab === cyclopediaDialog.dialogTab)
                        return cyclopediaDialog.tabs[Index]
                }
                return null
            }
            active: currentTab !== null && currentTab.tabController !== null
            source: active ? cyclopediaDialog.controller.tabPageUrlPrefix + currentTab.name + "Tab.qml" : ""
            onLoaded: {
                if (!item || !item.hasOwnProperty("controller"))
                    return
                var LoadedTab = currentTab.tab
                item.controller = Qt.binding(function() { return cyclopediaDialog.tabControllerOf(LoadedTab) })
            }
        }

        NorvaHorizontalSeparator {
            Layout.fillWidth: true
        }

        RowLayout {
            spacing: NorvaStyle.marginRelated

            NorvaText {
                objectName: "cyclopediaGoldText"
                text: qsTrId("cyclopedia_gold_balance")
                          .arg(cyclopediaDialog.controller ? cyclopediaDialog.controller.totalGoldBalanceString : "")
                textFormat: Text.PlainText
                styleType: "Dialog"
                tooltipText: cyclopediaDialog.controller
                             ? qsTrId("cyclopedia_gold_balance_tooltip")
                                   .arg(cyclopediaDialog.controller.bankGoldBalanceString)
                                   .arg(cyclopediaDialog.controller.inventoryGoldBalanceString)
                             : ""
            }
            NorvaText {
                objectName: "cyclopediaBonusPointsText"
                text: qsTrId("cyclopedia_bonus_points")
                          .arg(cyclopediaDialog.controller ? cyclopediaDialog.controller.monsterBonusPointsString : "")
                textFormat: Text.PlainText
                styleType: "Dialog"
            }
            Item {
                Layout.fillWidth: true
            }
            NorvaButton {
                objectName: "cyclopediaQuickLootButton"
                text: qsTrId("cyclopedia_manage_quick_loot")
                implicitWidth: Math.max(NorvaStyle.buttonWidthDefault, textFitWidth)
                onClicked: if (cyclopediaDialog.controller) cyclopediaDialog.controller.requestOpenManageQuickLootDialog()
            }
            NorvaButton {
                objectName: "closeButton"
                text: qsTrId("close")
                implicitWidth: Math.max(NorvaStyle.buttonWidthDefault, textFitWidth)
                onClicked: if (cyclopediaDialog.controller) cyclopediaDialog.controller.requestClose()
            }
        }
    }
}
