import QtQuick 2.12
import QtQuick.Layouts 1.1
import Norva.Components 1.0
import com.orlwick.qmlcomponents 1.0

// The outfit dialog: the outfit, mount and summon lists, the add-ons of the chosen outfit, a
// preview of the chosen outfit and mount in their colours, the palette that colours one part of
// either, the presets of the dialog's purpose and the copy and paste of the choice and of the
// colours. OK and Return confirm the choice, Cancel and Escape give up, Left and Right step through
// the outfits. The choice is one preset object the controller made of the current outfit; the
// lists, the palette and the preset rows change it.
NorvaDialog {
    id: outfitDialog

    property var controller: null
    property bool clientSettingSmoothFiltering: false
    property var choice: outfitDialog.controller ? outfitDialog.controller.selectedOutfitPreset : null
    // What the palette colours: 0 the outfit, 1 the mount; and which part: 0 head, 1 torso, 2 legs,
    // 3 detail.
    property int colorTarget: 0
    property int colorPart: 0
    readonly property var targetColor: outfitDialog.choice
                                       ? (outfitDialog.colorTarget === 0 ? outfitDialog.choice.outfitColor
                                                                         : outfitDialog.choice.mountColor)
                                       : null
    readonly property int targetColorIndex: outfitDialog.targetColor
                                            ? [outfitDialog.targetColor.headColorIndex,
                                               outfitDialog.targetColor.torsoColorIndex,
                                               outfitDialog.targetColor.legsColorIndex,
                                               outfitDialog.targetColor.detailColorIndex][outfitDialog.colorPart]
                                            : -1
    // The chosen outfit as the outfit list holds it: the row that lists it, in this form or in its
    // form of the other gender; null when no row does.
    readonly property var chosenForms: outfitDialog.controller !== null && outfitDialog.choice !== null
                                       ? outfitDialog.outfitForms(outfitDialog.choice.outfitID)
                                       : null
    // Whether the chosen outfit has a form of the other gender to switch to.
    readonly property bool chosenHasOtherGender: outfitDialog.chosenForms !== null
                                                 && outfitDialog.chosenForms.gender !== 2
                                                 && outfitDialog.chosenForms.other !== outfitDialog.choice.outfitID
    // Only an outfit or mount whose appearance has a colour layer takes colours; an outfit in the
    // other gender's form colours as its listed form does.
    readonly property bool targetCanBeColorized: outfitDialog.controller !== null && outfitDialog.choice !== null
                                                 && outfitDialog.rowCanBeColorized(
                                                     outfitDialog.colorTarget === 0
                                                     ? outfitDialog.controller.outfitsModel
                                                     : outfitDialog.controller.mountsModel,
                                                     outfitDialog.colorTarget === 0
                                                     ? (outfitDialog.chosenForms !== null
                                                        ? outfitDialog.chosenForms.listed
                                                        : outfitDialog.choice.outfitID)
                                                     : outfitDialog.choice.mountID)

    function accept() {
        if (outfitDialog.controller && outfitDialog.choice)
            outfitDialog.controller.setCharacterConfiguration(outfitDialog.choice, outfitDialog.controller.direction,
                                                              outfitDialog.controller.showSocket)
    }

    function cancel() {
        if (outfitDialog.controller)
            outfitDialog.controller.onCancelClicked()
    }

    // Steps the chosen outfit through the outfit list as shown (Left and Right keys).
    function stepOutfit(step) {
        if (!outfitDialog.controller || !outfitDialog.choice)
            return
        var list = outfitDialog.controller.outfitsModel
        var rows = list.rowCount()
        if (rows === 0)
            return
        var outfitIdRole = Qt.UserRole + 1
        var chosen = outfitDialog.chosenForms !== null ? outfitDialog.chosenForms.listed : outfitDialog.choice.outfitID
        var current = -1
        for (var row = 0; row < rows; ++row) {
            if (list.data(list.index(row, 0), outfitIdRole) === chosen)
                current = row
        }
        var next = current < 0 ? 0 : (current + step + rows) % rows
        outfitDialog.choice.outfitID = list.data(list.index(next, 0), outfitIdRole)
    }

    function keyPressed(key, modifiers) {
        if (modifiers !== Qt.NoModifier)
            return
        if (key === Qt.Key_Right)
            outfitDialog.stepOutfit(1)
        else if (key === Qt.Key_Left)
            outfitDialog.stepOutfit(-1)
    }

    function paste() {
        if (!outfitDialog.controller || !outfitDialog.choice)
            return
        var pasted = outfitDialog.controller.createFromClipboard()
        if (pasted === null)
            return
        if (pasted.outfitColor !== undefined)
            outfitDialog.choice.copyFrom(pasted)
        else
            outfitDialog.targetColor.copyFrom(pasted)
    }

    // The outfit id as the outfit list holds it, from the rows' "outfitGender" and
    // "otherGenderOutfitID": { listed: the id of the row that lists it, gender: the id's gender
    // (0 male, 1 female, 2 unknown), other: its form of the other gender, the id itself without
    // one }. A row of that id comes first; otherwise the row whose other form it is. Null when no
    // row lists it.
    function outfitForms(id) {
        var list = outfitDialog.controller.outfitsModel
        var outfitIdRole = Qt.UserRole + 1
        var outfitGenderRole = Qt.UserRole + 9
        var otherGenderOutfitIdRole = Qt.UserRole + 10
        var partner = null
        for (var row = 0; row < list.rowCount(); ++row) {
            var index = list.index(row, 0)
            var rowId = list.data(index, outfitIdRole)
            var gender = list.data(index, outfitGenderRole)
            var other = list.data(index, otherGenderOutfitIdRole)
            if (rowId === id)
                return { listed: rowId, gender: gender, other: other }
            if (partner === null && other === id && rowId !== id && gender !== 2)
                partner = { listed: rowId, gender: gender === 0 ? 1 : 0, other: rowId }
        }
        return partner
    }

    // Whether the row of the list with that id has a colour layer; false without such a row.
    // The list's "canBeColorized" role of the row with the outfit id.
    function rowCanBeColorized(list, id) {
        var outfitIdRole = Qt.UserRole + 1
        var canBeColorizedRole = Qt.UserRole + 7
        for (var row = 0; row < list.rowCount(); ++row) {
            var index = list.index(row, 0)
            if (list.data(index, outfitIdRole) === id)
                return list.data(index, canBeColorizedRole) === true
        }
        return false
    }

    // Gives the chosen part of the outfit's or the mount's colours the palette index.
    function colorPartWith(paletteIndex) {
        var color = outfitDialog.targetColor
        if (!color || !outfitDialog.targetCanBeColorized)
            return
        if (outfitDialog.colorPart === 0)
            color.headColorIndex = paletteIndex
        else if (outfitDialog.colorPart === 1)
            color.torsoColorIndex = paletteIndex
        else if (outfitDialog.colorPart === 2)
            color.legsColorIndex = paletteIndex
        else
            color.detailColorIndex = paletteIndex
    }

    // Whether the outfit preview shows the character riding: mounted, with a mount chosen.
    readonly property bool ridden: outfitDialog.controller !== null && outfitDialog.controller.isMounted
                                   && outfitDialog.choice !== null && outfitDialog.choice.mountID !== 0

    caption: qsTrId("outfit_dialog_caption")

    // The lists show what the controller's filters ask for: only owned outfits or mounts, and in
    // all three lists the names that hold the filter text.
    function applyFilters() {
        if (!outfitDialog.controller)
            return
        outfitDialog.controller.outfitsModel.showOnlyOwnOutfits = outfitDialog.controller.showOnlyOwnOutfits
        outfitDialog.controller.mountsModel.showOnlyOwnOutfits = outfitDialog.controller.showOnlyOwnMounts
        outfitDialog.controller.outfitsModel.outfitNameFilter = nameFilter.text
        outfitDialog.controller.mountsModel.outfitNameFilter = nameFilter.text
        outfitDialog.controller.summonsModel.outfitNameFilter = nameFilter.text
    }

    onControllerChanged: outfitDialog.applyFilters()

    Component.onCompleted: {
        outfitDialog.applyFilters()
        outfitDialog.onReturnPressedFunction = outfitDialog.accept
        outfitDialog.onCancelPressedFunction = outfitDialog.cancel
        outfitDialog.onKeyPressedFunction = outfitDialog.keyPressed
    }

    ColumnLayout {
        width: 520
        spacing: NorvaStyle.marginRelated

        RowLayout {
            objectName: "filterRow"
            spacing: NorvaStyle.marginRelated

            NorvaText {
                text: qsTrId("outfit_dialog_name_filter")
                styleType: "Dialog"
            }
            NorvaTextField {
                id: nameFilter
                objectName: "nameFilter"
                Layout.preferredWidth: 140
                onTextChanged: outfitDialog.applyFilters()
            }
            NorvaCheckBox {
                objectName: "ownOutfitsOnly"
                text: qsTrId("outfit_dialog_own_outfits_only")
                shouldBeChecked: outfitDialog.controller !== null && outfitDialog.controller.showOnlyOwnOutfits
                onCheckedChanged: {
                    if (outfitDialog.controller) {
                        outfitDialog.controller.showOnlyOwnOutfits = checked
                        outfitDialog.applyFilters()
                    }
                }
            }
            NorvaCheckBox {
                objectName: "ownMountsOnly"
                text: qsTrId("outfit_dialog_own_mounts_only")
                shouldBeChecked: outfitDialog.controller !== null && outfitDialog.controller.showOnlyOwnMounts
                onCheckedChanged: {
                    if (outfitDialog.controller) {
                        outfitDialog.controller.showOnlyOwnMounts = checked
                        outfitDialog.applyFilters()
                    }
                }
            }
        }

        RowLayout {
            spacing: NorvaStyle.marginRelated

            Repeater {
                model: outfitDialog.controller
                       ? [outfitDialog.controller.outfitsModel, outfitDialog.controller.mountsModel,
                          outfitDialog.controller.summonsModel]
                       : []

                ColumnLayout {
                    spacing: NorvaStyle.marginNarrow
                    Layout.alignment: Qt.AlignTop

                RowLayout {
                    spacing: NorvaStyle.marginRelated

                    NorvaText {
                        objectName: ["outfitsHeading", "mountsHeading", "summonsHeading"][index]
                        text: [qsTrId("outfit_dialog_outfits"), qsTrId("outfit_dialog_mounts"),
                               qsTrId("outfit_dialog_familiars")][index]
                        styleType: "Dialog"
                        font.bold: true
                    }
                    // How many of the list the character owns, counted anew when the list changes.
                    NorvaText {
                        objectName: ["outfitsOwned", "mountsOwned", "summonsOwned"][index]
                        text: qsTrId("outfit_dialog_owned_count").arg((list.count, modelData.numberOfOwnedOutfits))
                        styleType: "Dialog"
                    }
                }

                ListView {
                    id: list

                    property int listIndex: index

                    objectName: ["outfitsList", "mountsList", "summonsList"][index]
                    Layout.preferredWidth: 160
                    Layout.preferredHeight: 140
                    clip: true
                    model: modelData
                    delegate: NorvaText {
                        width: list.width
                        objectName: "listRow"
                        // An outfit that comes in a male and a female form says which this row is,
                        // since the list may hold both under one name.
                        text: outfitGender === 0 ? qsTrId("outfit_dialog_outfit_male").arg(outfitName)
                                                 : outfitGender === 1
                                                   ? qsTrId("outfit_dialog_outfit_female").arg(outfitName)
                                                   : outfitName
                        styleType: "Dialog"
                        elide: Text.ElideRight
                        rightPadding: storeOfferLink.visible ? storeOfferLink.width + NorvaStyle.marginRelated : 0
                        // The outfit's row stays the chosen one while its other gender's form is chosen.
                        font.bold: outfitDialog.choice !== null
                                   && ((list.listIndex === 0 && outfitDialog.chosenForms !== null
                                        && outfitDialog.chosenForms.listed === outfitID)
                                       || (list.listIndex === 1 && outfitDialog.choice.mountID === outfitID)
                                       || (list.listIndex === 2 && outfitDialog.choice.summonID === outfitID))

                        MouseArea {
                            anchors.fill: parent
                            onClicked: {
                                if (!outfitDialog.choice)
                                    return
                                if (list.listIndex === 0)
                                    outfitDialog.choice.outfitID = outfitID
                                else if (list.listIndex === 1)
                                    outfitDialog.choice.mountID = outfitID
                                else
                                    outfitDialog.choice.summonID = outfitID
                            }
                        }
                        // A row the store sells links to its offer: the dialog closes and the store
                        // opens at it.
                        NorvaText {
                            id: storeOfferLink
                            objectName: "storeOfferLink"
                            anchors.right: parent.right
                            visible: outfitType == NorvaEnums.OutfitTypeStoreSold && offerID > 0
                            text: qsTrId("outfit_dialog_store_offer")
                            styleType: "Dialog"
                            font.underline: true

                            MouseArea {
                                anchors.fill: parent
                                onClicked: if (outfitDialog.controller) outfitDialog.controller.onClickedOpenStoreOffer(offerID)
                            }
                        }
                    }
                }
                }
            }
        }

        RowLayout {
            spacing: NorvaStyle.marginRelated

            NorvaButton {
                objectName: "firstAddOnButton"
                text: qsTrId("outfit_dialog_first_addon")
                checkable: true
                checked: outfitDialog.choice !== null && outfitDialog.choice.outfitFirstAddOn
                // A loaded or pasted preset changes the add-ons after a click has set the button.
                useButtonShouldBeChecked: true
                buttonShouldBeChecked: outfitDialog.choice !== null && outfitDialog.choice.outfitFirstAddOn
                onClicked: if (outfitDialog.choice) outfitDialog.choice.outfitFirstAddOn = checked
            }
            NorvaButton {
                objectName: "secondAddOnButton"
                text: qsTrId("outfit_dialog_second_addon")
                checkable: true
                checked: outfitDialog.choice !== null && outfitDialog.choice.outfitSecondAddOn
                // A loaded or pasted preset changes the add-ons after a click has set the button.
                useButtonShouldBeChecked: true
                buttonShouldBeChecked: outfitDialog.choice !== null && outfitDialog.choice.outfitSecondAddOn
                onClicked: if (outfitDialog.choice) outfitDialog.choice.outfitSecondAddOn = checked
            }
            NorvaButton {
                objectName: "copyButton"
                text: qsTrId("outfit_dialog_copy")
                onClicked: if (outfitDialog.controller) outfitDialog.controller.copyToClipboard(outfitDialog.choice)
            }
            NorvaButton {
                objectName: "copyColorsButton"
                text: qsTrId("outfit_dialog_copy_colours")
                onClicked: if (outfitDialog.controller) outfitDialog.controller.copyToClipboard(outfitDialog.targetColor)
            }
            NorvaButton {
                objectName: "pasteButton"
                text: qsTrId("outfit_dialog_paste")
                onClicked: outfitDialog.paste()
            }
            // An outfit that comes in a male and a female form: the form chosen, and the other a
            // click away (the previews follow the choice).
            Repeater {
                model: [qsTrId("outfit_dialog_gender_male"), qsTrId("outfit_dialog_gender_female")]

                NorvaButton {
                    objectName: ["maleButton", "femaleButton"][index]
                    visible: outfitDialog.chosenHasOtherGender
                    text: modelData
                    checkable: true
                    checked: outfitDialog.chosenForms !== null && outfitDialog.chosenForms.gender === index
                    useButtonShouldBeChecked: true
                    buttonShouldBeChecked: outfitDialog.chosenForms !== null && outfitDialog.chosenForms.gender === index
                    onClicked: {
                        if (outfitDialog.chosenHasOtherGender && outfitDialog.chosenForms.gender !== index)
                            outfitDialog.choice.outfitID = outfitDialog.chosenForms.other
                        checked = Qt.binding(function() {
                            return outfitDialog.chosenForms !== null && outfitDialog.chosenForms.gender === index
                        })
                    }
                }
            }
        }

        RowLayout {
            spacing: NorvaStyle.marginUnrelated

            // The outfit and the mount side by side, the familiar below the outfit.
            GridLayout {
                columns: 2
                rowSpacing: NorvaStyle.marginRelated
                columnSpacing: NorvaStyle.marginRelated
                Layout.alignment: Qt.AlignTop

                NorvaSunkenRectangle {
                    Layout.preferredWidth: 80
                    Layout.preferredHeight: 80

                    // The floor the outfit stands on, while the player wants it shown.
                    Rectangle {
                        objectName: "outfitPreviewFloor"
                        anchors.left: parent.left
                        anchors.right: parent.right
                        anchors.bottom: parent.bottom
                        anchors.margins: 2
                        height: parent.height / 3
                        visible: outfitDialog.controller !== null && outfitDialog.controller.showFloor
                        color: "#4a4636"
                    }

                    AppearanceInstanceRenderer {
                        id: outfitPreview
                        // The outfit walks while the player wants to see it move.
                        animated: outfitDialog.controller !== null && outfitDialog.controller.showMovement
                        objectName: "outfitPreview"
                        anchors.fill: parent
                        anchors.margins: 4
                        center: true
                        shrinkToFit: true
                        // A show-off socket may show no outfit at all.
                        visible: outfitDialog.controller !== null && outfitDialog.controller.showOutfit
                                 && outfitDialog.choice !== null && outfitDialog.choice.outfitID !== 0
                        // A mounted character is drawn riding the chosen mount; without one the
                        // list holds the outfit alone (an outfit of type 0 is the look of an
                        // invisible creature, not "no mount").
                        appearanceInstances: outfitDialog.ridden ? [riddenMount, rider] : [rider]
                        property OutfitAppearanceInstance riddenMount: OutfitAppearanceInstance {
                            typeid: outfitDialog.ridden ? outfitDialog.choice.mountID : 0
                            headColor: outfitDialog.ridden ? outfitDialog.choice.mountColor.headColor : "black"
                            torsoColor: outfitDialog.ridden ? outfitDialog.choice.mountColor.torsoColor : "black"
                            legsColor: outfitDialog.ridden ? outfitDialog.choice.mountColor.legsColor : "black"
                            detailColor: outfitDialog.ridden ? outfitDialog.choice.mountColor.detailColor : "black"
                            lookDirection: outfitDialog.controller ? outfitDialog.controller.direction
                                                                   : OutfitAppearanceInstance.SOUTH
                            moving: outfitDialog.controller !== null && outfitDialog.controller.showMovement
                            onTypeidChanged: outfitPreview.refreshAppearanceInstances()
                            onOutfitConfigurationChanged: outfitPreview.refreshAppearanceInstances()
                            onMovingChanged: outfitPreview.refreshAppearanceInstances()
                        }
                        property OutfitAppearanceInstance rider: OutfitAppearanceInstance {
                            typeid: outfitDialog.choice ? outfitDialog.choice.outfitID : 0
                            mounted: outfitDialog.ridden
                            headColor: outfitDialog.choice ? outfitDialog.choice.outfitColor.headColor : "black"
                            torsoColor: outfitDialog.choice ? outfitDialog.choice.outfitColor.torsoColor : "black"
                            legsColor: outfitDialog.choice ? outfitDialog.choice.outfitColor.legsColor : "black"
                            detailColor: outfitDialog.choice ? outfitDialog.choice.outfitColor.detailColor : "black"
                            firstAddOn: outfitDialog.choice ? outfitDialog.choice.outfitFirstAddOn : false
                            secondAddOn: outfitDialog.choice ? outfitDialog.choice.outfitSecondAddOn : false
                            lookDirection: outfitDialog.controller ? outfitDialog.controller.direction
                                                                   : OutfitAppearanceInstance.SOUTH
                            // The renderer draws a changed look only when asked to create it anew.
                            moving: outfitDialog.controller !== null && outfitDialog.controller.showMovement
                            onTypeidChanged: outfitPreview.refreshAppearanceInstances()
                            onOutfitConfigurationChanged: outfitPreview.refreshAppearanceInstances()
                            onMovingChanged: outfitPreview.refreshAppearanceInstances()
                            onMountedChanged: outfitPreview.refreshAppearanceInstances()
                        }
                    }
                }

                NorvaSunkenRectangle {
                    Layout.preferredWidth: 80
                    Layout.preferredHeight: 80

                    AppearanceInstanceRenderer {
                        id: mountPreview
                        objectName: "mountPreview"
                        anchors.fill: parent
                        anchors.margins: 4
                        center: true
                        shrinkToFit: true
                        visible: outfitDialog.choice !== null && outfitDialog.choice.mountID !== 0
                        appearanceInstances: [
                            OutfitAppearanceInstance {
                                typeid: outfitDialog.choice ? outfitDialog.choice.mountID : 0
                                headColor: outfitDialog.choice ? outfitDialog.choice.mountColor.headColor : "black"
                                torsoColor: outfitDialog.choice ? outfitDialog.choice.mountColor.torsoColor : "black"
                                legsColor: outfitDialog.choice ? outfitDialog.choice.mountColor.legsColor : "black"
                                detailColor: outfitDialog.choice ? outfitDialog.choice.mountColor.detailColor : "black"
                                lookDirection: outfitDialog.controller ? outfitDialog.controller.direction
                                                                       : OutfitAppearanceInstance.SOUTH
                                onTypeidChanged: mountPreview.refreshAppearanceInstances()
                                onOutfitConfigurationChanged: mountPreview.refreshAppearanceInstances()
                            }
                        ]
                    }
                }

                // The chosen familiar, while the player wants it shown.
                NorvaSunkenRectangle {
                    Layout.preferredWidth: 80
                    Layout.preferredHeight: 80

                    AppearanceInstanceRenderer {
                        id: summonPreview
                        objectName: "summonPreview"
                        anchors.fill: parent
                        anchors.margins: 4
                        center: true
                        shrinkToFit: true
                        visible: outfitDialog.controller !== null && outfitDialog.controller.showSummon
                                 && outfitDialog.choice !== null && outfitDialog.choice.summonID !== 0
                        appearanceInstances: [
                            OutfitAppearanceInstance {
                                typeid: outfitDialog.choice ? outfitDialog.choice.summonID : 0
                                lookDirection: outfitDialog.controller ? outfitDialog.controller.direction
                                                                       : OutfitAppearanceInstance.SOUTH
                                onTypeidChanged: summonPreview.refreshAppearanceInstances()
                            }
                        ]
                    }
                }
            }

            ColumnLayout {
                spacing: NorvaStyle.marginRelated
                Layout.alignment: Qt.AlignTop

                RowLayout {
                    spacing: NorvaStyle.marginRelated

                    Repeater {
                        model: [qsTrId("outfit_dialog_colour_outfit"), qsTrId("outfit_dialog_colour_mount")]

                        NorvaButton {
                            objectName: ["colorOutfitButton", "colorMountButton"][index]
                            text: modelData
                            checkable: true
                            checked: outfitDialog.colorTarget === index
                            useButtonShouldBeChecked: true
                            buttonShouldBeChecked: outfitDialog.colorTarget === index
                            onClicked: {
                                outfitDialog.colorTarget = index
                                checked = true
                            }
                        }
                    }
                }

                RowLayout {
                    spacing: NorvaStyle.marginRelated

                    Repeater {
                        model: [qsTrId("outfit_dialog_colour_head"), qsTrId("outfit_dialog_colour_torso"),
                                qsTrId("outfit_dialog_colour_legs"), qsTrId("outfit_dialog_colour_detail")]

                        NorvaButton {
                            objectName: ["colorHeadButton", "colorTorsoButton", "colorLegsButton",
                                         "colorDetailButton"][index]
                            text: modelData
                            checkable: true
                            checked: outfitDialog.colorPart === index
                            useButtonShouldBeChecked: true
                            buttonShouldBeChecked: outfitDialog.colorPart === index
                            enabled: outfitDialog.targetCanBeColorized
                            onClicked: {
                                outfitDialog.colorPart = index
                                checked = true
                            }
                        }
                    }
                }

                // 133 palette colours in 7 rows of 19; the chosen part's colour is framed white.
                Flow {
                    objectName: "colorPalette"
                    Layout.preferredWidth: 19 * 17 - 1
                    Layout.preferredHeight: 7 * 17 - 1
                    spacing: 1
                    opacity: outfitDialog.targetCanBeColorized ? 1.0 : 0.4

                    Repeater {
                        model: outfitDialog.controller ? outfitDialog.controller.hsvColors : []

                        Rectangle {
                            objectName: "colorCell"
                            width: 16
                            height: 16
                            color: modelData
                            border.width: 1
                            border.color: index === outfitDialog.targetColorIndex ? NorvaStyle.white4
                                                                                    : NorvaStyle.black2

                            MouseArea {
                                anchors.fill: parent
                                enabled: outfitDialog.targetCanBeColorized
                                onClicked: outfitDialog.colorPartWith(index)
                            }
                        }
                    }
                }
            }
        }

        RowLayout {
            spacing: NorvaStyle.marginRelated

            NorvaCheckBox {
                objectName: "showMovement"
                text: qsTrId("outfit_dialog_show_movement")
                shouldBeChecked: outfitDialog.controller !== null && outfitDialog.controller.showMovement
                onCheckedChanged: if (outfitDialog.controller) outfitDialog.controller.showMovement = checked
            }
            NorvaCheckBox {
                objectName: "showFloor"
                text: qsTrId("outfit_dialog_show_floor")
                shouldBeChecked: outfitDialog.controller !== null && outfitDialog.controller.showFloor
                onCheckedChanged: if (outfitDialog.controller) outfitDialog.controller.showFloor = checked
            }
            NorvaCheckBox {
                objectName: "showSummon"
                text: qsTrId("outfit_dialog_show_familiar")
                shouldBeChecked: outfitDialog.controller !== null && outfitDialog.controller.showSummon
                onCheckedChanged: if (outfitDialog.controller) outfitDialog.controller.showSummon = checked
            }
            // Only the own outfit's choice carries the wish to ride a random mount.
            NorvaCheckBox {
                objectName: "randomMount"
                visible: outfitDialog.controller !== null && outfitDialog.controller.dialogMode === 0
                text: qsTrId("outfit_dialog_random_mount")
                shouldBeChecked: outfitDialog.controller !== null && outfitDialog.controller.randomMount
                onCheckedChanged: if (outfitDialog.controller) outfitDialog.controller.randomMount = checked
            }
        }

        NorvaText {
            text: qsTrId("outfit_dialog_presets")
            styleType: "Dialog"
        }

        ListView {
            id: presetList

            objectName: "presetsList"
            Layout.fillWidth: true
            Layout.preferredHeight: 80
            clip: true
            model: outfitDialog.controller ? outfitDialog.controller.presetsModel : null

            NorvaText {
                objectName: "noPresetsText"
                anchors.fill: parent
                visible: presetList.count === 0
                text: qsTrId("outfit_dialog_no_presets")
                styleType: "Dialog"
                wrapMode: Text.WordWrap
            }

            delegate: RowLayout {
                width: presetList.width
                spacing: NorvaStyle.marginRelated

                NorvaText {
                    Layout.fillWidth: true
                    text: jsondata.name !== undefined ? String(jsondata.name) : ""
                    styleType: "Dialog"
                    opacity: everythingowned ? 1.0 : 0.5
                }
                NorvaButton {
                    text: qsTrId("outfit_dialog_preset_load")
                    enabled: everythingowned
                    onClicked: if (outfitDialog.choice) outfitDialog.choice.fromJsonObject(jsondata)
                }
                NorvaButton {
                    text: qsTrId("outfit_dialog_preset_rename")
                    onClicked: outfitDialog.controller.outfitPresetsRenameIndex(index)
                }
                NorvaButton {
                    text: qsTrId("outfit_dialog_preset_delete")
                    onClicked: outfitDialog.controller.outfitPresetsDeleteIndex(index)
                }
            }
        }

        NorvaHorizontalSeparator {
            Layout.fillWidth: true
        }

        RowLayout {
            Layout.alignment: Qt.AlignRight
            spacing: NorvaStyle.marginRelated

            NorvaButton {
                objectName: "savePresetButton"
                text: qsTrId("outfit_dialog_preset_save")
                enabled: outfitDialog.controller !== null && outfitDialog.choice !== null
                         && (outfitDialog.controller.dialogMode === 0 || outfitDialog.controller.dialogMode === 6)
                onClicked: outfitDialog.controller.outfitPresetsSaveIndex(outfitDialog.choice.toJsonObject(), -1)
            }
            NorvaButton {
                objectName: "okButton"
                text: qsTrId("ok")
                onClicked: outfitDialog.accept()
            }
            NorvaButton {
                objectName: "cancelButton"
                text: qsTrId("cancel")
                onClicked: outfitDialog.cancel()
            }
        }
    }
}
