import QtQuick 2.5
import QtGraphicalEffects 1.0
import "."

// Puts a golden glow behind a text item while highlighted.
Loader {
    id: decorator

    property bool highlighted: false
    property var textToDecorate: null

    active: highlighted && textToDecorate !== null
    anchors.fill: textToDecorate !== null ? textToDecorate : undefined
    z: -1

    sourceComponent: Glow {
        source: decorator.textToDecorate
        radius: 6
        samples: 13
        spread: 0.3
        color: NorvaStyle.gold1
    }
}
