import QtQuick 2.12
import QtQuick.Layouts 1.1
import Norva.Components 1.0
import com.orlwick.qmlcomponents 1.0

// The loot analyser or the waste analyser, after the controller's mode: the total value and the
// value per hour, a gauge against the player's target and a graph of the last hour (both only
// where the controller lets them show), and the objects as a grid of slots. Texts are translation
// ids made of the controller's prefix; right clicks ask the controller for its menus.
NorvaSidebarWidget {
    id: lootAndWasteWidget
    objectName: "lootAndWasteWidget"

    readonly property QtObject controller: widgetController
    readonly property string prefix: controller ? controller.translationPrefix : "loot_"
    readonly property int slotSize: 34

    // A translation id made of the mode's prefix and a suffix.
    function tr(suffix) {
        return qsTrId(prefix + suffix)
    }

    caption: tr("caption")
    picSource: "/images/skin/classic/icon-" + (controller ? controller.imagePrefix : "loot") + "analyser-widget.png"
    width: 172
    minContentHeight: 40
    maxContentHeight: 10000
    initialContentHeight: 200
    maximizedContentHeight: Math.max(minContentHeight, contentColumn.height + 6)

    customButtonContainerData: [
        MouseArea {
            objectName: "optionsButton"
            width: 14
            height: 14
            onClicked: if (lootAndWasteWidget.controller) lootAndWasteWidget.controller.requestConfigurationContextMenu()
            Rectangle { anchors.fill: parent; color: "#404060"; border.color: "#8080a0" }
            NorvaText {
                anchors.fill: parent
                horizontalAlignment: Text.AlignHCenter
                verticalAlignment: Text.AlignVCenter
                color: "#f0f0f0"
                font.pixelSize: 9
                text: "\u2261"
                tooltipText: lootAndWasteWidget.tr("options_tooltip")
            }
        }
    ]

    content: Flickable {
        width: lootAndWasteWidget.width
        height: parent ? parent.height : 0
        contentHeight: contentColumn.height
        clip: true

        Column {
            id: contentColumn
            objectName: "contentColumn"
            x: 3
            width: parent.width - 6
            spacing: 3

            NorvaKeyValueRowLayout {
                objectName: "totalValueRow"
                width: parent.width
                key: lootAndWasteWidget.tr("gold_value")
                value: lootAndWasteWidget.controller ? lootAndWasteWidget.controller.gainWasteValueString : "0"
                Image {
                    objectName: "goldCoin"
                    source: "/images/icon-goldcoin.png"
                    Layout.preferredWidth: 11
                    Layout.preferredHeight: 11
                }
            }
            NorvaKeyValueRowLayout {
                objectName: "perHourRow"
                width: parent.width
                key: lootAndWasteWidget.tr("per_hour")
                value: lootAndWasteWidget.controller ? lootAndWasteWidget.controller.gainWastePerHourString : "0"
            }

            Item {
                objectName: "gaugeArea"
                width: parent.width
                height: visible ? gauge.height : 0
                visible: lootAndWasteWidget.controller ? lootAndWasteWidget.controller.isGaugeVisible : false

                NorvaGauge {
                    id: gauge
                    objectName: "gauge"
                    width: parent.width
                    // Mirrored, more waste points left; the texts stay readable.
                    LayoutMirroring.enabled: lootAndWasteWidget.controller ? lootAndWasteWidget.controller.isGaugeMirrored : false
                    LayoutMirroring.childrenInherit: true
                    targetValue: lootAndWasteWidget.controller ? lootAndWasteWidget.controller.gaugeTargetValue : 0
                    targetValueString: NorvaStyle.mapRenderings(lootAndWasteWidget.controller ? lootAndWasteWidget.controller.gaugeTargetValueString : "0",
                                                                function(rendering) { return lootAndWasteWidget.tr("target_value") + " " + rendering })
                    currentValue: lootAndWasteWidget.controller ? lootAndWasteWidget.controller.gainWastePerHour : 0
                    currentValueString: lootAndWasteWidget.controller ? lootAndWasteWidget.controller.gainWastePerHourString : "0"
                }
                MouseArea {
                    anchors.fill: parent
                    acceptedButtons: Qt.RightButton
                    onClicked: lootAndWasteWidget.controller.requestGaugeContextMenu()
                }
            }

            Item {
                objectName: "graphArea"
                width: parent.width
                height: visible ? 110 : 0
                visible: lootAndWasteWidget.controller ? lootAndWasteWidget.controller.isGraphVisible : false

                NorvaGraph {
                    objectName: "gainWasteGraph"
                    anchors.fill: parent
                    xMin: -60
                    xMax: 0
                    yMin: 0
                    yMax: lootAndWasteWidget.controller ? lootAndWasteWidget.controller.gainWasteGraphMaxY : 1
                    yLabel: lootAndWasteWidget.tr("graph_y")
                    values: lootAndWasteWidget.controller ? lootAndWasteWidget.controller.gainWasteHistory : []
                }
                MouseArea {
                    anchors.fill: parent
                    acceptedButtons: Qt.RightButton
                    onClicked: lootAndWasteWidget.controller.requestGraphContextMenu()
                }
            }

            Flow {
                id: objectFlow
                objectName: "objectFlow"
                width: parent.width

                Repeater {
                    objectName: "objectRepeater"
                    model: lootAndWasteWidget.controller ? lootAndWasteWidget.controller.displayedItems : null
                    delegate: Item {
                        objectName: "objectSlot"
                        width: lootAndWasteWidget.slotSize
                        height: lootAndWasteWidget.slotSize

                        NorvaSunkenRectangle {
                            anchors.fill: parent
                        }
                        SingleObjecAppearanceInstanceRenderer {
                            anchors.centerIn: parent
                            width: 32
                            height: 32
                            typeid: appearanceId
                            cumulativeCount: itemCount
                            liquidType: itemLiquidType
                            hookDirection: itemHookDirection
                        }
                        // The count in the slot's corner; resting on the slot shows the name with the
                        // unit value and the value of the count.
                        NorvaText {
                            anchors.fill: parent
                            anchors.margins: 2
                            horizontalAlignment: Text.AlignRight
                            verticalAlignment: Text.AlignBottom
                            elide: Text.ElideRight
                            text: itemCountString
                            tooltipText: lootAndWasteWidget.tr("item_name_and_value")
                                         .arg(itemName).arg(itemValueString).arg(itemValueForCountString)
                        }
                    }
                }
            }
        }

        // The explanation of the whole widget while lens help is on.
        Lenshelp {
            objectName: "lootAndWasteLenshelp"
            width: parent.width
            height: contentColumn.height + 6
            caption: lootAndWasteWidget.tr("lenshelp_caption")
            content: lootAndWasteWidget.tr("lenshelp")
        }
    }
}
