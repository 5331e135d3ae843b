import QtQuick 2.12
import QtQuick.Layouts 1.1
import Norva.Components 1.0
import com.orlwick.qmlcomponents 1.0

// The account's badges with a filter; an unlocked badge's box makes it visible or invisible to
// others. The list changes when the server sends the badges again.
ColumnLayout {
    id: badgesPage
    objectName: "friendsBadgesPage"

    property var controller: null

    spacing: NorvaStyle.marginRelated

    NorvaComboBox {
        objectName: "badgeFilter"
        Layout.preferredWidth: 200
        // In the order of the filter's values: all, locked, unlocked, public, hidden.
        model: [qsTrId("friends_badge_filter_all"), qsTrId("friends_badge_filter_locked"),
                qsTrId("friends_badge_filter_unlocked"), qsTrId("friends_badge_filter_public"),
                qsTrId("friends_badge_filter_hidden")]
        shouldBeCurrentIndex: badgesPage.controller ? badgesPage.controller.badgeFilter || 0 : 0
        onActivated: if (badgesPage.controller) badgesPage.controller.badgeFilter = index
    }

    RowLayout {
        Layout.fillWidth: true
        Item { Layout.preferredWidth: 36 }
        NorvaText {
            Layout.preferredWidth: 150
            text: qsTrId("friends_badge_name_header")
            styleType: "Dialog"
            font.bold: true
        }
        NorvaText {
            Layout.fillWidth: true
            text: qsTrId("friends_badge_description_header")
            styleType: "Dialog"
            font.bold: true
        }
        NorvaText {
            Layout.preferredWidth: 140
            text: qsTrId("friends_badge_visible_header")
            styleType: "Dialog"
            font.bold: true
        }
    }

    ListView {
        id: badgeRows
        objectName: "badgeRows"
        Layout.fillWidth: true
        Layout.fillHeight: true
        Layout.minimumHeight: 200
        clip: true
        model: badgesPage.controller ? badgesPage.controller.badges : null
        delegate: RowLayout {
            width: badgeRows.width
            Image {
                Layout.preferredWidth: 32
                Layout.preferredHeight: 32
                source: model.isBadgeUnlocked ? model.badgeIcon : "qrc:/images/social/friend-badge-locked.png"
            }
            NorvaText {
                Layout.preferredWidth: 150
                text: model.badgeName
                textFormat: Text.PlainText
                elide: Text.ElideRight
                styleType: "Dialog"
            }
            NorvaText {
                Layout.fillWidth: true
                text: model.badgeDescription
                textFormat: Text.PlainText
                wrapMode: Text.Wrap
                styleType: "Dialog"
            }
            NorvaCheckBox {
                objectName: "badgeVisibleBox"
                Layout.preferredWidth: 140
                visible: model.isBadgeUnlocked
                text: qsTrId("friends_badge_show_for_others")
                checked: model.isBadgeVisible
                shouldBeChecked: model.isBadgeVisible
                onClicked: badgesPage.controller.updateBadgeVisibility(model.badgeID, checked)
            }
            NorvaText {
                Layout.preferredWidth: 140
                visible: !model.isBadgeUnlocked
                text: qsTrId("friends_badge_not_unlocked")
                styleType: "Dialog"
            }
        }
    }
}
