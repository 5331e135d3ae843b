import QtQuick 2.12
import QtQuick.Layouts 1.1
import Norva.Components 1.0

// The options menu's action bar options: on the left which action bars show, each with a button
// that marks its actions for removal when the options are applied (a second click takes the mark
// back); on the right what the action buttons show. A clicked box is bound to the page again, as
// in OptionsMenuCheckBoxList.
NorvaOptionsPage {
    id: page

    readonly property var sides: [
        { all: "showBottomActionBars", text: qsTrId("optionsmenu_actionbars_show_bottom"), bars: [
            { property: "showBottomActionBar1", text: qsTrId("optionsmenu_actionbars_bottom_1"), clear: "clearBottomActionBar1", click: "onClearBottomActionBar1Clicked" },
            { property: "showBottomActionBar2", text: qsTrId("optionsmenu_actionbars_bottom_2"), clear: "clearBottomActionBar2", click: "onClearBottomActionBar2Clicked" },
            { property: "showBottomActionBar3", text: qsTrId("optionsmenu_actionbars_bottom_3"), clear: "clearBottomActionBar3", click: "onClearBottomActionBar3Clicked" } ] },
        { all: "showLeftActionBars", text: qsTrId("optionsmenu_actionbars_show_left"), bars: [
            { property: "showLeftActionBar1", text: qsTrId("optionsmenu_actionbars_left_1"), clear: "clearLeftActionBar1", click: "onClearLeftActionBar1Clicked" },
            { property: "showLeftActionBar2", text: qsTrId("optionsmenu_actionbars_left_2"), clear: "clearLeftActionBar2", click: "onClearLeftActionBar2Clicked" },
            { property: "showLeftActionBar3", text: qsTrId("optionsmenu_actionbars_left_3"), clear: "clearLeftActionBar3", click: "onClearLeftActionBar3Clicked" } ] },
        { all: "showRightActionBars", text: qsTrId("optionsmenu_actionbars_show_right"), bars: [
            { property: "showRightActionBar1", text: qsTrId("optionsmenu_actionbars_right_1"), clear: "clearRightActionBar1", click: "onClearRightActionBar1Clicked" },
            { property: "showRightActionBar2", text: qsTrId("optionsmenu_actionbars_right_2"), clear: "clearRightActionBar2", click: "onClearRightActionBar2Clicked" },
            { property: "showRightActionBar3", text: qsTrId("optionsmenu_actionbars_right_3"), clear: "clearRightActionBar3", click: "onClearRightActionBar3Clicked" } ] }
    ]

    RowLayout {
        spacing: NorvaStyle.marginWide

        ColumnLayout {
            Layout.alignment: Qt.AlignTop
            spacing: NorvaStyle.marginUnrelated

            Repeater {
                model: page.optionsSet !== null ? page.sides : []
                ColumnLayout {
                    readonly property var side: modelData
                    spacing: NorvaStyle.marginRelated

                    NorvaMenuOptionCheckBox {
                        objectName: side.all
                        text: side.text
                        checked: page.optionsSet[side.all]
                        onClicked: {
                            page.optionsSet[side.all] = checked
                            checked = Qt.binding(function() { return page.optionsSet[side.all] })
                        }
                    }
                    Repeater {
                        model: side.bars
                        RowLayout {
                            Layout.leftMargin: NorvaStyle.marginWide
                            spacing: NorvaStyle.marginUnrelated

                            NorvaMenuOptionCheckBox {
                                objectName: modelData.property
                                Layout.fillWidth: true
                                text: modelData.text
                                checked: page.optionsSet[modelData.property]
                                onClicked: {
                                    page.optionsSet[modelData.property] = checked
                                    checked = Qt.binding(function() { return page.optionsSet[modelData.property] })
                                }
                            }
                            NorvaButton {
                                objectName: modelData.clear
                                text: qsTrId("optionsmenu_actionbars_clear")
                                tooltipText: qsTrId("optionsmenu_actionbars_clear_tooltip")
                                checkable: true
                                useButtonShouldBeChecked: true
                                buttonShouldBeChecked: page.optionsSet[modelData.clear]
                                onClicked: page.optionsSet[modelData.click]()
                            }
                        }
                    }
                }
            }
        }

        ColumnLayout {
            Layout.alignment: Qt.AlignTop
            spacing: NorvaStyle.marginRelated

            NorvaText {
                text: qsTrId("optionsmenu_actionbars_buttons_show")
                styleType: "Caption"
            }
            OptionsMenuCheckBoxList {
                optionsSet: page.optionsSet
                options: [
                    { property: "showHotkey", text: qsTrId("optionsmenu_actionbars_show_hotkey") },
                    { property: "showAmount", text: qsTrId("optionsmenu_actionbars_show_amount") },
                    { property: "showSpellParameters", text: qsTrId("optionsmenu_actionbars_show_spell_parameters") },
                    { property: "showCooldown", text: qsTrId("optionsmenu_actionbars_show_cooldown") },
                    { property: "showCooldownNumber", text: qsTrId("optionsmenu_actionbars_show_cooldown_number") },
                    { property: "allowTooltip", text: qsTrId("optionsmenu_actionbars_allow_tooltip") }
                ]
            }
        }
    }
}
