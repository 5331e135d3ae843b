import QtQuick 2.12
import QtQuick.Layouts 1.1
import Norva.Components 1.0

// The options menu's game window options: the texts and messages drawn over the map on the left,
// the spells and the frames around creatures on the right.
NorvaOptionsPage {
    id: page

    RowLayout {
        spacing: NorvaStyle.marginWide

        OptionsMenuCheckBoxList {
            Layout.alignment: Qt.AlignTop
            optionsSet: page.optionsSet
            options: [
                { property: "showTextualEffects", text: qsTrId("optionsmenu_gamewindow_show_textual_effects") },
                { property: "showMessages", text: qsTrId("optionsmenu_gamewindow_show_messages") },
                { property: "showPrivateMessages", text: qsTrId("optionsmenu_gamewindow_show_private_messages") },
                { property: "showBoostedCreatureMessages", text: qsTrId("optionsmenu_gamewindow_show_boosted_creature_messages") },
                { property: "showOfflineTrainingMessages", text: qsTrId("optionsmenu_gamewindow_show_offline_training_messages") },
                { property: "showStoreMessages", text: qsTrId("optionsmenu_gamewindow_show_store_messages") },
                { property: "showPotionMessages", text: qsTrId("optionsmenu_gamewindow_show_potion_messages") },
                { property: "showHotkeyUsageMessages", text: qsTrId("optionsmenu_gamewindow_show_hotkey_usage_messages") },
                { property: "showLootMessages", text: qsTrId("optionsmenu_gamewindow_show_loot_messages") }
            ]
        }

        OptionsMenuCheckBoxList {
            Layout.alignment: Qt.AlignTop
            optionsSet: page.optionsSet
            options: [
                { property: "showOwnSpells", text: qsTrId("optionsmenu_gamewindow_show_own_spells") },
                { property: "showOthersSpells", text: qsTrId("optionsmenu_gamewindow_show_others_spells") },
                { property: "showFrames", text: qsTrId("optionsmenu_gamewindow_show_frames") },
                { property: "showFramesPvp", text: qsTrId("optionsmenu_gamewindow_show_frames_pvp") },
                { property: "showTargetFrame", text: qsTrId("optionsmenu_gamewindow_show_target_frame") },
                { property: "showTargetHighlight", text: qsTrId("optionsmenu_gamewindow_show_target_highlight") }
            ]
        }
    }
}
