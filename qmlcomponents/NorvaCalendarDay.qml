import QtQuick 2.5
import com.orlwick.qmlcomponents 1.0
import "."

// One day of a calendar: its number, marked for today and the selection, dimmed outside the
// shown month, with the day's events listed from eventModel and a tooltip.
Rectangle {
    id: day

    property bool isToday: false
    property bool isVisibleMonth: true
    property bool isSelected: false
    property bool isValid: true
    property string dayOfMonthNumber: ""
    property string tooltip: ""
    property string seasonalTooltip: ""
    property bool isEntryOfCalendar: false
    property alias eventModel: events.model
    property alias rightFrameVisible: rightFrame.visible

    color: isSelected ? "#404040" : NorvaStyle.black1
    border.width: isToday ? 1 : 0
    border.color: NorvaStyle.white4
    // Days outside the month or the range are dimmed, and stay readable.
    opacity: isVisibleMonth && isValid ? 1 : 0.75

    NorvaText {
        x: 3
        y: 2
        text: day.dayOfMonthNumber
        styleType: day.isToday ? "CalendarDateCurrent" : "Dialog"
    }
    Column {
        anchors { left: parent.left; right: parent.right; bottom: parent.bottom; margins: 2 }
        Repeater {
            id: events
            delegate: NorvaText {
                width: parent.width
                text: typeof modelData === "string" ? modelData : (model.name !== undefined ? model.name : "")
                elide: Text.ElideRight
                font: NorvaStyle.smallFont
            }
        }
    }
    Rectangle {
        id: rightFrame
        anchors { right: parent.right; top: parent.top; bottom: parent.bottom }
        width: 1
        color: "#1A1A1A"
    }
    Tooltip {
        anchors.fill: parent
        text: day.seasonalTooltip !== "" ? (day.tooltip !== "" ? day.tooltip + "\n" + day.seasonalTooltip : day.seasonalTooltip)
                                         : day.tooltip
    }
}
