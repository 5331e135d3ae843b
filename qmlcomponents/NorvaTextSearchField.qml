import QtQuick 2.5
import "."

// A search field with a clear button; searchText follows the typed text.
FocusScope {
    id: searchField

    property string searchText: field.text
    property alias text: field.text
    property alias shouldBeText: field.shouldBeText

    function clearSearch() {
        field.text = ""
    }

    implicitWidth: 150
    implicitHeight: field.implicitHeight

    NorvaTextField {
        id: field
        anchors.fill: parent
        focus: true
        paddingRight: clearButton.width
    }
    NorvaText {
        id: clearButton
        objectName: "clearSearchButton"
        anchors.right: parent.right
        anchors.rightMargin: 4
        anchors.verticalCenter: parent.verticalCenter
        visible: field.text !== ""
        text: "x"
        tooltipText: qsTrId("clear_search_tooltip")
        MouseArea {
            anchors.fill: parent
            onClicked: searchField.clearSearch()
        }
    }
}
