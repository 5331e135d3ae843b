import QtQuick 2.12
import QtQuick.Layouts 1.1
import Norva.Components 1.0
import com.orlwick.qmlcomponents 1.0

// The highscores dialog: the filters (world, world types, vocation, category) with the button that
// applies them, one page of the list, the paging buttons, the jump to the player's own place and
// the age of the list. The controller decides everything; the view forwards the player's choices.
NorvaDialog {
    id: highscoresDialog
    objectName: "highscoresDialog"

    property QtObject controller: null
    readonly property var entries: controller && controller.highscoreData
                                   ? controller.highscoreData.highscoreEntryModel : null
    readonly property bool loading: controller ? controller.showLoadingComponent : true
    readonly property bool dataAvailable: controller ? controller.dataAvailable : false

    caption: qsTrId("highscores_dialog_caption")

    Component.onCompleted: {
        highscoresDialog.onCancelPressedFunction = function() { if (controller) controller.requestClose() }
        highscoresDialog.onReturnPressedFunction = function() { if (controller) controller.applyFilters() }
    }

    ColumnLayout {
        width: 700
        spacing: NorvaStyle.marginRelated

        GridLayout {
            columns: 2
            columnSpacing: NorvaStyle.marginRelated
            rowSpacing: 2

            NorvaText { text: qsTrId("highscores_filter_world"); styleType: "Dialog" }
            NorvaComboBox {
                objectName: "worldBox"
                Layout.preferredWidth: 220
                model: controller ? controller.availableWorlds : []
                shouldBeCurrentIndex: controller ? controller.indexOfSelectedWorld : -1
                onActivated: controller.indexOfSelectedWorld = index
            }
            NorvaText { text: qsTrId("highscores_filter_vocation"); styleType: "Dialog" }
            NorvaComboBox {
                objectName: "vocationBox"
                Layout.preferredWidth: 220
                model: controller ? controller.availableVocations : []
                shouldBeCurrentIndex: controller ? controller.indexOfSelectedVocation : -1
                onActivated: controller.indexOfSelectedVocation = index
            }
            NorvaText { text: qsTrId("highscores_filter_category"); styleType: "Dialog" }
            NorvaComboBox {
                objectName: "categoryBox"
                Layout.preferredWidth: 220
                model: controller ? controller.availableCategories : []
                shouldBeCurrentIndex: controller ? controller.indexOfSelectedCategory : -1
                onActivated: controller.indexOfSelectedCategory = index
            }
        }

        Flow {
            Layout.fillWidth: true
            spacing: NorvaStyle.marginRelated
            Repeater {
                objectName: "worldTypes"
                model: controller ? controller.worldTypeModel : null
                delegate: NorvaCheckBox {
                    objectName: "worldType_" + model.worldType
                    text: model.name
                    shouldBeChecked: model.checked
                    onClicked: if (highscoresDialog.controller) highscoresDialog.controller.toggleSelectedWorldType(model.worldType)
                }
            }
        }

        NorvaButton {
            objectName: "applyFiltersButton"
            text: qsTrId("highscores_apply_filters")
            Layout.alignment: Qt.AlignRight
            onClicked: if (controller) controller.applyFilters()
        }

        NorvaText {
            objectName: "loadingText"
            visible: highscoresDialog.loading
            text: qsTrId("highscores_loading")
            styleType: "Dialog"
        }
        NorvaText {
            objectName: "noDataText"
            visible: !highscoresDialog.loading && !highscoresDialog.dataAvailable
            text: qsTrId("highscores_no_data")
            styleType: "Dialog"
        }

        // The list's columns under their headings, each as wide as the heading row gives it; a
        // text longer than its column is elided. The last column's heading names what the list
        // counts (the answer's value type).
        RowLayout {
            id: headings
            objectName: "entryHeadings"
            visible: entryList.visible
            Layout.fillWidth: true
            spacing: NorvaStyle.marginRelated

            readonly property bool showLoyaltyTitle: !!highscoresDialog.controller && highscoresDialog.controller.showLoyaltyTitle
            readonly property string valueHeading: {
                var ValueType = highscoresDialog.controller ? highscoresDialog.controller.valueType : -1
                if (ValueType === HighscoresDialogController.Skill)
                    return qsTrId("highscores_column_skill")
                if (ValueType === HighscoresDialogController.Score)
                    return qsTrId("highscores_column_score")
                return qsTrId("highscores_column_points")
            }

            HighscoreCell { id: rankColumn; objectName: "rankHeading"; Layout.preferredWidth: 40; text: qsTrId("highscores_column_rank"); font.bold: true }
            HighscoreCell { id: nameColumn; objectName: "nameHeading"; Layout.fillWidth: true; Layout.minimumWidth: 90; text: qsTrId("highscores_column_name"); font.bold: true }
            HighscoreCell {
                id: titleColumn
                objectName: "titleHeading"
                visible: headings.showLoyaltyTitle
                // Room for a title of three words, such as "Sentinel of Norhaven".
                Layout.preferredWidth: 140
                text: qsTrId("highscores_column_title")
                font.bold: true
            }
            HighscoreCell { id: vocationColumn; objectName: "vocationHeading"; Layout.preferredWidth: 110; text: qsTrId("highscores_column_vocation"); font.bold: true }
            HighscoreCell { id: worldColumn; objectName: "worldHeading"; Layout.preferredWidth: 80; text: qsTrId("highscores_column_world"); font.bold: true }
            HighscoreCell {
                id: levelColumn
                objectName: "levelHeading"
                Layout.preferredWidth: 40
                horizontalAlignment: Text.AlignRight
                text: qsTrId("highscores_column_level")
                font.bold: true
            }
            HighscoreCell {
                id: valueColumn
                objectName: "valueHeading"
                Layout.preferredWidth: 90
                horizontalAlignment: Text.AlignRight
                text: headings.valueHeading
                font.bold: true
            }
        }

        // One page holds at most 20 rows: every row is made at once.
        Column {
            id: entryList
            objectName: "entryList"
            visible: !highscoresDialog.loading && highscoresDialog.dataAvailable
            Layout.fillWidth: true
            Layout.preferredHeight: 20 * 18
            Repeater {
                model: highscoresDialog.entries
                delegate: Rectangle {
                    objectName: "entry_" + index
                    width: entryList.width
                    height: 18
                    color: model.isOwnCharacter || (highscoresDialog.controller && index === highscoresDialog.controller.selectedIndex)
                       ? Qt.rgba(1, 1, 1, 0.15) : "transparent"
                    // The row's texts, read by tests.
                    readonly property string character: model.character
                    readonly property string score: model.score
                    HighscoreCell { x: rankColumn.x; width: rankColumn.width; text: model.rank }
                    HighscoreCell { x: nameColumn.x; width: nameColumn.width; text: model.character }
                    HighscoreCell { objectName: "titleCell"; x: titleColumn.x; width: titleColumn.width; visible: headings.showLoyaltyTitle; text: model.loyaltyTitle }
                    HighscoreCell { x: vocationColumn.x; width: vocationColumn.width; text: model.vocation }
                    HighscoreCell { x: worldColumn.x; width: worldColumn.width; text: model.world }
                    HighscoreCell { x: levelColumn.x; width: levelColumn.width; horizontalAlignment: Text.AlignRight; text: model.level }
                    HighscoreCell { x: valueColumn.x; width: valueColumn.width; horizontalAlignment: Text.AlignRight; text: model.score }
                }
            }
        }

        RowLayout {
            spacing: NorvaStyle.marginRelated
            NorvaButton {
                objectName: "firstPageButton"
                text: "|<"
                enabled: !!controller && controller.selectedPage > 1
                onClicked: controller.onClickedFirstPage()
            }
            NorvaButton {
                objectName: "previousPageButton"
                text: "<"
                enabled: !!controller && controller.selectedPage > 1
                onClicked: controller.onClickedPreviousPage()
            }
            NorvaText {
                objectName: "pageText"
                text: controller ? qsTrId("highscores_page").arg(controller.selectedPage).arg(controller.totalPages) : ""
                styleType: "Dialog"
            }
            NorvaButton {
                objectName: "nextPageButton"
                text: ">"
                enabled: !!controller && controller.selectedPage < controller.totalPages
                onClicked: controller.onClickedNextPage()
            }
            NorvaButton {
                objectName: "lastPageButton"
                text: ">|"
                enabled: !!controller && controller.selectedPage < controller.totalPages
                onClicked: controller.onClickedLastPage()
            }
            Item { Layout.fillWidth: true }
            NorvaButton {
                objectName: "showMyPlaceButton"
                text: qsTrId("highscores_show_my_place")
                onClicked: controller.onClickedShowMyPlaceButton()
            }
        }

        RowLayout {
            NorvaText {
                objectName: "actualisationText"
                Layout.fillWidth: true
                text: controller ? controller.dataActualisationText : ""
                styleType: "Dialog"
                textFormat: Text.PlainText
            }
            NorvaButton {
                objectName: "closeButton"
                text: qsTrId("close")
                onClicked: if (controller) controller.requestClose()
            }
        }
    }
}
