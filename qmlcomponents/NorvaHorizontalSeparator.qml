import QtQuick 2.5
import QtQuick.Layouts 1.1

// A sunken two-pixel line across the full width.
ColumnLayout {
    spacing: 0
    Layout.fillWidth: true

    Rectangle {
        Layout.fillWidth: true
        height: 1
        color: "#1A1A1A"
    }
    Rectangle {
        Layout.fillWidth: true
        height: 1
        color: "#6A6A6A"
    }
}
