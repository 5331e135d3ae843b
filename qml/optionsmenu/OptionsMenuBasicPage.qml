import QtQuick 2.12
import QtQuick.Layouts 1.1
import Norva.Components 1.0

// The options most players look for, taken from the pages that hold them: the gameplay switches,
// the player's bar style and which action bars show. A section whose page the menu does not hold
// is left out.
NorvaOptionsPage {
    id: basicPage

    readonly property QtObject gameplay: controller ? controller.gameplayOptions : null
    readonly property QtObject hud: controller ? controller.hudOptions : null
    readonly property QtObject actionBars: controller ? controller.actionBarsOptions : null

    function takeFocus() {
        if (allowAllToInspectPlayer.visible)
            allowAllToInspectPlayer.forceActiveFocus()
    }

    ColumnLayout {
        spacing: NorvaStyle.marginRelated

        NorvaMenuOptionCheckBox {
            id: allowAllToInspectPlayer
            objectName: "allowAllToInspectPlayer"
            visible: basicPage.gameplay !== null
            text: qsTrId("optionsmenu_gameplay_allow_all_to_inspect")
            shouldBeChecked: basicPage.gameplay ? basicPage.gameplay.allowAllToInspectPlayer : false
            onClicked: basicPage.gameplay.allowAllToInspectPlayer = checked
        }
        NorvaMenuOptionCheckBox {
            objectName: "autoChaseOff"
            visible: basicPage.gameplay !== null
            text: qsTrId("optionsmenu_gameplay_auto_chase_off")
            shouldBeChecked: basicPage.gameplay ? basicPage.gameplay.autoChaseOff : false
            onClicked: basicPage.gameplay.autoChaseOff = checked
        }
        NorvaMenuOptionCheckBox {
            objectName: "quickLootAllCorpsesOnCoordinate"
            visible: basicPage.gameplay !== null
            text: qsTrId("optionsmenu_gameplay_quick_loot_all_corpses")
            shouldBeChecked: basicPage.gameplay ? basicPage.gameplay.quickLootAllCorpsesOnCoordinate : false
            onClicked: basicPage.gameplay.quickLootAllCorpsesOnCoordinate = checked
        }
        NorvaMenuOptionCheckBox {
            objectName: "playerHudBarStyle"
            visible: basicPage.hud !== null
            text: qsTrId("optionsmenu_hud_player_bar_style")
            shouldBeChecked: basicPage.hud ? basicPage.hud.playerHudBarStyle : false
            onClicked: basicPage.hud.playerHudBarStyle = checked
        }

        Repeater {
            model: basicPage.actionBars !== null ? [
                { property: "showBottomActionBar1", text: qsTrId("optionsmenu_actionbars_bottom_1") },
                { property: "showBottomActionBar2", text: qsTrId("optionsmenu_actionbars_bottom_2") },
                { property: "showBottomActionBar3", text: qsTrId("optionsmenu_actionbars_bottom_3") },
                { property: "showLeftActionBar1", text: qsTrId("optionsmenu_actionbars_left_1") },
                { property: "showLeftActionBar2", text: qsTrId("optionsmenu_actionbars_left_2") },
                { property: "showLeftActionBar3", text: qsTrId("optionsmenu_actionbars_left_3") },
                { property: "showRightActionBar1", text: qsTrId("optionsmenu_actionbars_right_1") },
                { property: "showRightActionBar2", text: qsTrId("optionsmenu_actionbars_right_2") },
                { property: "showRightActionBar3", text: qsTrId("optionsmenu_actionbars_right_3") }
            ] : []
            NorvaMenuOptionCheckBox {
                objectName: modelData.property
                text: modelData.text
                shouldBeChecked: basicPage.actionBars[modelData.property]
                onClicked: basicPage.actionBars[modelData.property] = checked
            }
        }
    }
}
