import QtQuick 2.5
import com.orlwick.qmlcomponents 1.0
import "."

// An upright slider over the map's floors from minimumLayer to maximumLayer; the handle stops
// only on floors. noLayers disables it for maps without floors.
Item {
    id: layers

    property int currentLayer: 7
    property int minimumLayer: 0
    property int maximumLayer: 15
    property bool noLayers: false
    property alias tooltip: tooltipArea.text

    // Keeps the range ordered and the current floor inside it.
    function correctLayers() {
        if (minimumLayer > maximumLayer) {
            var lowest = maximumLayer
            maximumLayer = minimumLayer
            minimumLayer = lowest
        }
        setLayerValue(currentLayer)
    }

    // One floor up (negative) or down (positive), within the range.
    function moveLayer(steps) {
        setLayerValue(currentLayer + steps)
    }

    function setLayerValue(layer) {
        currentLayer = findNearestLayerValue(layer)
    }

    // The floor of the range nearest to a value.
    function findNearestLayerValue(value) {
        return Math.max(minimumLayer, Math.min(maximumLayer, Math.round(value)))
    }

    enabled: !noLayers
    implicitWidth: 14
    implicitHeight: 100

    onMinimumLayerChanged: correctLayers()
    onMaximumLayerChanged: correctLayers()

    Rectangle {
        id: groove
        anchors.horizontalCenter: parent.horizontalCenter
        width: 4
        height: parent.height
        color: NorvaStyle.black1
        border.color: "#1A1A1A"
    }
    Rectangle {
        id: handle
        readonly property int _span: Math.max(1, layers.maximumLayer - layers.minimumLayer)
        width: parent.width
        height: 6
        y: (layers.height - height) * (layers.currentLayer - layers.minimumLayer) / _span
        color: layers.enabled ? NorvaStyle.grey1 : NorvaStyle.grey3
    }
    MouseArea {
        anchors.fill: parent
        function _layerAt(mouseY) {
            return layers.minimumLayer + (layers.maximumLayer - layers.minimumLayer) * Math.max(0, Math.min(1, mouseY / layers.height))
        }
        onPressed: layers.setLayerValue(_layerAt(mouse.y))
        onPositionChanged: if (pressed) layers.setLayerValue(_layerAt(mouse.y))
        onWheel: layers.moveLayer(wheel.angleDelta.y > 0 ? -1 : 1)
    }
    Tooltip {
        id: tooltipArea
        anchors.fill: parent
    }
}
