import QtQuick 2.12
import QtQuick.Layouts 1.1
import Norva.Components 1.0
import com.orlwick.qmlcomponents 1.0

// The options menu: the categories on the left, the page of the chosen category on the right, and
// the frame rate, the resets and Cancel, Apply and OK below. A category whose page the menu does
// not hold is not offered. Return is OK, Escape is Cancel.
NorvaDialog {
    id: optionsMenu

    property OptionsMenuDialogController controller: null
    readonly property int category: controller ? controller.dialogCategory : 0

    // Each category with its caption and the page it shows ("" for the menu's own help page).
    readonly property var categories: [
        { value: OptionsMenuDialogController.Basic, text: qsTrId("optionsmenu_category_basic"), page: "Basic", advanced: false, always: true },
        { value: OptionsMenuDialogController.Controls, text: qsTrId("optionsmenu_category_controls"), page: "Controls", advanced: true },
        { value: OptionsMenuDialogController.DefaultHotkeys, text: qsTrId("optionsmenu_category_general_hotkeys"), page: "Hotkeys", advanced: false },
        { value: OptionsMenuDialogController.ActionButtonsHotkeys, text: qsTrId("optionsmenu_category_action_bar_hotkeys"), page: "Hotkeys", advanced: true },
        { value: OptionsMenuDialogController.CustomHotkeys, text: qsTrId("optionsmenu_category_custom_hotkeys"), page: "Hotkeys", advanced: true },
        { value: OptionsMenuDialogController.Interface, text: qsTrId("optionsmenu_category_interface"), page: "Interface", advanced: true },
        { value: OptionsMenuDialogController.HUD, text: qsTrId("optionsmenu_category_hud"), page: "Hud", advanced: true },
        { value: OptionsMenuDialogController.Console, text: qsTrId("optionsmenu_category_console"), page: "Console", advanced: true },
        { value: OptionsMenuDialogController.GameWindow, text: qsTrId("optionsmenu_category_game_window"), page: "GameWindow", advanced: true },
        { value: OptionsMenuDialogController.ActionBars, text: qsTrId("optionsmenu_category_action_bars"), page: "ActionBars", advanced: true },
        { value: OptionsMenuDialogController.ButtonBar, text: qsTrId("optionsmenu_category_button_bar"), page: "ButtonBar", advanced: true },
        { value: OptionsMenuDialogController.Graphics, text: qsTrId("optionsmenu_category_graphics"), page: "Graphics", advanced: true },
        { value: OptionsMenuDialogController.Effects, text: qsTrId("optionsmenu_category_effects"), page: "Effects", advanced: true },
        { value: OptionsMenuDialogController.Misc, text: qsTrId("optionsmenu_category_misc"), page: "Misc", advanced: true },
        { value: OptionsMenuDialogController.Gameplay, text: qsTrId("optionsmenu_category_gameplay"), page: "Gameplay", advanced: true },
        { value: OptionsMenuDialogController.Screenshots, text: qsTrId("optionsmenu_category_screenshots"), page: "Screenshots", advanced: true },
        { value: OptionsMenuDialogController.Tournament, text: qsTrId("optionsmenu_category_tournament"), page: "Tournament", advanced: true },
        { value: OptionsMenuDialogController.Help, text: qsTrId("optionsmenu_category_help"), page: "", advanced: false, always: true }
    ]

    // The page object a category edits; null when the menu holds none.
    function optionsSetOf(page) {
        if (!controller)
            return null
        switch (page) {
        case "Controls": return controller.controlsOptions
        case "Hotkeys": return controller.hotkeyOptions
        case "Interface": return controller.interfaceOptions
        case "Hud": return controller.hudOptions
        case "Console": return controller.consoleOptions
        case "GameWindow": return controller.gameWindowOptions
        case "ActionBars": return controller.actionBarsOptions
        case "ButtonBar": return controller.buttonBarOptions
        case "Graphics": return controller.graphicsOptions
        case "Effects": return controller.effectsOptions
        case "Misc": return controller.miscOptions
        case "Gameplay": return controller.gameplayOptions
        case "Screenshots": return controller.screenshotsOptions
        case "Tournament": return controller.tournamentOptions
        }
        return null
    }

    // The pages this menu has a face for.
    readonly property var pagesWithQml: ["Basic", "Hotkeys", "Console", "Misc", "Gameplay", "Tournament",
        "Interface", "GameWindow", "Hud", "ActionBars", "ButtonBar",
        "Graphics", "Effects", "Controls", "Screenshots"]

    function isOffered(entry) {
        if (!controller)
            return false
        if (entry.advanced && !controller.showAdvancedOptions)
            return false
        return entry.always === true
               || (optionsSetOf(entry.page) !== null && pagesWithQml.indexOf(entry.page) >= 0)
    }

    function currentEntry() {
        for (var i = 0; i < categories.length; ++i) {
            if (categories[i].value === category)
                return categories[i]
        }
        return null
    }

    // Up and Down step through the offered categories.
    function stepCategory(step) {
        var offered = []
        for (var i = 0; i < categories.length; ++i) {
            if (isOffered(categories[i]))
                offered.push(categories[i].value)
        }
        var at = offered.indexOf(category)
        var next = at < 0 ? 0 : Math.max(0, Math.min(offered.length - 1, at + step))
        if (offered.length > 0)
            controller.setDialogCategory(offered[next])
    }

    caption: qsTrId("optionsmenu_caption")

    Component.onCompleted: {
        optionsMenu.onReturnPressedFunction = function() { if (optionsMenu.controller) optionsMenu.controller.okButtonClicked() }
        optionsMenu.onCancelPressedFunction = function() { if (optionsMenu.controller) optionsMenu.controller.cancelButtonClicked() }
        optionsMenu.onKeyPressedFunction = function(Key, Modifiers) {
            if (!optionsMenu.controller || Modifiers !== Qt.NoModifier)
                return
            if (Key === Qt.Key_Up)
                optionsMenu.stepCategory(-1)
            else if (Key === Qt.Key_Down)
                optionsMenu.stepCategory(1)
        }
    }

    ColumnLayout {
        spacing: NorvaStyle.marginRelated

        RowLayout {
            spacing: NorvaStyle.marginWide
            Layout.alignment: Qt.AlignTop

            ColumnLayout {
                objectName: "categoryList"
                Layout.alignment: Qt.AlignTop
                Layout.preferredWidth: 180
                spacing: 2

                Repeater {
                    model: optionsMenu.categories
                    NorvaButton {
                        objectName: "category" + modelData.value
                        Layout.fillWidth: true
                        visible: optionsMenu.isOffered(modelData)
                        text: modelData.text
                        checkable: true
                        checked: optionsMenu.category === modelData.value
                        // A click toggles the button and so ends the binding: bind again, so that
                        // only the current category's button stays down.
                        onClicked: {
                            optionsMenu.controller.setDialogCategory(modelData.value)
                            checked = Qt.binding(function() { return optionsMenu.category === modelData.value })
                        }
                    }
                }

                NorvaMenuOptionCheckBox {
                    objectName: "showAdvancedOptions"
                    Layout.topMargin: NorvaStyle.marginWide
                    text: qsTrId("optionsmenu_show_advanced_options")
                    checked: optionsMenu.controller ? optionsMenu.controller.showAdvancedOptions : false
                    onClicked: optionsMenu.controller.setShowAdvancedOptions(checked)
                }
            }

            NorvaVerticalSeparator {
                Layout.fillHeight: true
            }

            Item {
                objectName: "pageArea"
                Layout.alignment: Qt.AlignTop
                Layout.preferredWidth: 540
                Layout.preferredHeight: 420

                Loader {
                    id: pageLoader
                    objectName: "pageLoader"
                    anchors.fill: parent
                    readonly property var entry: optionsMenu.currentEntry()
                    readonly property bool showsPage: entry !== null && optionsMenu.pagesWithQml.indexOf(entry.page) >= 0
                                                      && (entry.page === "Basic" || optionsMenu.optionsSetOf(entry.page) !== null)
                    source: !showsPage ? ""
                            : entry.page === "Hotkeys" ? "qrc:/qml/HotkeysOptionsPage.qml"
                            : "qrc:/qml/OptionsMenu" + entry.page + "Page.qml"
                    onLoaded: {
                        item.controller = optionsMenu.controller
                        item.optionsSet = optionsMenu.optionsSetOf(entry.page)
                        // The page's first option takes the keys, so Space toggles it and Return
                        // still reaches the dialog.
                        if (typeof item.takeFocus === "function")
                            item.takeFocus()
                    }
                }

                OptionsMenuHelpPage {
                    objectName: "helpPage"
                    anchors.fill: parent
                    visible: optionsMenu.category === OptionsMenuDialogController.Help
                    controller: optionsMenu.controller
                }
            }
        }

        NorvaHorizontalSeparator {
            Layout.fillWidth: true
        }

        RowLayout {
            Layout.fillWidth: true
            spacing: NorvaStyle.marginRelated

            NorvaText {
                objectName: "frameRateText"
                text: optionsMenu.controller ? qsTrId("optionsmenu_frame_rate").arg(optionsMenu.controller.currentFrameRate) : ""
                textFormat: Text.PlainText
                styleType: "Dialog"
            }
            Item {
                Layout.fillWidth: true
            }
            NorvaButton {
                objectName: "resetPageButton"
                text: qsTrId("optionsmenu_reset_page_button")
                enabled: optionsMenu.category !== OptionsMenuDialogController.Help
                onClicked: optionsMenu.controller.requestResetCurrentPageToDefault()
            }
            NorvaButton {
                objectName: "resetAllButton"
                text: qsTrId("optionsmenu_reset_all_button")
                onClicked: optionsMenu.controller.requestResetAllOptionsToDefault()
            }
            NorvaButton {
                objectName: "cancelButton"
                text: qsTrId("cancel")
                onClicked: optionsMenu.controller.cancelButtonClicked()
            }
            NorvaButton {
                objectName: "applyButton"
                text: qsTrId("optionsmenu_apply")
                onClicked: optionsMenu.controller.applyButtonClicked()
            }
            NorvaButton {
                objectName: "okButton"
                text: qsTrId("ok")
                onClicked: optionsMenu.controller.okButtonClicked()
            }
        }
    }
}
