import QtQuick 2.5
import QtQuick.Layouts 1.1
import "."

// The tab buttons of a dialog. tabModel entries carry "id", "text" and optionally "icon" and
// "enabled"; a click or requestedTabId makes a tab active. With tabShortcutsActive,
// Ctrl+Tab and Ctrl+Shift+Tab cycle through the enabled tabs.
NorvaFrame1PixelDown {
    id: tabBar

    property int activeTabId: -1
    property bool compactStyle: false
    property bool tabShortcutsActive: false
    property int activetTabWidth: 0
    property int buttonImageXOffset: 0
    // "center", "left" or "right": where a tab's icon sits on its button.
    property string buttonImageAnchor: "center"
    property int buttonTextXOffset: 0
    property int requestedTabId: -1
    property var _tabCycleIndex: 0
    property alias tabModel: tabRepeater.model

    function _enabledTabIds() {
        var ids = []
        for (var i = 0; i < tabRepeater.count; ++i) {
            var tab = tabRepeater.itemAt(i)
            if (tab && tab.enabled)
                ids.push(tab.tabId)
        }
        return ids
    }

    // Moves the cycle position by one step in either direction and activates that tab.
    function incrementOrDecrementTabCycleIndex(increment) {
        var ids = _enabledTabIds()
        if (ids.length === 0)
            return
        var position = ids.indexOf(activeTabId)
        if (position < 0)
            position = 0
        else
            position = (position + (increment ? 1 : ids.length - 1)) % ids.length
        _tabCycleIndex = position
        activeTabId = ids[position]
    }

    function switchToNextTab() {
        incrementOrDecrementTabCycleIndex(true)
    }

    function switchToPreviousTab() {
        incrementOrDecrementTabCycleIndex(false)
    }

    onRequestedTabIdChanged: if (requestedTabId >= 0) activeTabId = requestedTabId

    implicitHeight: (compactStyle ? 20 : 26) + 2 * marginsToContent

    Shortcut {
        enabled: tabBar.tabShortcutsActive
        sequence: "Ctrl+Tab"
        onActivated: tabBar.switchToNextTab()
    }
    Shortcut {
        enabled: tabBar.tabShortcutsActive
        sequence: "Ctrl+Shift+Tab"
        onActivated: tabBar.switchToPreviousTab()
    }

    RowLayout {
        anchors.fill: parent
        anchors.margins: tabBar.marginsToContent
        spacing: 1

        Repeater {
            id: tabRepeater
            delegate: NorvaButton {
                // The entry's value of a role, from a list model or from an array of objects.
                function _role(name, fallback) {
                    var value = typeof modelData === "object" && modelData !== null ? modelData[name] : model[name]
                    return value !== undefined ? value : fallback
                }
                readonly property int tabId: _role("id", index)
                Layout.fillHeight: true
                Layout.preferredWidth: checked && tabBar.activetTabWidth > 0 ? tabBar.activetTabWidth : implicitWidth
                text: _role("text", "")
                // An entry may name a tooltip of its own; without one it shows no tooltip.
                tooltipText: _role("tooltip", "")
                imageSourceUp: _role("icon", "")
                imageXOffset: tabBar.buttonImageXOffset
                imageAnchor: tabBar.buttonImageAnchor
                textXOffset: tabBar.buttonTextXOffset
                enabled: _role("enabled", true)
                checkable: true
                checked: tabId === tabBar.activeTabId
                onClicked: {
                    tabBar.activeTabId = tabId
                    checked = Qt.binding(function() { return tabId === tabBar.activeTabId })
                }
            }
        }
        Item { Layout.fillWidth: true }
    }
}
