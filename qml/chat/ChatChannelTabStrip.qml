import QtQuick 2.15
import Norva.Components 1.0

// The chat window's row of channel tabs. A tab is made current by a left click, dragged along the
// row to another place, and given its menu by the other buttons. A row wider than its room scrolls
// with the arrow buttons at its ends; each button shows whether the tabs hidden behind it carry a
// highlight, and the controller is told how many tabs each end hides.
Item {
    id: strip

    // The tab row's controller (a list model with the roles "channelName" and "tabHighlight").
    property QtObject tabModel: null
    readonly property bool scrolls: tabRow.width > strip.width
    // The room the two arrow buttons and the gaps beside them take while the row scrolls.
    readonly property int arrowsWidth: 36
    // The room one tab of the usual width needs between the two arrow buttons.
    readonly property int leastWidth: NorvaStyle.chatTabWidth + strip.arrowsWidth
    // How far the pointer moves with the button held before a press becomes a drag.
    readonly property int dragThreshold: 6
    // A tab is being dragged: the row holds still under the pointer until it is let go.
    property bool dragging: false

    // Current, flashing new entries, unread, or plain; dark enough for the light caption.
    function highlightColor(highlight) {
        return highlight === 1 ? "#505050"
             : highlight === 2 ? "#604818"
             : highlight === 3 ? "#603010" : NorvaStyle.black1
    }

    function tabAt(index) {
        return tabRepeater.itemAt(index)
    }

    // The tab whose place (its width and the gap after it) holds x in the row's coordinates.
    function tabIndexAt(x) {
        for (let i = 0; i < tabRepeater.count; ++i) {
            const tab = tabAt(i)
            if (tab !== null && x >= tab.x && x < tab.x + tab.width + tabRow.spacing)
                return i
        }
        return -1
    }

    // The tabs that stand wholly or partly outside the visible part of the row, at each end.
    function reportHiddenTabs() {
        if (strip.tabModel === null)
            return
        let left = 0
        let right = 0
        const viewLeft = tabView.contentX
        const viewRight = tabView.contentX + tabView.width
        for (let i = 0; i < tabRepeater.count; ++i) {
            const tab = tabAt(i)
            if (tab === null)
                continue
            if (tab.x < viewLeft - 0.5)
                left = i + 1
            if (right === 0 && tab.x + tab.width > viewRight + 0.5)
                right = tabRepeater.count - i
        }
        strip.tabModel.setNumberOfHiddenTabs(left, right)
    }

    function scrollTo(contentX) {
        tabView.contentX = Math.max(0, Math.min(contentX, tabRow.width - tabView.width))
    }

    // Scrolls as little as needed to show the tab whole.
    function showTab(index) {
        const tab = tabAt(index)
        if (tab === null || !strip.scrolls)
            return
        if (tab.x < tabView.contentX)
            strip.scrollTo(tab.x)
        else if (tab.x + tab.width > tabView.contentX + tabView.width)
            strip.scrollTo(tab.x + tab.width - tabView.width)
    }

    // The current tab, once the row has laid it out (a new tab has no place before that). A view
    // grown wider than the rest of the row first moves back, so that no room stays empty at its end.
    function showCurrentTab() {
        if (strip.tabModel === null || strip.dragging)
            return
        strip.scrollTo(tabView.contentX)
        strip.showTab(strip.tabModel.currentRowId)
    }

    function scrollLeft() {
        let index = -1
        for (let i = 0; i < tabRepeater.count; ++i) {
            const tab = tabAt(i)
            if (tab !== null && tab.x < tabView.contentX - 0.5)
                index = i
        }
        if (index >= 0)
            strip.scrollTo(tabAt(index).x)
    }

    function scrollRight() {
        for (let i = 0; i < tabRepeater.count; ++i) {
            const tab = tabAt(i)
            if (tab !== null && tab.x + tab.width > tabView.contentX + tabView.width + 0.5) {
                strip.scrollTo(tab.x + tab.width - tabView.width)
                return
            }
        }
    }

    function hiddenTabsChanged() {
        Qt.callLater(strip.reportHiddenTabs)
    }

    onWidthChanged: {
        if (!strip.scrolls)
            tabView.contentX = 0
        strip.hiddenTabsChanged()
    }
    onTabModelChanged: strip.hiddenTabsChanged()

    Connections {
        target: strip.tabModel
        function onCurrentRowIdChanged() { Qt.callLater(strip.showCurrentTab) }
    }

    Rectangle {
        id: leftButton
        objectName: "chatTabsLeftButton"

        visible: strip.scrolls
        anchors.left: strip.left
        anchors.top: strip.top
        anchors.bottom: strip.bottom
        width: visible ? 16 : 0
        color: strip.highlightColor(strip.tabModel !== null ? strip.tabModel.leftButtonHighlight : 0)
        border.color: NorvaStyle.grey2

        NorvaText {
            anchors.centerIn: parent
            text: "\u25C0"
            textFormat: Text.PlainText
            color: tabView.contentX > 0 ? NorvaStyle.white1 : NorvaStyle.grey3
        }

        MouseArea {
            anchors.fill: parent
            onClicked: strip.scrollLeft()
        }
    }

    Flickable {
        id: tabView
        objectName: "chatTabsView"

        anchors.left: leftButton.right
        anchors.right: rightButton.left
        anchors.top: strip.top
        anchors.bottom: strip.bottom
        anchors.leftMargin: strip.scrolls ? 2 : 0
        anchors.rightMargin: strip.scrolls ? 2 : 0
        clip: true
        interactive: false
        contentWidth: tabRow.width
        contentHeight: height
        onContentXChanged: strip.hiddenTabsChanged()
        // A narrower view may cut the current tab, which then scrolls back into sight.
        onWidthChanged: {
            strip.hiddenTabsChanged()
            Qt.callLater(strip.showCurrentTab)
        }

        Row {
            id: tabRow
            objectName: "chatTabRow"

            height: tabView.height
            spacing: 2
            onWidthChanged: {
                strip.hiddenTabsChanged()
                Qt.callLater(strip.showCurrentTab)
            }

            Repeater {
                id: tabRepeater

                model: strip.tabModel
                onItemAdded: strip.hiddenTabsChanged()
                onItemRemoved: strip.hiddenTabsChanged()

                delegate: Rectangle {
                    id: tab
                    objectName: "chatTab"

                    readonly property string caption: channelName
                    readonly property int highlight: tabHighlight
                    // A tab that the view cuts at one of its ends is not drawn: the row shows
                    // whole tabs, and the button at that end tells of the ones it hides. A click
                    // there still reaches the tab, which then scrolls into sight.
                    readonly property bool wholeInView: tab.x >= tabView.contentX - 0.5
                                                        && tab.x + tab.width <= tabView.contentX + tabView.width + 0.5

                    // No wider than the view between the arrow buttons, so that the current tab
                    // is always drawn whole; a longer caption ends in an ellipsis there.
                    width: Math.min(tabText.implicitWidth + 16, Math.max(strip.width - strip.arrowsWidth, 16))
                    height: tabRow.height
                    opacity: wholeInView || tabMouse.pressed ? 1 : 0
                    color: strip.highlightColor(tabHighlight)
                    border.color: NorvaStyle.grey2
                    onXChanged: strip.hiddenTabsChanged()

                    NorvaText {
                        id: tabText
                        anchors.centerIn: parent
                        width: Math.min(implicitWidth, tab.width - 16)
                        elide: Text.ElideRight
                        text: channelName
                        textFormat: Text.PlainText
                        color: NorvaStyle.white1
                    }

                    MouseArea {
                        id: tabMouse

                        property real pressX: 0
                        property bool dragging: false

                        anchors.fill: parent
                        acceptedButtons: Qt.LeftButton | Qt.RightButton | Qt.MiddleButton
                        onPressed: {
                            tabMouse.pressX = mouse.x
                            tabMouse.dragging = false
                        }
                        onPositionChanged: {
                            if (!(mouse.buttons & Qt.LeftButton) || strip.tabModel === null)
                                return
                            if (!tabMouse.dragging && Math.abs(mouse.x - tabMouse.pressX) < strip.dragThreshold)
                                return
                            tabMouse.dragging = true
                            strip.dragging = true
                            const x = tabMouse.mapToItem(tabRow, mouse.x, mouse.y).x
                            const target = strip.tabIndexAt(x)
                            const targetTab = strip.tabAt(target)
                            if (target < 0 || target === index || targetTab === null)
                                return
                            // The tab moves only once the pointer would stand on it at its new place,
                            // so tabs of different widths do not swap back and forth.
                            if (target > index && x < targetTab.x + targetTab.width - tab.width)
                                return
                            if (target < index && x > targetTab.x + tab.width)
                                return
                            strip.tabModel.moveTab(index, target)
                        }
                        onReleased: {
                            if (!strip.dragging)
                                return
                            strip.dragging = false
                            strip.showTab(index)
                        }
                        onCanceled: strip.dragging = false
                        onClicked: {
                            if (tabMouse.dragging || strip.tabModel === null)
                                return
                            if (mouse.button === Qt.LeftButton && mouse.modifiers === Qt.NoModifier)
                                strip.tabModel.onMakeChannelWithRowIdCurrent(index)
                            else
                                strip.tabModel.onChannelTabClicked(index, mouse.button, mouse.modifiers)
                        }
                    }
                }
            }
        }
    }

    Rectangle {
        id: rightButton
        objectName: "chatTabsRightButton"

        visible: strip.scrolls
        anchors.right: strip.right
        anchors.top: strip.top
        anchors.bottom: strip.bottom
        width: visible ? 16 : 0
        color: strip.highlightColor(strip.tabModel !== null ? strip.tabModel.rightButtonHighlight : 0)
        border.color: NorvaStyle.grey2

        NorvaText {
            anchors.centerIn: parent
            text: "\u25B6"
            textFormat: Text.PlainText
            color: tabView.contentX + tabView.width < tabRow.width ? NorvaStyle.white1 : NorvaStyle.grey3
        }

        MouseArea {
            anchors.fill: parent
            onClicked: strip.scrollRight()
        }
    }

    // The mouse wheel over the row scrolls it as the buttons do.
    WheelHandler {
        enabled: strip.scrolls
        onWheel: {
            if (event.angleDelta.y > 0 || event.angleDelta.x > 0)
                strip.scrollLeft()
            else
                strip.scrollRight()
        }
    }
}
