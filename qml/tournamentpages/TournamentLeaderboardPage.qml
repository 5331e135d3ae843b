import QtQuick 2.5
import QtQuick.Layouts 1.1
import com.orlwick.qmlcomponents 1.0
import Norva.Components 1.0

// The leaderboard tab: the world choice, one page of the leaderboard with paging, the own place,
// a name search and the seconds until the list refreshes itself.
Item {
    id: page
    objectName: "tournamentLeaderboardPage"

    property QtObject controller: null
    readonly property QtObject leaderboardData: controller ? controller.tournamentLeaderboardData : null

    ColumnLayout {
        anchors.fill: parent
        spacing: NorvaStyle.marginRelated

        RowLayout {
            Layout.fillWidth: true
            spacing: NorvaStyle.marginRelated

            NorvaComboBox {
                objectName: "worldSelection"
                Layout.fillWidth: true
                model: page.controller ? page.controller.availableWorlds : []
                currentIndex: page.controller ? page.controller.indexOfSelectedWorld : -1
                onActivated: {
                    if (page.controller)
                        page.controller.onSelectedWorldChanged(index)
                }
            }
            NorvaText {
                objectName: "remainingSeconds"
                text: page.controller
                      ? qsTrId("tournament_leaderboard_next_update").arg(
                            TextHelper.formatSecondsToShortDaysHoursMinOrHoursMinOrMinSecondsOrSecondsTimeString(
                                page.controller.remainingSeconds))
                      : ""
                styleType: "Dialog"
            }
        }

        NorvaText {
            objectName: "noData"
            visible: page.controller !== null && !page.controller.dataAvailable
            text: qsTrId("tournament_leaderboard_no_search_results_caption")
            styleType: "Dialog"
        }

        // The column headings, aligned with the rows below.
        Item {
            objectName: "leaderboardHeadings"
            Layout.fillWidth: true
            implicitHeight: headingCharacter.implicitHeight
            visible: page.controller !== null && page.controller.dataAvailable

            NorvaText {
                id: headingRank
                width: 40
                horizontalAlignment: Text.AlignRight
                text: qsTrId("tournament_leaderboard_column_rank")
                styleType: "Caption"
            }
            NorvaText {
                id: headingCharacter
                anchors.left: headingRank.right
                anchors.leftMargin: NorvaStyle.marginRelated
                width: 160
                text: qsTrId("tournament_leaderboard_column_character")
                styleType: "Caption"
            }
            NorvaText {
                anchors.left: headingCharacter.right
                anchors.leftMargin: NorvaStyle.marginRelated
                width: 100
                text: qsTrId("tournament_leaderboard_column_vocation")
                styleType: "Caption"
            }
            NorvaText {
                anchors.right: parent.right
                text: qsTrId("tournament_leaderboard_column_score")
                styleType: "Caption"
            }
        }

        ListView {
            objectName: "leaderboardList"
            Layout.fillWidth: true
            Layout.fillHeight: true
            clip: true
            visible: page.controller !== null && page.controller.dataAvailable
                     && !page.controller.showLoadingComponent
            model: page.leaderboardData ? page.leaderboardData.leaderboardEntryModel : null
            currentIndex: page.controller ? page.controller.selectedIndex : -1
            delegate: Item {
                id: rowItem
                objectName: "leaderboardRow"
                readonly property int trophyId: model.trophyID
                readonly property int rewardItemId: model.rewardItemID
                readonly property int deedId: model.deedID
                width: ListView.view.width
                height: Math.max(rowCharacter.implicitHeight, trophyId + rewardItemId + deedId > 0 ? 16 : 0) + 2

                NorvaText {
                    id: rowRank
                    width: 40
                    horizontalAlignment: Text.AlignRight
                    text: model.rank + "."
                    styleType: "Dialog"
                }
                // Up or down since the previous update; the server asks for the intense colours
                // where the move matters.
                Text {
                    id: rowMovement
                    objectName: "rowMovement"
                    anchors.left: rowRank.right
                    anchors.leftMargin: 2
                    anchors.verticalCenter: rowRank.verticalCenter
                    width: 10
                    font.pixelSize: 9
                    textFormat: Text.PlainText
                    text: model.movement === 1 ? "\u25B2" : model.movement === 2 ? "\u25BC" : ""
                    color: model.movement === 1 ? (model.showMovementInIntenseColors ? NorvaStyle.green1 : "#7A9A6E")
                                                : (model.showMovementInIntenseColors ? NorvaStyle.red1 : "#B07A7A")
                }
                NorvaText {
                    id: rowCharacter
                    anchors.left: rowMovement.right
                    anchors.leftMargin: NorvaStyle.marginRelated
                    width: 160
                    elide: Text.ElideRight
                    textFormat: Text.PlainText
                    text: model.character
                    styleType: model.isOnline ? "WhiteCaption" : "Dialog"
                }
                NorvaText {
                    anchors.left: rowCharacter.right
                    anchors.leftMargin: NorvaStyle.marginRelated
                    width: 100
                    elide: Text.ElideRight
                    text: model.vocation
                    styleType: "Dialog"
                }
                // The objects this rank wins: trophy, item and deed.
                Row {
                    objectName: "rowRewardObjects"
                    anchors.right: rowScore.left
                    anchors.rightMargin: NorvaStyle.marginRelated
                    anchors.verticalCenter: parent.verticalCenter
                    spacing: 2
                    Repeater {
                        model: [rowItem.trophyId, rowItem.rewardItemId, rowItem.deedId].filter(function (id) { return id > 0 })
                        delegate: SingleObjecAppearanceInstanceRenderer {
                            objectName: "rowRewardObject"
                            width: 16
                            height: 16
                            typeid: modelData
                        }
                    }
                }
                NorvaText {
                    id: rowScore
                    anchors.right: parent.right
                    text: model.score
                    styleType: "Dialog"
                }
                Tooltip {
                    objectName: "rowTooltip"
                    anchors.fill: parent
                    text: {
                        var Lines = []
                        if (model.previousRank > 0)
                            Lines.push(qsTrId("tournament_leaderboard_previous_rank").arg(model.previousRank))
                        if (model.tournamentCoins > 0 || model.norvaCoins > 0 || model.vouchers > 0
                                || rowItem.trophyId > 0 || rowItem.rewardItemId > 0 || rowItem.deedId > 0)
                            Lines.push(qsTrId("tournament_leaderboard_reward")
                                       .arg(TextHelper.formatNumberWithThousandSeparators(model.tournamentCoins))
                                       .arg(TextHelper.formatNumberWithThousandSeparators(model.norvaCoins))
                                       .arg(TextHelper.formatNumberWithThousandSeparators(model.vouchers)))
                        return Lines.join("\n")
                    }
                }
            }
        }

        RowLayout {
            Layout.fillWidth: true
            spacing: NorvaStyle.marginRelated

            NorvaButton {
                objectName: "firstPageButton"
                text: "<<"
                onClicked: if (page.controller) page.controller.onClickedFirstPage()
            }
            NorvaButton {
                objectName: "previousPageButton"
                text: "<"
                enabled: page.controller !== null && page.controller.selectedPage > 1
                onClicked: if (page.controller) page.controller.onClickedPreviousPage()
            }
            NorvaText {
                objectName: "pageText"
                text: page.controller ? qsTrId("page_current_and_max").arg(page.controller.selectedPage)
                                        .arg(page.controller.totalPages) : ""
                styleType: "Dialog"
            }
            NorvaButton {
                objectName: "nextPageButton"
                text: ">"
                enabled: page.controller !== null && page.controller.selectedPage < page.controller.totalPages
                onClicked: if (page.controller) page.controller.onClickedNextPage()
            }
            NorvaButton {
                objectName: "lastPageButton"
                text: ">>"
                onClicked: if (page.controller) page.controller.onClickedLastPage()
            }
            Item { Layout.fillWidth: true }
            NorvaButton {
                objectName: "showMyPlaceButton"
                text: qsTrId("tournament_widget_own_rank")
                width: Math.max(NorvaStyle.buttonWidthWider, textFitWidth)
                enabled: page.controller !== null && page.controller.showOwnRankEnabled
                onClicked: if (page.controller) page.controller.onClickedShowMyPlaceButton()
            }
            NorvaTextField {
                id: searchField
                objectName: "searchField"
                Layout.preferredWidth: 140
                placeholderText: qsTrId("tournament_widget_search_placeholder")
                onAccepted: if (page.controller && text.length > 0) page.controller.onClickedSearchForCharacter(text)
            }
        }
    }
}
