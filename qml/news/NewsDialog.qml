import QtQuick 2.12
import QtQuick.Controls 1.4
import QtQuick.Layouts 1.1
import Norva.Components 1.0

// The news: a tab per category with its icon, the page of entries of the selected one with their headlines and
// texts, and paging. The controller decides what is shown; the view reports what the player opens.
NorvaDialog {
    id: newsDialog
    objectName: "newsDialog"
    width: 600

    property QtObject controller: null
    // The dialog tab (the controller's dialogTab) of each entry of its category list, in the list's
    // order: game contents 3, client features 1, useful info 2, major updates 4, support 5.
    readonly property var categoryTabs: [3, 1, 2, 4, 5]

    caption: qsTrId("news_dialog_caption")

    Component.onCompleted: {
        newsDialog.onReturnPressedFunction = function() {}
        newsDialog.onCancelPressedFunction = function() { if (newsDialog.controller) newsDialog.controller.requestClose() }
    }

    Item {
        width: parent.width
        height: 440

        ColumnLayout {
            anchors.fill: parent
            spacing: NorvaStyle.marginRelated

            Row {
                id: categoryTabs
                objectName: "newsCategoryTabs"
                spacing: NorvaStyle.marginRelated
                Layout.fillWidth: true
                Repeater {
                    model: newsDialog.controller ? newsDialog.controller.categoryList : []
                    delegate: NorvaButton {
                        objectName: "newsCategoryTab" + index
                        text: modelData.name
                        tooltipText: modelData.description
                        imageSourceUp: modelData.imageUrl
                        imageAnchor: "left"
                        imageXOffset: 4
                        textXOffset: 18
                        textHorizontalAlignment: Text.AlignLeft
                        width: Math.max(NorvaStyle.buttonWidthWide, textFitWidth)
                        // The category shown stays pressed.
                        checkable: true
                        useButtonShouldBeChecked: true
                        buttonShouldBeChecked: newsDialog.controller !== null
                                               && newsDialog.controller.dialogTab === newsDialog.categoryTabs[index]
                        onClicked: newsDialog.controller.selectMainCategory(index)
                    }
                }
            }

            // A category without entries says so; one whose entries are on their way, too.
            NorvaText {
                objectName: "newsNoEntries"
                visible: newsDialog.controller !== null && newsDialog.controller.entryList.length === 0
                Layout.fillWidth: true
                wrapMode: Text.WordWrap
                text: newsDialog.controller && newsDialog.controller.maxEntryCount > 0
                      ? qsTrId("news_loading_entries") : qsTrId("news_no_entries")
                styleType: "Dialog"
            }

            NorvaScrollView {
                Layout.fillWidth: true
                Layout.fillHeight: true
                Column {
                    id: entryColumn
                    objectName: "newsEntries"
                    width: newsDialog.width - 40
                    spacing: NorvaStyle.marginUnrelated
                    Repeater {
                        model: newsDialog.controller ? newsDialog.controller.entryList : []
                        delegate: Column {
                            id: entryItem
                            objectName: "newsEntry" + modelData.id
                            width: entryColumn.width
                            spacing: NorvaStyle.marginRelated
                            // The entry the client opened by itself starts open.
                            property bool expanded: false
                            onExpandedChanged: if (expanded) newsDialog.controller.openedNewsEntry(modelData.id)
                            Component.onCompleted: {
                                if (newsDialog.controller && newsDialog.controller.autoOpenNewsEntryID === modelData.id)
                                    expanded = true
                            }

                            // A click on the headline opens or closes the entry; its publication
                            // day stands at the right.
                            Item {
                                width: parent.width
                                height: Math.max(headline.implicitHeight, publicationDay.implicitHeight)
                                NorvaText {
                                    id: headline
                                    objectName: "newsHeadline" + modelData.id
                                    anchors.left: parent.left
                                    anchors.right: publicationDay.left
                                    anchors.rightMargin: NorvaStyle.marginRelated
                                    elide: Text.ElideRight
                                    textFormat: Text.PlainText
                                    text: (modelData.isRead ? "" : qsTrId("news_unread_mark") + " ") + modelData.headline

                                    MouseArea {
                                        objectName: "newsHeadlineClickArea"
                                        anchors.fill: parent
                                        cursorShape: Qt.PointingHandCursor
                                        onClicked: entryItem.expanded = !entryItem.expanded
                                    }
                                }
                                NorvaText {
                                    id: publicationDay
                                    objectName: "newsPublicationDay" + modelData.id
                                    anchors.right: parent.right
                                    textFormat: Text.PlainText
                                    styleType: "Caption"
                                    text: Qt.formatDate(modelData.displayFrom, "yyyy-MM-dd")
                                }
                            }
                            NorvaText {
                                objectName: "newsText" + modelData.id
                                visible: entryItem.expanded
                                width: parent.width
                                wrapMode: Text.Wrap
                                // The entry's rich text under the news style sheet, which colours
                                // its links.
                                textFormat: Text.RichText
                                text: modelData.stylesheet + modelData.text
                                onLinkActivated: newsDialog.controller.linkClicked(link)
                                onLinkHovered: newsDialog.controller.linkHoverChanged(link !== "")
                            }
                        }
                    }
                }
            }

            RowLayout {
                Layout.fillWidth: true
                NorvaButton {
                    objectName: "newsPreviousPage"
                    text: qsTrId("news_previous_page")
                    enabled: newsDialog.controller && newsDialog.controller.queriedEntriesBegin > 0
                    Layout.preferredWidth: Math.max(NorvaStyle.buttonWidthWide, textFitWidth)
                    onClicked: newsDialog.controller.showNewsWithLowerIndex()
                }
                NorvaText {
                    objectName: "newsPageRange"
                    Layout.fillWidth: true
                    horizontalAlignment: Text.AlignHCenter
                    text: newsDialog.controller && newsDialog.controller.maxEntryCount > 0
                          ? qsTrId("news_page_range").arg(newsDialog.controller.queriedEntriesBegin + 1)
                                                     .arg(newsDialog.controller.queriedEntriesEnd)
                                                     .arg(newsDialog.controller.maxEntryCount)
                          : ""
                }
                NorvaButton {
                    objectName: "newsNextPage"
                    text: qsTrId("news_next_page")
                    enabled: newsDialog.controller
                             && newsDialog.controller.queriedEntriesEnd < newsDialog.controller.maxEntryCount
                    Layout.preferredWidth: Math.max(NorvaStyle.buttonWidthWide, textFitWidth)
                    onClicked: newsDialog.controller.showNewsWithHigherIndex()
                }
                NorvaButton {
                    objectName: "newsCloseButton"
                    text: qsTrId("close")
                    Layout.preferredWidth: Math.max(NorvaStyle.buttonWidthWide, textFitWidth)
                    onClicked: newsDialog.controller.requestClose()
                }
            }
        }
    }
}
