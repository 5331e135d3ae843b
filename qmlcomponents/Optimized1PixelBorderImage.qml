import QtQuick 2.5

// A frame picture with one-pixel borders stretched to the item's size in one image, made by the
// program's image provider for such frames; borderimagesource is the resource path (":/..." or
// "qrc:/...").
Image {
    id: borderImage

    property string borderimagesource: ""

    // Asks the provider again, for frames whose picture changed behind the same path.
    function refresh() {
        source = ""
        source = Qt.binding(_source)
    }

    function _source() {
        if (borderimagesource === "")
            return ""
        return "image://optimized1pixelborderimage/" + borderimagesource.replace(/^qrc:/, "").replace(/^:/, "")
    }

    source: _source()
    sourceSize: Qt.size(Math.max(1, Math.round(width)), Math.max(1, Math.round(height)))
    cache: false
}
