import QtQuick 2.12
import "."

// The numbers of one map field, side by side to the right of the first, which stands centred on
// the field's anchor (the item's origin); each rises with its progress. The overlay sets the
// controller and itself as the outer parent, inside which every number is kept.
Item {
    id: root

    property QtObject controller: null
    property Item outerParent: null
    property int maxLeftPositionOfLastElement: 48
    property int maxVerticalOffset: 20
    property int gapBetweenElements: 2
    property var _effectItems: []
    readonly property int _itemCount: root.controller !== null ? root.controller.itemCount : 0

    property Component effectTextComponent: Component {
        NorvaText {
            style: Text.Outline
        }
    }

    onControllerChanged: {
        if (root.controller !== null)
            root.controller.itemsChanged.connect(root.refreshModel)
    }

    // The rectangle's top-left in parentItem, moved so that the rectangle lies inside the outer
    // parent; one larger than the outer parent ends at its far edge.
    function confineInOuterParent(parentItem, itemBoundingRect) {
        if (root.outerParent === null)
            return Qt.point(itemBoundingRect.x, itemBoundingRect.y)
        const mapped = root.outerParent.mapFromItem(parentItem, itemBoundingRect.x, itemBoundingRect.y)
        const x = Math.min(root.outerParent.width - itemBoundingRect.width, Math.max(0, mapped.x))
        const y = Math.min(root.outerParent.height - itemBoundingRect.height, Math.max(0, mapped.y))
        return root.outerParent.mapToItem(parentItem, x, y)
    }

    function refreshModel() {
        if (root.controller === null)
            return
        const count = root.controller.itemCount
        let run = 0
        let used = 0
        let previous = null
        for (let i = 0; i < count && run < root.maxLeftPositionOfLastElement; ++i) {
            used = used + 1
            let item = null
            if (i < root._effectItems.length) {
                item = root._effectItems[i]
            } else {
                item = root.effectTextComponent.createObject(root)
                root._effectItems.push(item)
            }
            item.text = root.controller.getTextForIndex(i)
            item.color = root.controller.getColorForIndex(i)
            run = run + item.width + root.gapBetweenElements

            const r = Qt.rect(0, 0, item.width, item.height)
            r.y = -parseInt(root.controller.getEffectPercentForIndex(i) * root.maxVerticalOffset + 0.5)
            if (previous === null)
                r.x = -item.width / 2
            else
                r.x = previous.x + previous.width + root.gapBetweenElements
            previous = r
            const place = root.confineInOuterParent(item.parent, r)
            item.x = place.x
            item.y = place.y
        }
        if (root._effectItems.length > used) {
            const surplus = root._effectItems.splice(used, root._effectItems.length - used)
            for (let j = 0; j < surplus.length; ++j)
                surplus[j].destroy()
        }
    }
}
