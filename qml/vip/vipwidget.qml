import QtQuick 2.12
import Norva.Components 1.0
import com.orlwick.qmlcomponents 1.0

// The VIP sidebar widget: the session's VIPs as the controller's proxy orders and filters them,
// with one section per group while the groups are shown. Each row shows the VIP's icon and its
// name coloured by state (white for a second after a login); a double left click opens a private
// chat, and clicks on rows and group headers go to the controller with their mouse button and
// modifiers.
NorvaSidebarWidget {
    id: vipWidget
    objectName: "vipWidget"

    readonly property QtObject controller: widgetController
    property var vipModel: null
    readonly property bool groupsShown: vipModel ? vipModel.showGroups : false

    caption: qsTrId("vip_caption")
    picSource: "/images/skin/classic/icon-vip-widget.png"
    minContentHeight: NorvaStyle.widgetWithScrollBarMinContentHeight
    // Maximized, the widget is as tall as its rows: a short list leaves its column's room to others.
    maximizedContentHeight: Math.max(minContentHeight, vipList.count === 0
                                     ? vipListEmpty.contentHeight + 2 * NorvaStyle.marginRelated
                                     : vipList.contentHeight + 2 * NorvaStyle.marginNarrow)

    function stateStyle(state) {
        switch (state) {
        case 1: return "VipOnline"
        case 2: return "VipPending"
        case 3: return "VipExerciseWeaponTraining"
        default: return "VipOffline"
        }
    }

    function stateText(state) {
        switch (state) {
        case 1: return qsTrId("vip_online")
        case 2: return qsTrId("vip_pending")
        case 3: return qsTrId("vip_exerciseweapon_training")
        default: return qsTrId("vip_offline")
        }
    }

    customButtonContainerData: [
        NorvaButton {
            objectName: "vipConfigureButton"
            width: 14
            height: 12
            text: "\u2026"
            tooltipText: qsTrId("vip_configure_tooltip")
            onClicked: {
                if (vipWidget.controller)
                    vipWidget.controller.onWidgetClicked(Qt.RightButton, Qt.NoModifier)
            }
        }
    ]

    content: Item {
        width: vipWidget.width
        height: parent ? parent.height : 0

        // A click on the free space below the rows is a click on the widget.
        MouseArea {
            objectName: "vipBackgroundArea"
            anchors.fill: parent
            acceptedButtons: Qt.LeftButton | Qt.RightButton
            onClicked: {
                if (vipWidget.controller)
                    vipWidget.controller.onWidgetClicked(mouse.button, mouse.modifiers)
            }
        }

        ListView {
            id: vipList
            objectName: "vipList"
            anchors.fill: parent
            anchors.margins: NorvaStyle.marginNarrow
            clip: true
            model: vipWidget.vipModel
            interactive: contentHeight > height

            section.property: vipWidget.groupsShown ? "groupName" : ""
            section.delegate: MouseArea {
                objectName: "vipGroupHeader"
                width: vipList.width
                height: 16
                acceptedButtons: Qt.LeftButton | Qt.RightButton
                onClicked: {
                    if (vipWidget.controller)
                        vipWidget.controller.onVipOrGroupClicked("", section, mouse.button, mouse.modifiers)
                }
                Rectangle {
                    anchors.fill: parent
                    color: NorvaStyle.textColors["VipGroupBackground"]
                }
                NorvaText {
                    objectName: "vipGroupName"
                    x: 2
                    anchors.verticalCenter: parent.verticalCenter
                    width: parent.width - 4
                    elide: Text.ElideRight
                    textFormat: Text.PlainText
                    text: section
                    styleType: "VipGroup"
                }
            }

            delegate: MouseArea {
                objectName: "vipRow"
                width: vipList.width
                height: 16
                acceptedButtons: Qt.LeftButton | Qt.RightButton
                onClicked: {
                    if (vipWidget.controller)
                        vipWidget.controller.onVipOrGroupClicked(model.vipName, vipWidget.groupsShown ? model.groupName : "",
                                                                 mouse.button, mouse.modifiers)
                }
                onDoubleClicked: {
                    if (mouse.button === Qt.LeftButton && vipWidget.controller)
                        vipWidget.controller.onVipDoubleClicked(model.vipName)
                }

                Image {
                    id: vipIcon
                    objectName: "vipIcon"
                    x: 2
                    anchors.verticalCenter: parent.verticalCenter
                    width: 12
                    height: 12
                    source: "image://vip-icons/" + model.vipIconId
                }
                NorvaText {
                    objectName: "vipName"
                    anchors.left: vipIcon.right
                    anchors.leftMargin: 4
                    anchors.right: parent.right
                    anchors.verticalCenter: parent.verticalCenter
                    elide: Text.ElideRight
                    textFormat: Text.PlainText
                    text: model.vipName
                    styleType: model.vipHighlighted ? "VipHighlight" : vipWidget.stateStyle(model.vipState)
                }
                Tooltip {
                    anchors.fill: parent
                    text: vipWidget.stateText(model.vipState)
                }
            }
        }

        // While the list holds no VIP, it says so; a click there adds one as on the free space.
        NorvaText {
            id: vipListEmpty
            objectName: "vipListEmpty"
            anchors.fill: vipList
            anchors.margins: NorvaStyle.marginRelated
            visible: vipList.count === 0
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.WordWrap
            textFormat: Text.PlainText
            styleType: "Dialog"
            text: qsTrId("vip_widget_no_vips")
        }
    }

    // The explanation of the whole widget while lens help is on.
    Lenshelp {
        objectName: "vipLenshelp"
        x: 0
        y: 0
        width: vipWidget.width
        height: vipWidget.height
        caption: qsTrId("vip_caption")
        content: qsTrId("vip_widget_lenshelp")
    }
}
