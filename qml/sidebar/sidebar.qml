import QtQuick 2.12
import Norva.Components 1.0

// One sidebar column: the fixed panels in the upper pane, the movable widgets in the lower pane,
// each pane showing its items top to bottom in ascending "identifier". The controller (the
// column's TSidebarController) is set right after creation and read through a null check. While
// another column's widget is dragged, the column lights up and takes the widget when dropped.
//
// The lower pane shares the column's height below the panels among its widgets: each gets at least
// its least height, then the room left goes first to the height each asks for while not maximized
// and then to the maximized widgets' larger heights. The widget the player resized last is served
// first; the others share evenly, each up to what it asks for. A widget that closes leaves its room
// to the others. Where the widgets' least heights do not fit,
// the column scrolls (wheel or the bar at its edge), so every widget keeps its least height and
// stays within reach; a widget that arrives is kept in view as it settles at its height, until the
// player scrolls the column. Where the room below the panels holds the tallest widget, the panels
// stay in place and only the widgets scroll, beneath them. Where it does not, a panel that declares
// "staysInView" (the button bar, the way in to the widgets) scrolls, with the panels after it, only
// until it reaches the top of the column and stands there above the widgets, which scroll on
// beneath it and show only below it; the panels above it scroll out of sight.
Item {
    id: sidebar
    objectName: "sidebar"

    property QtObject controller: null
    // Set by the game window while the window has no room for the column beside the map and the
    // chat: the column, with its widgets, stays out of sight until the window has that room again.
    property bool folded: false
    // The height the lower pane has free once each widget stands at the height it asks for while
    // not maximized: what a widget that arrives can take without squeezing the others. Room that a
    // maximized widget grew into counts as free, because the widget gives it up. A folded column
    // has none, so that a widget that arrives goes where the player sees it.
    readonly property int remainingHeight: sidebar.folded ? 0 : lowerPane.freeHeight
    readonly property bool acceptsWidgetDrops: sidebar.controller !== null && sidebar.controller.acceptsWidgetDrops
    // While false the widgets keep their heights when the column's height changes (the window's
    // geometry is being restored); switched on again, they are shared out once for the height reached.
    property bool triggerCheckBoundsEnabled: true

    onTriggerCheckBoundsEnabledChanged: {
        if (triggerCheckBoundsEnabled)
            lowerPane.arrangeWidgets()
    }

    // Shares the column's height among its widgets again.
    function onApplyWindowBounds() {
        lowerPane.arrangeWidgets()
    }

    width: NorvaStyle.sidebarWidth
    height: parent ? parent.height : 0
    visible: !sidebar.folded
    // The width the panels and widgets take: the column's, less its scroll bar while it scrolls,
    // so that no figure at a widget's right edge runs under the bar.
    readonly property int scrollBarWidth: 5
    readonly property int contentWidth: width - (scroller.scrollRange > 0 ? scrollBarWidth + 1 : 0)

    Rectangle {
        anchors.fill: parent
        color: NorvaStyle.black1
        border.color: NorvaStyle.grey3
    }

    Flickable {
        id: scroller
        objectName: "sidebarScroller"

        readonly property int scrollRange: Math.max(0, contentHeight - height)

        function scrollTo(position) {
            contentY = Math.max(0, Math.min(scrollRange, position))
        }

        // Brings the item of the lower pane fully into view where the column scrolls, below the
        // panels that stay in view.
        function showItem(item) {
            var top = upperPane.height + item.y
            var bottom = top + item.height
            if (bottom > contentY + height)
                scrollTo(bottom - height)
            if (top < contentY + upperPane.pinnedHeight)
                scrollTo(top - upperPane.pinnedHeight)
        }

        anchors.fill: parent
        // Dragging belongs to the widgets (their captions and resize edges): the column scrolls by
        // wheel and bar only.
        interactive: false
        clip: true
        contentWidth: width
        contentHeight: upperPane.height + lowerPane.height
        onScrollRangeChanged: {
            scrollTo(contentY)
            lowerPane.keepArrivedInView()
        }

        // Turns of the wheel that no panel or widget takes scroll the column.
        MouseArea {
            width: scroller.width
            height: scroller.contentHeight
            acceptedButtons: Qt.NoButton
            enabled: scroller.scrollRange > 0
            onWheel: {
                lowerPane.arrivedInView = null
                scroller.scrollTo(scroller.contentY - wheel.angleDelta.y / 2)
            }
        }

        // Behind the panels that stay in view, so that what scrolls beneath them does not show
        // through.
        Rectangle {
            objectName: "sidebarPinnedPanelBackground"

            z: 1
            visible: upperPane.pinnedHeight > 0
            x: 1
            y: upperPane.pinnedTop + upperPane.shift
            width: Math.max(0, scroller.width - 2)
            height: upperPane.pinnedHeight
            color: NorvaStyle.black1
        }

        Item {
            id: upperPane
            objectName: "sidebarUpperPane"

            property int usedHeight: 0
            property var watched: []
            // The first shown panel that stays in view and where the order of the panels puts it;
            // it stays in view with the panels after it, whose places the tail keeps. While the room
            // below the panels holds the tallest widget, that is the first panel: none moves.
            property Item pinned: null
            readonly property bool allStayInPlace: sidebar.height - usedHeight >= lowerPane.tallestHeight
            onAllStayInPlaceChanged: relayout()
            property int pinnedTop: 0
            property var tail: []
            property var tailTops: []
            readonly property int pinnedHeight: pinned ? usedHeight - pinnedTop : 0
            // How far the panels that stay in view stand below their places.
            readonly property int shift: pinned ? Math.max(0, Math.round(scroller.contentY) - pinnedTop) : 0

            // Above the widgets, which scroll beneath the panel that stays in view.
            z: 2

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
                var found = null
                var tailItems = [], tops = []
                for (var i = 0; i < items.length; ++i) {
                    items[i].x = 0
                    items[i].y = y
                    items[i].width = width
                    if (found === null && (items[i].staysInView === true || allStayInPlace)) {
                        found = items[i]
                        pinnedTop = y
                    }
                    if (found !== null) {
                        tailItems.push(items[i])
                        tops.push(y)
                    }
                    y += items[i].height
                }
                tail = tailItems
                tailTops = tops
                usedHeight = y
                pinned = found
                pin()
            }

            // Holds the panels that stay in view at the top of the shown part once the column has
            // scrolled past their places.
            function pin() {
                if (!upperPane)
                    return
                for (var i = 0; i < tail.length; ++i)
                    tail[i].y = tailTops[i] + shift
            }

            onShiftChanged: {
                pin()
                lowerPane.holdCaptions()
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

            x: 0
            y: 0
            width: sidebar.contentWidth
            height: usedHeight
            onChildrenChanged: watchChildren()
            onWidthChanged: relayout()
        }

        // The part of the column that the widgets show in: below the panels, and below the panels
        // that stay in view once the column has scrolled past them. It scrolls the lower pane by the
        // height it hides.
        Flickable {
            id: lowerView
            objectName: "sidebarLowerView"

            x: 0
            y: upperPane.height + upperPane.shift
            width: scroller.width
            height: Math.max(0, lowerPane.height - upperPane.shift)
            interactive: false
            clip: true
            contentWidth: width
            contentHeight: lowerPane.height
            contentY: upperPane.shift

            Item {
                id: lowerPane
                objectName: "sidebarLowerPane"

                // The column's height below the panels, which the widgets share.
                readonly property int availableHeight: Math.max(0, sidebar.height - upperPane.height)
                property int usedHeight: 0
                property int freeHeight: 0
                // The widget the player resized last, served first when the height is short.
                property Item favoured: null
                // The widget that arrived last stays in view, whatever height it settles at, until the
                // player scrolls the column or the column changes its height.
                property Item arrivedInView: null
                // The column's height when that widget arrived.
                property int arrivedAtHeight: 0
                property int tallestHeight: 0
                property bool arranging: false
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

                function heightOf(item, name, fallback) {
                    var value = item[name]
                    return typeof value === "number" && value > 0 ? Math.round(value) : fallback
                }

                // Raises the heights towards their goals with the room given: the widget the player
                // resized last first, then the others evenly, each up to its goal, so that a widget that
                // asks for little gets it whole beside one that asks for all it can get. Returns the room
                // left.
                function share(items, heights, goals, room) {
                    var f = items.indexOf(favoured)
                    if (f !== -1 && room > 0) {
                        var own = Math.min(room, Math.max(0, goals[f] - heights[f]))
                        heights[f] += own
                        room -= own
                    }
                    var wanting = []
                    var i
                    for (i = 0; i < items.length; ++i) {
                        if (i !== f && goals[i] > heights[i])
                            wanting.push(i)
                    }
                    while (room > 0 && wanting.length > 0) {
                        var each = Math.floor(room / wanting.length)
                        if (each === 0) {
                            // The pixels the even shares leave go to the widgets from the top.
                            for (i = 0; i < wanting.length && room > 0; ++i) {
                                heights[wanting[i]] += 1
                                room -= 1
                            }
                            break
                        }
                        var still = []
                        for (i = 0; i < wanting.length; ++i) {
                            var w = wanting[i]
                            var given = Math.min(each, goals[w] - heights[w])
                            heights[w] += given
                            room -= given
                            if (heights[w] < goals[w])
                                still.push(w)
                        }
                        wanting = still
                    }
                    return room
                }

                function arrangeWidgets() {
                    // Items that leave or outlive the column may still call in.
                    if (!lowerPane || arranging)
                        return
                    arranging = true
                    var items = orderedItems()
                    var available = availableHeight
                    var heights = [], resting = [], target = []
                    var least = 0, restingSum = 0
                    for (var i = 0; i < items.length; ++i) {
                        var item = items[i]
                        var min = heightOf(item, "minHeight", Math.round(item.height))
                        // No widget asks for more than the whole pane.
                        var cap = Math.max(min, available)
                        resting.push(Math.min(cap, Math.max(min, heightOf(item, "restingHeight", min))))
                        target.push(Math.min(cap, Math.max(resting[i], heightOf(item, "targetHeight", min))))
                        heights.push(min)
                        least += min
                        restingSum += resting[i]
                    }
                    var room = available - least
                    if (room > 0)
                        room = share(items, heights, resting, room)
                    if (room > 0)
                        share(items, heights, target, room)
                    var y = 0, tallest = 0
                    for (i = 0; i < items.length; ++i) {
                        items[i].x = 0
                        items[i].y = y
                        items[i].width = width
                        items[i].height = heights[i]
                        y += heights[i]
                        tallest = Math.max(tallest, heights[i])
                    }
                    usedHeight = y
                    tallestHeight = tallest
                    holdCaptions()
                    freeHeight = Math.max(0, available - restingSum)
                    arranging = false
                    keepArrivedInView()
                }

                // The widget whose top the panels that stay in view stand over keeps its caption in
                // view just below them, until the widget has scrolled away beneath them.
                function holdCaptions() {
                    if (!lowerPane)
                        return
                    var edge = upperPane.shift
                    for (var i = 0; i < children.length; ++i) {
                        var item = children[i]
                        if (typeof item.captionOffset !== "number")
                            continue
                        item.captionOffset = Math.max(0, Math.min(edge - Math.round(item.y),
                                                                  Math.round(item.height) - item.captionHeight))
                    }
                }

                function keepArrivedInView() {
                    if (!lowerPane || arranging)
                        return
                    // A window that changes its size is no arrival: what the column shows stays as
                    // the player left it. The column's new height reaches its scroller, and so this
                    // call, before the column hears of the change itself.
                    if (arrivedInView && sidebar.height !== arrivedAtHeight)
                        arrivedInView = null
                    if (arrivedInView && arrivedInView.parent === lowerPane && arrivedInView.visible)
                        scroller.showItem(arrivedInView)
                }

                function favour(item) {
                    if (item && item.parent === lowerPane)
                        favoured = item
                    arrangeWidgets()
                }

                function watchChildren() {
                    var arrived = null
                    var current = []
                    for (var i = 0; i < children.length; ++i) {
                        var child = children[i]
                        current.push(child)
                        if (watched.indexOf(child) !== -1)
                            continue
                        if (child.identifierChanged)
                            child.identifierChanged.connect(lowerPane.arrangeWidgets)
                        if (child.targetHeightChanged)
                            child.targetHeightChanged.connect(lowerPane.arrangeWidgets)
                        if (child.restingHeightChanged)
                            child.restingHeightChanged.connect(lowerPane.arrangeWidgets)
                        if (child.minHeightChanged)
                            child.minHeightChanged.connect(lowerPane.arrangeWidgets)
                        if (child.manuallyResizing)
                            child.manuallyResizing.connect(lowerPane.favour.bind(lowerPane, child))
                        child.visibleChanged.connect(lowerPane.arrangeWidgets)
                        arrived = child
                    }
                    // A widget that left keeps no connection worth counting: it calls in only to arrange
                    // this pane again, which it no longer stands in. Its caption goes back to its top.
                    for (i = 0; i < watched.length; ++i) {
                        if (current.indexOf(watched[i]) === -1 && typeof watched[i].captionOffset === "number")
                            watched[i].captionOffset = 0
                    }
                    watched = current
                    if (favoured && favoured.parent !== lowerPane)
                        favoured = null
                    if (arrived && arrived.visible && arrived.bringIntoViewOnArrival !== false) {
                        arrivedInView = arrived
                        arrivedAtHeight = sidebar.height
                    } else if (arrived && arrived.bringIntoViewOnArrival === false) {
                        arrivedInView = null
                    }
                    else if (arrivedInView && arrivedInView.parent !== lowerPane)
                        arrivedInView = null
                    arrangeWidgets()
                }

                x: 0
                y: 0
                width: sidebar.contentWidth
                height: Math.max(availableHeight, usedHeight)
                onChildrenChanged: watchChildren()
                // The width changes also while the widgets are arranged (the column starts or stops
                // scrolling and its bar takes or gives back its room): the widgets follow at once.
                onWidthChanged: {
                    var items = orderedItems()
                    for (var i = 0; i < items.length; ++i)
                        items[i].width = width
                    arrangeWidgets()
                }
                onAvailableHeightChanged: {
                    if (sidebar.triggerCheckBoundsEnabled)
                        arrangeWidgets()
                }
            }
        }
    }

    // Where the shown part stands in the column; dragged, it scrolls the column.
    Rectangle {
        objectName: "sidebarScrollBar"

        visible: scroller.scrollRange > 0
        anchors.right: parent.right
        width: sidebar.scrollBarWidth
        height: Math.max(16, scroller.height * scroller.height / Math.max(1, scroller.contentHeight))
        y: scroller.scrollRange > 0 ? (scroller.height - height) * scroller.contentY / scroller.scrollRange : 0
        color: NorvaStyle.grey3

        MouseArea {
            property real pressY: 0
            property real pressPosition: 0

            anchors.fill: parent
            onPressed: {
                lowerPane.arrivedInView = null
                pressY = mapToItem(sidebar, mouse.x, mouse.y).y
                pressPosition = scroller.contentY
            }
            onPositionChanged: {
                var travel = scroller.height - parent.height
                if (travel > 0)
                    scroller.scrollTo(pressPosition + (mapToItem(sidebar, mouse.x, mouse.y).y - pressY)
                                      * scroller.scrollRange / travel)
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
