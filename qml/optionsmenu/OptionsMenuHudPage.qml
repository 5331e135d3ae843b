import QtQuick 2.12
import QtQuick.Layouts 1.1
import Norva.Components 1.0

// The options menu's HUD options: what is shown over your own character, over other creatures,
// and whether the status bar and the hit points and mana panel show.
NorvaOptionsPage {
    id: page

    ColumnLayout {
        spacing: NorvaStyle.marginUnrelated

        OptionsMenuCheckBoxList {
            optionsSet: page.optionsSet
            options: [
                { property: "playerHudEnabled", text: qsTrId("optionsmenu_hud_player_enabled") },
                { property: "playerHudBarStyle", text: qsTrId("optionsmenu_hud_player_bar_style") },
                { property: "playerShowName", text: qsTrId("optionsmenu_hud_player_show_name") },
                { property: "playerShowHealth", text: qsTrId("optionsmenu_hud_player_show_health") },
                { property: "playerShowMana", text: qsTrId("optionsmenu_hud_player_show_mana") },
                { property: "playerShowMarks", text: qsTrId("optionsmenu_hud_player_show_marks") }
            ]
        }
        OptionsMenuCheckBoxList {
            optionsSet: page.optionsSet
            options: [
                { property: "creatureHudEnabled", text: qsTrId("optionsmenu_hud_creature_enabled") },
                { property: "creatureShowName", text: qsTrId("optionsmenu_hud_creature_show_name") },
                { property: "creatureShowHealth", text: qsTrId("optionsmenu_hud_creature_show_health") },
                { property: "creatureShowMarks", text: qsTrId("optionsmenu_hud_creature_show_marks") },
                { property: "creatureNpcShowIcon", text: qsTrId("optionsmenu_hud_creature_npc_show_icon") }
            ]
        }
        OptionsMenuCheckBoxList {
            optionsSet: page.optionsSet
            options: [
                { property: "statusBarEnabled", text: qsTrId("optionsmenu_statusbar_enabled") },
                { property: "statusPanelEnabled", text: qsTrId("optionsmenu_statuspanel_enabled") }
            ]
        }
    }
}
