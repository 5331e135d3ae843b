import QtQuick 2.12
import Norva.Components 1.0
import com.orlwick.qmlcomponents 1.0

// The picture of one inspected entry: its slot's background while it shows nothing, the object
// (with its count, liquid, hook or tier) and the text the server puts on it.
Item {
    id: picture

    property var entry: null
    property bool smooth: false

    width: 34
    height: 34

    Rectangle {
        anchors.fill: parent
        color: NorvaStyle.black1
        border.color: NorvaStyle.grey1
    }
    Image {
        objectName: "slotBackground"
        anchors.centerIn: parent
        width: 32
        height: 32
        source: picture.entry && picture.entry.appearanceID === 0 ? picture.entry.backgroundImageUrl : ""
        visible: source != ""
    }
    SingleObjecAppearanceInstanceRenderer {
        objectName: "objectRenderer"
        anchors.centerIn: parent
        width: 32
        height: 32
        visible: picture.entry !== null && picture.entry.appearanceID !== 0
        typeid: picture.entry ? picture.entry.appearanceID : 0
        cumulativeCount: picture.entry ? picture.entry.objectCount : 1
        liquidType: picture.entry ? picture.entry.liquidType : 0
        hookDirection: picture.entry ? picture.entry.hookDirection : 0
        smoothTextureFiltering: picture.smooth
    }
    NorvaUpgradeTierMark {
        objectName: "upgradeTierMark"
        upgradeTier: picture.entry && picture.entry.appearanceID !== 0 ? picture.entry.objectUpgradeTier : 0
    }
    NorvaText {
        objectName: "textOnSprite"
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        anchors.margins: 2
        text: picture.entry ? picture.entry.textOnSprite : ""
        textFormat: Text.PlainText
    }
}
