import QtQuick 2.5
import com.orlwick.qmlcomponents 1.0
import "."

// A search field with a clear button; searchText follows the typed text. While empty it says
// that it searches, so that it does not stand as an empty box.
FocusScope {
    id: searchField

    property string searchText: field.text
    property alias text: field.text
    property alias shouldBeText: field.shouldBeText
    property alias placeholderText: field.placeholderText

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
        placeholderText: qsTrId("search_field_placeholder")
    }
    Image {
        id: clearButton
        objectName: "clearSearchButton"
        property string tooltipText: qsTrId("clear_search_tooltip")
        anchors.right: parent.right
        anchors.rightMargin: 4
        anchors.verticalCenter: parent.verticalCenter
        visible: field.text !== ""
        source: "/images/icon-erase-small.png"
        MouseArea {
            anchors.fill: parent
            onClicked: searchField.clearSearch()
        }
        NorvaText {
            anchors.fill: parent
            tooltipText: clearButton.tooltipText
        }
    }
}
