import QtQuick 2.12
import QtQuick.Layouts 1.1
import Norva.Components 1.0
import com.orlwick.qmlcomponents 1.0

// The supply stash: the filters over its entries, the entries as object slots (a click goes to
// the controller with its button and modifiers), the free slots and the way to the quick-loot
// containers.
NorvaDialog {
    id: stashDialog

    property var controller: null
    readonly property var entries: controller ? controller.stashContent : []

    caption: qsTrId("stash_caption")

    Component.onCompleted: {
        stashDialog.onCancelPressedFunction = function() {
            if (stashDialog.controller)
                stashDialog.controller.closeButtonClicked()
        }
    }

    ColumnLayout {
        width: 360
        spacing: NorvaStyle.marginRelated

        RowLayout {
            Layout.fillWidth: true
            spacing: NorvaStyle.marginRelated

            NorvaComboBox {
                objectName: "categoryFilter"
                Layout.fillWidth: true
                model: stashDialog.controller ? stashDialog.controller.categoryFilterModel : []
                shouldBeCurrentIndex: stashDialog.controller ? stashDialog.controller.categoryFilterIndex : 0
                onActivated: {
                    if (stashDialog.controller)
                        stashDialog.controller.categoryFilterIndex = index
                }
            }
            NorvaComboBox {
                objectName: "traderFilter"
                Layout.fillWidth: true
                model: stashDialog.controller ? stashDialog.controller.traderFilterModel : []
                shouldBeCurrentIndex: stashDialog.controller ? stashDialog.controller.traderFilterIndex : 0
                onActivated: {
                    if (stashDialog.controller)
                        stashDialog.controller.traderFilterIndex = index
                }
            }
        }

        NorvaTextSearchField {
            objectName: "nameFilter"
            Layout.fillWidth: true
            onSearchTextChanged: {
                if (stashDialog.controller)
                    stashDialog.controller.nameFilter = searchText
            }
        }

        NorvaFrame1PixelDown {
            Layout.fillWidth: true
            Layout.preferredHeight: 5 * 34 + 2 * marginsToContent

            GridView {
                id: entryGrid
                objectName: "stashEntries"
                anchors.fill: parent
                anchors.margins: parent.marginsToContent
                clip: true
                cellWidth: 34
                cellHeight: 34
                boundsBehavior: Flickable.StopAtBounds
                model: stashDialog.entries

                delegate: MouseArea {
                    readonly property var entry: modelData
                    width: 34
                    height: 34
                    acceptedButtons: Qt.LeftButton | Qt.RightButton
                    onClicked: {
                        if (stashDialog.controller && entry)
                            stashDialog.controller.slotClicked(entry.typeID, mouse.button, mouse.modifiers)
                    }

                    NorvaSunkenRectangle {
                        anchors.fill: parent
                    }
                    Image {
                        anchors.fill: parent
                        source: entry ? entry.lootvalueImageSourceUnderItem : ""
                        visible: source != ""
                    }
                    SingleObjecAppearanceInstanceRenderer {
                        anchors.centerIn: parent
                        width: 32
                        height: 32
                        typeid: entry ? entry.displayTypeID : 0
                        cumulativeCount: entry ? entry.cumulativeCount : 1
                    }
                    Image {
                        anchors.fill: parent
                        source: entry ? entry.lootvalueImageSourceOverItem : ""
                        visible: source != ""
                    }
                    NorvaText {
                        objectName: "entryCount"
                        anchors.left: parent.left
                        anchors.right: parent.right
                        anchors.bottom: parent.bottom
                        // The slot's whole width, so that a four-digit count shows whole.
                        anchors.margins: 1
                        anchors.bottomMargin: 2
                        horizontalAlignment: Text.AlignRight
                        elide: Text.ElideRight
                        text: entry ? entry.countString : ""
                        textFormat: Text.PlainText
                        styleType: "Dialog"
                    }
                }
            }
        }

        NorvaText {
            objectName: "freeSlotsText"
            Layout.fillWidth: true
            visible: stashDialog.controller ? !stashDialog.controller.hasUnlimitedSize : false
            text: qsTrId("stash_free_slots") + " " + (stashDialog.controller ? stashDialog.controller.freeSlots : 0)
            textFormat: Text.PlainText
            styleType: "Dialog"
        }

        NorvaHorizontalSeparator {
            Layout.fillWidth: true
        }

        RowLayout {
            Layout.fillWidth: true
            spacing: NorvaStyle.marginRelated

            NorvaButton {
                objectName: "manageLootButton"
                Layout.preferredWidth: Math.max(180, textFitWidth)
                text: qsTrId("managelootcontainer_caption")
                onClicked: {
                    if (stashDialog.controller)
                        stashDialog.controller.requestOpenManageQuickLootDialog()
                }
            }
            Item {
                Layout.fillWidth: true
            }
            NorvaButton {
                objectName: "closeButton"
                Layout.preferredWidth: Math.max(NorvaStyle.buttonWidthBroad, textFitWidth)
                text: qsTrId("close")
                onClicked: {
                    if (stashDialog.controller)
                        stashDialog.controller.closeButtonClicked()
                }
            }
        }
    }
}
