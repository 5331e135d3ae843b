import QtQuick 2.5
import QtQuick.Controls 1.4
import "."

// A scroll view with the interface's scroll bars.
ScrollView {
    frameVisible: false
    style: NorvaScrollViewStyle {}
}
