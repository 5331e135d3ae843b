import QtQuick 2.5
import QtQuick.Controls 1.4
import QtQuick.Controls.Styles 1.4
import "."

// A month calendar in the interface's colours for choosing one date.
Calendar {
    frameVisible: false
    style: CalendarStyle {
        gridVisible: false
        background: Rectangle { color: NorvaStyle.black1 }
        navigationBar: NorvaCalendarDayCaption {
            implicitHeight: 22
            caption: styleData.title
        }
        dayOfWeekDelegate: NorvaCalendarDayCaption {
            implicitHeight: 18
            caption: control.__locale.dayName(styleData.dayOfWeek, control.dayOfWeekFormat)
        }
        dayDelegate: NorvaCalendarDay {
            isToday: styleData.today
            isVisibleMonth: styleData.visibleMonth
            isSelected: styleData.selected
            isValid: styleData.valid
            dayOfMonthNumber: styleData.date.getDate()
        }
    }
}
