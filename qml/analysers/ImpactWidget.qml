import QtQuick 2.12
import Norva.Components 1.0

// The damage and healing the character deals: totals, per second, highest and all-time highest
// values, gauges against the player's targets, graphs and the damage per type. Right clicks on the
// widget, a gauge or a graph open the controller's menus.
NorvaSidebarWidget {
    id: impactWidget
    objectName: "impactWidget"

    readonly property QtObject controller: widgetController

    caption: qsTrId("impact_widget_caption")
    minContentHeight: 40
    maxContentHeight: impactColumn.height
    initialContentHeight: 220
    width: 172

    component ValueRow: Row {
        property alias label: labelText.text
        property alias value: valueText.text
        property alias valueObjectName: valueText.objectName
        width: impactColumn.width
        Text {
            id: labelText
            width: parent.width / 2
            color: NorvaStyle.grey1
            font.pixelSize: 11
        }
        Text {
            id: valueText
            width: parent.width / 2
            horizontalAlignment: Text.AlignRight
            elide: Text.ElideRight
            color: NorvaStyle.grey1
            font.pixelSize: 11
        }
    }

    content: Flickable {
        width: impactWidget.width
        height: parent ? parent.height : 0
        contentHeight: impactColumn.height
        clip: true

        MouseArea {
            width: parent.width
            height: Math.max(impactColumn.height, parent.height)
            acceptedButtons: Qt.RightButton
            onClicked: if (impactWidget.controller) impactWidget.controller.onShowContextMenu()
        }

        Column {
            id: impactColumn
            objectName: "impactColumn"
            x: 3
            width: parent.width - 6
            spacing: 2

            ValueRow {
                label: qsTrId("impact_damage")
                value: impactWidget.controller ? impactWidget.controller.damageSumString : ""
                valueObjectName: "damageSumText"
            }
            ValueRow {
                label: qsTrId("impact_dps")
                value: impactWidget.controller ? impactWidget.controller.dpsString : ""
                valueObjectName: "dpsText"
            }
            ValueRow {
                label: qsTrId("impact_max_dps")
                value: impactWidget.controller ? impactWidget.controller.maxDpsString : ""
                valueObjectName: "maxDpsText"
            }
            ValueRow {
                label: qsTrId("impact_all_time_max")
                value: impactWidget.controller ? impactWidget.controller.damageAllTimeMaxString : ""
                valueObjectName: "damageAllTimeMaxText"
            }
            NorvaGauge {
                objectName: "dpsGauge"
                visible: impactWidget.controller ? impactWidget.controller.isDpsGaugeVisible : false
                width: impactColumn.width
                targetValue: impactWidget.controller ? impactWidget.controller.dpsTargetValue : 0
                targetValueString: impactWidget.controller ? impactWidget.controller.dpsTargetValueString : ""
                currentValue: impactWidget.controller ? impactWidget.controller.damagePerSecond : 0
                currentValueString: impactWidget.controller ? impactWidget.controller.dpsString : ""
                MouseArea {
                    anchors.fill: parent
                    acceptedButtons: Qt.RightButton
                    onClicked: impactWidget.controller.onShowDpsGaugeContextMenu()
                }
            }
            NorvaGraph {
                objectName: "dpsGraph"
                visible: impactWidget.controller ? impactWidget.controller.isDpsGraphVisible : false
                width: impactColumn.width
                height: visible ? 90 : 0
                xMin: values.length > 0 ? values[0].x : -1
                xMax: values.length > 0 ? values[values.length - 1].x : 0
                yMin: 0
                yMax: impactWidget.controller ? impactWidget.controller.dpsGraphMaxY : 1
                xLabel: qsTrId("impact_graph_x")
                yLabel: qsTrId("impact_dps_graph_y")
                values: impactWidget.controller ? impactWidget.controller.dpsGraphData : []
                MouseArea {
                    anchors.fill: parent
                    acceptedButtons: Qt.RightButton
                    onClicked: impactWidget.controller.onShowDpsGraphContextMenu()
                }
            }
            Column {
                id: typeList
                objectName: "damageTypeList"
                visible: impactWidget.controller ? impactWidget.controller.isDamageTypesVisible : false
                width: impactColumn.width
                Repeater {
                    id: typedDamageRows
                    model: impactWidget.controller ? impactWidget.controller.typedDamageModel : null
                    delegate: DamageAmountRow {
                        width: typeList.width
                        textObjectName: "typedDamageRow"
                        barObjectName: "typedDamageBar"
                        text: typeName + " " + valueString + " (" + percentageFromTotalString + "%)"
                        iconSource: typeImage
                        amount: value
                        largestAmount: typedDamageRows.model.largestValue
                        barColor: NorvaStyle.damageTypeColor(typeIdentifier)
                    }
                }
            }

            ValueRow {
                label: qsTrId("impact_healing")
                value: impactWidget.controller ? impactWidget.controller.healingSumString : ""
                valueObjectName: "healingSumText"
            }
            ValueRow {
                label: qsTrId("impact_hps")
                value: impactWidget.controller ? impactWidget.controller.hpsString : ""
            }
            ValueRow {
                label: qsTrId("impact_max_hps")
                value: impactWidget.controller ? impactWidget.controller.maxHpsString : ""
            }
            ValueRow {
                label: qsTrId("impact_all_time_max")
                value: impactWidget.controller ? impactWidget.controller.healingAllTimeMaxString : ""
                valueObjectName: "healingAllTimeMaxText"
            }
            NorvaGauge {
                objectName: "hpsGauge"
                visible: impactWidget.controller ? impactWidget.controller.isHpsGaugeVisible : false
                width: impactColumn.width
                targetValue: impactWidget.controller ? impactWidget.controller.hpsTargetValue : 0
                targetValueString: impactWidget.controller ? impactWidget.controller.hpsTargetValueString : ""
                currentValue: impactWidget.controller ? impactWidget.controller.healingPerSecond : 0
                currentValueString: impactWidget.controller ? impactWidget.controller.hpsString : ""
                MouseArea {
                    anchors.fill: parent
                    acceptedButtons: Qt.RightButton
                    onClicked: impactWidget.controller.onShowHpsGaugeContextMenu()
                }
            }
            NorvaGraph {
                objectName: "hpsGraph"
                visible: impactWidget.controller ? impactWidget.controller.isHpsGraphVisible : false
                width: impactColumn.width
                height: visible ? 90 : 0
                xMin: values.length > 0 ? values[0].x : -1
                xMax: values.length > 0 ? values[values.length - 1].x : 0
                yMin: 0
                yMax: impactWidget.controller ? impactWidget.controller.hpsGraphMaxY : 1
                xLabel: qsTrId("impact_graph_x")
                yLabel: qsTrId("impact_hps_graph_y")
                values: impactWidget.controller ? impactWidget.controller.hpsGraphData : []
                MouseArea {
                    anchors.fill: parent
                    acceptedButtons: Qt.RightButton
                    onClicked: impactWidget.controller.onShowHpsGraphContextMenu()
                }
            }
        }
    }
}
