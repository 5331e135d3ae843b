import QtQuick 2.5
import QtQuick.Layouts 1.1
import "."

// A panel with a caption bar that can collapse its content. The content is made from
// contentDelegate; the wanted expanded state in shouldBeExpanded replaces expanded whenever it
// changes to another value.
ColumnLayout {
    id: panel

    property bool fillHeight: false
    property int innerMargin: NorvaStyle.marginRelated
    property alias contentDelegate: contentLoader.sourceComponent
    property alias contentItem: contentLoader.item
    property alias caption: captionText.text
    property alias expanded: captionBar.expanded
    property alias shouldBeExpanded: captionBar.shouldBeExpanded
    property alias collapsible: captionBar.collapsible
    property alias mouseAreaEnabled: captionMouse.enabled

    signal expandButtonClicked()

    spacing: 0
    Layout.fillHeight: fillHeight

    Rectangle {
        id: captionBar

        property bool expanded: true
        property bool shouldBeExpanded: true
        property bool collapsible: true

        onShouldBeExpandedChanged: {
            if (expanded !== shouldBeExpanded)
                expanded = shouldBeExpanded
        }

        Layout.fillWidth: true
        implicitHeight: 20
        color: NorvaStyle.black1
        border.color: NorvaStyle.grey2

        NorvaText {
            id: captionText
            anchors.fill: parent
            anchors.leftMargin: NorvaStyle.marginRelated
            anchors.rightMargin: 20
            styleType: "Caption"
            verticalAlignment: Text.AlignVCenter
            elide: Text.ElideRight
        }
        NorvaText {
            anchors.right: parent.right
            anchors.rightMargin: NorvaStyle.marginRelated
            anchors.verticalCenter: parent.verticalCenter
            visible: captionBar.collapsible
            text: captionBar.expanded ? "-" : "+"
        }
        MouseArea {
            id: captionMouse
            anchors.fill: parent
            enabled: captionBar.collapsible
            onClicked: {
                captionBar.expanded = !captionBar.expanded
                panel.expandButtonClicked()
            }
        }
    }
    NorvaFrame1PixelDown {
        Layout.fillWidth: true
        Layout.fillHeight: panel.fillHeight
        Layout.preferredHeight: contentLoader.item !== null ? contentLoader.item.implicitHeight + 2 * (panel.innerMargin + borderWidth) : 0
        visible: captionBar.expanded

        Loader {
            id: contentLoader
            anchors.fill: parent
            anchors.margins: panel.innerMargin + parent.borderWidth
        }
    }
}
