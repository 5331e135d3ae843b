import QtQuick 2.5
import QtQuick.Layouts 1.1
import "."

// Hour and minute chosen from two lists. The wanted values in shouldBeHour and shouldBeMinute
// replace the shown ones whenever they change to other values; reset goes back to 00:00.
RowLayout {
    id: picker

    readonly property int hour: hourBox.currentIndex
    readonly property int minute: minuteBox.currentIndex
    property int shouldBeHour: 0
    property int shouldBeMinute: 0

    function reset() {
        hourBox.currentIndex = 0
        minuteBox.currentIndex = 0
    }

    function _twoDigits(count) {
        var values = []
        for (var i = 0; i < count; ++i)
            values.push(i < 10 ? "0" + i : "" + i)
        return values
    }

    onShouldBeHourChanged: if (hourBox.currentIndex !== shouldBeHour) hourBox.currentIndex = shouldBeHour
    onShouldBeMinuteChanged: if (minuteBox.currentIndex !== shouldBeMinute) minuteBox.currentIndex = shouldBeMinute

    spacing: NorvaStyle.marginRelated

    NorvaComboBox {
        id: hourBox
        model: picker._twoDigits(24)
        Layout.preferredWidth: 50
    }
    NorvaText { text: ":"; styleType: "Dialog" }
    NorvaComboBox {
        id: minuteBox
        model: picker._twoDigits(60)
        Layout.preferredWidth: 50
    }
}
