import QtQuick 2.12
import QtQuick.Layouts 1.1
import Norva.Components 1.0

// The options menu's help page: the help functions, the archives of the options and the minimap,
// the imports of an older client's files and the screenshot folder.
NorvaOptionsPage {
    id: helpPage

    ColumnLayout {
        spacing: NorvaStyle.marginRelated

        Repeater {
            model: [
                { name: "lenshelpButton", text: qsTrId("optionsmenu_help_lenshelp"), action: "activateLensehelp", inGame: false },
                { name: "helpChannelButton", text: qsTrId("optionsmenu_help_channel"), action: "openHelpChannel", inGame: true },
                { name: "ruleViolationsButton", text: qsTrId("optionsmenu_help_rule_violations"), action: "showRuleViolationsText", inGame: false },
                { name: "aboutButton", text: qsTrId("optionsmenu_help_about"), action: "showAboutDialog", inGame: false },
                { name: "manualButton", text: qsTrId("optionsmenu_help_manual"), action: "openManuelUrl", inGame: false },
                { name: "faqButton", text: qsTrId("optionsmenu_help_faq"), action: "openFaqUrl", inGame: false },
                { name: "compendiumButton", text: qsTrId("optionsmenu_help_compendium"), action: "showCompendium", inGame: false },
                { name: "exportOptionsButton", text: qsTrId("optionsmenu_export_options"), action: "chooseFileAndExportAllOptions", inGame: false },
                { name: "importOptionsButton", text: qsTrId("optionsmenu_import_options"), action: "chooseFileAndImportAllOptions", inGame: false },
                { name: "exportMinimapButton", text: qsTrId("optionsmenu_export_minimap"), action: "chooseFileAndExportMinimap", inGame: false },
                { name: "importStandaloneConfigButton", text: qsTrId("optionsmenu_import_standalone_config"), action: "showImportStandaloneConfigDialog", inGame: false },
                { name: "importStandaloneMinimapButton", text: qsTrId("optionsmenu_import_standalone_minimap"), action: "showImportStandaloneMinimapDialog", inGame: false },
                { name: "importFlashMinimapButton", text: qsTrId("optionsmenu_import_flash_minimap"), action: "showImportFlashMinimapDialog", inGame: false },
                { name: "screenshotFolderButton", text: qsTrId("optionsmenu_open_screenshot_folder"), action: "openScreenshotDirectory", inGame: false }
            ]
            NorvaButton {
                objectName: modelData.name
                Layout.preferredWidth: 300
                text: modelData.text
                enabled: helpPage.controller !== null && (!modelData.inGame || helpPage.controller.isInGame)
                onClicked: helpPage.controller[modelData.action]()
            }
        }
    }
}
