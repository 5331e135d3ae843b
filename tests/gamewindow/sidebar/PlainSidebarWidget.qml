import QtQuick 2.12

// A widget item with the bare item contract of the sidebar widget controllers, whose properties
// a test sets directly, and which counts the controller's calls of applyInitialContentHeight.
Item {
    id: widget

    property QtObject widgetController: null
    property int identifier: 0
    property int minContentHeight: 0
    property int maxContentHeight: 0
    property int initialContentHeight: 0
    property int initialHeight: 0
    property int minHeight: 0
    property int maximizedContentHeight: 0
    property bool maximized: false
    property int applyCount: 0

    signal manuallyResizing()
    signal positionInSidebarChanged()

    function applyInitialContentHeight() {
        applyCount += 1
    }

    width: 176
    height: 60
}
