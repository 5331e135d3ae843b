import QtQuick 2.5

// Text drawn into a Canvas from a bitmap font: a text ".fnt" description (one "info", "common",
// "page" and "char" line per entry, each made of key=value pairs) and its page images.
// One object stands for one font, so fontMetricsSource is read-only to its users. A font is a
// component built on this one that names its description once, as a "qrc:" or "file:" URL:
//     Norva2DRenderedText { _fontMetricsFile: "qrc:/fonts/<name>.fnt" }
// (a property redeclared in a derived component would stay invisible to the functions here).
// The page files named in the description are relative to it.
QtObject {
    id: renderedText

    readonly property string fontMetricsSource: _fontMetricsFile
    property string _fontMetricsFile: ""
    property int _fontSize: 0
    property int _lineHeight: 0
    // Page id -> absolute image URL.
    property var _fontImageSources: ({})
    // Character code -> { x, y, width, height, xoffset, yoffset, xadvance, page }.
    property var _fontCharacterMetrics: ({})

    signal fontLoaded()

    // Splits one line into its tag and its key=value pairs; values may be quoted and hold spaces.
    function _parseLine(line) {
        var tagMatch = /^\s*(\w+)\s*(.*)$/.exec(line);
        if (!tagMatch)
            return null;
        var values = {};
        var pair = /(\w+)=("([^"]*)"|\S+)/g;
        var found;
        while ((found = pair.exec(tagMatch[2])) !== null)
            values[found[1]] = found[3] !== undefined ? found[3] : found[2];
        return { tag: tagMatch[1], values: values };
    }

    function _integer(text) {
        if (text === undefined || !/^-?\d+$/.test(text))
            return NaN;
        return parseInt(text, 10);
    }

    // Returns { size, lineHeight, pages: {id: file}, chars: {code: metrics} } from the text of a
    // description; lines that are not understood or lack a needed number are left out.
    function _parseAngelCodeBitmapFontFile(text) {
        var font = { size: 0, lineHeight: 0, pages: {}, chars: {} };
        var lines = String(text).split(/\r?\n/);
        var charKeys = ["x", "y", "width", "height", "xoffset", "yoffset", "xadvance"];
        for (var i = 0; i < lines.length; ++i) {
            var parsed = _parseLine(lines[i]);
            if (parsed === null)
                continue;
            var v = parsed.values;
            if (parsed.tag === "info") {
                var size = _integer(v.size);
                if (!isNaN(size))
                    font.size = Math.abs(size);
            } else if (parsed.tag === "common") {
                var lineHeight = _integer(v.lineHeight);
                if (!isNaN(lineHeight) && lineHeight >= 0)
                    font.lineHeight = lineHeight;
            } else if (parsed.tag === "page") {
                var pageId = _integer(v.id);
                if (!isNaN(pageId) && v.file !== undefined && v.file.length > 0)
                    font.pages[pageId] = v.file;
            } else if (parsed.tag === "char") {
                var code = _integer(v.id);
                if (isNaN(code))
                    continue;
                var metrics = {};
                var complete = true;
                for (var k = 0; k < charKeys.length; ++k) {
                    var number = _integer(v[charKeys[k]]);
                    if (isNaN(number)) {
                        complete = false;
                        break;
                    }
                    metrics[charKeys[k]] = number;
                }
                if (!complete)
                    continue;
                var page = _integer(v.page);
                metrics.page = isNaN(page) ? 0 : page;
                font.chars[code] = metrics;
            }
        }
        return font;
    }

    // Reads the description at fontMetricsSource and fills the font properties; fontLoaded is
    // emitted once the font has characters. A missing or empty description leaves the font empty.
    function _loadFontMetrics() {
        if (fontMetricsSource.length === 0)
            return;
        var source = fontMetricsSource;
        var request = new XMLHttpRequest();
        request.onreadystatechange = function() {
            if (request.readyState !== XMLHttpRequest.DONE)
                return;
            if (request.status !== 200 && request.status !== 0)
                return;
            var font = _parseAngelCodeBitmapFontFile(request.responseText || "");
            if (Object.keys(font.chars).length === 0)
                return;
            var base = source.substring(0, source.lastIndexOf("/") + 1);
            var images = {};
            for (var pageId in font.pages) {
                var file = font.pages[pageId];
                images[pageId] = /^[a-z]+:/.test(file) ? file : base + file;
            }
            _fontSize = font.size;
            _lineHeight = font.lineHeight;
            _fontImageSources = images;
            _fontCharacterMetrics = font.chars;
            fontLoaded();
        };
        request.open("GET", source);
        request.send();
    }

    // Asks the canvas to load every page image; drawText needs them loaded in the canvas it draws on.
    function loadImageSourcesInCanvas(canvas) {
        for (var pageId in _fontImageSources)
            canvas.loadImage(_fontImageSources[pageId]);
    }

    // The height of one line: the description's line height, or the font size without one.
    function fontHeight() {
        return _lineHeight > 0 ? _lineHeight : _fontSize;
    }

    // The width of the text in pixels: the sum of the advances of its known characters.
    function measureText(text) {
        var width = 0;
        var value = String(text);
        for (var i = 0; i < value.length; ++i) {
            var metrics = _fontCharacterMetrics[value.charCodeAt(i)];
            if (metrics !== undefined)
                width += metrics.xadvance;
        }
        return width;
    }

    // Draws the text with its line's top left at (x, y) on a 2D context; characters the font does
    // not hold and pages not loaded in the canvas are left out. Returns the width drawn.
    function drawText(context, text, x, y) {
        var penX = x;
        var value = String(text);
        for (var i = 0; i < value.length; ++i) {
            var metrics = _fontCharacterMetrics[value.charCodeAt(i)];
            if (metrics === undefined)
                continue;
            var image = _fontImageSources[metrics.page];
            if (image !== undefined && metrics.width > 0 && metrics.height > 0) {
                context.drawImage(image, metrics.x, metrics.y, metrics.width, metrics.height,
                                  penX + metrics.xoffset, y + metrics.yoffset, metrics.width, metrics.height);
            }
            penX += metrics.xadvance;
        }
        return penX - x;
    }

    Component.onCompleted: _loadFontMetrics()
}
