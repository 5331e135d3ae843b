import QtQuick 2.5
import QtQuick.Layouts 1.1

// A sunken two-pixel line across the full height.
RowLayout {
    spacing: 0
    Layout.fillHeight: true

    Rectangle {
        Layout.fillHeight: true
        width: 1
        color: "#1A1A1A"
    }
    Rectangle {
        Layout.fillHeight: true
        width: 1
        color: "#6A6A6A"
    }
}
