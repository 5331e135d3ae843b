import QtQuick 2.5
import QtQuick.Layouts 1.2
import QtGraphicalEffects 1.12
import "qrc:/qmlcomponents"
import "qrc:/qml"

// The head-up display of one creature on the map, one field wide and high, placed on the
// creature's field: its name above the bars (or the arcs), the state icons at the field's top
// right, and the extra icons below them. Parts that would leave the map are moved back inside.
Item {
    id: creatureHUDItem

    property real healthPercent: 0.8
    property real manaPercent: 0.6
    property real manaShieldPercent: 0
    property color healthColor: "#ffffff"
    property real scaleFactor: 1.0
    property bool showHealthBar: false
    property bool showManaBar: false
    property bool showManaShieldBar: false
    property bool styleAsArc: false
    property bool isFiendishMonster: false
    property bool showCreatureName: true
    property variant horizontalCreatureIconsDataModel
    property variant verticalCreatureIconsDataModel
    property variant creatureOtherIconsModel
    property var creatureHUDInfo: null

    readonly property int barWidth: 27
    readonly property int barHeight: 4
    property int upperMargins: 1
    property int mapWindowMinHeight: NorvaStyle.mapWindowUnscaledHeight / 2
    property int mapWindowMinWidth: mapWindowMinHeight * 15 / 11
    property int worldmapWidth: parent ? Math.max(parent.width, mapWindowMinWidth) : 100000
    property point anchorPoint: Qt.point(width / 2, 0)

    width: NorvaStyle.mapWindowPixelPerField
    height: NorvaStyle.mapWindowPixelPerField

    onCreatureHUDInfoChanged: {
        if (!creatureHUDInfo)
            return
        var info = creatureHUDInfo
        creatureName.text = Qt.binding(function() { return info.name })
        showCreatureName = Qt.binding(function() { return info.showCreatureName })
        healthPercent = Qt.binding(function() { return info.healthPercent })
        manaPercent = Qt.binding(function() { return info.manaPercent })
        manaShieldPercent = Qt.binding(function() { return info.manaShieldPercent })
        showHealthBar = Qt.binding(function() { return info.showHealthBar })
        showManaBar = Qt.binding(function() { return info.showManaBar })
        showManaShieldBar = Qt.binding(function() { return info.showManaShieldBar })
        healthColor = Qt.binding(function() { return info.healthColor })
        horizontalCreatureIconsDataModel = Qt.binding(function() { return info.horizontalCreatureIcons })
        verticalCreatureIconsDataModel = Qt.binding(function() { return info.verticalCreatureIcons })
        creatureOtherIconsModel = Qt.binding(function() { return info.creatureOtherIcons })
        scaleFactor = Qt.binding(function() { return info.scaleFactor })
        styleAsArc = Qt.binding(function() { return info.showAsArc })
        isFiendishMonster = Qt.binding(function() { return info.isFiendishMonster })
    }

    // Moves a part horizontally back inside the map.
    function placeHorizontally(part, xOffset) {
        var px = anchorPoint.x + xOffset
        if (x + px < 0)
            px = -x
        else if (x + px + part.width > worldmapWidth)
            px = worldmapWidth - x - part.width
        part.x = px
    }

    // Moves a part down to the map's top edge when it would start above it.
    function placeVertically(part, yOffset) {
        var py = anchorPoint.y + yOffset
        if (y < 0 || y < -yOffset)
            py = anchorPoint.y - y
        part.y = py
    }

    function placeAll() {
        placeHorizontally(creatureName, creatureName.xOffset)
        placeHorizontally(bars, bars.xOffset)
        placeHorizontally(symbols, symbols.xOffset)
        placeVertically(creatureName, creatureName.yOffset)
        placeVertically(symbols, symbols.yOffset)
    }

    onXChanged: {
        placeHorizontally(creatureName, creatureName.xOffset)
        placeHorizontally(bars, bars.xOffset)
        placeHorizontally(symbols, symbols.xOffset)
    }
    onYChanged: {
        placeVertically(creatureName, creatureName.yOffset)
        placeVertically(symbols, symbols.yOffset)
    }
    onWorldmapWidthChanged: placeAll()
    Component.onCompleted: placeAll()

    Component {
        id: barComponent

        // A black bar with a black frame, filled from the left by progressbarPercent (0 to 1).
        Rectangle {
            property real progressbarPercent: 0
            property color progressbarColor: "white"

            width: creatureHUDItem.barWidth
            height: creatureHUDItem.barHeight
            color: "black"
            border.color: "black"
            border.width: 1

            Rectangle {
                id: fill
                readonly property real innerWidth: parent.width - 2
                anchors.fill: parent
                anchors.margins: 1
                anchors.rightMargin: 1 + innerWidth - Math.round(Math.max(0, Math.min(1, parent.progressbarPercent)) * innerWidth)
                color: parent.progressbarColor
            }
        }
    }

    Component {
        id: manaShieldBarComponent

        Rectangle {
            width: creatureHUDItem.barWidth
            height: 1
            color: "black"

            Rectangle {
                anchors.fill: parent
                anchors.leftMargin: 1
                anchors.rightMargin: 1
                color: NorvaStyle.purple2
            }
        }
    }

    NorvaText {
        id: creatureName
        objectName: "creatureName"

        property real xOffset: -width / 2
        property real yOffset: -height - bars.height - creatureHUDItem.upperMargins

        visible: creatureHUDItem.showCreatureName
        // Names come from the server: never read as markup.
        textFormat: Text.PlainText
        style: Text.Outline
        font: NorvaStyle.creatureHUDFont
        color: creatureHUDItem.healthColor
        onXOffsetChanged: creatureHUDItem.placeHorizontally(creatureName, xOffset)
        onYOffsetChanged: creatureHUDItem.placeVertically(creatureName, yOffset)
    }

    Loader {
        id: glowLoader
        objectName: "glow"
        x: creatureName.x
        y: creatureName.y
        width: creatureName.width
        height: creatureName.height
        active: creatureHUDItem.isFiendishMonster
        visible: creatureName.visible
        sourceComponent: Glow {
            source: creatureName
            cached: true
            radius: NorvaStyle.fiendishMonsterGlowRadius
            samples: NorvaStyle.fiendishMonsterGlowSamples
            spread: NorvaStyle.fiendishMonsterGlowSpread
            color: NorvaStyle.fiendishMonsterGlowColor
        }
    }

    Item {
        id: bars
        objectName: "bars"

        property real xOffset: -width / 2
        readonly property bool healthBarVisible: healthBarLoader.visible
        readonly property bool manaShieldBarVisible: manaShieldBarLoader.visible
        readonly property bool manaBarVisible: manaBarLoader.visible

        width: creatureHUDItem.barWidth
        y: creatureName.y + creatureName.height + creatureHUDItem.upperMargins
        height: (healthBarVisible ? creatureHUDItem.barHeight : 0) + (manaShieldBarVisible ? 1 : 0)
                + (manaBarVisible ? creatureHUDItem.barHeight : 0)
                + (manaShieldBarVisible ? 0 : creatureHUDItem.upperMargins)
        onXOffsetChanged: creatureHUDItem.placeHorizontally(bars, xOffset)

        Loader {
            id: healthBarLoader
            objectName: "healthBar"
            y: 0
            asynchronous: true
            active: creatureHUDItem.showHealthBar && !creatureHUDItem.styleAsArc
            visible: active && status === Loader.Ready
            sourceComponent: barComponent
            onLoaded: {
                item.progressbarPercent = Qt.binding(function() { return creatureHUDItem.healthPercent })
                item.progressbarColor = Qt.binding(function() { return creatureHUDItem.healthColor })
            }
        }

        Loader {
            id: manaShieldBarLoader
            objectName: "manaShieldBar"
            y: bars.healthBarVisible ? creatureHUDItem.barHeight : 0
            width: Math.max(creatureHUDItem.manaShieldPercent <= 0 ? 0 : 3,
                            Math.round(creatureHUDItem.barWidth * creatureHUDItem.manaShieldPercent))
            height: 1
            clip: true
            asynchronous: true
            active: creatureHUDItem.showManaShieldBar && creatureHUDItem.showManaBar && !creatureHUDItem.styleAsArc
            visible: active && status === Loader.Ready
            sourceComponent: manaShieldBarComponent
        }

        Loader {
            id: manaBarLoader
            objectName: "manaBar"
            y: (bars.healthBarVisible ? creatureHUDItem.barHeight : 0) + (bars.manaShieldBarVisible ? 1 : 0)
            asynchronous: true
            active: creatureHUDItem.showManaBar && !creatureHUDItem.styleAsArc
            visible: active && status === Loader.Ready
            sourceComponent: barComponent
            onLoaded: {
                item.progressbarPercent = Qt.binding(function() { return creatureHUDItem.manaPercent })
                item.progressbarColor = "blue"
            }
        }
    }

    // The state icons and, below them, the extra icons.
    Item {
        Column {
            id: symbols
            objectName: "symbols"

            property real xOffset: 16 - width / 2
            property real yOffset: creatureHUDItem.upperMargins

            spacing: 2
            onXOffsetChanged: creatureHUDItem.placeHorizontally(symbols, xOffset)
            onYOffsetChanged: creatureHUDItem.placeVertically(symbols, yOffset)

            Row {
                id: horizontalIconsRow
                spacing: 2
                Repeater {
                    model: creatureHUDItem.horizontalCreatureIconsDataModel
                    Image {
                        smooth: false
                        source: modelData
                    }
                }
            }

            Column {
                id: verticalIconsColumn
                spacing: 2
                anchors.horizontalCenter: parent.horizontalCenter
                Repeater {
                    model: creatureHUDItem.verticalCreatureIconsDataModel
                    RowLayout {
                        Image {
                            smooth: false
                            source: modelData
                        }
                    }
                }
            }
        }

        Column {
            id: otherIcons

            readonly property var horizontalList: creatureHUDItem.horizontalCreatureIconsDataModel
            readonly property var verticalList: creatureHUDItem.verticalCreatureIconsDataModel

            spacing: 2
            x: symbols.x + ((horizontalList && verticalList && horizontalList.length >= 2 && verticalList.length >= 1)
                            ? symbols.width / 2 - verticalIconsColumn.width / 2 : 0)
            y: symbols.y + symbols.height + 2

            Repeater {
                model: creatureHUDItem.creatureOtherIconsModel
                RowLayout {
                    spacing: 2
                    Image {
                        smooth: false
                        source: model.image
                    }
                    NorvaText {
                        visible: model.showValue
                        text: model.value
                        style: Text.Outline
                        font: NorvaStyle.creatureHUDFont
                    }
                }
            }
        }
    }

    Loader {
        id: hitpointsManaArcs
        objectName: "hitpointsManaArcs"
        asynchronous: true
        source: creatureHUDItem.styleAsArc ? "qrc:/qml/HitpointsManaArcHud.qml" : ""
        visible: status === Loader.Ready
        z: -1
        x: (creatureHUDItem.width - width) / 2
        y: Math.ceil(10 * creatureHUDItem.scaleFactor) - height / 2
        onLoaded: {
            item.scale = Qt.binding(function() { return creatureHUDItem.scaleFactor })
            item.fillRateHitpoints = Qt.binding(function() { return creatureHUDItem.healthPercent })
            item.hitpointsBaseColor = Qt.binding(function() { return creatureHUDItem.healthColor })
            item.hitpoinsHudVisible = Qt.binding(function() { return creatureHUDItem.showHealthBar })
            item.fillRateMana = Qt.binding(function() { return creatureHUDItem.manaPercent })
            item.manaHudVisible = Qt.binding(function() { return creatureHUDItem.showManaBar })
            item.fillRateManaShield = Qt.binding(function() { return creatureHUDItem.manaShieldPercent })
            item.manaShieldVisible = Qt.binding(function() { return creatureHUDItem.showManaShieldBar })
            item.manaBaseColor = "blue"
            item.manaShieldBaseColor = NorvaStyle.purple1
        }
    }
}
