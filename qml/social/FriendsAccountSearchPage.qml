import QtQuick 2.12
import QtQuick.Layouts 1.1
import Norva.Components 1.0
import com.orlwick.qmlcomponents 1.0

// The account search: a search field, then the empty tab, a loading picture, "no results" or the
// account found with its state, badges and characters; a character's button shows its
// information inside the tab. Every text from the server is shown as plain text.
Item {
    id: searchPage
    objectName: "friendsAccountSearchPage"

    property var controller: null
    // The account search page the tab shows; a controller of another shape shows an empty tab.
    readonly property var page: controller && controller.characterInfoDialogController !== undefined ? controller
                                                                                                    : null
    readonly property bool characterInfoShown: page ? page.showCharacterInfo : false

    implicitWidth: 640
    implicitHeight: 420

    Loader {
        objectName: "accountSearchCharacterInfo"
        anchors.fill: parent
        active: searchPage.characterInfoShown
        source: "qrc:/qml/CyclopediaCharacterInfoTab.qml"
        onLoaded: item.controller = searchPage.page.characterInfoDialogController
    }

    ColumnLayout {
        anchors.fill: parent
        visible: !searchPage.characterInfoShown
        spacing: NorvaStyle.marginRelated

        NorvaText {
            text: qsTrId("friends_account_search_search_description")
            styleType: "Dialog"
        }
        RowLayout {
            spacing: NorvaStyle.marginRelated
            NorvaTextSearchField {
                id: searchField
                objectName: "accountSearchField"
                Layout.preferredWidth: 250
                Keys.onReturnPressed: searchButton.clicked()
                Keys.onEnterPressed: searchButton.clicked()
                NorvaText {
                    anchors.verticalCenter: parent.verticalCenter
                    x: 4
                    visible: searchField.text === ""
                    text: qsTrId("type_to_search_placeholder")
                    styleType: "Disabled"
                }
            }
            NorvaIconButton {
                id: searchButton
                objectName: "accountSearchButton"
                sourceUp: "qrc:/images/icon-search.png"
                tooltipText: qsTrId("friends_account_search_button_search_tooltip")
                onClicked: if (searchPage.page) searchPage.page.onClickedSearchForCharacter(searchField.text)
            }
        }

        NorvaText {
            objectName: "accountSearchExplanation"
            Layout.fillWidth: true
            visible: searchPage.page ? searchPage.page.showEmptyTab && !searchPage.page.showLoadingComponent : true
            text: searchPage.page && searchPage.page.showNoResultsFound ? qsTrId("friends_account_search_explanation")
                                                                         : ""
            wrapMode: Text.Wrap
            styleType: "Dialog"
        }

        Image {
            objectName: "accountSearchLoading"
            visible: searchPage.page ? searchPage.page.showLoadingComponent : false
            source: "qrc:/images/dynamic/dynamic-image-loading.png"
        }

        ColumnLayout {
            objectName: "accountSearchResult"
            Layout.fillWidth: true
            Layout.fillHeight: true
            visible: searchPage.page ? !searchPage.page.showEmptyTab && !searchPage.page.showLoadingComponent : false
            spacing: NorvaStyle.marginRelated

            GridLayout {
                columns: 2
                visible: searchPage.page ? searchPage.page.showAccountInfo : false
                NorvaText { text: qsTrId("friends_account_search_onlinestatus"); styleType: "Dialog" }
                NorvaText {
                    text: searchPage.page && searchPage.page.isOnline ? qsTrId("friends_account_search_onlinestatus_online")
                                                                      : qsTrId("friends_account_search_onlinestatus_offline")
                    styleType: "Dialog"
                }
                NorvaText { text: qsTrId("friends_account_search_accountstatus"); styleType: "Dialog" }
                NorvaText {
                    text: searchPage.page && searchPage.page.isPremium ? qsTrId("friends_account_search_accountstatus_premium")
                                                                       : qsTrId("friends_account_search_accountstatus_free")
                    styleType: "Dialog"
                }
                NorvaText { text: qsTrId("friends_account_search_last_game_login"); styleType: "Dialog" }
                NorvaText { text: searchPage.page ? searchPage.page.lastGameLogin : ""; styleType: "Dialog" }
                NorvaText { text: ""; visible: loyalty.text !== "" }
                NorvaText {
                    id: loyalty
                    text: searchPage.page ? searchPage.page.loyaltyTitle : ""
                    textFormat: Text.PlainText
                    styleType: "Dialog"
                }
            }

            Row {
                spacing: 2
                Repeater {
                    objectName: "accountSearchBadges"
                    model: searchPage.page && searchPage.page.accountBadgeList
                           ? searchPage.page.accountBadgeList.accountBadgesModel : null
                    delegate: Image {
                        width: 32
                        height: 32
                        source: model.badgeIcon
                        NorvaText { anchors.fill: parent; text: ""; tooltipText: model.badgeName }
                    }
                }
            }

            RowLayout {
                Layout.fillWidth: true
                NorvaText {
                    Layout.fillWidth: true
                    text: qsTrId("friends_account_search_tableview_column_characters")
                    styleType: "Dialog"
                    font.bold: true
                }
                NorvaText {
                    Layout.preferredWidth: 120
                    text: qsTrId("friends_account_search_tableview_column_world")
                    styleType: "Dialog"
                    font.bold: true
                }
                Item { Layout.preferredWidth: 20 }
            }
            ListView {
                id: characterRows
                objectName: "accountSearchCharacters"
                Layout.fillWidth: true
                Layout.fillHeight: true
                Layout.minimumHeight: 100
                clip: true
                model: searchPage.page && searchPage.page.accountCharacterList
                       ? searchPage.page.accountCharacterList.accountCharactersModel : null
                delegate: RowLayout {
                    width: characterRows.width
                    Image {
                        opacity: model.isMainCharacter ? 1 : 0
                        source: "qrc:/images/maincharacter.png"
                        NorvaText { anchors.fill: parent; text: ""; tooltipText: qsTrId("friends_account_search_tooltip_maincharacter") }
                    }
                    AppearanceInstanceRenderer {
                        id: characterOutfit
                        objectName: "accountCharacterOutfit"
                        Layout.preferredWidth: 32
                        Layout.preferredHeight: 32
                        clip: true
                        center: true
                        shrinkToFit: true
                        appearanceInstances: [
                            OutfitAppearanceInstance {
                                typeid: model.outfitID
                                headColor: model.headColor
                                torsoColor: model.torsoColor
                                legsColor: model.legsColor
                                detailColor: model.detailColor
                                firstAddOn: model.addon1
                                secondAddOn: model.addon2
                                onTypeidChanged: characterOutfit.refreshAppearanceInstances()
                                onOutfitConfigurationChanged: characterOutfit.refreshAppearanceInstances()
                            }
                        ]
                    }
                    // The name, in gold for a tournament winner, over the character's title.
                    Column {
                        Layout.fillWidth: true
                        NorvaText {
                            objectName: "accountCharacterName"
                            width: parent.width
                            text: model.characterName
                            textFormat: Text.PlainText
                            elide: Text.ElideRight
                            styleType: "Dialog"
                            color: model.isTournamentWinner ? NorvaStyle.gold1 : NorvaStyle.textColors["Dialog"]
                        }
                        NorvaText {
                            objectName: "accountCharacterTitle"
                            width: parent.width
                            visible: text !== ""
                            text: model.characterTitle
                            textFormat: Text.PlainText
                            elide: Text.ElideRight
                            styleType: "Dialog"
                            font.pixelSize: 10
                        }
                    }
                    NorvaText {
                        Layout.preferredWidth: 120
                        text: model.world
                        textFormat: Text.PlainText
                        styleType: "Dialog"
                    }
                    NorvaIconButton {
                        objectName: "characterInfoButton"
                        sourceUp: "qrc:/images/icon-displayresults.png"
                        tooltipText: qsTrId("friends_account_search_character_info_tooltip").arg(model.characterName)
                        onClicked: searchPage.page.openCyclopediaCharacterInfo(model.characterID)
                    }
                }
            }

            RowLayout {
                spacing: NorvaStyle.marginRelated
                NorvaButton {
                    objectName: "inviteAsFriendButton"
                    text: qsTrId("friends_account_search_button_friendinvite")
                    implicitWidth: Math.max(NorvaStyle.buttonWidthWide, textFitWidth)
                    enabled: searchPage.page ? !searchPage.page.disableButtonsAfterClick
                                               && !searchPage.page.isFriendOrInvited && searchPage.page.hasMainCharacter
                                             : false
                    onClicked: searchPage.page.onClickedInviteAsFriend()
                }
                NorvaButton {
                    objectName: "blacklistButton"
                    text: qsTrId("friends_account_search_button_blacklist")
                    implicitWidth: Math.max(NorvaStyle.buttonWidthWide, textFitWidth)
                    enabled: searchPage.page ? !searchPage.page.disableButtonsAfterClick && !searchPage.page.isOnBlacklist
                                             : false
                    onClicked: searchPage.page.onClickedSetOnBlacklist()
                }
            }
        }
    }
}
