import QtQuick 2.12
import Norva.Components 1.0

// The damage the character took: total and highest second, a graph of damage per second, the
// damage per type and per source, each row with a bar of its damage against the list's largest;
// a click on a source lists that source's types. A right click opens the controller's context
// menu.
NorvaSidebarWidget {
    id: damageInputWidget
    objectName: "damageInputWidget"

    readonly property QtObject controller: widgetController

    caption: qsTrId("damageinput_widget_caption")
    minContentHeight: 40
    maxContentHeight: damageInputColumn.height
    initialContentHeight: 200
    width: 172

    content: Flickable {
        width: damageInputWidget.width
        height: parent ? parent.height : 0
        contentHeight: damageInputColumn.height
        clip: true

        MouseArea {
            width: parent.width
            height: Math.max(damageInputColumn.height, parent.height)
            acceptedButtons: Qt.RightButton
            onClicked: if (damageInputWidget.controller) damageInputWidget.controller.onShowContextMenu()
        }

        Column {
            id: damageInputColumn
            objectName: "damageInputColumn"
            x: 3
            width: parent.width - 6
            spacing: 2

            Row {
                width: parent.width
                Text {
                    width: parent.width / 2
                    text: qsTrId("damageinput_total")
                    color: NorvaStyle.grey1
                    font.pixelSize: 11
                }
                Text {
                    textFormat: Text.PlainText
                    objectName: "totalDamageText"
                    width: parent.width / 2
                    horizontalAlignment: Text.AlignRight
                    text: damageInputWidget.controller ? damageInputWidget.controller.totalDamageString : ""
                    color: NorvaStyle.grey1
                    font.pixelSize: 11
                }
            }
            Row {
                width: parent.width
                Text {
                    width: parent.width / 2
                    text: qsTrId("damageinput_maximum")
                    color: NorvaStyle.grey1
                    font.pixelSize: 11
                }
                Text {
                    textFormat: Text.PlainText
                    objectName: "maxDpsTakenText"
                    width: parent.width / 2
                    horizontalAlignment: Text.AlignRight
                    text: damageInputWidget.controller ? damageInputWidget.controller.maxDpsTakenString : ""
                    color: NorvaStyle.grey1
                    font.pixelSize: 11
                }
            }

            NorvaGraph {
                objectName: "damageGraph"
                visible: damageInputWidget.controller ? damageInputWidget.controller.showDamageGraph : false
                width: parent.width
                height: visible ? 90 : 0
                xMin: values.length > 0 ? values[0].x : -1
                xMax: values.length > 0 ? values[values.length - 1].x : 0
                yMin: 0
                yMax: damageInputWidget.controller ? damageInputWidget.controller.damageTakenGraphMaxY : 1
                xLabel: qsTrId("damageinput_graph_x")
                yLabel: qsTrId("damageinput_graph_y")
                values: damageInputWidget.controller ? damageInputWidget.controller.damageGraphModel : []
            }

            Text {
                visible: typeList.visible
                text: qsTrId("damageinput_damagetype_caption")
                color: NorvaStyle.grey1
                font.pixelSize: 11
            }
            Column {
                id: typeList
                objectName: "damageTypeList"
                visible: damageInputWidget.controller ? damageInputWidget.controller.showDamageTypeList : false
                width: parent.width
                Repeater {
                    id: typeRows
                    model: damageInputWidget.controller ? damageInputWidget.controller.damageTypesModel : null
                    delegate: DamageAmountRow {
                        width: typeList.width
                        textObjectName: "damageTypeRow"
                        barObjectName: "damageTypeBar"
                        text: typeName + " " + damageValueString + " (" + percentageFromTotalString + "%)"
                        iconSource: typeImage
                        amount: damageValue
                        largestAmount: typeRows.model.largestValue
                        barColor: NorvaStyle.damageTypeColor(typeIdentifier)
                    }
                }
            }

            // Before the first hit the list says under its caption that there is no data yet.
            Text {
                objectName: "damageTypeNoData"
                visible: typeList.visible && typeRows.count === 0
                text: qsTrId("damageinput_nodata")
                color: NorvaStyle.grey1
                font.pixelSize: 11
            }

            Text {
                visible: sourceList.visible
                text: qsTrId("damageinput_damagesource_caption")
                color: NorvaStyle.grey1
                font.pixelSize: 11
            }
            Column {
                id: sourceList
                objectName: "damageSourceList"
                visible: damageInputWidget.controller ? damageInputWidget.controller.showDamageSourceList : false
                width: parent.width
                Repeater {
                    id: sourceRows
                    model: damageInputWidget.controller ? damageInputWidget.controller.damageSourcesModel : null
                    // A source row, with the chosen source's damage types below it.
                    delegate: Column {
                        id: sourceRow
                        readonly property bool chosen: damageInputWidget.controller
                                                        && damageInputWidget.controller.detailedDamageSource === sourceName
                        width: sourceList.width
                        // A source has no damage type: its bar has the colour of the damage graph's line.
                        DamageAmountRow {
                            width: sourceList.width
                            textObjectName: "damageSourceRow"
                            barObjectName: "damageSourceBar"
                            text: sourceName + " " + damageValueString + " (" + percentageFromTotalString + "%)"
                            textColor: sourceRow.chosen ? NorvaStyle.white5 : NorvaStyle.grey1
                            amount: damageValue
                            largestAmount: sourceRows.model.largestValue
                            barColor: NorvaStyle.gold1
                            MouseArea {
                                anchors.fill: parent
                                acceptedButtons: Qt.LeftButton
                                onClicked: damageInputWidget.controller.onDamageSourceDetailsRequested(sourceName)
                            }
                        }
                        Repeater {
                            id: detailRows
                            model: sourceRow.chosen ? damageInputWidget.controller.damageTypesFromSourceModel : null
                            delegate: DamageAmountRow {
                                x: 8
                                width: sourceList.width - 8
                                textObjectName: "detailedTypeRow"
                                barObjectName: "detailedTypeBar"
                                text: typeName + " " + damageValueString + " (" + percentageFromTotalString + "%)"
                                fontPixelSize: 10
                                iconSource: typeImage
                                amount: damageValue
                                largestAmount: detailRows.model.largestValue
                                barColor: NorvaStyle.damageTypeColor(typeIdentifier)
                            }
                        }
                    }
                }
            }
            Text {
                objectName: "damageSourceNoData"
                visible: sourceList.visible && sourceRows.count === 0
                text: qsTrId("damageinput_nodata")
                color: NorvaStyle.grey1
                font.pixelSize: 11
            }
        }
    }
}
