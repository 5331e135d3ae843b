import QtQuick 2.12
import QtQuick.Layouts 1.1
import com.orlwick.qmlcomponents 1.0

// The tooltip of a control while the control is disabled. A disabled item and everything inside it
// take no hover, so the tooltip a control carries cannot show then, though that is when it tells
// why the control does nothing. This one stands beside the control, in the control's parent, over
// it: only the control's own area counts as under the pointer (the control is its containment
// mask), and it takes no room, as a layout skips an item whose maximum size is zero and a
// positioner one of zero size. What lies over the control (a dialog's shield) still takes the hover.
Loader {
    id: holder

    property Item control: null
    property string text: ""
    property int maxWidth: 0

    parent: control ? control.parent : null
    x: control ? control.x : 0
    y: control ? control.y : 0
    // Above the control, whose own items it stands in for.
    z: control ? control.z + 1 : 0
    width: 0
    height: 0
    Layout.maximumWidth: 0
    Layout.maximumHeight: 0
    active: control !== null && control.visible && !control.enabled && text !== ""
    sourceComponent: Tooltip {
        // At the control's place in the same parent: a point of this item is the same point of
        // the control.
        containmentMask: holder.control
        maxWidth: holder.maxWidth
        text: holder.text
    }
}
