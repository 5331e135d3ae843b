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
        spacing: 1
        Repeater {
            id: events
            // An event object lies on its dark colour with a mark of its light colour, framed in the
            // light colour and named in bold on its first and last day; a plain text stands alone.
            delegate: Rectangle {
                id: eventEntry
                objectName: "calendarDayEvent"
                readonly property bool isEvent: typeof modelData === "object" && modelData !== null
                                                && modelData.title !== undefined
                readonly property bool marksFirstOrLastDay: isEvent && modelData.startsOrEndsThatDay
                width: parent.width
                height: eventTitle.implicitHeight + 2
                color: isEvent ? modelData.secondaryColor : "transparent"
                border.width: marksFirstOrLastDay ? 1 : 0
                border.color: isEvent ? modelData.primaryColor : "transparent"
                Rectangle {
                    visible: eventEntry.isEvent
                    anchors { left: parent.left; top: parent.top; bottom: parent.bottom }
                    width: 3
                    color: eventEntry.isEvent ? modelData.primaryColor : "transparent"
                }
                NorvaText {
                    id: eventTitle
                    objectName: "calendarDayEventTitle"
                    anchors { left: parent.left; right: parent.right; verticalCenter: parent.verticalCenter }
                    anchors.leftMargin: eventEntry.isEvent ? 5 : 0
                    anchors.rightMargin: eventEntry.isEvent ? 2 : 0
                    text: eventEntry.isEvent ? modelData.title
                                             : (typeof modelData === "string" ? modelData
                                                                              : (model.name !== undefined ? model.name : ""))
                    textFormat: Text.PlainText
                    styleType: eventEntry.isEvent ? "White" : "Default"
                    elide: Text.ElideRight
                    font.family: NorvaStyle.smallFont.family
                    font.pixelSize: NorvaStyle.smallFont.pixelSize
                    font.bold: eventEntry.marksFirstOrLastDay
                }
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
