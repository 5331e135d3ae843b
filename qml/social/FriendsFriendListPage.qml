import QtQuick 2.12
import QtQuick.Layouts 1.1
import Norva.Components 1.0
import com.orlwick.qmlcomponents 1.0

// The friend list: a filter by friend group over the friends, one row each with the main
// character's outfit, name (golden for a tournament winner), world and group. A row's two picture
// buttons, each saying what it does, look the account up or open its menu.
ColumnLayout {
    id: friendListPage
    objectName: "friendsFriendListPage"

    property var controller: null

    spacing: NorvaStyle.marginRelated

    function groupName(Group) {
        if (Group === 3)
            return qsTrId("friends_friendgroup_closefriends")
        if (Group === 2)
            return qsTrId("friends_friendgroup_friends")
        if (Group === 1)
            return qsTrId("friends_friendgroup_contacts")
        return ""
    }

    NorvaComboBox {
        objectName: "friendListShowFilter"
        Layout.preferredWidth: 200
        // In the order of the filter's values: all, close friends, friends, contacts.
        model: [qsTrId("friends_friendlist_show_all_label"), qsTrId("friends_friendlist_show_close_friends_label"),
                qsTrId("friends_friendlist_show_friends_label"), qsTrId("friends_friendlist_show_contacts_label")]
        shouldBeCurrentIndex: friendListPage.controller ? friendListPage.controller.showFilter || 0 : 0
        onActivated: if (friendListPage.controller) friendListPage.controller.showFilter = index
    }

    RowLayout {
        Layout.fillWidth: true
        Item { Layout.preferredWidth: 32 }
        NorvaText {
            Layout.fillWidth: true
            text: qsTrId("friends_friendlist_mainchar_name")
            styleType: "Dialog"
            font.bold: true
        }
        NorvaText {
            Layout.preferredWidth: 120
            text: qsTrId("friends_account_search_tableview_column_world")
            styleType: "Dialog"
            font.bold: true
        }
        NorvaText {
            Layout.preferredWidth: 120
            text: qsTrId("friends_friendlist_friendgroup")
            styleType: "Dialog"
            font.bold: true
        }
        Item { Layout.preferredWidth: 40 }
    }

    ListView {
        id: friendRows
        objectName: "friendListRows"
        Layout.fillWidth: true
        Layout.fillHeight: true
        Layout.minimumHeight: 200
        clip: true
        model: friendListPage.controller ? friendListPage.controller.friendList : null
        delegate: RowLayout {
            width: friendRows.width
            AppearanceInstanceRenderer {
                id: friendOutfit
                objectName: "friendOutfit"
                Layout.preferredWidth: 32
                Layout.preferredHeight: 32
                clip: true
                center: true
                shrinkToFit: true
                appearanceInstances: [
                    OutfitAppearanceInstance {
                        typeid: model.outfitID
                        headColor: model.outfitHeadColor
                        torsoColor: model.outfitTorsoColor
                        legsColor: model.outfitLegsColor
                        detailColor: model.outfitDetailColor
                        firstAddOn: model.outfitFirstAddOn
                        secondAddOn: model.outfitSecondAddOn
                        onTypeidChanged: friendOutfit.refreshAppearanceInstances()
                        onOutfitConfigurationChanged: friendOutfit.refreshAppearanceInstances()
                    }
                ]
            }
            // A tournament winner's name shows in gold.
            NorvaText {
                objectName: "friendName"
                Layout.fillWidth: true
                text: model.maincharName
                textFormat: Text.PlainText
                elide: Text.ElideRight
                styleType: "Dialog"
                color: model.isTournamentWinner ? NorvaStyle.gold1 : NorvaStyle.textColors["Dialog"]
            }
            NorvaText {
                Layout.preferredWidth: 120
                text: model.world
                textFormat: Text.PlainText
                elide: Text.ElideRight
                styleType: "Dialog"
            }
            NorvaText {
                Layout.preferredWidth: 120
                text: friendListPage.groupName(model.friendGroup)
                styleType: "Dialog"
            }
            NorvaIconButton {
                objectName: "friendDetailsButton"
                sourceUp: "qrc:/images/icon-displayresults.png"
                tooltipText: qsTrId("friends_friendlist_details_tooltip").arg(model.maincharName)
                onClicked: friendListPage.controller.showAccountDetails(model.accountID)
            }
            NorvaIconButton {
                objectName: "friendMenuButton"
                sourceUp: "qrc:/images/icon-edit.png"
                tooltipText: qsTrId("friends_friendlist_menu_tooltip").arg(model.maincharName)
                onClicked: friendListPage.controller.showContextMenuForAccountID(model.accountID)
            }
        }
    }
}
