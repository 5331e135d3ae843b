import QtQuick 2.12
import Norva.Components 1.0

// The options menu's tournament options.
NorvaOptionsPage {
    id: page

    OptionsMenuCheckBoxList {
        optionsSet: page.optionsSet
        options: [
            { property: "showDailyRemainingTournamentPlaytimeIndicator", text: qsTrId("optionsmenu_tournament_show_daily_remaining_tournament_playtime_indicator") },
            { property: "openCharacterTrackingChannelOnLogin", text: qsTrId("optionsmenu_tournament_open_character_tracking_channel_on_login") }
        ]
    }
}
