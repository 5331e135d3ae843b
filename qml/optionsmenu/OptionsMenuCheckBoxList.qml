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
            shouldBeChecked: list.optionsSet ? list.optionsSet[modelData.property] : false
            onClicked: list.optionsSet[modelData.property] = checked
        }
    }
}
