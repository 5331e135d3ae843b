import QtQuick 2.12
import QtQuick.Layouts 1.1
import Norva.Components 1.0
import com.orlwick.qmlcomponents 1.0

// The depot search. The search view: a search field, the category selector, the classification
// selector and the market kinds with the depot's amounts; a left click asks for a kind's details,
// a right click goes to the controller with its button. The detail view: the kind's objects in the
// depot and the inbox as slots, its stash entries, the totals and the retrieve buttons; the level-up
// button returns to the search view.
NorvaSidebarWidget {
    id: depotSearchWidget
    objectName: "depotSearchWidget"

    readonly property QtObject controller: widgetController
    readonly property bool detailView: controller ? controller.showDetailList : false
    readonly property int slotSize: 34

    caption: qsTrId("depot_search_caption")
    picSource: "/images/icon-widget-search.png"
    levelUpButtonVisible: detailView
    // The search view's field and selectors whole, and below them the room of two rows: the text of
    // the empty list shows whole even where the column leaves the widget no more.
    minContentHeight: Math.max(120, searchList.y + 2 * slotSize + 4)
    maxContentHeight: 2000
    width: 172

    function searchByName(text) {
        if (controller)
            controller.requestNameSelect(text, false, false, false, false, controller.showLockerOnly)
    }

    // The name the category selector gives a market category; empty for one it does not list.
    function categoryText(identifier) {
        const list = controller ? controller.categories : []
        for (let i = 0; i < list.length; ++i) {
            if (list[i].categoryIdentifier === identifier)
                return list[i].text
        }
        return ""
    }

    // The button of a storage location (depot, stash or inbox); its tooltip says what it stands
    // for and how many of the chosen kind lie there.
    component StorageLocationButton: NorvaIconButton {
        property int count: 0
        // The count's text variants, longest first; the tooltip has room for the first.
        property string countText: ""
        Layout.preferredWidth: 16
        Layout.preferredHeight: 16
        tooltipText: qsTrId("depot_search_storage_location_tooltip") + "\n"
                     + (count === 1 ? qsTrId("depot_search_storage_location_count_tooltip_singular")
                                    : qsTrId("depot_search_storage_location_count_tooltip")).arg(countText.split("\u009c")[0])
    }

    Connections {
        target: depotSearchWidget.controller
        function onSetFocusToSearchField() { searchField.forceActiveFocus() }
        // The widget gave the keyboard up (a click beside it, a menu): the field lets go of it too,
        // so that the keys play again and the next click into the field takes it back.
        function onFocusChanged() {
            if (!depotSearchWidget.controller.hasFocus && searchField.activeFocus)
                searchField.focus = false
        }
    }

    content: Item {
        width: depotSearchWidget.width
        height: depotSearchWidget.maximizedContentHeight

        ColumnLayout {
            objectName: "searchView"
            anchors.fill: parent
            anchors.margins: 2
            visible: !depotSearchWidget.detailView
            spacing: 2

            RowLayout {
                Layout.fillWidth: true
                NorvaTextSearchField {
                    id: searchField
                    objectName: "searchField"
                    Layout.fillWidth: true
                    // Typing into the field keeps the keys from walking and from the hotkeys.
                    onActiveFocusChanged: {
                        if (activeFocus && depotSearchWidget.controller)
                            depotSearchWidget.controller.takeFocus()
                    }
                    onSearchTextChanged: {
                        if (searchText !== "") {
                            searchList.searchGiven = true
                            depotSearchWidget.searchByName(searchText)
                        }
                    }
                }
                NorvaIconButton {
                    objectName: "refreshButton"
                    sourceUp: "/images/icon-refresh.png"
                    tooltipText: qsTrId("depot_search_refresh_tooltip")
                    Layout.preferredWidth: 16
                    Layout.preferredHeight: 16
                    onClicked: depotSearchWidget.controller.requestRefresh()
                }
            }
            NorvaComboBox {
                objectName: "categorySelector"
                Layout.fillWidth: true
                model: depotSearchWidget.controller ? depotSearchWidget.controller.categories : []
                textRole: "text"
                currentIndex: -1
                // The controller's choice: a category of the list, or an empty box before one is
                // chosen and while the list filters by name.
                shownText: depotSearchWidget.controller && shouldBeCurrentIndex >= 0
                           ? depotSearchWidget.controller.selectedCategoryName : ""
                shouldBeCurrentIndex: depotSearchWidget.controller
                                      ? find(depotSearchWidget.controller.selectedCategoryName) : -1
                onActivated: {
                    searchList.searchGiven = true
                    // A category replaces the typed name, as the controller forgets it.
                    searchField.clearSearch()
                    const category = depotSearchWidget.controller.categories[index]
                    depotSearchWidget.controller.requestCategorySelect(category.categoryIdentifier, false, false,
                                                                       false, false,
                                                                       depotSearchWidget.controller.showLockerOnly)
                }
            }
            NorvaComboBox {
                objectName: "classificationSelector"
                Layout.fillWidth: true
                enabled: depotSearchWidget.controller ? depotSearchWidget.controller.enableTierAndClassificationSelection : false
                // Without a choice to offer, the greyed box names the filter.
                shownText: enabled ? currentText : qsTrId("depot_search_filter_classification")
                model: depotSearchWidget.controller ? depotSearchWidget.controller.availableClassifications : []
                shouldBeCurrentIndex: depotSearchWidget.controller ? depotSearchWidget.controller.indexOfSelectedClassification : -1
                onActivated: depotSearchWidget.controller.onClassificationFilterWasSelected(
                                 index, searchField.searchText, false, false, false, false,
                                 depotSearchWidget.controller.showLockerOnly)
            }
            NorvaComboBox {
                objectName: "tierSelector"
                Layout.fillWidth: true
                enabled: depotSearchWidget.controller ? depotSearchWidget.controller.enableTierSelection : false
                shownText: enabled ? currentText : qsTrId("depot_search_filter_tier")
                model: depotSearchWidget.controller ? depotSearchWidget.controller.availableTiers : []
                shouldBeCurrentIndex: depotSearchWidget.controller ? depotSearchWidget.controller.indexOfSelectedTier : -1
                onActivated: depotSearchWidget.controller.onTierFilterWasSelected(
                                 index, searchField.searchText, false, false, false, false,
                                 depotSearchWidget.controller.showLockerOnly)
            }
            ListView {
                id: searchList
                objectName: "searchList"

                // Whether a category or a name has been given: until then the list shows nothing.
                property bool searchGiven: false

                Layout.fillWidth: true
                Layout.fillHeight: true
                clip: true
                model: depotSearchWidget.controller ? depotSearchWidget.controller.appearanceTypeListModel : null
                delegate: MouseArea {
                    // A kind the depot holds none of stays in the list, greyed and without a count.
                    readonly property bool held: typeCount > 0
                    objectName: "searchedObject"
                    width: ListView.view.width
                    height: depotSearchWidget.slotSize
                    acceptedButtons: Qt.LeftButton | Qt.RightButton
                    onClicked: {
                        if (mouse.button === Qt.LeftButton && mouse.modifiers === Qt.NoModifier)
                            depotSearchWidget.controller.requestItemChosen(typeID, tier)
                        else
                            depotSearchWidget.controller.onSearchedItemClicked(typeID, tier, mouse.button, mouse.modifiers)
                    }
                    SingleObjecAppearanceInstanceRenderer {
                        id: searchedObject
                        width: 32
                        height: 32
                        opacity: parent.held ? 1 : 0.5
                        typeid: displayTypeID
                        cumulativeCount: 1
                    }
                    NorvaText {
                        objectName: "searchedObjectText"
                        anchors.left: searchedObject.right
                        anchors.leftMargin: 4
                        anchors.right: parent.right
                        anchors.verticalCenter: parent.verticalCenter
                        text: parent.held ? NorvaStyle.mapRenderings(countString, function(rendering) { return typeName + "  " + rendering })
                                          : typeName
                        textFormat: Text.PlainText
                        styleType: parent.held ? "Default" : "Disabled"
                        elide: Text.ElideRight
                    }
                    // The whole count with its group separators and the name, which the row may
                    // cut, and the kind's category, as a list found by name mixes them.
                    Tooltip {
                        objectName: "searchedObjectTooltip"
                        anchors.fill: parent
                        text: {
                            const category = depotSearchWidget.categoryText(marketcategory)
                            const object = parent.held ? countAndNameTooltip : typeName
                            return category !== "" ? object + "\n" + category : object
                        }
                    }
                }

                NorvaText {
                    objectName: "searchListEmpty"
                    anchors.fill: parent
                    anchors.margins: NorvaStyle.marginRelated
                    visible: searchList.count === 0
                    horizontalAlignment: Text.AlignHCenter
                    wrapMode: Text.WordWrap
                    textFormat: Text.PlainText
                    styleType: "Dialog"
                    text: searchList.searchGiven ? qsTrId("depot_search_nothing_found")
                                                 : qsTrId("depot_search_choose_category_or_name")
                }
            }
        }

        ColumnLayout {
            objectName: "detailView"
            anchors.fill: parent
            anchors.margins: 2
            visible: depotSearchWidget.detailView
            spacing: 2

            RowLayout {
                Layout.fillWidth: true
                NorvaText {
                    objectName: "detailName"
                    Layout.fillWidth: true
                    text: depotSearchWidget.controller ? depotSearchWidget.controller.detailListObjectName : ""
                    textFormat: Text.PlainText
                    elide: Text.ElideRight
                }
                // Asks the server again where the chosen kind lies.
                NorvaIconButton {
                    objectName: "searchButton"
                    sourceUp: "/images/icon-displayresults.png"
                    tooltipText: qsTrId("depot_search_search_tooltip")
                    Layout.preferredWidth: 16
                    Layout.preferredHeight: 16
                    onClicked: depotSearchWidget.controller.requestSearch()
                }
            }

            Repeater {
                model: [
                    { location: 0, list: "depotAppearanceTypeListModel", total: "totalCountDepotString",
                      count: "totalCountDepot", icon: "/images/icon-depot.png" },
                    { location: 2, list: "inboxAppearanceTypeListModel", total: "totalCountInboxString",
                      count: "totalCountInbox", icon: "/images/icon-inbox.png" }
                ]
                delegate: ColumnLayout {
                    readonly property int storageLocation: modelData.location
                    Layout.fillWidth: true
                    spacing: 1
                    RowLayout {
                        Layout.fillWidth: true
                        StorageLocationButton {
                            objectName: "storageLocationButton" + storageLocation
                            sourceUp: modelData.icon
                            count: depotSearchWidget.controller ? depotSearchWidget.controller[modelData.count] : 0
                            countText: depotSearchWidget.controller ? depotSearchWidget.controller[modelData.total] : ""
                        }
                        NorvaText {
                            objectName: "totalCount" + storageLocation
                            Layout.fillWidth: true
                            text: depotSearchWidget.controller ? depotSearchWidget.controller[modelData.total] : ""
                            textFormat: Text.PlainText
                            elide: Text.ElideRight
                        }
                        NorvaButton {
                            objectName: "retrieveButton" + storageLocation
                            enabled: depotSearchWidget.controller ? depotSearchWidget.controller.isAppearanceAllowedToRetrieve : false
                            text: qsTrId("depot_search_retrieve_displayed")
                            // Containers are never retrieved from here; the button says why it is off.
                            tooltipText: enabled ? "" : qsTrId("depot_search_no_containers_tooltip")
                            onClicked: depotSearchWidget.controller.requestRetrieveFromDepotInbox(storageLocation)
                        }
                    }
                    // The location's slots over the area they lie in: where the area holds no
                    // object, nothing can be dropped or picked as a target, and the cursor says so.
                    Item {
                        objectName: "slotArea" + storageLocation
                        Layout.fillWidth: true
                        Layout.preferredHeight: Math.max(depotSearchWidget.slotSize, slotFlow.height)

                        // A sibling below the slots, so that a slot under the pointer leaves it.
                        MouseArea {
                            objectName: "emptySlotArea" + storageLocation
                            anchors.fill: parent
                            acceptedButtons: Qt.NoButton
                            hoverEnabled: true
                            onEntered: depotSearchWidget.controller.emptySlotAreaEntered()
                            onExited: depotSearchWidget.controller.emptySlotAreaExited()
                        }

                        Flow {
                            id: slotFlow
                            width: parent.width
                            Repeater {
                                model: depotSearchWidget.controller ? depotSearchWidget.controller[modelData.list] : null
                                delegate: MouseArea {
                                    width: depotSearchWidget.slotSize
                                    height: depotSearchWidget.slotSize
                                    visible: typeID !== 0
                                    acceptedButtons: Qt.LeftButton | Qt.RightButton
                                    hoverEnabled: true
                                    onClicked: depotSearchWidget.controller.slotClicked(storageLocation, index, mouse.button, mouse.modifiers)
                                    onEntered: depotSearchWidget.controller.slotEntered(storageLocation, index)
                                    onExited: depotSearchWidget.controller.slotExited(storageLocation, index)
                                    NorvaSunkenRectangle {
                                        anchors.fill: parent
                                    }
                                    SingleObjecAppearanceInstanceRenderer {
                                        anchors.centerIn: parent
                                        width: 32
                                        height: 32
                                        typeid: typeID
                                        cumulativeCount: cumulativeCount
                                    }
                                    // While the player chooses a target, a release over the slot chooses it.
                                    NorvaTargetSelection {
                                        objectName: "slotTargetSelection_" + storageLocation + "_" + index
                                        anchors.fill: parent
                                        onTargetSelected: depotSearchWidget.controller.slotTargetSelected(storageLocation, index)
                                    }
                                }
                            }
                        }
                    }
                }
            }

            StorageLocationButton {
                objectName: "storageLocationButton1"
                visible: stashList.count > 0
                sourceUp: "/images/icon-supplystash.png"
                count: depotSearchWidget.controller ? depotSearchWidget.controller.totalCountStash : 0
                countText: depotSearchWidget.controller ? depotSearchWidget.controller.totalCountStashString : ""
            }
            ListView {
                id: stashList
                objectName: "stashList"
                Layout.fillWidth: true
                Layout.preferredHeight: Math.max(depotSearchWidget.slotSize, count * depotSearchWidget.slotSize)
                model: depotSearchWidget.controller ? depotSearchWidget.controller.stashAppearanceTypeListModel : null
                delegate: MouseArea {
                    width: ListView.view.width
                    height: depotSearchWidget.slotSize
                    acceptedButtons: Qt.LeftButton | Qt.RightButton
                    onClicked: depotSearchWidget.controller.slotClicked(1, index, mouse.button, mouse.modifiers)
                    onDoubleClicked: depotSearchWidget.controller.requestRetrieveFromStash(typeID)
                    SingleObjecAppearanceInstanceRenderer {
                        id: stashObject
                        width: 32
                        height: 32
                        typeid: displayTypeID
                        cumulativeCount: 1
                    }
                    NorvaText {
                        objectName: "stashCount"
                        anchors.left: stashObject.right
                        anchors.leftMargin: 4
                        anchors.right: parent.right
                        anchors.verticalCenter: parent.verticalCenter
                        text: countString
                        textFormat: Text.PlainText
                        elide: Text.ElideRight
                    }
                }
            }
            Item {
                Layout.fillHeight: true
            }
        }

        // The explanation of the whole widget while lens help is on.
        Lenshelp {
            objectName: "depotSearchLenshelp"
            anchors.fill: parent
            caption: qsTrId("depot_search_lenshelp_caption")
            content: qsTrId("depot_search_lenshelp")
        }
    }
}
