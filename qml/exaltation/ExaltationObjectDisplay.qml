import QtQuick 2.5
import com.orlwick.qmlcomponents 1.0
import Norva.Components 1.0

// One object of the forge in a sunken slot, with its upgrade tier in the corner (none for tier 0
// and for an empty slot).
Item {
    id: display

    property int typeId: 0
    property int upgradeTier: 0
    property int cumulativeCount: 0
    property bool smooth: false

    implicitWidth: 36
    implicitHeight: 36

    NorvaSunkenRectangle {
        anchors.fill: parent
    }
    SingleObjecAppearanceInstanceRenderer {
        objectName: "objectRenderer"
        anchors.centerIn: parent
        width: 32
        height: 32
        typeid: display.typeId
        cumulativeCount: display.cumulativeCount
        smooth: display.smooth
        visible: display.typeId !== 0
    }
    NorvaUpgradeTierMark {
        objectName: "tierText"
        upgradeTier: display.typeId !== 0 ? display.upgradeTier : 0
    }
}
