import QtQuick 2.5
import QtQuick.Layouts 1.1
import com.orlwick.qmlcomponents 1.0
import Norva.Components 1.0

// The conversion tab: dust into slivers, slivers into an exalted core and raising the dust limit,
// each panel with its cost against the balance and its button; a button is enabled only when the
// balance covers the cost, outside read-only mode.
Item {
    id: page
    objectName: "exaltationForgeConversionPage"

    property QtObject controller: null
    property bool readOnlyMode: true
    property bool smoothTextureFiltering: false
    readonly property var balances: typeof storeAndResourceBalanceHelper !== "undefined"
                                    ? storeAndResourceBalanceHelper : null
    readonly property int dust: balances ? balances.exaltedDustBalance : 0
    readonly property int slivers: balances ? balances.exaltedSliversCount : 0

    readonly property bool canConvertDust: controller !== null && dust >= controller.convertDustToSliversCost
    readonly property bool canConvertSlivers: controller !== null && slivers >= controller.convertSliversToCoresCost
    readonly property bool canIncreaseDustLimit: controller !== null && !controller.maxDustLimitReached
                                                 && dust >= controller.increaseDustLimitCost

    property string hoverText: ""

    RowLayout {
        id: panels
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.top: parent.top
        spacing: NorvaStyle.marginUnrelated

        Repeater {
            model: [
                { "name": "convertDust", "caption": qsTrId("exaltation_forge_conversion_convert_dust"), "action": qsTrId("exaltation_forge_conversion_convert_dust_action"),
                  "buttonHover": qsTrId("exaltation_forge_conversion_convert_dust_button_hover"),
                  "missingHover": qsTrId("exaltation_forge_conversion_convert_dust_button_missing_resources_hover"),
                  "panelHover": qsTrId("exaltation_forge_conversion_convert_dust_panel_hover"),
                  "cost": page.controller ? page.controller.convertDustToSliversCost : 0,
                  "costWording": qsTrId("exaltation_forge_conversion_cost_dust"),
                  "result": page.controller ? page.controller.convertDustToSliversResult : 0,
                  "possible": page.canConvertDust, "maximum": false },
                { "name": "convertSlivers", "caption": qsTrId("exaltation_forge_conversion_convert_slivers"), "action": qsTrId("exaltation_forge_conversion_convert_slivers_action"),
                  "buttonHover": qsTrId("exaltation_forge_conversion_convert_slivers_button_hover"),
                  "missingHover": qsTrId("exaltation_forge_conversion_convert_slivers_button_missing_resources_hover"),
                  "panelHover": qsTrId("exaltation_forge_conversion_convert_slivers_panel_hover"),
                  "cost": page.controller ? page.controller.convertSliversToCoresCost : 0,
                  "costWording": qsTrId("exaltation_forge_conversion_cost_slivers"),
                  "result": page.controller ? page.controller.convertSliversToCoresResult : 1,
                  "possible": page.canConvertSlivers, "maximum": false },
                { "name": "increaseDustLimit", "caption": qsTrId("exaltation_forge_conversion_increase_dust_limit"), "action": qsTrId("exaltation_forge_conversion_increase_dust_limit_action"),
                  "buttonHover": qsTrId("exaltation_forge_conversion_increase_dust_limit_button_hover"),
                  "missingHover": qsTrId("exaltation_forge_conversion_increase_dust_limit_button_missing_resources_hover"),
                  "panelHover": qsTrId("exaltation_forge_conversion_increase_dust_limit_panel_hover"),
                  "cost": page.controller ? page.controller.increaseDustLimitCost : 0,
                  "costWording": qsTrId("exaltation_forge_conversion_cost_dust"),
                  "result": page.controller ? page.controller.increaseDustLimitResult : 0,
                  "possible": page.canIncreaseDustLimit, "maximum": page.controller ? page.controller.maxDustLimitReached : true }
            ]
            delegate: NorvaFrame2PixelUpFilled {
                id: panel
                objectName: modelData.name + "Panel"
                Layout.fillWidth: true
                Layout.preferredHeight: 200

                MouseArea {
                    anchors.fill: parent
                    hoverEnabled: true
                    onEntered: page.hoverText = page.readOnlyMode
                               ? qsTrId("exaltation_forge_readonly_mode_hover_area")
                               : modelData.panelHover
                    onExited: page.hoverText = ""
                }

                ColumnLayout {
                    anchors.fill: parent
                    anchors.margins: NorvaStyle.marginRelated
                    spacing: NorvaStyle.marginRelated

                    NorvaText {
                        Layout.fillWidth: true
                        text: modelData.caption
                        textFormat: Text.PlainText
                        styleType: "Caption"
                        wrapMode: Text.Wrap
                    }
                    NorvaText {
                        objectName: modelData.name + "CostText"
                        text: modelData.costWording.arg(modelData.cost)
                        textFormat: Text.PlainText
                        styleType: modelData.possible || modelData.maximum ? "Dialog" : "StoreColorNegativeBalance"
                        visible: !modelData.maximum
                    }
                    NorvaText {
                        objectName: modelData.name + "ResultText"
                        Layout.fillWidth: true
                        text: modelData.maximum
                              ? qsTrId("exaltation_forge_conversion_increase_dust_limit_maximum_action")
                              : modelData.action + " " + modelData.result
                        textFormat: Text.PlainText
                        styleType: "Dialog"
                        wrapMode: Text.Wrap
                    }
                    Item { Layout.fillHeight: true }
                    NorvaButton {
                        objectName: modelData.name + "Button"
                        Layout.fillWidth: true
                        enabled: !page.readOnlyMode && modelData.possible
                        text: qsTrId("exaltation_forge_conversion_tab_caption")
                        tooltipText: page.readOnlyMode
                                     ? qsTrId("exaltation_forge_readonly_mode_hover_button")
                                     : (modelData.possible
                                        ? modelData.buttonHover : modelData.missingHover)
                        onClicked: page.controller[modelData.name]()
                    }
                }
            }
        }
    }

    NorvaText {
        objectName: "hoverText"
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.top: panels.bottom
        anchors.topMargin: NorvaStyle.marginRelated
        text: page.hoverText
        textFormat: Text.PlainText
        styleType: "Dialog"
        wrapMode: Text.Wrap
    }
}
