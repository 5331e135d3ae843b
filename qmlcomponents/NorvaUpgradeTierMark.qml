import QtQuick 2.12
import "."

// An object's upgrade tier in the top right corner of its picture, written "T" and the tier; it
// shows nothing for tier 0. Every object picture that knows a tier puts this mark on it; the dark
// outline keeps it legible over any object.
NorvaText {
    id: tierMark

    property int upgradeTier: 0

    anchors.right: parent ? parent.right : undefined
    anchors.top: parent ? parent.top : undefined
    anchors.margins: 2
    visible: tierMark.upgradeTier > 0
    text: "T" + tierMark.upgradeTier
    textFormat: Text.PlainText
    styleType: "Dialog"
    style: Text.Outline
    styleColor: NorvaStyle.black1
    font.pixelSize: 9
}
