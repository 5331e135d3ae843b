import QtQuick 2.5
import "."

// The root of one page of the options dialog; the dialog gives it its controller and the option
// set the page edits.
Item {
    property var controller: null
    property QtObject optionsSet: null

    implicitWidth: childrenRect.width
    implicitHeight: childrenRect.height
}
