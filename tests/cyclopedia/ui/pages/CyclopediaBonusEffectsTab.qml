import QtQuick 2.12

// A page for a recording tab: it shows which tab's controller it was given.
Item {
    objectName: "testPageBonusEffects"
    property QtObject controller: null
    implicitWidth: 100
    implicitHeight: 100
}
