import QtQuick 2.5
import "."

// The button that leads to buying coins.
NorvaButton {
    text: qsTrId("store_get_coins_button")
    textStyle: "Default"
}
