import QtQuick 2.5
import "."

// The frame of a context menu: one row per entry of its controller, a separator line, or a label
// with a right-aligned second text and an optional check mark. Picking a row emits the entry's
// toggled (checkable rows) and triggered signals.
NorvaFrame3PixelFilled {
    id: menu

    readonly property int contentStartMargin: borderWidth + 2
    readonly property int rowHeight: 18
    readonly property int separatorHeight: 6
    readonly property int minimumRowWidth: 40
    property QtObject controller: null
    property var entries: controller ? controller.entries : []
    // The size follows the entries at once, not the column's next layout pass: the controller
    // places the menu by its size right after handing it new entries.
    readonly property int contentHeight: {
        var height = 0;
        for (var i = 0; i < entries.length; ++i) {
            height += entries[i] && entries[i].isSeparator ? separatorHeight : rowHeight;
        }
        return height;
    }

    width: (entries.length > 0 ? Math.max(rows.widest, minimumRowWidth) : 0) + 2 * contentStartMargin
    height: contentHeight + 2 * contentStartMargin

    Item {
        id: placeholder
        objectName: "placeholder"
        x: menu.contentStartMargin
        y: menu.contentStartMargin
        width: childrenRect.width
        height: childrenRect.height

        Column {
            id: rows

            // The widest row's natural width; every row takes it, so highlights span the menu.
            property int widest: 0

            function measure() {
                var widest = 0;
                for (var i = 0; i < repeater.count; ++i) {
                    var item = repeater.itemAt(i);
                    if (item) {
                        widest = Math.max(widest, item.naturalWidth);
                    }
                }
                rows.widest = widest;
            }

            Repeater {
                id: repeater
                model: menu.entries
                onItemAdded: rows.measure()
                onItemRemoved: rows.measure()

                delegate: Item {
                    id: row

                    property QtObject entry: modelData
                    readonly property bool separator: entry && entry.isSeparator

                    readonly property int naturalWidth: label.implicitWidth + check.width + 12
                                                        + (shortcut.text.length > 0 ? shortcut.implicitWidth + 24 : 0)

                    objectName: separator ? "contextMenuSeparator" : "contextMenuEntry"
                    width: Math.max(rows.widest, menu.minimumRowWidth)
                    height: separator ? menu.separatorHeight : menu.rowHeight
                    onNaturalWidthChanged: rows.measure()

                    Rectangle {
                        anchors.fill: parent
                        visible: !row.separator && rowArea.containsMouse
                        color: NorvaStyle.contextMenuSelectedBackgroundColor
                    }
                    Rectangle {
                        visible: row.separator
                        anchors.verticalCenter: parent.verticalCenter
                        width: parent.width
                        height: 1
                        color: NorvaStyle.contextMenuOutlineColor
                    }
                    NorvaText {
                        id: check
                        visible: !row.separator && row.entry !== null && row.entry.checkable
                        x: 4
                        anchors.verticalCenter: parent.verticalCenter
                        width: visible ? implicitWidth + 4 : 0
                        styleType: "ContextMenu"
                        text: row.entry && row.entry.checked ? "\u2713" : " "
                    }
                    NorvaText {
                        id: label
                        visible: !row.separator
                        x: 6 + check.width
                        anchors.verticalCenter: parent.verticalCenter
                        styleType: "ContextMenu"
                        text: row.entry ? row.entry.text : ""
                    }
                    NorvaText {
                        id: shortcut
                        visible: !row.separator
                        anchors.right: parent.right
                        anchors.rightMargin: 6
                        anchors.verticalCenter: parent.verticalCenter
                        styleType: "ContextMenu"
                        text: row.entry ? row.entry.shortcutString : ""
                    }
                    MouseArea {
                        id: rowArea
                        anchors.fill: parent
                        enabled: !row.separator
                        hoverEnabled: true
                        acceptedButtons: Qt.LeftButton | Qt.RightButton
                        onClicked: {
                            var picked = row.entry;
                            if (picked.checkable) {
                                picked.toggled(!picked.checked);
                            }
                            picked.triggered();
                        }
                    }
                }
            }
        }
    }
}
