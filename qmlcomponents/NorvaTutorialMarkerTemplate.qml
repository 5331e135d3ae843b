import QtQuick 2.12
import com.orlwick.qmlcomponents 1.0

// The invisible marker the map's tutorial overlay lays over a marked field; the tutorial's hints
// find it by its id and point at its rectangle.
NorvaTutorialMarker {
}
