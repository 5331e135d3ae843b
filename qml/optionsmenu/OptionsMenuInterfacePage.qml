import QtQuick 2.12
import QtQuick.Layouts 1.1
import Norva.Components 1.0

// The options menu's interface options: the mouse cursor and what it highlights, the cooldown
// bar, the warning before a link is copied and how loot is coloured.
NorvaOptionsPage {
    id: page

    ColumnLayout {
        spacing: NorvaStyle.marginRelated

        OptionsMenuCheckBoxList {
            optionsSet: page.optionsSet
            options: [
                { property: "highlightMouseTarget", text: qsTrId("optionsmenu_interface_highlight_mouse_target") },
                { property: "systemCursor", text: qsTrId("optionsmenu_interface_system_cursor") },
                { property: "animatedMouseCursor", text: qsTrId("optionsmenu_interface_animated_mouse_cursor") },
                { property: "bigMouseCursor", text: qsTrId("optionsmenu_interface_big_mouse_cursor") },
                { property: "showCooldownBar", text: qsTrId("optionsmenu_interface_show_cooldown_bar") },
                { property: "showLinkCopyWarning", text: qsTrId("optionsmenu_interface_show_link_copy_warning") }
            ]
        }

        RowLayout {
            Layout.topMargin: NorvaStyle.marginUnrelated
            spacing: NorvaStyle.marginRelated
            visible: page.optionsSet !== null

            NorvaText {
                text: qsTrId("optionsmenu_interface_colorize_loot")
                styleType: "Dialog"
            }
            NorvaComboBox {
                objectName: "colorizeLootStyleIndex"
                Layout.preferredWidth: 160
                model: page.optionsSet ? page.optionsSet.colorizeLootStyleListModel : []
                shouldBeCurrentIndex: page.optionsSet ? page.optionsSet.colorizeLootStyleIndex : -1
                onActivated: page.optionsSet.colorizeLootStyleIndex = index
            }
        }
    }
}
