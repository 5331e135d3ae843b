import QtQuick 2.5

// Four distances, one per side, for margins and offsets given as one value.
QtObject {
    property int left: 0
    property int right: 0
    property int top: 0
    property int bottom: 0
}
