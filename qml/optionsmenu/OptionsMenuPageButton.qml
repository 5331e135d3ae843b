import QtQuick 2.12
import Norva.Components 1.0

// A push button of an options page that is as wide as its caption needs in the button font, so
// the caption is never cut.
NorvaButton {
    id: button

    implicitWidth: Math.max(NorvaStyle.buttonWidthDefault, Math.ceil(captionMetrics.advanceWidth) + 4 * NorvaStyle.marginRelated)

    TextMetrics {
        id: captionMetrics
        font: button.textFont
        text: button.prefix + button.text + button.postfix
    }
}
