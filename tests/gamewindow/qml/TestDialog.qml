import QtQuick 2.5
import Norva.Components 1.0

// The dialog of the tests' own controllers: it takes a controller of any kind.
NorvaDialog {
    property QtObject controller: null

    caption: "test"

    NorvaText {
        text: "test dialog"
        styleType: "Dialog"
    }
}
