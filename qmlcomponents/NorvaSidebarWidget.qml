import QtQuick 2.7
import QtQuick.Window 2.2
import com.orlwick.qmlcomponents 1.0
import "."

// A widget in a sidebar column: a caption bar with an icon, custom buttons and close, a content
// area whose height the player drags at the bottom edge between minHeight and maxHeight, and a
// place in the column that it swaps with its neighbours. The widget asks for a height (wantedHeight,
// or maximizedHeight while maximized); a column shares its height among its widgets from what they
// ask for, and standing alone the widget takes it itself. Dragging the caption carries the widget to
// another column, which takes it when it is dropped there. widgetController is the controller the
// widget belongs to; closing, dragging and moving to another sidebar go through it when it offers them.
MouseArea {
    id: widget

    property var widgetRoot: widget
    property bool highlightCaption: false
    property string picSource: ""
    property int iconTypeid: 0
    property int iconCumulativeCount: 1
    property int iconLiquidType: 0
    property int iconHookDirection: 0
    property QtObject widgetController: null

    property int minContentHeight: 20
    property int maxContentHeight: 10000
    property int initialContentHeight: minContentHeight
    property int maximizedContentHeight: maxContentHeight
    readonly property int _chromeHeight: captionBar.height + resizeHandle.height
    property int minHeight: minContentHeight + _chromeHeight
    property int maxHeight: maxContentHeight + _chromeHeight
    property int initialHeight: initialContentHeight + _chromeHeight
    // The content's height the widget asks for, which the widget's options remember: a column that
    // squeezes the widget for a while leaves it as it is.
    readonly property int currentContentHeight: wantedHeight - _chromeHeight
    property bool maxHeightIsLazilyEnforced: false
    // A widget whose maximizedContentHeight follows its content opens maximized at that height and
    // keeps it while the content changes, until the player drags another height.
    property bool growsWithContentWhenMaximized: false

    property bool allowUICaching: true
    property bool _PauseUICaching: false
    readonly property bool layerEnabled: allowUICaching && !_PauseUICaching && !mouseDragActive && !manualResizeActive

    property bool validSidebarParent: parent !== null
    property int parentSidebarId: 0
    // The item that holds the ghost of the caption while the widget is dragged; the window's
    // content item when none is given.
    property var parentWhileDragging: null
    property string sidbarInternalDragKey: "sidebarWidget"
    property bool componentComplet: false
    property point animationTargetLocation: Qt.point(0, 0)
    property int globalMouseYBeforeResize: 0
    property int sizeBeforeResize: 0
    property int remainingHeightLocalCalculation: 0
    property bool resizeable: true
    // A widget the player opens is scrolled into view in its column; one the character's stored
    // layout brings back is not, so the column opens showing its top.
    property bool bringIntoViewOnArrival: true
    property bool validMaxHeight: maxHeight >= minHeight
    property bool maximized: false
    property int maximizedHeight: maximizedContentHeight + _chromeHeight
    // The height the widget asks for while it is not maximized: its initial height until the player
    // drags another or its options apply one.
    property int wantedHeight: initialHeight
    // The height it asks for, inside its limits: the maximized height while maximized. The
    // maximized height shows the whole content, so no widget asks for more: room below its content
    // would stay empty while a neighbour is cut.
    readonly property int targetHeight: _limited(maximized ? maximizedHeight : Math.min(wantedHeight, maximizedHeight))
    // The height it asks for once not maximized, inside its limits; a column gives every widget this
    // much before any maximized widget grows beyond it.
    readonly property int restingHeight: Math.min(targetHeight, _limited(Math.min(wantedHeight, maximizedHeight)))
    property int identifier: 0
    // Whether the caption's ghost follows the pointer anywhere, so the widget can be carried to
    // another column; without it the ghost keeps to the widget's column and moves up and down only.
    property bool allowFreeDrag: true
    property real mouseDownX: 0
    property bool mouseDragActive: dragHandle.drag.active
    property bool manualResizeActive: false
    // How far the caption stands below the widget's top: a column whose panels stand over the
    // widget's top keeps the caption in view below them, in place of the content's top, while the
    // rest of the widget shows.
    property int captionOffset: 0
    readonly property int captionHeight: captionBar.height

    property alias content: contentPlacement.data
    property alias customButtonContainerData: customButtons.data
    property alias caption: captionText.text
    property alias levelUpButtonVisible: levelUpButton.visible
    property alias highlightFocus: focusHighlight.visible
    property alias widgetHeight: widget.height

    signal manuallyResizing()
    signal positionInSidebarChanged()

    // Lets the caption flash a few times to draw the eye.
    function highlightFlash() {
        flash.restart()
    }

    // Where the widget stands in its parent, the target of a move animation.
    function updateAnimationTargetLocation() {
        animationTargetLocation = Qt.point(x, y)
    }

    function rememberStateBeforeResize(globalMouseY) {
        globalMouseYBeforeResize = globalMouseY
        sizeBeforeResize = height
    }

    // Follows the resize handle: the height changes by the pointer's travel since the press.
    function resizeHeight(globalMouseY) {
        if (!resizeable)
            return height
        var result = tryChangeHeightTo(sizeBeforeResize + globalMouseY - globalMouseYBeforeResize)
        manuallyResizing()
        return result
    }

    // The height inside minHeight and (when valid) maxHeight.
    function _limited(requested) {
        var upper = validMaxHeight ? maxHeight : Math.max(minHeight, requested)
        return Math.max(minHeight, Math.min(upper, requested))
    }

    // Whether a column shares its height among its widgets and sets this one's.
    function _inColumn() {
        return parent !== null && typeof parent.arrangeWidgets === "function"
    }

    // Asks for a height, limited to minHeight and (when valid) maxHeight; returns the height asked
    // for. A column gives it as far as its other widgets leave room.
    function tryChangeHeightTo(requested) {
        var result = _limited(requested)
        wantedHeight = result
        maximized = result === maximizedHeight
        if (!_inColumn())
            height = result
        return result
    }

    // How many pixels the widget can give up before it reaches minHeight.
    function maxHightFromShrinking() {
        return Math.max(0, height - minHeight)
    }

    // Gives up to the given pixels; returns how many it gave.
    function tryShrink(pixels) {
        var shrink = Math.min(Math.max(0, pixels), maxHightFromShrinking())
        tryChangeHeightTo(height - shrink)
        return shrink
    }

    // Asks the controller to close the widget, or hides it when there is none.
    function tryClose() {
        if (widgetController && typeof widgetController.onCloseClicked === "function")
            widgetController.onCloseClicked()
        else if (widgetController && typeof widgetController.close === "function")
            widgetController.close()
        else
            visible = false
    }

    // Grows by up to the given pixels without passing maxHeight; returns how many it grew.
    function tryExpandUpwards(pixels) {
        var room = validMaxHeight ? Math.max(0, maxHeight - height) : Math.max(0, pixels)
        var grow = Math.min(Math.max(0, pixels), room)
        tryChangeHeightTo(height + grow)
        return grow
    }

    // The initial height becomes the height asked for while not maximized; a maximized widget keeps
    // asking for its maximized height, and one whose initial height shows its whole content is
    // maximized.
    function applyInitialContentHeight() {
        wantedHeight = _limited(initialHeight)
        if (wantedHeight === maximizedHeight)
            maximized = true
        if (!_inColumn())
            height = targetHeight
    }

    // Standing alone, a widget that grows with its content while maximized follows it; in a column
    // the column follows what the widget asks for.
    onMaximizedHeightChanged: {
        if (growsWithContentWhenMaximized && maximized && !manualResizeActive && !_inColumn())
            height = targetHeight
    }

    function _index(item) {
        var siblings = parent ? parent.children : []
        for (var i = 0; i < siblings.length; ++i) {
            if (siblings[i] === item)
                return i
        }
        return -1
    }

    // Whether the other widget sits directly above or below this one in the same column.
    function areNeighbours(other) {
        if (!other || other === widget || other.parent !== parent)
            return false
        return Math.abs(_index(other) - _index(widget)) === 1
    }

    // Exchanges the places of the two widgets in their column.
    function swapWidgetsPostionWith(other) {
        if (!other || other === widget || other.parent !== parent)
            return
        var column = parent
        var siblings = []
        for (var i = 0; i < column.children.length; ++i)
            siblings.push(column.children[i])
        var mine = siblings.indexOf(widget), theirs = siblings.indexOf(other)
        siblings[mine] = other
        siblings[theirs] = widget
        // Taking every item out and putting it back in the new order reorders the column.
        for (var j = 0; j < siblings.length; ++j)
            siblings[j].parent = null
        for (var k = 0; k < siblings.length; ++k)
            siblings[k].parent = column
        widget.positionInSidebarChanged()
        other.positionInSidebarChanged()
    }

    // The resize arrows come from the client's cursor controller, through the widget's controller.
    function showResizeCursor(enabled) {
        if (widgetController && typeof widgetController.setCursorToResizeVertical === "function")
            widgetController.setCursorToResizeVertical(enabled)
    }

    // Tells the controller that a drag of the widget starts or ends; while it runs, the other
    // columns accept the widget.
    function reportDragActive(active) {
        if (widgetController && typeof widgetController.onSetDragActive === "function")
            widgetController.onSetDragActive(active)
    }

    // The drag shows a ghost of the caption above everything else in the window, so it stays
    // visible outside the clipping column; the widget keeps its place until a column takes it.
    function beginCaptionDrag() {
        reportDragActive(true)
        var top = widget.parentWhileDragging ? widget.parentWhileDragging : widget.Window.contentItem
        if (top) {
            var scenePosition = dragProxy.mapToItem(top, 0, 0)
            dragProxy.parent = top
            dragProxy.x = scenePosition.x
            dragProxy.y = scenePosition.y
        }
        // The pointer keeps the place on the caption where it took hold.
        dragProxy.Drag.hotSpot.x = dragHandle.pressPosition.x
        dragProxy.Drag.hotSpot.y = dragHandle.pressPosition.y
        dragProxy.visible = true
        dragProxy.Drag.active = true
    }

    function endCaptionDrag() {
        if (dragProxy.Drag.active)
            dragProxy.Drag.cancel()
        dragProxy.visible = false
        dragProxy.parent = widget
        dragProxy.x = 0
        dragProxy.y = 0
        reportDragActive(false)
    }

    // Moves the widget to the sidebar with the given id through its controller.
    function requestMoveToSidebar(sidebarId) {
        if (widgetController && typeof widgetController.onRequestMoveToSidebar === "function")
            widgetController.onRequestMoveToSidebar(sidebarId)
        else if (widgetController && typeof widgetController.requestMoveToSidebar === "function")
            widgetController.requestMoveToSidebar(sidebarId)
        parentSidebarId = sidebarId
        positionInSidebarChanged()
    }

    implicitWidth: 176
    height: initialHeight
    onPressed: mouseDownX = mouse.x
    Component.onCompleted: componentComplet = true

    Rectangle {
        id: captionBar
        objectName: "captionBar"
        anchors { left: parent.left; right: parent.right }
        y: widget.captionOffset
        height: 20
        color: widget.highlightCaption ? NorvaStyle.grey2 : NorvaStyle.black1

        // The drag handle: the whole caption below its buttons. A drag ends with a drop where the
        // pointer was released.
        MouseArea {
            id: dragHandle
            objectName: "dragHandle"

            readonly property bool dragging: drag.active
            property point pressPosition: Qt.point(0, 0)

            anchors.fill: parent
            drag.target: dragProxy
            drag.axis: widget.allowFreeDrag ? Drag.XAndYAxis : Drag.YAxis
            drag.threshold: NorvaStyle.dragThreshold
            onDraggingChanged: dragging ? widget.beginCaptionDrag() : widget.endCaptionDrag()
            onPressed: pressPosition = Qt.point(mouse.x, mouse.y)
            onReleased: if (dragging) dragProxy.Drag.drop()
        }

        Image {
            id: captionPicture
            objectName: "captionPicture"
            anchors { left: parent.left; leftMargin: 2; verticalCenter: parent.verticalCenter }
            width: 16; height: 16
            source: widget.picSource
            visible: widget.picSource !== ""
        }
        SingleObjecAppearanceInstanceRenderer {
            id: captionIcon
            objectName: "captionIcon"
            anchors.fill: captionPicture
            visible: widget.picSource === "" && widget.iconTypeid !== 0
            typeid: widget.iconTypeid
            cumulativeCount: widget.iconCumulativeCount
            liquidType: widget.iconLiquidType
            hookDirection: widget.iconHookDirection
        }
        NorvaText {
            id: captionText
            // Without a picture the caption takes its room.
            anchors { left: captionPicture.visible || captionIcon.visible ? captionPicture.right : parent.left
                      leftMargin: 4; right: buttonRow.left; verticalCenter: parent.verticalCenter }
            elide: Text.ElideRight
        }
        Row {
            id: buttonRow
            anchors { right: parent.right; rightMargin: 2; verticalCenter: parent.verticalCenter }
            spacing: 2
            Row { id: customButtons; spacing: 2 }
            Rectangle {
                id: levelUpButton
                visible: false
                width: 14; height: 14
                color: NorvaStyle.green1
            }
            MouseArea {
                objectName: "closeButton"
                width: 14; height: 14
                onClicked: widget.tryClose()
                NorvaText { anchors.centerIn: parent; text: "x" }
            }
        }
        Rectangle {
            id: highlightOverlay
            anchors.fill: parent
            color: NorvaStyle.white4
            opacity: 0
            SequentialAnimation on opacity {
                id: flash
                running: false
                loops: 3
                NumberAnimation { to: 0.4; duration: 150 }
                NumberAnimation { to: 0; duration: 150 }
            }
        }
    }

    // What the drag carries: the widget itself is the drop's source, under the key the columns accept.
    Rectangle {
        id: dragProxy
        objectName: "dragProxy"

        visible: false
        width: widget.width
        height: captionBar.height
        color: NorvaStyle.black1
        opacity: 0.8
        border.color: NorvaStyle.white4
        Drag.keys: [widget.sidbarInternalDragKey]
        Drag.source: widget

        NorvaText {
            anchors { left: parent.left; leftMargin: 4; right: parent.right; verticalCenter: parent.verticalCenter }
            elide: Text.ElideRight
            text: captionText.text
        }
    }

    Item {
        id: contentArea
        objectName: "sidebarWidgetContent"
        anchors { left: parent.left; right: parent.right; top: captionBar.bottom; bottom: resizeHandle.top }
        clip: true
        layer.enabled: widget.layerEnabled

        // The content keeps its place in the widget while the caption stands over its top: only the
        // part below the caption shows.
        Item {
            id: contentPlacement
            y: -widget.captionOffset
            width: parent.width
            height: parent.height + widget.captionOffset
        }
    }

    Rectangle {
        id: focusHighlight
        anchors.fill: parent
        visible: false
        color: "transparent"
        border.color: NorvaStyle.white4
        border.width: 1
    }

    MouseArea {
        id: resizeHandle
        anchors { left: parent.left; right: parent.right; bottom: parent.bottom }
        height: 4
        enabled: widget.resizeable
        cursorShape: Qt.SizeVerCursor
        hoverEnabled: true
        onContainsMouseChanged: widget.showResizeCursor(containsMouse || pressed)
        onPressedChanged: widget.showResizeCursor(containsMouse || pressed)
        onPressed: {
            widget.manualResizeActive = true
            widget.rememberStateBeforeResize(mapToGlobal(mouse.x, mouse.y).y)
        }
        onPositionChanged: if (pressed) widget.resizeHeight(mapToGlobal(mouse.x, mouse.y).y)
        onReleased: widget.manualResizeActive = false
        Rectangle { anchors.fill: parent; color: NorvaStyle.grey3 }
    }
}
