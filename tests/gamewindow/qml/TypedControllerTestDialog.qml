import QtQuick 2.5
import com.orlwick.qmlcomponents 1.0
import Norva.Components 1.0

// A dialog that declares its controller's type: only a message dialog controller is bound to it.
NorvaDialog {
    property MessageDialogController controller: null

    caption: "typed test"
}
