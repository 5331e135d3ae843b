import QtQuick 2.12
import Norva.Components 1.0

// One cell of the highscores list or its heading row: plain text in the dialog's style, elided at
// the column's end.
NorvaText {
    styleType: "Dialog"
    textFormat: Text.PlainText
    elide: Text.ElideRight
    maximumLineCount: 1
}
