import QtQuick 2.12
import Norva.Components 1.0

// The options menu's console options: which messages the console shows and how.
NorvaOptionsPage {
    id: page

    OptionsMenuCheckBoxList {
        optionsSet: page.optionsSet
        options: [
            { property: "showInfoMessages", text: qsTrId("optionsmenu_console_show_info_messages") },
            { property: "showEventMessages", text: qsTrId("optionsmenu_console_show_event_messages") },
            { property: "showStatusMessages", text: qsTrId("optionsmenu_console_show_status_messages") },
            { property: "showStatusMessagesOfOthers", text: qsTrId("optionsmenu_console_show_status_messages_of_others") },
            { property: "showTimestamps", text: qsTrId("optionsmenu_console_show_timestamps") },
            { property: "showLevels", text: qsTrId("optionsmenu_console_show_levels") }
        ]
    }
}
