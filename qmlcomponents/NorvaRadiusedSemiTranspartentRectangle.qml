import QtQuick 2.5
import "."

// A dark, half-transparent box with rounded corners and a thin border, for texts over the map.
Rectangle {
    radius: NorvaStyle.lenshelpCornerRadius
    color: NorvaStyle.lenshelpBackgroundColor
    border.color: NorvaStyle.lenshelpBorderColor
    border.width: NorvaStyle.lenshelpBorderWidth
}
