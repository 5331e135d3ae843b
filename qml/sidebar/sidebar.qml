import QtQuick 2.12
import Norva.Components 1.0

// One sidebar column: the fixed panels in the upper pane, the movable widgets in the lower pane,
// each pane showing its items top to bottom in ascending "identifier". The controller (the
// column's TSidebarController) is set right after creation and read through a null check. While
// another column's widget is dragged, the column lights up and takes the widget when dropped.
Item {
    id: sidebar
    objectName: "sidebar"

    property QtObject controller: null
    // The free height of the lower pane, which decides where a widget without a column goes.
    readonly property int remainingHeight: Math.max(0, lowerPane.height - lowerPane.usedHeight)
    readonly property bool acceptsWidgetDrops: sidebar.controller !== null && sidebar.controller.acceptsWidgetDrops

    // Lets the widgets fit into the column again: the lowest widgets give up height first.
    function onApplyWindowBounds() {
        var excess = lowerPane.usedHeight - lowerPane.height
        var items = lowerPane.orderedItems()
        for (var i = items.length - 1; i >= 0 && excess > 0; --i) {
            if (typeof items[i].tryShrink === "function")
                excess -= items[i].tryShrink(excess)
        }
        lowerPane.relayout()
    }

    width: 176
    height: parent ? parent.height : 0

    Rectangle {
        anchors.fill: parent
        color: NorvaStyle.black1
        border.color: NorvaStyle.grey3
    }

    Item {
        id: upperPane
        objectName: "sidebarUpperPane"

        property int usedHeight: 0
        property var watched: []

        function orderedItems() {
            var items = []
            for (var i = 0; i < children.length; ++i) {
                if (children[i].visible)
                    items.push(children[i])
            }
            items.sort(function(a, b) { return (a.identifier || 0) - (b.identifier || 0) })
            return items
        }

        function relayout() {
            // Items that leave or outlive the column may still call in.
            if (!upperPane)
                return
            var items = upperPane.orderedItems()
            var y = 0
            for (var i = 0; i < items.length; ++i) {
                items[i].x = 0
                items[i].y = y
                items[i].width = width
                y += items[i].height
            }
            usedHeight = y
        }

        function watchChildren() {
            for (var i = 0; i < children.length; ++i) {
                var child = children[i]
                if (watched.indexOf(child) !== -1)
                    continue
                watched.push(child)
                if (child.identifierChanged)
                    child.identifierChanged.connect(upperPane.relayout)
                child.heightChanged.connect(upperPane.relayout)
                child.visibleChanged.connect(upperPane.relayout)
            }
            relayout()
        }

        anchors.left: parent.left
        anchors.right: parent.right
        anchors.top: parent.top
        height: usedHeight
        onChildrenChanged: watchChildren()
        onWidthChanged: relayout()
    }

    Item {
        id: lowerPane
        objectName: "sidebarLowerPane"

        property int usedHeight: 0
        property var watched: []

        function orderedItems() {
            var items = []
            for (var i = 0; i < children.length; ++i) {
                if (children[i].visible)
                    items.push(children[i])
            }
            items.sort(function(a, b) { return (a.identifier || 0) - (b.identifier || 0) })
            return items
        }

        function relayout() {
            // Items that leave or outlive the column may still call in.
            if (!lowerPane)
                return
            var items = lowerPane.orderedItems()
            var y = 0
            for (var i = 0; i < items.length; ++i) {
                items[i].x = 0
                items[i].y = y
                items[i].width = width
                y += items[i].height
            }
            usedHeight = y
        }

        function watchChildren() {
            var arrived = null
            for (var i = 0; i < children.length; ++i) {
                var child = children[i]
                if (watched.indexOf(child) !== -1)
                    continue
                watched.push(child)
                if (child.identifierChanged)
                    child.identifierChanged.connect(lowerPane.relayout)
                child.heightChanged.connect(lowerPane.fitAround.bind(lowerPane, child))
                child.visibleChanged.connect(lowerPane.fitAround.bind(lowerPane, child))
                arrived = child
            }
            if (arrived)
                fitAround(arrived)
            else
                relayout()
        }

        property bool fitting: false

        // Keeps every widget inside the column: when the widget that arrived or grew does not fit,
        // the others give up height, the lowest first, and only then the widget itself.
        function fitAround(keep) {
            if (!lowerPane || fitting)
                return
            fitting = true
            relayout()
            var excess = usedHeight - height
            if (excess > 0 && height > 0) {
                var items = orderedItems()
                for (var i = items.length - 1; i >= 0 && excess > 0; --i) {
                    if (items[i] !== keep && typeof items[i].tryShrink === "function")
                        excess -= items[i].tryShrink(excess)
                }
                if (excess > 0 && keep && typeof keep.tryShrink === "function")
                    keep.tryShrink(excess)
                relayout()
            }
            fitting = false
        }

        anchors.left: parent.left
        anchors.right: parent.right
        anchors.top: upperPane.bottom
        anchors.bottom: parent.bottom
        clip: true
        onChildrenChanged: watchChildren()
        onWidthChanged: relayout()
        onHeightChanged: fitAround(null)
    }

    // A widget dragged from another column lands here.
    DropArea {
        objectName: "sidebarDropArea"

        anchors.fill: parent
        keys: ["sidebarWidget"]
        enabled: sidebar.acceptsWidgetDrops
        onDropped: {
            var source = drop.source
            if (source && source.widgetController && sidebar.controller)
                source.widgetController.onRequestMoveToSidebar(sidebar.controller.sidebarId)
        }
    }

    Rectangle {
        objectName: "sidebarDropHighlight"

        anchors.fill: parent
        visible: sidebar.acceptsWidgetDrops
        color: "transparent"
        border.color: NorvaStyle.white4
        border.width: 2
    }
}
