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
    // The free height of the lower pane, which decides where a widget without a column goes: what
    // its widgets leave when each stands at the height it asks for. Room a maximized widget has
    // grown into is free: the widget gives it up for a newcomer.
    readonly property int remainingHeight: Math.max(0, lowerPane.height - lowerPane.askedHeight)
    readonly property bool acceptsWidgetDrops: sidebar.controller !== null && sidebar.controller.acceptsWidgetDrops

    // Lets the widgets fit into the column again: the lowest widgets give up height first.
    function onApplyWindowBounds() {
        lowerPane.fitAround(null)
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

    // The widgets' part of the column. Where the widgets do not fit even at their smallest, the
    // part scrolls (wheel or the bar at its edge), so each keeps its minimum height and the player
    // reaches all of them.
    Item {
        id: lowerViewport
        objectName: "sidebarLowerViewport"

        readonly property int scrollRange: Math.max(0, lowerPane.usedHeight - lowerPane.height)
        property int scrollPosition: 0

        function scrollBy(pixels) {
            scrollPosition = Math.max(0, Math.min(scrollRange, scrollPosition + pixels))
        }

        anchors.left: parent.left
        anchors.right: parent.right
        anchors.top: upperPane.bottom
        anchors.bottom: parent.bottom
        clip: true
        onScrollRangeChanged: scrollBy(0)

        // Turns of the wheel that no widget takes scroll the widgets.
        MouseArea {
            anchors.fill: parent
            acceptedButtons: Qt.NoButton
            enabled: lowerViewport.scrollRange > 0
            onWheel: lowerViewport.scrollBy(-wheel.angleDelta.y / 2)
        }

        Item {
            id: lowerPane
            objectName: "sidebarLowerPane"

            property int usedHeight: 0
            // The height the widgets ask for, a maximized one counted at what it asks for without
            // being maximized; one squeezed below that counts as it stands.
            property int askedHeight: 0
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
                var asked = 0
                for (var i = 0; i < items.length; ++i) {
                    items[i].x = 0
                    items[i].y = y
                    items[i].width = width
                    y += items[i].height
                    asked += items[i].wantedHeight !== undefined ? Math.min(items[i].height, items[i].wantedHeight)
                                                                 : items[i].height
                }
                usedHeight = y
                askedHeight = asked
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
                // A widget that left gives its room back to the others.
                fitAround(arrived)
                // The widget that arrived shows, also where the widgets scroll.
                if (arrived && arrived.visible && arrived.y + arrived.height > lowerViewport.scrollPosition + height)
                    lowerViewport.scrollBy(arrived.y + arrived.height - lowerViewport.scrollPosition - height)
            }

            property bool fitting: false

            // Keeps every widget inside the column. When the widget that arrived or grew (Keep) does
            // not fit, the others first give up room they grew into, then height down to their minimum,
            // the lowest first, and only then Keep itself. When room is left, Keep and then the others,
            // top first, grow back to the height they ask for.
            function fitAround(keep) {
                if (!lowerPane || fitting)
                    return
                fitting = true
                relayout()
                var excess = usedHeight - height
                var items = orderedItems()
                var i
                if (height > 0 && excess > 0) {
                    for (i = items.length - 1; i >= 0 && excess > 0; --i) {
                        if (items[i] !== keep && typeof items[i].tryShrink === "function" && items[i].wantedHeight !== undefined)
                            excess -= items[i].tryShrink(excess, items[i].wantedHeight)
                    }
                    for (i = items.length - 1; i >= 0 && excess > 0; --i) {
                        if (items[i] !== keep && typeof items[i].tryShrink === "function")
                            excess -= items[i].tryShrink(excess)
                    }
                    if (excess > 0 && keep && typeof keep.tryShrink === "function")
                        keep.tryShrink(excess)
                    relayout()
                } else if (height > 0 && excess < 0) {
                    var room = -excess
                    if (keep && keep.visible && typeof keep.tryGrowBack === "function")
                        room -= keep.tryGrowBack(room)
                    for (i = 0; i < items.length && room > 0; ++i) {
                        if (items[i] !== keep && typeof items[i].tryGrowBack === "function")
                            room -= items[i].tryGrowBack(room)
                    }
                    relayout()
                }
                fitting = false
            }

            x: 0
            y: -lowerViewport.scrollPosition
            width: lowerViewport.width
            height: lowerViewport.height
            onChildrenChanged: watchChildren()
            onWidthChanged: relayout()
            onHeightChanged: fitAround(null)
        }

        // Where the shown part stands among all the widgets; dragged, it scrolls them.
        Rectangle {
            objectName: "sidebarScrollBar"

            visible: lowerViewport.scrollRange > 0
            anchors.right: parent.right
            width: 6
            height: Math.max(16, lowerViewport.height * lowerViewport.height / Math.max(1, lowerPane.usedHeight))
            y: lowerViewport.scrollRange > 0 ? (lowerViewport.height - height) * lowerViewport.scrollPosition
                                               / lowerViewport.scrollRange : 0
            color: NorvaStyle.grey3

            MouseArea {
                property real pressY: 0
                property int pressPosition: 0

                anchors.fill: parent
                onPressed: {
                    pressY = mapToItem(lowerViewport, mouse.x, mouse.y).y
                    pressPosition = lowerViewport.scrollPosition
                }
                onPositionChanged: {
                    var travel = lowerViewport.height - parent.height
                    if (travel <= 0)
                        return
                    var moved = mapToItem(lowerViewport, mouse.x, mouse.y).y - pressY
                    lowerViewport.scrollPosition = pressPosition
                    lowerViewport.scrollBy(moved * lowerViewport.scrollRange / travel)
                }
            }
        }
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
