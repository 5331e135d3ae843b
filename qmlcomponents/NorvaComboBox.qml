import QtQuick 2.5
import QtQuick.Controls 1.4
import QtQuick.Controls.Styles 1.4
import "."

// A drop-down list with the interface's colours. The wanted index in shouldBeCurrentIndex replaces
// the current index whenever it changes to another value, and again whenever the list's entries
// change: a new model puts the current index back to the first entry, also when the wanted index
// was set before the entries it points to arrived. The box reads the current entry unless
// shownText says otherwise (a box whose choice can stand for no entry of its list).
ComboBox {
    id: comboBox

    property var textHorizontalAlignment: Text.AlignLeft
    property var textVerticalAlignment: Text.AlignVCenter
    property int shouldBeCurrentIndex: -1
    property string shownText: currentText

    function __applyShouldBeCurrentIndex() {
        if (shouldBeCurrentIndex >= 0 && shouldBeCurrentIndex < count && currentIndex !== shouldBeCurrentIndex)
            currentIndex = shouldBeCurrentIndex
    }

    onShouldBeCurrentIndexChanged: {
        if (currentIndex !== shouldBeCurrentIndex)
            currentIndex = shouldBeCurrentIndex
    }
    // The list puts its index back once it has taken the new entries in, after this handler.
    onModelChanged: Qt.callLater(__applyShouldBeCurrentIndex)

    // Closes the open list, for example when the dialog around it hides.
    function closePopup() {
        if (comboBox.__popup.__popupVisible)
            comboBox.__popup.__dismissAndDestroy()
    }

    style: ComboBoxStyle {
        background: NorvaSunkenRectangle {
            implicitWidth: 120
            implicitHeight: 20
        }
        label: NorvaText {
            text: comboBox.shownText
            styleType: control.enabled ? "Dialog" : "Disabled"
            horizontalAlignment: comboBox.textHorizontalAlignment
            verticalAlignment: comboBox.textVerticalAlignment
            elide: Text.ElideRight
        }
    }
}
