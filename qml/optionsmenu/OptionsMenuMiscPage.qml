import QtQuick 2.12
import Norva.Components 1.0

// The options menu's miscellaneous options: confirmations and the login.
NorvaOptionsPage {
    id: page

    OptionsMenuCheckBoxList {
        optionsSet: page.optionsSet
        options: [
            { property: "askBeforeBuyingStoreProducts", text: qsTrId("optionsmenu_misc_ask_before_buying_store_products") },
            { property: "askBeforeStowContainerContent", text: qsTrId("optionsmenu_misc_ask_before_stow_container_content") },
            { property: "stayLoggedInByDefault", text: qsTrId("optionsmenu_misc_stay_logged_in_by_default") },
            { property: "optimizeConnectionStability", text: qsTrId("optionsmenu_misc_optimize_connection_stability") },
            { property: "quickLogin", text: qsTrId("optionsmenu_misc_quick_login") }
        ]
    }
}
