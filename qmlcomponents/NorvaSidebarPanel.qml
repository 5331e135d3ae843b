import QtQuick 2.5
import "."

// A panel in a sidebar column that the player can drag to another place in the column. Its
// content goes into content; panelController is the controller the panel belongs to. Panels are
// ordered by their position among the column's children.
MouseArea {
    id: panel

    property var panelRoot: panel
    property int extraContentPixel: 0
    property bool allowUICaching: true
    property var parentWhileDragging: null
    property int identifier: 0
    property bool mouseDragActive: drag.active
    property alias content: contentArea.data
    property alias panelController: controllerHolder.controller

    signal positionInSidebarChanged()

    function _index(item) {
        var siblings = parent ? parent.children : []
        for (var i = 0; i < siblings.length; ++i) {
            if (siblings[i] === item)
                return i
        }
        return -1
    }

    // Whether the other panel sits directly above or below this one in the same column.
    function areNeighbours(other) {
        if (!other || other === panel || other.parent !== parent)
            return false
        return Math.abs(_index(other) - _index(panel)) === 1
    }

    // Exchanges the places of the two panels in their column.
    function swapPanelsPostionWith(other) {
        if (!other || other === panel || other.parent !== parent)
            return
        var column = parent
        var siblings = []
        for (var i = 0; i < column.children.length; ++i)
            siblings.push(column.children[i])
        var mine = siblings.indexOf(panel), theirs = siblings.indexOf(other)
        siblings[mine] = other
        siblings[theirs] = panel
        // Taking every item out and putting it back in the new order reorders the column.
        for (var j = 0; j < siblings.length; ++j)
            siblings[j].parent = null
        for (var k = 0; k < siblings.length; ++k)
            siblings[k].parent = column
        panel.positionInSidebarChanged()
        other.positionInSidebarChanged()
    }

    implicitWidth: contentArea.childrenRect.width
    implicitHeight: contentArea.childrenRect.height + extraContentPixel
    drag.target: parentWhileDragging ? panel : null
    drag.axis: Drag.YAxis

    QtObject {
        id: controllerHolder
        property var controller: null
    }
    Item {
        id: contentArea
        anchors.fill: parent
        anchors.bottomMargin: panel.extraContentPixel
        // Drawn once into a texture while still; the layer's helper items stay inside the panel,
        // so the column holds only panels.
        layer.enabled: panel.allowUICaching && !panel.mouseDragActive
    }
}
