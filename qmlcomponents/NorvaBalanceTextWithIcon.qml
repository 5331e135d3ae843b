import QtQuick 2.5
import QtQuick.Layouts 1.1
import com.orlwick.qmlcomponents 1.0
import "."

// An amount with thousand separators beside the icon of its currency.
Item {
    id: balance

    property real value: 0
    property var iconSource: ""
    property bool leftAligned: false
    property int rowLayoutSpacing: NorvaStyle.marginRelated

    implicitWidth: row.implicitWidth
    implicitHeight: row.implicitHeight

    RowLayout {
        id: row
        anchors.left: balance.leftAligned ? parent.left : undefined
        anchors.right: balance.leftAligned ? undefined : parent.right
        anchors.verticalCenter: parent.verticalCenter
        spacing: balance.rowLayoutSpacing

        NorvaText {
            text: TextHelper.formatNumberWithThousandSeparators(balance.value)
            styleType: balance.value < 0 ? "StoreColorNegativeBalance" : "Dialog"
        }
        Image {
            source: balance.iconSource
        }
    }
}
