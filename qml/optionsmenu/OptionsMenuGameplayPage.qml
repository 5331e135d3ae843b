import QtQuick 2.12
import Norva.Components 1.0

// The options menu's gameplay options: inspection, chasing and looting.
NorvaOptionsPage {
    id: page

    OptionsMenuCheckBoxList {
        optionsSet: page.optionsSet
        options: [
            { property: "allowAllToInspectPlayer", text: qsTrId("optionsmenu_gameplay_allow_all_to_inspect") },
            { property: "autoChaseOff", text: qsTrId("optionsmenu_gameplay_auto_chase_off") },
            { property: "quickLootAllCorpsesOnCoordinate", text: qsTrId("optionsmenu_gameplay_quick_loot_all_corpses") }
        ]
    }
}
