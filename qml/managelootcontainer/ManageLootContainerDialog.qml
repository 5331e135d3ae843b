import QtQuick 2.12
import QtQuick.Layouts 1.1
import Norva.Components 1.0
import com.orlwick.qmlcomponents 1.0

// Quick loot as the player manages it: a row per object category with its loot container and the
// buttons to pick, clear and open it, the main-backpack fallback, and the character's black or
// white list with its name filter. The controller does the work; the view only forwards clicks.
NorvaDialog {
    id: manageLootDialog
    objectName: "manageLootContainerDialog"

    property QtObject controller: null
    readonly property bool whitelist: controller ? controller.blackWhiteListType !== 0 : false

    caption: qsTrId("managelootcontainer_caption")

    Component.onCompleted: {
        manageLootDialog.onReturnPressedFunction = function() { if (controller) controller.closeButtonClicked() }
        manageLootDialog.onCancelPressedFunction = function() { if (controller) controller.closeButtonClicked() }
    }

    Connections {
        target: manageLootDialog.controller
        function onScrollDown() { categoryList.positionViewAtEnd() }
    }

    // The category names' column is as wide as the widest name, so none is cut.
    FontMetrics {
        id: categoryNameMetrics
        font: NorvaStyle.defaultTextFont
    }

    ColumnLayout {
        width: Math.max(520, implicitWidth)
        spacing: NorvaStyle.marginRelated

        RowLayout {
            spacing: NorvaStyle.marginRelated

            ListView {
                id: categoryList
                objectName: "lootContainerList"

                readonly property int categoryNameWidth: {
                    var widest = 0
                    var rows = manageLootDialog.controller ? manageLootDialog.controller.lootContainers : []
                    for (var i = 0; i < rows.length; ++i)
                        widest = Math.max(widest, categoryNameMetrics.advanceWidth(rows[i].categoryName))
                    return Math.ceil(widest) + 2
                }

                Layout.preferredWidth: Math.max(300, contentItem.childrenRect.width)
                Layout.preferredHeight: 320
                clip: true
                model: manageLootDialog.controller ? manageLootDialog.controller.lootContainers : []
                delegate: Row {
                    objectName: "lootContainerRow_" + index
                    spacing: 4
                    height: 24
                    readonly property bool locked: modelData.isLockedByPremium && manageLootDialog.controller
                                                   && !manageLootDialog.controller.isPremium

                    NorvaText {
                        objectName: "lootContainerCategory_" + index
                        width: Math.max(110, categoryList.categoryNameWidth)
                        anchors.verticalCenter: parent.verticalCenter
                        text: modelData.categoryName
                        textFormat: Text.PlainText
                        elide: Text.ElideRight
                    }
                    Item {
                        width: Math.max(40, noContainerText.implicitWidth + 4)
                        height: parent.height
                        SingleObjecAppearanceInstanceRenderer {
                            objectName: "lootContainerObject_" + index
                            anchors.centerIn: parent
                            width: 22
                            height: 22
                            visible: modelData.isLootContainerSet
                            typeid: modelData.appearanceTypeID
                        }
                        NorvaText {
                            id: noContainerText
                            objectName: "lootContainerNone_" + index
                            anchors.centerIn: parent
                            visible: !modelData.isLootContainerSet
                            text: qsTrId("managelootcontainer_no_container")
                            textFormat: Text.PlainText
                            styleType: "Dialog"
                        }
                    }
                    NorvaButton {
                        objectName: "selectLootContainer_" + index
                        width: Math.max(44, textFitWidth)
                        height: 20
                        text: qsTrId("managelootcontainer_select")
                        enabled: !parent.locked
                        onClicked: modelData.onSelectClicked()
                    }
                    NorvaButton {
                        objectName: "clearLootContainer_" + index
                        width: Math.max(44, textFitWidth)
                        height: 20
                        text: qsTrId("managelootcontainer_clear")
                        enabled: modelData.isLootContainerSet
                        onClicked: modelData.onClearClicked()
                    }
                    NorvaButton {
                        objectName: "openLootContainer_" + index
                        width: Math.max(44, textFitWidth)
                        height: 20
                        text: qsTrId("managelootcontainer_open")
                        enabled: modelData.isLootContainerSet
                        onClicked: modelData.onOpenClicked()
                    }
                }
            }

            ColumnLayout {
                Layout.preferredWidth: 200
                spacing: 4

                RowLayout {
                    NorvaButton {
                        objectName: "blacklistButton"
                        Layout.preferredWidth: Math.max(96, textFitWidth)
                        height: 20
                        text: qsTrId("managelootcontainer_blacklist")
                        useButtonShouldBeChecked: true
                        buttonShouldBeChecked: !manageLootDialog.whitelist
                        onClicked: if (manageLootDialog.controller) manageLootDialog.controller.requestLootBlackWhitelistSwitch(0)
                    }
                    NorvaButton {
                        objectName: "whitelistButton"
                        Layout.preferredWidth: Math.max(96, textFitWidth)
                        height: 20
                        text: qsTrId("managelootcontainer_whitelist")
                        useButtonShouldBeChecked: true
                        buttonShouldBeChecked: manageLootDialog.whitelist
                        onClicked: if (manageLootDialog.controller) manageLootDialog.controller.requestLootBlackWhitelistSwitch(1)
                    }
                }
                Rectangle {
                    Layout.fillWidth: true
                    Layout.preferredHeight: 20
                    color: NorvaStyle.black1
                    TextInput {
                        id: filterInput
                        objectName: "lootListFilter"
                        anchors.fill: parent
                        anchors.margins: 3
                        color: NorvaStyle.white1
                        clip: true
                        text: manageLootDialog.controller ? manageLootDialog.controller.filterString : ""
                        onTextEdited: if (manageLootDialog.controller) manageLootDialog.controller.filterString = text
                    }
                }
                ListView {
                    id: lootList
                    objectName: "lootList"
                    Layout.fillWidth: true
                    Layout.preferredHeight: 220
                    clip: true
                    model: manageLootDialog.controller ? manageLootDialog.controller.listItems : null
                    delegate: Row {
                        spacing: 4
                        height: 20
                        NorvaText {
                            width: 130
                            text: model.typeName
                            textFormat: Text.PlainText
                            elide: Text.ElideRight
                            MouseArea {
                                anchors.fill: parent
                                onClicked: manageLootDialog.controller.showItemDetails(model.typeID)
                            }
                        }
                        NorvaButton {
                            width: Math.max(56, textFitWidth)
                            height: 18
                            text: qsTrId("remove")
                            onClicked: manageLootDialog.controller.removeItemFromList(model.typeID)
                        }
                    }

                    // An empty list says so, in the words of the list it is.
                    NorvaText {
                        objectName: "lootListEmpty"
                        anchors.fill: parent
                        anchors.margins: NorvaStyle.marginRelated
                        visible: lootList.count === 0
                        horizontalAlignment: Text.AlignHCenter
                        wrapMode: Text.WordWrap
                        textFormat: Text.PlainText
                        styleType: "Dialog"
                        text: manageLootDialog.whitelist ? qsTrId("managelootcontainer_whitelist_empty")
                                                         : qsTrId("managelootcontainer_blacklist_empty")
                    }
                }
                RowLayout {
                    NorvaButton {
                        objectName: "addToLootList"
                        Layout.preferredWidth: Math.max(96, textFitWidth)
                        height: 20
                        text: qsTrId("managelootcontainer_add_items")
                        onClicked: if (manageLootDialog.controller) manageLootDialog.controller.requestAddItemBlackWhitelist()
                    }
                    NorvaButton {
                        objectName: "clearLootList"
                        Layout.preferredWidth: Math.max(96, textFitWidth)
                        height: 20
                        text: qsTrId("managelootcontainer_clear_list")
                        onClicked: if (manageLootDialog.controller) manageLootDialog.controller.requestClearItemBlackWhitelist()
                    }
                }
            }
        }

        RowLayout {
            Layout.fillWidth: true
            spacing: NorvaStyle.marginRelated
            Rectangle {
                objectName: "fallbackCheckBox"
                Layout.preferredWidth: 12
                Layout.preferredHeight: 12
                color: NorvaStyle.black1
                border.color: NorvaStyle.grey1
                Rectangle {
                    anchors.fill: parent
                    anchors.margins: 3
                    color: NorvaStyle.white1
                    visible: manageLootDialog.controller ? manageLootDialog.controller.useMainBackpackAsFallback : false
                }
                MouseArea {
                    anchors.fill: parent
                    onClicked: if (manageLootDialog.controller)
                                   manageLootDialog.controller.useMainBackpackAsFallback =
                                       !manageLootDialog.controller.useMainBackpackAsFallback
                }
            }
            // The text takes the room the buttons leave and wraps within it.
            NorvaText {
                objectName: "fallbackText"
                Layout.fillWidth: true
                Layout.preferredWidth: 1
                wrapMode: Text.WordWrap
                text: qsTrId("managelootcontainer_use_main_backpack_as_fallback")
                textFormat: Text.PlainText
            }
            NorvaButton {
                objectName: "getPremiumButton"
                Layout.preferredWidth: Math.max(80, textFitWidth)
                Layout.preferredHeight: 20
                visible: manageLootDialog.controller ? !manageLootDialog.controller.isPremium : false
                text: qsTrId("managelootcontainer_get_premium")
                onClicked: manageLootDialog.controller.getPremiumClicked()
            }
            NorvaButton {
                objectName: "closeButton"
                Layout.preferredWidth: Math.max(60, textFitWidth)
                Layout.preferredHeight: 20
                text: qsTrId("close")
                onClicked: if (manageLootDialog.controller) manageLootDialog.controller.closeButtonClicked()
            }
        }
    }
}
