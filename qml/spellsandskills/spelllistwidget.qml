import QtQuick 2.12
import Norva.Components 1.0
import com.orlwick.qmlcomponents 1.0

// The spells of the spell table that pass the controller's filters, sorted by name: icon, name,
// words, level and costs, greyed out when the player cannot cast the spell; the tooltip adds the
// vocations, price, groups, cooldowns and damage type. A right click opens the filter menu.
NorvaSidebarWidget {
    id: spellListWidget
    objectName: "spellListWidget"

    caption: qsTrId("spelllist_caption")
    minContentHeight: 40
    maxContentHeight: 10000
    initialContentHeight: 200
    // Maximized, the widget is as tall as its spells.
    maximizedContentHeight: Math.max(minContentHeight, spellList.contentHeight)
    width: 172

    content: ListView {
        id: spellList
        objectName: "spellList"
        width: spellListWidget.width
        height: parent ? parent.height : 0
        clip: true
        model: spellListWidget.widgetController ? spellListWidget.widgetController.spellListModel : null

        MouseArea {
            anchors.fill: parent
            acceptedButtons: Qt.RightButton
            onClicked: spellListWidget.widgetController.onShowContextMenu()
        }

        delegate: Item {
            id: spellRow
            objectName: "spellRow"
            // Each group's cooldown after the spell's own one, with the group's name.
            readonly property string cooldownText: {
                var texts = [model.cooldown]
                if (model.groupPrimary !== "")
                    texts.push(qsTrId("spelllist_group_cooldown").arg(model.groupPrimary).arg(model.cooldownPrimaryGroup))
                if (model.groupSecondary !== "")
                    texts.push(qsTrId("spelllist_group_cooldown").arg(model.groupSecondary).arg(model.cooldownSecondaryGroup))
                return texts.join(", ")
            }
            readonly property string words: model.parameterHints !== ""
                                            ? model.formulaRaw + " " + model.parameterHints : model.formulaRaw
            readonly property string tooltipText: qsTrId("spelllist_spell_tooltip")
                                                  .arg(model.name).arg(model.type)
                                                  .arg(spellRow.words)
                                                  .arg(model.allowedVocations)
                                                  .arg(model.minimumCasterLevel).arg(model.premiumOnly)
                                                  .arg(model.manaCost).arg(model.soulPointsCost)
                                                  .arg(Number(model.goldPrice).toLocaleString(Qt.locale("en_US"), "f", 0))
                                                  .arg(model.groups)
                                                  .arg(spellRow.cooldownText)
                                                  .arg(model.damagetype)
            width: spellList.width
            height: 44
            // A spell the character cannot cast fades, yet its texts stay readable.
            opacity: model.castPossible ? 1.0 : 0.7

            Image {
                x: 2
                y: 6
                width: 32
                height: 32
                source: model.iconUrl
            }
            Text {
                textFormat: Text.PlainText
                x: 38
                y: 2
                width: parent.width - 40
                elide: Text.ElideRight
                color: "#f0f0f0"
                font.pixelSize: 10
                text: model.name
            }
            Text {
                textFormat: Text.PlainText
                objectName: "spellWordsAndLevel"
                x: 38
                y: 16
                width: parent.width - 40
                elide: Text.ElideRight
                color: "#b0b0b0"
                font.pixelSize: 10
                text: qsTrId("spelllist_words_and_level").arg(model.formulaRaw).arg(model.minimumCasterLevel)
            }
            Text {
                objectName: "spellCosts"
                textFormat: Text.PlainText
                x: 38
                y: 30
                width: parent.width - 40
                elide: Text.ElideRight
                color: "#b0b0b0"
                font.pixelSize: 10
                text: qsTrId("spelllist_costs").arg(model.manaCost).arg(model.soulPointsCost)
            }
            Tooltip {
                anchors.fill: parent
                objectName: "spellTooltip"
                text: spellRow.tooltipText
            }
        }
    }
}
