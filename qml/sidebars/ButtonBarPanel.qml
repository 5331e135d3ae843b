import QtQuick 2.12
import Norva.Components 1.0

// The button bar: the store button with its indicators, one button per shown entry of the button
// list, pressed down while its widget is shown, and a row of control buttons (options, logout) that
// the drop-down button folds away.
NorvaSidebarPanel {
    id: buttonBarPanel
    objectName: "buttonBarPanel"

    readonly property var controller: panelController
    // The way in to the widgets: the column keeps the bar in view while the widgets scroll.
    readonly property bool staysInView: true

    // The text id and the click of each button id of the list. A button carries the name the
    // options list it under, so the player finds on the bar what they switched on there.
    function buttonText(buttonId) {
        var ids = [
                   QT_TRID_NOOP("optionsmenu_buttonbar_button_skills"),
                   QT_TRID_NOOP("optionsmenu_buttonbar_button_battle"),
                   QT_TRID_NOOP("optionsmenu_buttonbar_button_party"),
                   QT_TRID_NOOP("optionsmenu_buttonbar_button_vip"),
                   QT_TRID_NOOP("optionsmenu_buttonbar_button_spells"),
                   QT_TRID_NOOP("optionsmenu_buttonbar_button_quests"),
                   QT_TRID_NOOP("optionsmenu_buttonbar_button_questtracker"),
                   QT_TRID_NOOP("optionsmenu_buttonbar_button_unjustified"),
                   QT_TRID_NOOP("optionsmenu_buttonbar_button_prey"),
                   QT_TRID_NOOP("optionsmenu_buttonbar_button_preywidget"),
                   QT_TRID_NOOP("optionsmenu_buttonbar_button_dailyreward"),
                   QT_TRID_NOOP("optionsmenu_buttonbar_button_analytics"),
                   QT_TRID_NOOP("optionsmenu_buttonbar_button_compendium"),
                   QT_TRID_NOOP("optionsmenu_buttonbar_button_cyclopedia"),
                   QT_TRID_NOOP("optionsmenu_buttonbar_button_bestiarytracker"),
                   QT_TRID_NOOP("optionsmenu_buttonbar_button_exaltation_forge_dialog"),
                   QT_TRID_NOOP("optionsmenu_buttonbar_button_social"),
                   QT_TRID_NOOP("optionsmenu_buttonbar_button_tournament_leaderboard"),
                   QT_TRID_NOOP("optionsmenu_buttonbar_button_tournament"),
                   QT_TRID_NOOP("optionsmenu_buttonbar_button_lenshelp"),
                   QT_TRID_NOOP("optionsmenu_buttonbar_button_highscores")]
        return buttonId >= 0 && buttonId < ids.length ? qsTrId(ids[buttonId]) : ""
    }
    function isDown(buttonId) {
        if (!controller)
            return false
        switch (buttonId) {
        case 0: return controller.skillWidgetVisible
        case 1: return controller.battleListVisible
        case 2: return controller.partyListVisible
        case 3: return controller.vipWidgetVisible
        case 4: return controller.spellListWidgetVisible
        case 6: return controller.questTrackerVisible
        case 7: return controller.unjustifiedWidgetVisible
        case 9: return controller.preyWidgetVisible
        case 11: return controller.analyticsSelectorWidgetVisible
        case 14: return controller.bestiaryTrackerVisible
        case 17: return controller.leaderboardWidgetVisible
        }
        return false
    }
    function click(buttonId) {
        if (!controller)
            return
        switch (buttonId) {
        case 0: controller.onSkillButtonClicked(); break
        case 1: controller.onBattleListButtonClicked(); break
        case 2: controller.onPartyListButtonClicked(); break
        case 3: controller.onVipWidgetButtonClicked(); break
        case 4: controller.onSpellListWidgetButtonClicked(); break
        case 5: controller.onQuestLogButtonClicked(); break
        case 6: controller.onQuestTrackerButtonClicked(); break
        case 7: controller.onUnjustifiedPointsButtonClicked(); break
        case 8: controller.onPreyDialogButtonClicked(); break
        case 9: controller.onPreyWidgetButtonClicked(); break
        case 10: controller.onRewardWallButtonClicked(); break
        case 11: controller.onAnalyticsSelectorWidgetButtonClicked(); break
        // The compendium is the news dialog, which the news button's controller opens.
        case 12: if (controller.newsButtonController) controller.newsButtonController.onOpenNewsButtonClicked(); break
        case 13: if (controller.cyclopediaButtonController) controller.cyclopediaButtonController.onCyclopediaButtonClicked(); break
        case 14: controller.onBestiaryTrackerButtonClicked(); break
        case 15: controller.onExaltationForgeDialogButtonClicked(); break
        case 16: if (controller.socialButtonController) controller.socialButtonController.onSocialButtonClicked(); break
        case 17: controller.onLeaderboardButtonClicked(); break
        case 18: controller.onTournamentButtonClicked(); break
        case 19: controller.onLenshelpButtonClicked(); break
        case 20: controller.onHighscoresDialogButtonClicked(); break
        }
    }

    width: 172
    // The bar's height is its rows' and nothing of its width: the column narrows the bar while it
    // starts to scroll because the bar grew, and a height that read the content's whole box would
    // be asked again by that change of width.
    implicitHeight: barContent.height + extraContentPixel

    content: Column {
        id: barContent
        width: buttonBarPanel.width
        spacing: 2

        // The store button opens the store where the server points it, lit while the server
        // announces something; the server's new and sale indicators sit beside it.
        Row {
            id: storeRow
            objectName: "storeRow"
            readonly property var storeController: buttonBarPanel.controller
                                                   ? buttonBarPanel.controller.storeButtonController : null
            // What the shown indicators take of the bar, with their spacing.
            readonly property real indicatorsWidth: {
                var taken = 0
                for (var i = 0; i < indicatorRepeater.count; ++i) {
                    var indicator = indicatorRepeater.itemAt(i)
                    if (indicator && indicator.visible)
                        taken += indicator.width + spacing
                }
                return taken
            }
            spacing: 2

            NorvaButton {
                id: storeButton
                objectName: "storeButton"
                // The indicators keep their room: a long text shortens the button, never the bar.
                width: Math.min(Math.max(80, textFitWidth), buttonBarPanel.width - storeRow.indicatorsWidth)
                height: 20
                textFont: NorvaStyle.buttonFont
                text: qsTrId("buttonbar_store")
                onClicked: if (storeRow.storeController) storeRow.storeController.onOpenStoreButtonClicked()

                NorvaBreathingHighlight {
                    objectName: "storeButtonHighlight"
                    anchors.fill: parent
                    visible: storeRow.storeController !== null && storeRow.storeController.highlighted
                }
            }
            Repeater {
                id: indicatorRepeater
                model: [{"name": "storeNewIndicator", "textId": QT_TRID_NOOP("buttonbar_store_new"),
                         "flag": "newFlag", "style": "StoreColorNew"},
                        {"name": "storeSaleIndicator", "textId": QT_TRID_NOOP("buttonbar_store_sale"),
                         "flag": "saleFlag", "style": "StoreColorSale"}]
                delegate: Rectangle {
                    objectName: modelData.name
                    visible: storeRow.storeController !== null && storeRow.storeController[modelData.flag] === true
                    // Both indicators beside the narrowest store button fit the bar; a longer
                    // text is cut.
                    width: Math.min(indicatorText.implicitWidth + 8, (buttonBarPanel.width - 80) / 2 - storeRow.spacing)
                    height: 20
                    color: NorvaStyle.black1
                    border.color: NorvaStyle.textColors[modelData.style]

                    NorvaText {
                        id: indicatorText
                        anchors.centerIn: parent
                        width: Math.min(implicitWidth, parent.width - 8)
                        elide: Text.ElideRight
                        styleType: modelData.style
                        font: NorvaStyle.buttonFont
                        text: qsTrId(modelData.textId)
                    }
                }
            }
        }

        Flow {
            width: parent.width
            spacing: 2

            Repeater {
                objectName: "buttonRepeater"
                model: buttonBarPanel.controller ? buttonBarPanel.controller.buttonsModel : null
                delegate: NorvaButton {
                    objectName: "button_" + model.buttonId
                    width: Math.max(40, textFitWidth)
                    height: 20
                    textFont: NorvaStyle.buttonFont
                    text: buttonBarPanel.buttonText(model.buttonId)
                    checkable: false
                    useButtonShouldBeChecked: true
                    buttonShouldBeChecked: buttonBarPanel.isDown(model.buttonId)
                    enabled: model.buttonId !== 17 || (buttonBarPanel.controller
                                                        && buttonBarPanel.controller.isLeaderboardWidgetEnabled)
                    onClicked: buttonBarPanel.click(model.buttonId)

                    NorvaBreathingHighlight {
                        anchors.fill: parent
                        visible: buttonBarPanel.controller
                                 && ((model.buttonId === 10 && buttonBarPanel.controller.highlightRewardWallButton)
                                     || (model.buttonId === 18 && buttonBarPanel.controller.highlightTournamentButton)
                                     || (model.buttonId === 13 && buttonBarPanel.controller.cyclopediaButtonController !== null
                                         && buttonBarPanel.controller.cyclopediaButtonController.highlighted)
                                     || (model.buttonId === 16 && buttonBarPanel.controller.socialButtonController !== null
                                         && buttonBarPanel.controller.socialButtonController.highlighted))
                    }
                }
            }
            // The news button, lit while the server's news announcement is fresh; its controller
            // comes from the news module once the button exists.
            NorvaButton {
                id: newsButton
                objectName: "newsButton"
                readonly property var newsController: buttonBarPanel.controller
                                                      ? buttonBarPanel.controller.newsButtonController : null
                visible: newsController !== null && newsController !== undefined
                width: Math.max(40, textFitWidth)
                height: 20
                textFont: NorvaStyle.buttonFont
                text: qsTrId("buttonbar_news")
                onClicked: if (newsController) newsController.onOpenNewsButtonClicked()

                NorvaBreathingHighlight {
                    objectName: "newsButtonHighlight"
                    anchors.fill: parent
                    visible: newsButton.newsController ? newsButton.newsController.highlighted : false
                }
            }
        }
        Row {
            spacing: 2
            NorvaButton {
                objectName: "dropdownButton"
                width: Math.max(20, textFitWidth)
                height: 20
                text: buttonBarPanel.controller && buttonBarPanel.controller.controlButtonsVisible ? "^" : "v"
                onClicked: if (buttonBarPanel.controller) buttonBarPanel.controller.onDropdownButtonClicked()
            }
            NorvaButton {
                objectName: "optionsButton"
                visible: buttonBarPanel.controller ? buttonBarPanel.controller.controlButtonsVisible : false
                width: Math.max(70, textFitWidth)
                height: 20
                text: qsTrId("buttonbar_options")
                onClicked: buttonBarPanel.controller.onOptionsButtonClicked()
            }
            NorvaButton {
                objectName: "logoutButton"
                visible: buttonBarPanel.controller ? buttonBarPanel.controller.controlButtonsVisible : false
                width: Math.max(70, textFitWidth)
                height: 20
                text: qsTrId("buttonbar_logout")
                onClicked: buttonBarPanel.controller.onLogoutButtonClicked()
            }
        }
    }
}
