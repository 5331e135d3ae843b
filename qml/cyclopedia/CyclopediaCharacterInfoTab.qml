import QtQuick 2.12
import QtQuick.Layouts 1.1
import Norva.Components 1.0
import com.orlwick.qmlcomponents 1.0

// The character information tab: the character's name, level and vocation over the pages, the
// row of page buttons on the left and the current page beside them. Every text from the server is
// shown as plain text.
Item {
    id: characterInfoTab
    objectName: "characterInfoTab"

    property CharacterInfoDialogController controller: null
    readonly property int dialogCategory: controller ? controller.dialogCategory : CharacterInfoDialogController.GeneralStats
    readonly property var baseInfo: controller ? controller.characterBaseInfo : null
    readonly property var itemSummary: controller ? controller.itemSummary : null
    readonly property var outfitMountModel: controller ? controller.outfitMountModel : null
    // Raised after every filter change of a page's list, which the lists do not announce.
    property int listRevision: 0
    // The experience boost row of the general page asks for its button.
    readonly property bool xpBoostButtonShown: {
        var Rows = controller ? controller.characterStatsFirstBlock : []
        for (var Row = 0; Row < Rows.length; ++Row) {
            if (Rows[Row].separatorType === 4 && Rows[Row].showButton)
                return true
        }
        return false
    }
    readonly property var itemPlaces: [
        { flag: "showInventory", text: qsTrId("charinfo_items_inventory") },
        { flag: "showStash", text: qsTrId("charinfo_items_stash") },
        { flag: "showDepot", text: qsTrId("charinfo_items_depot") },
        { flag: "showInbox", text: qsTrId("charinfo_items_inbox") },
        { flag: "showStoreInbox", text: qsTrId("charinfo_items_store_inbox") }
    ]
    readonly property var outfitKinds: [
        { filter: 0, text: qsTrId("charinfo_outfits_outfits") },
        { filter: 1, text: qsTrId("charinfo_outfits_mounts") },
        { filter: 2, text: qsTrId("charinfo_outfits_summon_skins") }
    ]

    readonly property var achievements: controller ? controller.achievementsController : null
    readonly property var titlesModel: controller && controller.titlesInfo ? controller.titlesInfo.titlesModel : null
    readonly property var achievementSortings: [
        { value: 0, text: qsTrId("charinfo_achievements_sort_name") },
        { value: 1, text: qsTrId("charinfo_achievements_sort_unlock_date") },
        { value: 2, text: qsTrId("charinfo_achievements_sort_grade") }
    ]
    readonly property var achievementFilters: [
        { value: 0, text: qsTrId("charinfo_achievements_filter_all") },
        { value: 1, text: qsTrId("charinfo_achievements_filter_locked") },
        { value: 2, text: qsTrId("charinfo_achievements_filter_discovered") }
    ]
    readonly property var titleFilters: [
        { value: 0, text: qsTrId("charinfo_titles_filter_all") },
        { value: 1, text: qsTrId("charinfo_titles_filter_permanent") },
        { value: 2, text: qsTrId("charinfo_titles_filter_temporary") },
        { value: 3, text: qsTrId("charinfo_titles_filter_unlocked") },
        { value: 4, text: qsTrId("charinfo_titles_filter_locked") }
    ]

    // A new item or title list starts unfiltered by name.
    onItemSummaryChanged: itemFilter.text = ""
    onTitlesModelChanged: titleNameFilter.text = ""

    implicitWidth: 640
    implicitHeight: 420

    readonly property var pages: [
        { category: CharacterInfoDialogController.GeneralStats, text: qsTrId("charinfo_page_general") },
        { category: CharacterInfoDialogController.CombatStats, text: qsTrId("charinfo_page_combat") },
        { category: CharacterInfoDialogController.Deaths, text: qsTrId("charinfo_page_deaths") },
        { category: CharacterInfoDialogController.Kills, text: qsTrId("charinfo_page_kills") },
        { category: CharacterInfoDialogController.Achievements, text: qsTrId("charinfo_page_achievements") },
        { category: CharacterInfoDialogController.Items, text: qsTrId("charinfo_page_items") },
        { category: CharacterInfoDialogController.OutfitsMountsSummonSkins, text: qsTrId("charinfo_page_outfits") },
        { category: CharacterInfoDialogController.StorePurchases, text: qsTrId("charinfo_page_store") },
        { category: CharacterInfoDialogController.InspectCharacter, text: qsTrId("charinfo_page_inspect") },
        { category: CharacterInfoDialogController.Titles, text: qsTrId("charinfo_page_titles") }
    ]

    RowLayout {
        anchors.fill: parent
        spacing: NorvaStyle.marginRelated

        // The page buttons keep one width on every page, however wide the page's controls.
        ColumnLayout {
            Layout.alignment: Qt.AlignTop
            Layout.fillWidth: false
            Layout.minimumWidth: implicitWidth
            spacing: 2

            NorvaText {
                objectName: "characterInfoName"
                Layout.maximumWidth: 160
                text: characterInfoTab.baseInfo ? characterInfoTab.baseInfo.name : ""
                textFormat: Text.PlainText
                elide: Text.ElideRight
                styleType: "Dialog"
            }
            NorvaText {
                objectName: "characterInfoLevelAndVocation"
                Layout.maximumWidth: 160
                text: characterInfoTab.baseInfo
                      ? qsTrId("charinfo_level_and_vocation").arg(characterInfoTab.baseInfo.level).arg(characterInfoTab.baseInfo.vocation)
                      : ""
                textFormat: Text.PlainText
                elide: Text.ElideRight
                styleType: "Dialog"
            }
            NorvaText {
                objectName: "characterInfoTournamentCharacter"
                Layout.maximumWidth: 160
                visible: characterInfoTab.baseInfo !== null && characterInfoTab.baseInfo.isTournamentCharacter
                text: qsTrId("charinfo_tournament_character")
                elide: Text.ElideRight
                styleType: "Dialog"
            }

            Repeater {
                model: characterInfoTab.pages
                delegate: NorvaButton {
                    objectName: "characterInfoPageButton" + modelData.category
                    Layout.fillWidth: true
                    text: modelData.text
                    implicitWidth: Math.max(NorvaStyle.buttonWidthDefault, textFitWidth)
                    checkable: true
                    checked: characterInfoTab.dialogCategory === modelData.category
                    onClicked: {
                        if (characterInfoTab.controller)
                            characterInfoTab.controller.setDialogCategory(modelData.category)
                        checked = Qt.binding(function() { return characterInfoTab.dialogCategory === modelData.category })
                    }
                }
            }
        }

        NorvaVerticalSeparator {
            Layout.fillHeight: true
        }

        ColumnLayout {
            Layout.fillWidth: true
            Layout.fillHeight: true
            spacing: NorvaStyle.marginRelated

            NorvaText {
                objectName: "characterInfoLoading"
                visible: characterInfoTab.controller ? characterInfoTab.controller.dataIsLoading : true
                text: qsTrId("charinfo_loading")
                textFormat: Text.PlainText
                styleType: "Dialog"
            }

            // The item page filters its list by name and by the places the items are kept in.
            RowLayout {
                visible: characterInfoTab.dialogCategory === CharacterInfoDialogController.Items
                spacing: NorvaStyle.marginRelated

                NorvaTextSearchField {
                    id: itemFilter
                    objectName: "characterInfoItemFilter"
                    Layout.preferredWidth: 150
                    onSearchTextChanged: {
                        if (characterInfoTab.itemSummary) {
                            characterInfoTab.itemSummary.updateNameFilter(searchText)
                            ++characterInfoTab.listRevision
                        }
                    }
                }
                Repeater {
                    model: characterInfoTab.itemPlaces
                    delegate: NorvaCheckBox {
                        objectName: "characterInfoItemPlace_" + modelData.flag
                        text: modelData.text
                        checked: characterInfoTab.itemSummary ? characterInfoTab.itemSummary[modelData.flag] : false
                        onClicked: {
                            if (characterInfoTab.itemSummary) {
                                characterInfoTab.itemSummary[modelData.flag] = checked
                                ++characterInfoTab.listRevision
                            }
                            checked = Qt.binding(function() {
                                return characterInfoTab.itemSummary ? characterInfoTab.itemSummary[modelData.flag] : false
                            })
                        }
                    }
                }
            }

            // The appearances page lists outfits, mounts or summon skins.
            RowLayout {
                visible: characterInfoTab.dialogCategory === CharacterInfoDialogController.OutfitsMountsSummonSkins
                spacing: NorvaStyle.marginRelated

                Repeater {
                    model: characterInfoTab.outfitKinds
                    delegate: NorvaButton {
                        objectName: "characterInfoOutfitKind" + modelData.filter
                        text: modelData.text
                        implicitWidth: Math.max(NorvaStyle.buttonWidthDefault, textFitWidth)
                        checkable: true
                        checked: characterInfoTab.outfitMountModel
                                 ? characterInfoTab.outfitMountModel.typeFilter === modelData.filter : false
                        onClicked: {
                            if (characterInfoTab.outfitMountModel) {
                                characterInfoTab.outfitMountModel.typeFilter = modelData.filter
                                ++characterInfoTab.listRevision
                            }
                            checked = Qt.binding(function() {
                                return characterInfoTab.outfitMountModel
                                       ? characterInfoTab.outfitMountModel.typeFilter === modelData.filter : false
                            })
                        }
                    }
                }
            }

            // The achievements page sorts and filters its list, under the points and counts.
            ColumnLayout {
                visible: characterInfoTab.dialogCategory === CharacterInfoDialogController.Achievements
                spacing: 2

                NorvaText {
                    objectName: "characterInfoAchievementsSummary"
                    Layout.fillWidth: true
                    wrapMode: Text.WordWrap
                    textFormat: Text.PlainText
                    styleType: "Dialog"
                    text: characterInfoTab.achievements
                          ? qsTrId("charinfo_achievements_summary")
                                .arg(TextHelper.formatNumberWithThousandSeparators(
                                         characterInfoTab.achievements.achievementPointsSum))
                                .arg(characterInfoTab.achievements.unlockedRegularAchievements)
                                .arg(characterInfoTab.achievements.totalRegularAchievements)
                                .arg(characterInfoTab.achievements.unlockedSecretAchievements)
                                .arg(characterInfoTab.achievements.totalSecretAchievements)
                          : ""
                }

                NorvaText {
                    objectName: "characterInfoAchievementGrades"
                    Layout.fillWidth: true
                    wrapMode: Text.WordWrap
                    textFormat: Text.PlainText
                    styleType: "Dialog"
                    text: characterInfoTab.achievements
                          ? qsTrId("charinfo_achievements_grades")
                                .arg(characterInfoTab.achievements.unlockedGrade1Achievements)
                                .arg(characterInfoTab.achievements.unlockedGrade2Achievements)
                                .arg(characterInfoTab.achievements.unlockedGrade3Achievements)
                                .arg(characterInfoTab.achievements.unlockedGrade4Achievements)
                          : ""
                }

                Repeater {
                    model: [
                        { name: "Sort", property: "sortingCriterion", choices: characterInfoTab.achievementSortings },
                        { name: "Filter", property: "filterCriterion", choices: characterInfoTab.achievementFilters }
                    ]
                    delegate: RowLayout {
                        readonly property var choiceRow: modelData
                        spacing: NorvaStyle.marginRelated
                        Repeater {
                            model: choiceRow.choices
                            delegate: NorvaButton {
                                objectName: "characterInfoAchievements" + choiceRow.name + modelData.value
                                text: modelData.text
                                implicitWidth: Math.max(NorvaStyle.buttonWidthDefault, textFitWidth)
                                checkable: true
                                checked: characterInfoTab.achievements
                                         ? characterInfoTab.achievements[choiceRow.property] === modelData.value : false
                                onClicked: {
                                    if (characterInfoTab.achievements)
                                        characterInfoTab.achievements[choiceRow.property] = modelData.value
                                    checked = Qt.binding(function() {
                                        return characterInfoTab.achievements
                                               ? characterInfoTab.achievements[choiceRow.property] === modelData.value : false
                                    })
                                }
                            }
                        }
                    }
                }
            }

            // The titles page filters its titles by name and kind.
            RowLayout {
                visible: characterInfoTab.dialogCategory === CharacterInfoDialogController.Titles
                spacing: NorvaStyle.marginRelated

                NorvaTextSearchField {
                    id: titleNameFilter
                    objectName: "characterInfoTitleFilter"
                    Layout.preferredWidth: 150
                    onSearchTextChanged: {
                        if (characterInfoTab.titlesModel) {
                            characterInfoTab.titlesModel.nameFilter = searchText
                            ++characterInfoTab.listRevision
                        }
                    }
                }
                Repeater {
                    model: characterInfoTab.titleFilters
                    delegate: NorvaButton {
                        objectName: "characterInfoTitleKind" + modelData.value
                        text: modelData.text
                        implicitWidth: Math.max(NorvaStyle.buttonWidthDefault, textFitWidth)
                        checkable: true
                        checked: characterInfoTab.titlesModel ? characterInfoTab.titlesModel.titleFilter === modelData.value : false
                        onClicked: {
                            if (characterInfoTab.titlesModel) {
                                characterInfoTab.titlesModel.titleFilter = modelData.value
                                ++characterInfoTab.listRevision
                            }
                            checked = Qt.binding(function() {
                                return characterInfoTab.titlesModel
                                       ? characterInfoTab.titlesModel.titleFilter === modelData.value : false
                            })
                        }
                    }
                }
            }

            // The inspection page as the inspection of a player shows it: the ten equipment
            // slots in two columns, each with its object or its slot's picture, beside the
            // details of the entry under the pointer (the character's own while none is).
            RowLayout {
                id: inspectionView
                objectName: "characterInfoInspection"

                readonly property var entries: characterInfoTab.controller ? characterInfoTab.controller.inspectPlayerList : []
                // The slot under the pointer, -1 for none.
                property int hoveredIndex: -1
                readonly property var shownEntry: hoveredIndex >= 0 && hoveredIndex < entries.length
                                                  ? entries[hoveredIndex] : (entries.length > 10 ? entries[10] : null)

                onEntriesChanged: hoveredIndex = -1
                visible: characterInfoTab.dialogCategory === CharacterInfoDialogController.InspectCharacter
                         && entries.length > 0
                Layout.fillWidth: true
                Layout.alignment: Qt.AlignTop
                spacing: NorvaStyle.marginRelated

                Grid {
                    Layout.alignment: Qt.AlignTop
                    columns: 2
                    spacing: 4
                    Repeater {
                        model: Math.min(inspectionView.entries.length, 10)
                        delegate: InspectEntryPicture {
                            objectName: "characterInfoInspectionSlot_" + (index + 1)
                            entry: inspectionView.entries[index]
                            MouseArea {
                                anchors.fill: parent
                                hoverEnabled: true
                                onEntered: inspectionView.hoveredIndex = index
                                onExited: if (inspectionView.hoveredIndex === index) inspectionView.hoveredIndex = -1
                            }
                        }
                    }
                }
                ColumnLayout {
                    Layout.fillWidth: true
                    Layout.alignment: Qt.AlignTop
                    spacing: 2

                    NorvaText {
                        objectName: "characterInfoInspectionName"
                        Layout.fillWidth: true
                        text: inspectionView.shownEntry ? inspectionView.shownEntry.objectName : ""
                        textFormat: Text.PlainText
                        styleType: "Dialog"
                        font.bold: true
                        wrapMode: Text.Wrap
                    }
                    NorvaText {
                        objectName: "characterInfoInspectionDetails"
                        Layout.fillWidth: true
                        text: inspectionView.shownEntry ? inspectionView.shownEntry.objectInformation : ""
                        textFormat: Text.RichText
                        styleType: "Dialog"
                        wrapMode: Text.Wrap
                    }
                }
            }

            ListView {
                id: pageList
                objectName: "characterInfoPageList"
                Layout.fillWidth: true
                Layout.fillHeight: true
                clip: true
                model: characterInfoTab.pageLines
                delegate: RowLayout {
                    width: pageList.width
                    // An item's line starts with the item, framed by its loot value as in containers.
                    Item {
                        objectName: "characterInfoLineObject"
                        visible: modelData.typeId !== undefined
                        Layout.preferredWidth: 20
                        Layout.preferredHeight: 20
                        Image {
                            objectName: "characterInfoLineLootUnder"
                            anchors.fill: parent
                            visible: source != ""
                            source: parent.visible && modelData.lootUnder ? modelData.lootUnder : ""
                        }
                        SingleObjecAppearanceInstanceRenderer {
                            anchors.fill: parent
                            typeid: parent.visible ? modelData.typeId : 0
                        }
                        Image {
                            objectName: "characterInfoLineLootOver"
                            anchors.fill: parent
                            visible: source != ""
                            source: parent.visible && modelData.lootOver ? modelData.lootOver : ""
                        }
                    }
                    // A line about a damage type starts with the type's icon.
                    Image {
                        objectName: "characterInfoLineIcon"
                        visible: modelData.icon !== undefined && String(modelData.icon) !== ""
                        source: visible ? modelData.icon : ""
                        Layout.preferredWidth: 16
                        Layout.preferredHeight: 16
                    }
                    NorvaText {
                        objectName: "characterInfoLineCaption"
                        Layout.fillWidth: true
                        text: modelData.caption
                        textFormat: Text.PlainText
                        elide: Text.ElideRight
                        styleType: "Dialog"
                        font.bold: modelData.heading === true

                        MouseArea {
                            // An item's line opens the item's information, an outfit's, mount's or
                            // summon skin's line the outfit dialog showing it.
                            objectName: "characterInfoLineArea"
                            anchors.fill: parent
                            enabled: modelData.typeId !== undefined || modelData.outfitId !== undefined
                            acceptedButtons: Qt.LeftButton
                            onClicked: {
                                if (modelData.typeId !== undefined)
                                    characterInfoTab.controller.openItemInformation(modelData.typeId)
                                else
                                    characterInfoTab.controller.openOutfitDialog(modelData.outfitId, modelData.isOutfit,
                                                                                 modelData.isMount, modelData.isSummonSkin)
                            }
                        }
                        MouseArea {
                            // A title's line opens the title's context menu on a right click.
                            objectName: "characterTitleMenuArea"
                            anchors.fill: parent
                            enabled: modelData.titleId !== undefined
                            acceptedButtons: Qt.RightButton
                            onClicked: characterInfoTab.controller.showContextMenuForCharacterTitleID(modelData.titleId)
                        }
                    }
                    NorvaText {
                        objectName: "characterInfoLineValue"
                        text: modelData.value
                        textFormat: Text.PlainText
                        styleType: "Dialog"
                        color: modelData.warning === true ? "#D33C3C" : NorvaStyle.textColors["Dialog"]
                    }
                }
            }

            NorvaButton {
                objectName: "characterInfoXpBoostButton"
                visible: characterInfoTab.dialogCategory === CharacterInfoDialogController.GeneralStats
                         && characterInfoTab.xpBoostButtonShown
                text: qsTrId("skills_widget_xp_boost_button")
                implicitWidth: Math.max(NorvaStyle.buttonWidthDefault, textFitWidth)
                onClicked: characterInfoTab.controller.openStoreWithXpBoostCategory()
            }
            NorvaButton {
                objectName: "characterInfoBlessingsButton"
                visible: characterInfoTab.dialogCategory === CharacterInfoDialogController.CombatStats
                text: qsTrId("inventory_blessings")
                implicitWidth: Math.max(NorvaStyle.buttonWidthDefault, textFitWidth)
                onClicked: characterInfoTab.controller.openBlessingsDialog()
            }

            RowLayout {
                visible: characterInfoTab.dialogCategory === CharacterInfoDialogController.Deaths
                         || characterInfoTab.dialogCategory === CharacterInfoDialogController.Kills
                spacing: NorvaStyle.marginRelated

                NorvaButton {
                    objectName: "characterInfoPreviousPage"
                    text: qsTrId("charinfo_previous_page")
                    implicitWidth: Math.max(NorvaStyle.buttonWidthDefault, textFitWidth)
                    enabled: characterInfoTab.controller ? characterInfoTab.controller.currentPage > 1 : false
                    onClicked: characterInfoTab.controller.previousPaginatedPage()
                }
                NorvaText {
                    text: characterInfoTab.controller
                          ? qsTrId("charinfo_page_of").arg(characterInfoTab.controller.currentPage).arg(characterInfoTab.controller.numberOfPages)
                          : ""
                    textFormat: Text.PlainText
                    styleType: "Dialog"
                }
                NorvaButton {
                    objectName: "characterInfoNextPage"
                    text: qsTrId("charinfo_next_page")
                    implicitWidth: Math.max(NorvaStyle.buttonWidthDefault, textFitWidth)
                    enabled: characterInfoTab.controller
                             ? characterInfoTab.controller.currentPage < characterInfoTab.controller.numberOfPages : false
                    onClicked: characterInfoTab.controller.nextPaginatedPage()
                }
            }
        }
    }

    // The current page as caption and value lines.
    readonly property var pageLines: {
        var Lines = []
        var Controller = characterInfoTab.controller
        if (!Controller)
            return Lines
        var Category = characterInfoTab.dialogCategory
        var Revision = characterInfoTab.listRevision
        var Index
        // Separator types: 0 a value line, 1 a wider space, 2 a separator, 3 a section's heading,
        // 4 the experience boost button (not a line). Spaces and separators carry no caption of
        // their own and show as an empty line.
        var addRows = function(Rows) {
            for (var Row = 0; Row < Rows.length; ++Row) {
                if (!Rows[Row].entryVisible)
                    continue
                var Separator = Rows[Row].separatorType
                if (Separator === 1 || Separator === 2)
                    Lines.push({ caption: "", value: "" })
                else if (Separator === 3)
                    Lines.push({ caption: Rows[Row].caption, value: "", heading: true })
                else if (Separator !== 4)
                    Lines.push({ caption: Rows[Row].caption, value: Rows[Row].valueString })
            }
        }
        // Extra names the roles that each line also carries: { line field: role }.
        var addModel = function(Model, Caption, Value, Extra) {
            if (!Model)
                return
            for (var Row = 0; Row < Model.rowCount(); ++Row) {
                var ModelIndex = Model.index(Row, 0)
                var Line = { caption: String(Model.data(ModelIndex, Caption)),
                             value: Value >= 0 ? String(Model.data(ModelIndex, Value)) : "" }
                for (var Field in Extra)
                    Line[Field] = Model.data(ModelIndex, Extra[Field])
                Lines.push(Line)
            }
        }
        if (Category === CharacterInfoDialogController.GeneralStats) {
            addRows(Controller.characterStatsFirstBlock)
            addRows(Controller.characterStatsSecondBlock)
            if (Controller.accountInfos) {
                Lines.push({ caption: qsTrId("charinfo_loyalty_title"), value: Controller.accountInfos.loyaltyTitle })
                // The account's badges under their heading, each by its icon (role 259) and name (258).
                var Badges = Controller.accountInfos.accountBadges
                if (Badges && Badges.rowCount() > 0) {
                    Lines.push({ caption: qsTrId("charinfo_account_badges"), value: "", heading: true })
                    addModel(Badges, 258, -1, { icon: 259 })
                }
            }
        } else if (Category === CharacterInfoDialogController.CombatStats) {
            var Combat = Controller.combatStats
            if (Combat) {
                Lines.push({ caption: qsTrId("charinfo_attack"), value: Combat.attackValueString + " " + Combat.attackTypeName,
                             icon: Combat.attackTypeImageSource })
                // The share of the attack that turns into another element, with that element.
                if (Combat.hasSpecialAttackConversion)
                    Lines.push({ caption: qsTrId("charinfo_special_attack"),
                                 value: Combat.specialAttackConversionString + " " + Combat.specialAttackTypeName,
                                 icon: Combat.specialAttackTypeImageSource })
                Lines.push({ caption: qsTrId("charinfo_defense"), value: Combat.defenseValueString })
                Lines.push({ caption: qsTrId("charinfo_armor"), value: Combat.armorValueString })
                Lines.push({ caption: qsTrId("charinfo_blessings"), value: Combat.currentBlessings + "/" + Combat.maxBlessings })
                // Under a heading of their own, so that a reduction does not read as the
                // blessings' figure above it.
                if (Combat.damageReductions.length > 0)
                    Lines.push({ caption: qsTrId("charinfo_damage_reductions"), value: "", heading: true })
                for (Index = 0; Index < Combat.damageReductions.length; ++Index)
                    Lines.push({ caption: Combat.damageReductions[Index].damageTypeName,
                                 value: Combat.damageReductions[Index].reductionPercentString,
                                 icon: Combat.damageReductions[Index].iconSource })
            }
            addRows(Controller.characterStatsSecondBlock)
            if (Controller.characterConcoctionsBlock.length > 0)
                Lines.push({ caption: qsTrId("charinfo_active_concoctions"), value: "", heading: true })
            for (Index = 0; Index < Controller.characterConcoctionsBlock.length; ++Index)
                Lines.push({ caption: Controller.characterConcoctionsBlock[Index].name !== ""
                                      ? Controller.characterConcoctionsBlock[Index].name : qsTrId("dummy_unknown"),
                             value: TextHelper.formatSecondsToShortHoursMinutesSecondsTimeString(
                                        Controller.characterConcoctionsBlock[Index].secondsRemaining) })
        } else if (Category === CharacterInfoDialogController.Deaths) {
            for (Index = 0; Index < Controller.characterDeaths.length; ++Index)
                Lines.push({ caption: Controller.characterDeaths[Index].description,
                             value: Controller.characterDeaths[Index].timestamp })
        } else if (Category === CharacterInfoDialogController.Kills) {
            for (Index = 0; Index < Controller.characterKills.length; ++Index)
                // An unjustified kill (kind 1) is the one that costs the killer: its kind stands out.
                Lines.push({ caption: Controller.characterKills[Index].description,
                             value: Controller.characterKills[Index].unjustified,
                             warning: Controller.characterKills[Index].unjustifiedCode === 1 })
        } else if (Category === CharacterInfoDialogController.Achievements) {
            var Achievements = Controller.achievementsController ? Controller.achievementsController.achievementList : []
            for (Index = 0; Index < Achievements.length; ++Index)
                Lines.push({ caption: Achievements[Index].name, value: Achievements[Index].unlockDateString })
        } else if (Category === CharacterInfoDialogController.Items) {
            // Roles: 257 the type id, 259 the name, 260 to 264 the inventoryAmount, stashAmount,
            // depotAmount, inboxAmount and storeInboxAmount, 265 the totalAmount, 266 and 267 the
            // lootValueSourceUnder and lootValueSourceOver frames. The value is the total with
            // the amount in each place that holds some.
            var First = Lines.length
            addModel(Controller.itemSummary, 259, 265, { typeId: 257, lootUnder: 266, lootOver: 267 })
            for (Index = First; Index < Lines.length; ++Index) {
                var Places = []
                for (var Place = 0; Place < characterInfoTab.itemPlaces.length; ++Place) {
                    var Amount = Number(Controller.itemSummary.data(
                                            Controller.itemSummary.index(Index - First, 0), 260 + Place))
                    if (Amount > 0)
                        Places.push(qsTrId("charinfo_items_place_amount").arg(characterInfoTab.itemPlaces[Place].text)
                                                                          .arg(Amount))
                }
                Lines[Index].value = qsTrId("charinfo_items_total_and_places").arg(Lines[Index].value)
                                                                               .arg(Places.join(", "))
            }
        } else if (Category === CharacterInfoDialogController.OutfitsMountsSummonSkins) {
            // Roles: 257 the id, 258 the name, 261 and 262 hasFirstAddon and hasSecondAddon, 263 to
            // 265 the kind. An outfit's value names the add-ons the character owns.
            addModel(Controller.outfitMountModel, 258, -1, { outfitId: 257, isOutfit: 263, isMount: 264, isSummonSkin: 265,
                                                             firstAddon: 261, secondAddon: 262 })
            for (Index = 0; Index < Lines.length; ++Index) {
                var Addons = []
                if (Lines[Index].firstAddon === true)
                    Addons.push(qsTrId("outfit_dialog_first_addon"))
                if (Lines[Index].secondAddon === true)
                    Addons.push(qsTrId("outfit_dialog_second_addon"))
                Lines[Index].value = Addons.join(", ")
            }
        } else if (Category === CharacterInfoDialogController.StorePurchases) {
            var Store = Controller.storePurchases
            if (Store) {
                Lines.push({ caption: qsTrId("charinfo_store_xp_boost"), value: Store.remainingStoreXpBoost })
                Lines.push({ caption: qsTrId("charinfo_daily_reward_xp_boost"), value: Store.remainingDailyRewardXpBoost })
                Lines.push({ caption: qsTrId("charinfo_prey_slots"), value: String(Store.preySlots) })
                Lines.push({ caption: qsTrId("charinfo_prey_wildcards"), value: String(Store.preyWildcards) })
                Lines.push({ caption: qsTrId("charinfo_collection_tokens"), value: String(Store.collectionTokens) })
                Lines.push({ caption: qsTrId("charinfo_charm_expansion"), value: qsTrId(Store.hasCharmExpansion ? "yes" : "no") })
                Lines.push({ caption: qsTrId("charinfo_hirelings"), value: String(Store.hirelings) })
                if (Store.hirelingJobs.length > 0)
                    Lines.push({ caption: qsTrId("charinfo_hireling_jobs"), value: Store.hirelingJobs.join(", ") })
                // Each list under its heading, with the number held: roles 257 the name and 258
                // the count of the blessings and hireling outfits; 257 the type id, 258 the name
                // and 259 the count of the house objects, which show their pictures.
                var Lists = [{ heading: "charinfo_store_blessings", model: Store.storeBlessings, name: 257, count: 258 },
                             { heading: "charinfo_hireling_outfits", model: Store.hirelingOutfits, name: 257, count: 258 },
                             { heading: "charinfo_house_items", model: Store.houseItems, name: 258, count: 259, typeId: 257 }]
                for (var List = 0; List < Lists.length; ++List) {
                    if (!Lists[List].model || Lists[List].model.rowCount() === 0)
                        continue
                    Lines.push({ caption: qsTrId(Lists[List].heading), value: "", heading: true })
                    addModel(Lists[List].model, Lists[List].name, Lists[List].count,
                             Lists[List].typeId !== undefined ? { typeId: Lists[List].typeId } : {})
                }
            }
        } else if (Category === CharacterInfoDialogController.Titles) {
            if (Controller.titlesInfo)
                Lines.push({ caption: qsTrId("charinfo_current_title"),
                             value: Controller.titlesInfo.isCurrentTitleActive
                                    ? Controller.titlesInfo.currentTitle
                                    : qsTrId("charinfo_current_title_locked").arg(Controller.titlesInfo.currentTitle) })
            var Titles = Controller.titlesInfo ? Controller.titlesInfo.titlesModel : null
            if (Titles) {
                // Role 258 is the title's id, 259 its name, 261 isPermanent, 262 isUnlocked, 263
                // canBeChosen: a right click on the current title offers to reset it, on a title
                // the character may choose to set it; a locked permanent title offers nothing. Its
                // value says whether it lasts and is won.
                for (Index = 0; Index < Titles.rowCount(); ++Index) {
                    var TitleIndex = Titles.index(Index, 0)
                    var State = [qsTrId(Titles.data(TitleIndex, 261) ? "charinfo_titles_filter_permanent"
                                                                     : "charinfo_titles_filter_temporary"),
                                 qsTrId(Titles.data(TitleIndex, 262) ? "charinfo_titles_filter_unlocked"
                                                                     : "charinfo_titles_filter_locked")]
                    var TitleId = Number(Titles.data(TitleIndex, 258))
                    var Line = { caption: String(Titles.data(TitleIndex, 259)), value: State.join(", ") }
                    if (Titles.data(TitleIndex, 263) || TitleId === Controller.titlesInfo.currentTitleId)
                        Line.titleId = TitleId
                    Lines.push(Line)
                }
            }
        }
        return Lines
    }
}
