import QtQuick 2.5
import QtQuick.Layouts 1.1
import com.orlwick.qmlcomponents 1.0
import Norva.Components 1.0

// The social dialog: the tab bar of the friend system and the team finder, the current tab's page
// from its own file with its controller, and the refresh, back and close buttons of the frame.
NorvaDialog {
    id: socialDialog
    objectName: "socialDialog"

    property QtObject controller: null
    readonly property int tab: controller ? controller.dialogTab : SocialDialogController.NoTabInitialState

    caption: qsTrId("social_dialog_caption")

    function pageController(Tab) {
        if (!controller)
            return null
        switch (Tab) {
        case SocialDialogController.FriendList: return controller.friendListController
        case SocialDialogController.Invites: return controller.invitesController
        case SocialDialogController.AccountSearch: return controller.accountSearchController
        case SocialDialogController.Badges: return controller.badgesController
        case SocialDialogController.FriendsConfiguration: return controller.configurationController
        case SocialDialogController.JoinTeam: return controller.joinTeamController
        case SocialDialogController.AssembleTeam: return controller.assembleTeamController
        }
        return null
    }

    Component.onCompleted: {
        socialDialog.onCancelPressedFunction = function() { if (controller) controller.requestClose() }
    }

    ColumnLayout {
        width: 640
        spacing: NorvaStyle.marginRelated

        NorvaDialogTabBar {
            id: tabBar
            objectName: "socialTabBar"
            Layout.fillWidth: true
            activeTabId: socialDialog.tab
            buttonImageAnchor: "left"
            buttonImageXOffset: 4
            buttonTextXOffset: 10
            tabModel: [
                { "id": SocialDialogController.JoinTeam, "text": qsTrId("social_jointeam_tab_caption"),
                  "tooltip": qsTrId("social_jointeam_tab_caption"), "icon": "/images/social/icon-findpartygroup.png" },
                { "id": SocialDialogController.AssembleTeam, "text": qsTrId("social_assembleteam_tab_caption"),
                  "tooltip": qsTrId("social_assembleteam_tab_caption"),
                  "icon": "/images/social/icon-createpartygroup.png" },
                { "id": SocialDialogController.FriendList, "text": qsTrId("social_friendlist_tab_caption"),
                  "tooltip": qsTrId("social_friendlist_tab_caption"),
                  "icon": "/images/social/icon-friends-friendlist.png" },
                { "id": SocialDialogController.Invites, "text": qsTrId("social_friendsinvites_tab_caption"),
                  "tooltip": qsTrId("social_friendsinvites_tab_tooltip"),
                  "icon": "/images/social/icon-friends-invites.png" },
                { "id": SocialDialogController.AccountSearch, "text": qsTrId("social_accountsearch_tab_caption"),
                  "tooltip": qsTrId("social_accountsearch_tab_tooltip"),
                  "icon": "/images/social/icon-friends-accountsearch.png" },
                { "id": SocialDialogController.Badges, "text": qsTrId("social_badges_tab_caption"),
                  "tooltip": qsTrId("social_badges_tab_caption"), "icon": "/images/social/icon-friends-badges.png" },
                { "id": SocialDialogController.FriendsConfiguration,
                  "text": qsTrId("social_friendsconfiguration_tab_caption"),
                  "tooltip": qsTrId("social_friendsconfiguration_tab_caption"),
                  "icon": "/images/social/icon-friends-configuration.png" }
            ]
            onActiveTabIdChanged: {
                if (socialDialog.controller && activeTabId !== socialDialog.tab)
                    socialDialog.controller.requestTabSwitch(activeTabId)
                activeTabId = Qt.binding(function() { return socialDialog.tab })
            }
        }

        // The page of the current tab from its own file; a tab without one shows an empty area.
        Loader {
            id: pageLoader
            objectName: "socialPageLoader"
            Layout.fillWidth: true
            Layout.preferredHeight: 400
            source: socialDialog.controller ? socialDialog.controller.pageSource(socialDialog.tab) : ""
            onLoaded: {
                if (item.hasOwnProperty("controller"))
                    item.controller = Qt.binding(function() { return socialDialog.pageController(socialDialog.tab) })
            }
        }

        NorvaHorizontalSeparator {
            Layout.fillWidth: true
        }

        RowLayout {
            Layout.fillWidth: true
            spacing: NorvaStyle.marginUnrelated

            Item { Layout.fillWidth: true }
            NorvaButton {
                objectName: "refreshButton"
                Layout.preferredWidth: Math.max(NorvaStyle.buttonWidthBroad, textFitWidth)
                visible: socialDialog.controller ? socialDialog.controller.refreshButtonVisible : false
                enabled: socialDialog.controller ? socialDialog.controller.hasPremium : false
                text: qsTrId("refresh")
                tooltipText: qsTrId("teamfinder_no_teams_no_premium")
                onClicked: if (socialDialog.controller) socialDialog.controller.onRefreshButtonClicked()
            }
            NorvaButton {
                objectName: "backButton"
                Layout.preferredWidth: Math.max(NorvaStyle.buttonWidthBroad, textFitWidth)
                visible: socialDialog.controller ? socialDialog.controller.backButtonVisible : false
                text: qsTrId("back")
                onClicked: if (socialDialog.controller) socialDialog.controller.signalBackButtonClicked()
            }
            NorvaButton {
                objectName: "closeButton"
                Layout.preferredWidth: Math.max(NorvaStyle.buttonWidthBroad, textFitWidth)
                text: qsTrId("close")
                onClicked: if (socialDialog.controller) socialDialog.controller.requestClose()
            }
        }
    }
}
