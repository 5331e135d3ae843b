import QtQuick 2.12
import QtQuick.Layouts 1.1
import Norva.Components 1.0

// The options menu's screenshot options: what a screenshot shows, the events that take one by
// themselves, and the folder that holds them, opened in the system's file browser.
NorvaOptionsPage {
    id: page

    function takeFocus() {
        if (general.count > 0)
            general.itemAt(0).forceActiveFocus()
    }

    ColumnLayout {
        spacing: NorvaStyle.marginRelated

        Repeater {
            id: general
            model: page.optionsSet !== null ? [
                { property: "onlyGameWindow", text: qsTrId("optionsmenu_screenshots_only_game_window") },
                { property: "useBacklog", text: qsTrId("optionsmenu_screenshots_use_backlog") },
                { property: "autoScreenshotsEnabled", text: qsTrId("optionsmenu_screenshots_auto_screenshots") }
            ] : []
            NorvaMenuOptionCheckBox {
                objectName: modelData.property
                text: modelData.text
                shouldBeChecked: page.optionsSet ? page.optionsSet[modelData.property] : false
                onClicked: page.optionsSet[modelData.property] = checked
            }
        }

        // The events, taken only while automatic screenshots are on.
        GridLayout {
            objectName: "screenshotEvents"
            Layout.leftMargin: 16
            columns: 2
            columnSpacing: NorvaStyle.marginWide
            rowSpacing: NorvaStyle.marginRelated
            enabled: page.optionsSet !== null && page.optionsSet.autoScreenshotsEnabled

            Repeater {
                model: page.optionsSet !== null ? [
                    { property: "achievementEnabled", text: qsTrId("optionsmenu_screenshots_achievement") },
                    { property: "bestiaryFullEnabled", text: qsTrId("optionsmenu_screenshots_bestiary_full") },
                    { property: "bestiaryPartlyEnabled", text: qsTrId("optionsmenu_screenshots_bestiary_partly") },
                    { property: "bossKillEnabled", text: qsTrId("optionsmenu_screenshots_boss_kill") },
                    { property: "deathPvEEnabled", text: qsTrId("optionsmenu_screenshots_death_pve") },
                    { property: "deathPvPEnabled", text: qsTrId("optionsmenu_screenshots_death_pvp") },
                    { property: "levelUpEnabled", text: qsTrId("optionsmenu_screenshots_level_up") },
                    { property: "lowHitPointsEnabled", text: qsTrId("optionsmenu_screenshots_low_hit_points") },
                    { property: "newMaxDamageEnabled", text: qsTrId("optionsmenu_screenshots_new_max_damage") },
                    { property: "newMaxHealingEnabled", text: qsTrId("optionsmenu_screenshots_new_max_healing") },
                    { property: "playerKillAssistEnabled", text: qsTrId("optionsmenu_screenshots_player_kill_assist") },
                    { property: "playerKillFullEnabled", text: qsTrId("optionsmenu_screenshots_player_kill_full") },
                    { property: "pvPAttackEnabled", text: qsTrId("optionsmenu_screenshots_pvp_attack") },
                    { property: "rewardChestEnabled", text: qsTrId("optionsmenu_screenshots_reward_chest") },
                    { property: "skillUpEnabled", text: qsTrId("optionsmenu_screenshots_skill_up") },
                    { property: "trackedLootEnabled", text: qsTrId("optionsmenu_screenshots_tracked_loot") }
                ] : []
                NorvaMenuOptionCheckBox {
                    objectName: modelData.property
                    text: modelData.text
                    shouldBeChecked: page.optionsSet ? page.optionsSet[modelData.property] : false
                    onClicked: page.optionsSet[modelData.property] = checked
                }
            }
        }

        NorvaButton {
            objectName: "openScreenshotFolder"
            Layout.topMargin: NorvaStyle.marginWide
            text: qsTrId("optionsmenu_open_screenshot_folder")
            enabled: page.controller !== null
            onClicked: page.controller.openScreenshotDirectory()
        }
    }
}
