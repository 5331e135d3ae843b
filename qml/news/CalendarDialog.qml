import QtQuick 2.12
import QtQuick.Controls 1.4
import QtQuick.Controls.Styles 1.4
import QtQuick.Layouts 1.1
import Norva.Components 1.0

// The event calendar: twelve months in server time from the current one, the events marked on
// their days with the day's tooltip. The maps are read once, when the view is made.
NorvaDialog {
    id: calendarDialog
    objectName: "calendarDialog"
    width: 620

    property QtObject controller: null
    readonly property var eventsMap: controller ? controller.eventsMap : ({})

    caption: qsTrId("calendar_dialog_caption")

    Component.onCompleted: {
        calendarDialog.onReturnPressedFunction = function() {}
        calendarDialog.onCancelPressedFunction = function() { if (calendarDialog.controller) calendarDialog.controller.closeButtonClicked() }
    }

    function dayKey(date) {
        return Qt.formatDate(date, "yyyy-MM-dd")
    }

    Item {
        width: parent.width
        height: 500

        ColumnLayout {
            anchors.fill: parent
            spacing: NorvaStyle.marginRelated

            NorvaText {
                objectName: "calendarServerTime"
                styleType: "Dialog"
                text: calendarDialog.controller ? qsTrId("calendar_server_time").arg(calendarDialog.controller.currentTimeServer) : ""
            }

            Calendar {
                id: calendar
                objectName: "calendar"
                Layout.fillWidth: true
                Layout.fillHeight: true
                frameVisible: false
                minimumDate: calendarDialog.controller ? calendarDialog.controller.minimumDate : new Date()
                maximumDate: calendarDialog.controller ? calendarDialog.controller.maximumDate : new Date()
                selectedDate: calendarDialog.controller ? calendarDialog.controller.todayDateServer : new Date()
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
                        property string key: calendarDialog.dayKey(styleData.date)
                        isToday: calendarDialog.controller && key === calendarDialog.dayKey(calendarDialog.controller.todayDateServer)
                        isVisibleMonth: styleData.visibleMonth
                        isSelected: styleData.selected
                        isValid: styleData.valid
                        dayOfMonthNumber: styleData.date.getDate()
                        eventModel: calendarDialog.eventsMap[key] || []
                        tooltip: calendarDialog.controller ? calendarDialog.controller.getTooltipForDay(key) : ""
                        seasonalTooltip: calendarDialog.controller ? calendarDialog.controller.getSeasonalTooltipForDay(key) : ""
                    }
                }
            }

            NorvaButton {
                objectName: "calendarCloseButton"
                Layout.alignment: Qt.AlignRight
                text: qsTrId("close")
                Layout.preferredWidth: Math.max(NorvaStyle.buttonWidthWide, textFitWidth)
                onClicked: calendarDialog.controller.closeButtonClicked()
            }
        }
    }
}
