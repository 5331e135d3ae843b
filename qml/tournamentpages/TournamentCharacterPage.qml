import QtQuick 2.5
import QtQuick.Layouts 1.1
import com.orlwick.qmlcomponents 1.0
import Norva.Components 1.0

// The characters tab: the regular and the restricted-store tournament character side by side with
// their statistics, reward totals and reward items, which the player claims item by item.
Item {
    id: page
    objectName: "tournamentCharacterPage"

    property QtObject controller: null

    RowLayout {
        anchors.fill: parent
        visible: page.controller !== null && page.controller.showOverview
        spacing: NorvaStyle.marginRelated

        Repeater {
            model: page.controller ? [page.controller.regularCharacter, page.controller.restrictedCharacter] : []
            delegate: ColumnLayout {
                id: characterColumn
                objectName: index === 0 ? "regularCharacter" : "restrictedCharacter"
                readonly property QtObject character: modelData
                Layout.fillWidth: true
                Layout.alignment: Qt.AlignTop
                spacing: NorvaStyle.marginNarrow

                NorvaText {
                    objectName: "characterName"
                    textFormat: Text.PlainText
                    text: characterColumn.character ? characterColumn.character.name : "-"
                    styleType: "WhiteCaption"
                }
                NorvaText {
                    text: characterColumn.character ? characterColumn.character.highestRank : ""
                    textFormat: Text.PlainText
                    styleType: "Dialog"
                }
                NorvaText {
                    text: characterColumn.character ? characterColumn.character.totalPlaytime : ""
                    styleType: "Dialog"
                }
                NorvaText {
                    text: characterColumn.character && characterColumn.character.totalRewards
                          ? characterColumn.character.totalRewards.tournamentcoins + " / " + characterColumn.character.totalRewards.norvacoins
                            + " / " + characterColumn.character.totalRewards.vouchers
                          : ""
                    styleType: "Dialog"
                }
                Repeater {
                    model: characterColumn.character ? characterColumn.character.itemRewardsModel : null
                    delegate: NorvaButton {
                        objectName: "rewardItem"
                        visible: model.appearancetypeid !== 0
                        enabled: model.amount === 0
                        text: model.amount === 0 ? "#" + model.appearancetypeid : model.amount + "x #" + model.appearancetypeid
                        width: Math.max(NorvaStyle.buttonWidthWider, textFitWidth)
                        onClicked: if (page.controller) page.controller.claimItems([model.itemid])
                    }
                }
            }
        }
    }
}
