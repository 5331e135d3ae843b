import QtQuick 2.5
import QtQuick.Layouts 1.1
import "."

// Day, month and year chosen from three lists, the years from this year on; selectedDate sets all
// three.
RowLayout {
    id: picker

    property int numberOfPossibleYears: 2
    readonly property int day: dayBox.currentIndex + 1
    readonly property int month: monthBox.currentIndex + 1
    readonly property int year: _firstYear + yearBox.currentIndex
    property date selectedDate: new Date()

    readonly property int _firstYear: new Date().getFullYear()

    function _range(first, count) {
        var values = []
        for (var i = 0; i < count; ++i)
            values.push("" + (first + i))
        return values
    }

    function _apply() {
        var date = selectedDate
        if (isNaN(date.getTime()))
            return
        yearBox.currentIndex = Math.max(0, Math.min(numberOfPossibleYears - 1, date.getFullYear() - _firstYear))
        monthBox.currentIndex = date.getMonth()
        dayBox.currentIndex = date.getDate() - 1
    }

    onSelectedDateChanged: _apply()
    Component.onCompleted: _apply()

    spacing: NorvaStyle.marginRelated

    NorvaComboBox {
        id: dayBox
        // Days of the chosen month.
        model: picker._range(1, new Date(picker.year, picker.month, 0).getDate())
        Layout.preferredWidth: 45
    }
    NorvaComboBox {
        id: monthBox
        model: picker._range(1, 12)
        Layout.preferredWidth: 45
    }
    NorvaComboBox {
        id: yearBox
        model: picker._range(picker._firstYear, Math.max(1, picker.numberOfPossibleYears))
        Layout.preferredWidth: 65
    }
}
