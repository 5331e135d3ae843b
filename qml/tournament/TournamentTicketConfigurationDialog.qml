import QtQuick 2.5
import QtQuick.Layouts 1.1
import com.orlwick.qmlcomponents 1.0
import Norva.Components 1.0

// The ticket configuration: the tournament character's region, vocation and starting location,
// preselected from the current configuration, and the button that buys, redeems or changes it.
NorvaDialog {
    id: ticketDialog
    objectName: "tournamentTicketConfigurationDialog"

    property QtObject controller: null

    caption: qsTrId("tournament_ticket_configuration_dialog_caption")

    Component.onCompleted: {
        ticketDialog.onCancelPressedFunction = function() { if (controller) controller.closeButtonClicked() }
    }

    ColumnLayout {
        width: 360
        spacing: NorvaStyle.marginRelated

        NorvaText {
            objectName: "characterName"
            Layout.fillWidth: true
            text: qsTrId("tournament_ticket_configuration_character").arg(
                      ticketDialog.controller ? ticketDialog.controller.characterName : "")
            textFormat: Text.PlainText
            styleType: "Dialog"
            wrapMode: Text.WordWrap
        }
        NorvaText {
            text: qsTrId("tournament_ticket_configuration_region")
            textFormat: Text.PlainText
            styleType: "Dialog"
        }
        NorvaComboBox {
            id: regionBox
            objectName: "regionBox"
            Layout.fillWidth: true
            model: ticketDialog.controller ? ticketDialog.controller.regions : []
            shouldBeCurrentIndex: ticketDialog.controller ? ticketDialog.controller.initialRegionId : 0
        }
        NorvaText {
            text: qsTrId("tournament_ticket_configuration_vocation")
            textFormat: Text.PlainText
            styleType: "Dialog"
        }
        NorvaComboBox {
            id: vocationBox
            objectName: "vocationBox"
            Layout.fillWidth: true
            model: ticketDialog.controller ? ticketDialog.controller.vocations : []
            shouldBeCurrentIndex: ticketDialog.controller ? ticketDialog.controller.initialVocationId : 0
        }
        NorvaText {
            text: qsTrId("tournament_ticket_configuration_starting_location")
            textFormat: Text.PlainText
            styleType: "Dialog"
        }
        NorvaComboBox {
            id: locationBox
            objectName: "startingLocationBox"
            Layout.fillWidth: true
            model: ticketDialog.controller ? ticketDialog.controller.startingLocations : []
            shouldBeCurrentIndex: ticketDialog.controller ? ticketDialog.controller.initialStartingLocationId : 0
        }

        NorvaHorizontalSeparator {
            Layout.fillWidth: true
        }

        RowLayout {
            Layout.fillWidth: true
            Item { Layout.fillWidth: true }
            NorvaButton {
                objectName: "acceptButton"
                Layout.preferredWidth: Math.max(NorvaStyle.buttonWidthBroad, textFitWidth)
                text: qsTrId("ok")
                enabled: regionBox.currentIndex >= 0 && vocationBox.currentIndex >= 0 && locationBox.currentIndex >= 0
                onClicked: ticketDialog.controller.acceptConfigClicked(regionBox.currentText, vocationBox.currentIndex,
                                                                       locationBox.currentText)
            }
            NorvaButton {
                objectName: "closeButton"
                Layout.preferredWidth: Math.max(NorvaStyle.buttonWidthBroad, textFitWidth)
                text: qsTrId("cancel")
                onClicked: ticketDialog.controller.closeButtonClicked()
            }
        }
    }
}
