import QtQuick 2.5
import "."

// The button that shows whether the account has premium time and leads to buying it.
NorvaButton {
    property bool hasPremium: false

    text: hasPremium ? qsTrId("characterselection_status_premium") : qsTrId("characterselection_get_premium")
    color: hasPremium ? NorvaStyle.green1 : NorvaStyle.gold1
}
