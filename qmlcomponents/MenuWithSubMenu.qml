import QtQuick 2.5
import QtQuick.Layouts 1.1
import "."

// A menu of categories with sub-categories. categories is a list of objects with "name",
// "id" and optionally "subCategories" (the same shape); a click on an entry makes it the active
// category and tells the controller through its "categorySelected" when it has one.
NorvaFrame1PixelDown {
    id: menu

    property int textXOffset: NorvaStyle.marginRelated
    property var textHorizontalAlignment: Text.AlignLeft
    property var controller: null
    readonly property var activeCategory: _activeCategory
    property alias categories: categoryRepeater.model

    property var _activeCategory: null
    property var _expandedCategory: null

    // Whether the category is the active one or one of its sub-categories is.
    function isSubCategoryActive(category) {
        if (!category || !_activeCategory)
            return false
        if (category.id === _activeCategory.id)
            return true
        var subs = category.subCategories || []
        for (var i = 0; i < subs.length; ++i) {
            if (isSubCategoryActive(subs[i]))
                return true
        }
        return false
    }

    function _select(category) {
        _activeCategory = category
        if (controller && typeof controller.categorySelected === "function")
            controller.categorySelected(category.id)
    }

    implicitWidth: 160
    implicitHeight: column.implicitHeight + 2 * marginsToContent

    ColumnLayout {
        id: column
        anchors.fill: parent
        anchors.margins: menu.marginsToContent
        spacing: 0

        Repeater {
            id: categoryRepeater
            delegate: ColumnLayout {
                readonly property var category: modelData
                Layout.fillWidth: true
                spacing: 0

                Rectangle {
                    Layout.fillWidth: true
                    implicitHeight: 20
                    color: menu.isSubCategoryActive(category) ? "#404040" : "transparent"
                    NorvaText {
                        anchors.fill: parent
                        anchors.leftMargin: menu.textXOffset
                        text: category.name
                        horizontalAlignment: menu.textHorizontalAlignment
                        verticalAlignment: Text.AlignVCenter
                        styleType: menu.isSubCategoryActive(category) ? "White" : "Dialog"
                    }
                    MouseArea {
                        anchors.fill: parent
                        onClicked: {
                            menu._expandedCategory = category
                            menu._select(category)
                        }
                    }
                }
                Repeater {
                    model: menu._expandedCategory === category ? (category.subCategories || []) : []
                    delegate: Rectangle {
                        Layout.fillWidth: true
                        implicitHeight: 18
                        color: menu._activeCategory === modelData ? "#404040" : "transparent"
                        NorvaText {
                            anchors.fill: parent
                            anchors.leftMargin: 2 * menu.textXOffset
                            text: modelData.name
                            verticalAlignment: Text.AlignVCenter
                        }
                        MouseArea {
                            anchors.fill: parent
                            onClicked: menu._select(modelData)
                        }
                    }
                }
            }
        }
    }
}
