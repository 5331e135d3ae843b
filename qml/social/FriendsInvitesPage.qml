import QtQuick 2.12
import QtQuick.Layouts 1.1
import Norva.Components 1.0
import com.orlwick.qmlcomponents 1.0

// The received invites, the sent invites and the blacklist, one at a time; a row's button opens
// the menu of what can be done with it.
ColumnLayout {
    id: invitesPage
    objectName: "friendsInvitesPage"

    property var controller: null
    readonly property int shownList: controller ? controller.shownListType || 0 : 0
    readonly property var shownModel: !controller ? null
                                      : shownList === 1 ? controller.sentInvites
                                      : shownList === 2 ? controller.blacklist : controller.receivedInvites

    spacing: NorvaStyle.marginRelated

    RowLayout {
        spacing: NorvaStyle.marginRelated
        Repeater {
            model: [qsTrId("friends_received_invites_header"), qsTrId("friends_sent_invites_header"),
                    qsTrId("friends_blacklist_header")]
            delegate: NorvaButton {
                objectName: "invitesListButton_" + index
                text: modelData
                implicitWidth: Math.max(NorvaStyle.buttonWidthWide, textFitWidth)
                checkable: true
                checked: invitesPage.shownList === index
                onClicked: {
                    if (invitesPage.controller)
                        invitesPage.controller.shownListType = index
                    checked = Qt.binding(function() { return invitesPage.shownList === index })
                }
            }
        }
    }

    RowLayout {
        Layout.fillWidth: true
        NorvaText {
            Layout.fillWidth: true
            text: qsTrId("friends_invites_mainchar_name")
            styleType: "Dialog"
            font.bold: true
        }
        NorvaText {
            Layout.preferredWidth: 120
            visible: invitesPage.shownList !== 2
            text: qsTrId("friends_invites_inviter_name")
            styleType: "Dialog"
            font.bold: true
        }
        NorvaText {
            Layout.preferredWidth: 150
            text: invitesPage.shownList === 2 ? qsTrId("friends_blacklist_date") : qsTrId("date_column_header")
            styleType: "Dialog"
            font.bold: true
        }
        Item { Layout.preferredWidth: 20 }
    }

    ListView {
        id: inviteRows
        objectName: "invitesRows"
        Layout.fillWidth: true
        Layout.fillHeight: true
        Layout.minimumHeight: 200
        clip: true
        model: invitesPage.shownModel
        delegate: RowLayout {
            width: inviteRows.width
            // A tournament winner's name shows in gold, as in the friend list.
            NorvaText {
                objectName: "inviteName"
                Layout.fillWidth: true
                text: model.maincharName
                textFormat: Text.PlainText
                elide: Text.ElideRight
                styleType: "Dialog"
                color: model.isTournamentWinner ? NorvaStyle.gold1 : NorvaStyle.textColors["Dialog"]
            }
            NorvaText {
                Layout.preferredWidth: 120
                visible: invitesPage.shownList !== 2
                text: model.inviterName !== undefined ? model.inviterName : ""
                textFormat: Text.PlainText
                elide: Text.ElideRight
                styleType: "Dialog"
            }
            NorvaText {
                Layout.preferredWidth: 150
                text: invitesPage.shownList === 2 ? model.blacklistDate : model.inviteDate
                styleType: "Dialog"
            }
            NorvaIconButton {
                objectName: "inviteMenuButton"
                sourceUp: "qrc:/images/icon-edit.png"
                tooltipText: qsTrId(invitesPage.shownList === 1 ? "friends_sent_invite_menu_tooltip"
                                    : invitesPage.shownList === 2 ? "friends_blacklist_menu_tooltip"
                                    : "friends_received_invite_menu_tooltip").arg(model.maincharName)
                onClicked: {
                    if (invitesPage.shownList === 1)
                        invitesPage.controller.showContextMenuForSentInvite(model.accountID)
                    else if (invitesPage.shownList === 2)
                        invitesPage.controller.showContextMenuForBlacklistedAccount(model.accountID)
                    else
                        invitesPage.controller.showContextMenuForReceivedInvite(model.accountID)
                }
            }
        }
    }
}
