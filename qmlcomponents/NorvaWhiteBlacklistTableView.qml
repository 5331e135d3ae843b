import QtQuick 2.5
import "."

// A table of names on a white or black list; rows marked permanently are drawn in
// permanenltyColor; selectRow selects one row by index.
NorvaTableView {
    id: table

    property var permanentlyCheckbox: null
    property color permanenltyColor: NorvaStyle.red1
    property bool enableAutoFocusHandling: true
    property var _ignoreSelectionChanged: false

    function selectRow(row) {
        _ignoreSelectionChanged = true
        selection.clear()
        if (row >= 0 && row < rowCount) {
            selection.select(row)
            currentRow = row
        }
        _ignoreSelectionChanged = false
    }

    onActiveFocusChanged: {
        if (enableAutoFocusHandling && activeFocus && currentRow < 0 && rowCount > 0)
            selectRow(0)
    }
}
