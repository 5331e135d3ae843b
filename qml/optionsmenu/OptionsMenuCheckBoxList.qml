import QtQuick 2.12
import QtQuick.Layouts 1.1
import Norva.Components 1.0

// A column of check boxes over bool properties of one option page: each entry of options names
// the property and its text.
ColumnLayout {
    id: list

    property QtObject optionsSet: null
    property var options: []

    spacing: NorvaStyle.marginRelated

    Repeater {
        model: list.optionsSet !== null ? list.options : []
        NorvaMenuOptionCheckBox {
            objectName: modelData.property
            text: modelData.text
            checked: list.optionsSet[modelData.property]
            // The click has set the box itself, which ends the binding: bind it to the page again,
            // so it follows later loads and resets of the page.
            onClicked: {
                list.optionsSet[modelData.property] = checked
                checked = Qt.binding(function() { return list.optionsSet[modelData.property] })
            }
        }
    }
}
