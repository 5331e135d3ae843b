import QtQuick 2.12
import QtQuick.Layouts 1.1
import QtQuick.Window 2.12
import QtQuick.Controls 2.12 as Controls2
import Norva.Components 1.0
import com.orlwick.qmlcomponents 1.0

// The game window inside the main window: the start screen (login form, hints, community
// figures) while the controller's state is empty, the game screen while it is "INGAME". The
// controller is set right after creation; every binding reads it through a null check. Dialogs
// are placed into "dialogPlaceholder", which lies above both screens. Anchors read their parent
// through a null check: while the window is torn down, an item outlives its parent for a moment.
Item {
    id: gameWindow

    property QtObject controller: null
    readonly property bool inGame: gameWindow.controller !== null && gameWindow.controller.gameWindowState === "INGAME"

    anchors.fill: parent
    focus: true

    // A dialog or a widget's text field holds the keyboard; the chat mode does not move it then.
    property bool dialogHoldsKeyboard: false
    readonly property bool chatModeOn: chat.chatController !== null && chat.chatController.chatMode !== 0

    // The last dialog closed: in the game the keyboard goes where the chat mode sends it, on the
    // start screen to the login form.
    function bindFocusToChatInput() {
        gameWindow.dialogHoldsKeyboard = false
        if (gameWindow.inGame)
            gameWindow.followChatMode()
        else
            gameWindow.focusLoginForm()
    }

    function releaseFocusFromChatInput() {
        gameWindow.dialogHoldsKeyboard = true
        if (chatInput.activeFocus)
            gameWindow.focusGameScreenOnly()
    }

    // The game screen keeps the keyboard with none of its items: the scope would hand it back to
    // the item that had it last, the chat input.
    function focusGameScreenOnly() {
        chatInput.focus = false
        gameScreen.forceActiveFocus()
    }

    // With the chat on, typing goes into the chat input; with it off, the keys play (walk and
    // hotkeys) and the input does not take what is typed.
    function followChatMode() {
        if (!gameWindow.inGame || gameWindow.dialogHoldsKeyboard)
            return
        if (gameWindow.chatModeOn)
            chatInput.forceActiveFocus()
        else if (chatInput.activeFocus || !gameScreen.activeFocus)
            gameWindow.focusGameScreenOnly()
    }

    // Whether an item of a dialog holds the keyboard.
    function dialogHasKeyboard() {
        for (var item = gameWindow.Window.activeFocusItem; item !== null; item = item.parent) {
            if (item === dialogPlaceholder)
                return true
        }
        return false
    }

    // The e-mail field takes the keyboard, or the password field when an address is remembered.
    function focusLoginForm() {
        if (gameWindow.inGame)
            return
        const rememberedEmail = gameWindow.controller !== null ? gameWindow.controller.initialLoginEmail : ""
        if (emailField.text !== "" || rememberedEmail !== "")
            passwordField.forceActiveFocus()
        else
            emailField.forceActiveFocus()
    }

    function login() {
        if (gameWindow.controller !== null)
            gameWindow.controller.loginPressed(emailField.text, passwordField.text)
    }

    onControllerChanged: gameWindow.focusLoginForm()

    Connections {
        target: chat.chatController
        ignoreUnknownSignals: true

        function onChatModeChanged() {
            gameWindow.followChatMode()
        }
    }

    Connections {
        target: gameWindow.controller
        ignoreUnknownSignals: true

        // A dialog that opened before the screens changed (the world's news as the character
        // enters, the tutorial's last hint as the live session follows) keeps the keyboard; its
        // close hands the keyboard to the new screen.
        // The account's login ends when its character list closes without a character (the
        // player's cancel or the list's own timeout): the form keeps the address, as after a
        // logout, but forgets the password, so no single Return opens the account again.
        function onAuthenticatedStateChanged() {
            if (gameWindow.controller.isAuthenticated)
                return
            passwordField.text = ""
            gameWindow.focusLoginForm()
        }
        function onGameWindowStateChanged() {
            if (gameWindow.inGame)
                passwordField.text = ""
            if (gameWindow.dialogHasKeyboard())
                return
            if (gameWindow.inGame) {
                gameWindow.focusGameScreenOnly()
                gameWindow.followChatMode()
            } else {
                gameWindow.focusLoginForm()
            }
        }
    }

    FocusScope {
        id: startScreen
        objectName: "startScreen"

        anchors.fill: parent
        visible: !gameWindow.inGame
        enabled: visible

        Rectangle {
            anchors.fill: parent
            color: "#041020"
        }

        // The game's dragon logo above the login form, in the tournament's colours while one runs.
        Image {
            objectName: "dragonLogo"

            anchors.horizontalCenter: loginPanel.horizontalCenter
            anchors.bottom: loginPanel.top
            anchors.bottomMargin: NorvaStyle.marginUnrelated
            source: gameWindow.controller !== null ? gameWindow.controller.dragonLogoSource : ""
        }

        // The login form in the middle of the window.
        Rectangle {
            id: loginPanel
            objectName: "loginPanel"

            anchors.centerIn: parent
            width: Math.max(360, loginColumn.implicitWidth + 2 * NorvaStyle.marginRelated)
            height: loginColumn.implicitHeight + 2 * NorvaStyle.marginRelated
            color: NorvaStyle.black1
            border.color: NorvaStyle.grey3

            ColumnLayout {
                id: loginColumn

                anchors.fill: parent
                anchors.margins: NorvaStyle.marginRelated
                spacing: NorvaStyle.marginRelated

                NorvaText {
                    text: qsTrId("login_email_label")
                    styleType: "Dialog"
                }

                NorvaTextField {
                    id: emailField
                    objectName: "emailField"

                    Layout.fillWidth: true
                    focus: true
                    text: gameWindow.controller !== null ? gameWindow.controller.initialLoginEmail : ""
                    echoMode: gameWindow.controller !== null && gameWindow.controller.showEmailAsPlainText
                              ? TextInput.Normal : TextInput.Password
                    KeyNavigation.tab: passwordField
                    KeyNavigation.backtab: passwordField
                    Keys.onReturnPressed: gameWindow.login()
                    Keys.onEnterPressed: gameWindow.login()
                }

                NorvaText {
                    text: qsTrId("login_password_label")
                    styleType: "Dialog"
                }

                NorvaTextField {
                    id: passwordField
                    objectName: "passwordField"

                    Layout.fillWidth: true
                    echoMode: TextInput.Password
                    KeyNavigation.tab: emailField
                    KeyNavigation.backtab: emailField
                    Keys.onReturnPressed: gameWindow.login()
                    Keys.onEnterPressed: gameWindow.login()
                }

                NorvaText {
                    id: capsLockWarning
                    objectName: "capsLockWarning"

                    visible: gameWindow.controller !== null && gameWindow.controller.isCapsLockActive
                    text: qsTrId("login_caps_lock_warning")
                    color: NorvaStyle.red1
                }

                Controls2.CheckBox {
                    id: rememberEmailCheckBox
                    objectName: "rememberEmailCheckBox"

                    focusPolicy: Qt.NoFocus
                    // The label reads on the dark panel in the style's light text colour.
                    palette.windowText: NorvaStyle.white1
                    checked: gameWindow.controller !== null && gameWindow.controller.rememberEmail
                    text: qsTrId("login_remember_email")
                    onToggled: {
                        if (gameWindow.controller !== null)
                            gameWindow.controller.rememberEmail = checked
                    }
                }

                Controls2.CheckBox {
                    id: showEmailCheckBox
                    objectName: "showEmailCheckBox"

                    focusPolicy: Qt.NoFocus
                    palette.windowText: NorvaStyle.white1
                    checked: gameWindow.controller !== null && gameWindow.controller.showEmailAsPlainText
                    text: qsTrId("login_show_email")
                    onToggled: {
                        if (gameWindow.controller !== null)
                            gameWindow.controller.showEmailAsPlainText = checked
                    }
                }

                NorvaButton {
                    id: loginButton
                    objectName: "loginButton"

                    Layout.fillWidth: true
                    activeFocusOnTab: false
                    text: qsTrId("login_button")
                    onClicked: gameWindow.login()
                }

                GridLayout {
                    Layout.fillWidth: true
                    columns: 2

                    NorvaButton {
                        objectName: "createAccountButton"
                        Layout.fillWidth: true
                        activeFocusOnTab: false
                        text: qsTrId("startscreen_create_account")
                        onClicked: gameWindow.controller.createNewAccountPressed()
                    }

                    NorvaButton {
                        objectName: "forgotPasswordButton"
                        Layout.fillWidth: true
                        activeFocusOnTab: false
                        text: qsTrId("startscreen_forgot_password")
                        onClicked: gameWindow.controller.forgotEMailAddressOrPasswordPressed()
                    }

                    NorvaButton {
                        objectName: "manageAccountButton"
                        Layout.fillWidth: true
                        activeFocusOnTab: false
                        text: qsTrId("startscreen_manage_account")
                        onClicked: gameWindow.controller.manageAccountPressed()
                    }

                    NorvaButton {
                        objectName: "optionsButton"
                        Layout.fillWidth: true
                        activeFocusOnTab: false
                        text: qsTrId("startscreen_options")
                        onClicked: gameWindow.controller.optionsPressed()
                    }

                    NorvaButton {
                        objectName: "manageClientsButton"
                        Layout.fillWidth: true
                        activeFocusOnTab: false
                        text: qsTrId("startscreen_manage_clients")
                        onClicked: gameWindow.controller.manageClientsPressed()
                    }

                    NorvaButton {
                        objectName: "quitButton"
                        Layout.fillWidth: true
                        activeFocusOnTab: false
                        text: qsTrId("startscreen_quit")
                        onClicked: gameWindow.controller.quitPressed()
                    }
                }
            }
        }

        // The hint of the day, with links that open web pages.
        Rectangle {
            id: hintArea
            objectName: "hintArea"

            anchors.left: parent ? parent.left : undefined
            anchors.bottom: parent ? parent.bottom : undefined
            anchors.margins: NorvaStyle.marginRelated
            width: 320
            height: hintColumn.implicitHeight + 2 * NorvaStyle.marginRelated
            color: NorvaStyle.black1
            border.color: NorvaStyle.grey3

            ColumnLayout {
                id: hintColumn

                anchors.fill: parent
                anchors.margins: NorvaStyle.marginRelated

                NorvaText {
                    objectName: "hintAreaTitle"
                    Layout.fillWidth: true
                    text: gameWindow.controller !== null ? gameWindow.controller.hintAreaTitle : ""
                    styleType: "Caption"
                }

                NorvaText {
                    objectName: "hintAreaText"
                    Layout.fillWidth: true
                    text: gameWindow.controller !== null ? gameWindow.controller.hintAreaRichText : ""
                    textFormat: Text.RichText
                    wrapMode: Text.Wrap
                    onLinkActivated: gameWindow.controller.linkClicked(link)
                    onHoveredLinkChanged: gameWindow.controller.linkHoverChanged(hoveredLink !== "")
                }
            }
        }

        // The community figures, the boosted creature and the links to the game's pages.
        ColumnLayout {
            id: communityColumn
            objectName: "communityColumn"

            anchors.right: parent ? parent.right : undefined
            anchors.bottom: parent ? parent.bottom : undefined
            anchors.margins: NorvaStyle.marginRelated
            spacing: 4

            NorvaText {
                objectName: "onlinePlayersText"
                text: qsTrId("startscreen_players_online") + " "
                      + (gameWindow.controller !== null ? gameWindow.controller.onlinePlayerCount : 0)
            }

            NorvaText {
                objectName: "twitchText"
                text: qsTrId("startscreen_twitch_streams") + " "
                      + (gameWindow.controller !== null ? gameWindow.controller.twitchStreamCount : 0) + ", "
                      + qsTrId("startscreen_viewers") + " "
                      + (gameWindow.controller !== null ? gameWindow.controller.twitchViewerCount : 0)

                MouseArea {
                    anchors.fill: parent
                    onClicked: gameWindow.controller.twitchLogoPressed()
                }
            }

            NorvaText {
                objectName: "youTubeText"
                text: qsTrId("startscreen_youtube_streams") + " "
                      + (gameWindow.controller !== null ? gameWindow.controller.youTubeStreamCount : 0) + ", "
                      + qsTrId("startscreen_viewers") + " "
                      + (gameWindow.controller !== null ? gameWindow.controller.youTubeViewerCount : 0)

                MouseArea {
                    anchors.fill: parent
                    onClicked: gameWindow.controller.youTubeLogoPressed()
                }
            }

            RowLayout {
                spacing: NorvaStyle.marginRelated

                // The boosted creature as the monster table draws its race; nothing for a race
                // the table does not know.
                AppearanceInstanceRenderer {
                    id: boostedCreaturePicture
                    objectName: "boostedCreaturePicture"

                    readonly property int race: gameWindow.controller !== null ? gameWindow.controller.boostedCreatureRace : 0
                    property bool hasLook: false

                    function showRace() {
                        var Look = boostedCreaturePicture.race > 0
                                   ? boostedCreaturePicture.createAppearanceInstanceByRaceID(boostedCreaturePicture.race)
                                   : null
                        boostedCreaturePicture.appearanceInstances = Look !== null ? [Look] : []
                        boostedCreaturePicture.hasLook = Look !== null
                    }

                    // One field's size: a larger box would push the community lines into the
                    // sign-in panel at 800x600.
                    Layout.preferredWidth: 32
                    Layout.preferredHeight: 32
                    visible: boostedCreaturePicture.hasLook
                    center: true
                    shrinkToFit: true
                    onRaceChanged: boostedCreaturePicture.showRace()
                    Component.onCompleted: boostedCreaturePicture.showRace()
                }

                NorvaText {
                    objectName: "boostedCreatureText"
                    visible: gameWindow.controller !== null && gameWindow.controller.boostedCreatureName !== ""
                    text: qsTrId("startscreen_boosted_creature") + " "
                          + (gameWindow.controller !== null ? gameWindow.controller.boostedCreatureName : "")
                }
            }

            // The events of today and those that start next, each in its colours; a tooltip
            // describes them, and an event that began today is announced.
            Repeater {
                model: [
                    { "name": "current", "caption": qsTrId("startscreen_events_current"),
                      "events": gameWindow.controller ? gameWindow.controller.eventsScheduleCurrent : [],
                      "tooltip": gameWindow.controller ? [gameWindow.controller.eventsScheduleCurrentTooltip,
                                                          gameWindow.controller.eventsScheduleCurrentSeasonalTooltip]
                                                         .filter(function(Part) { return Part !== "" }).join("<br><br>\n")
                                                       : "" },
                    { "name": "upcoming", "caption": qsTrId("startscreen_events_upcoming"),
                      "events": gameWindow.controller ? gameWindow.controller.eventsScheduleUpcoming : [],
                      "tooltip": gameWindow.controller ? [gameWindow.controller.eventsScheduleUpcomingTooltip,
                                                          gameWindow.controller.eventsScheduleUpcomingSeasonalTooltip]
                                                         .filter(function(Part) { return Part !== "" }).join("<br><br>\n")
                                                       : "" }
                ]
                delegate: NorvaText {
                    objectName: modelData.name + "EventsText"
                    visible: modelData.events.length > 0 || modelData.tooltip !== ""
                    Layout.maximumWidth: 320
                    wrapMode: Text.WordWrap
                    textFormat: Text.StyledText
                    text: modelData.caption + " " + modelData.events.map(function(Event) {
                        // The server's titles are text, never markup.
                        var Title = String(Event.title).replace(/&/g, "&amp;").replace(/</g, "&lt;").replace(/>/g, "&gt;")
                        return "<font color=\"" + Event.primaryColor + "\">" + Title + "</font>"
                    }).join(", ")
                    tooltipTextFormat: Text.StyledText
                    tooltipText: modelData.tooltip
                }
            }

            NorvaText {
                objectName: "newEventTodayText"
                visible: gameWindow.controller !== null && gameWindow.controller.newEventToday
                text: qsTrId("startscreen_new_event_today")
                color: NorvaStyle.gold1
            }

            RowLayout {
                NorvaButton {
                    objectName: "norvaLogoButton"
                    activeFocusOnTab: false
                    text: qsTrId("startscreen_game_website")
                    onClicked: gameWindow.controller.norvaLogoPressed()
                }

                NorvaButton {
                    objectName: "publisherLogoButton"
                    activeFocusOnTab: false
                    text: qsTrId("startscreen_publisher_website")
                    onClicked: gameWindow.controller.orlwickLogoPressed()
                }

                NorvaButton {
                    objectName: "calendarButton"
                    activeFocusOnTab: false
                    text: qsTrId("startscreen_event_calendar")
                    onClicked: gameWindow.controller.requestOpenCalendar()
                }
            }
        }
    }

    FocusScope {
        id: gameScreen
        objectName: "gameScreen"

        anchors.fill: parent
        visible: gameWindow.inGame
        enabled: visible

        Item {
            id: mainFrame
            objectName: "mainFrame"

            // The least width between the action bars that the map window and the console need:
            // the map at half its size beside the status bar's strips, and the chat's buttons.
            readonly property int centreLeastWidth: Math.max(NorvaStyle.mapWindowMinWidth + mapWindowPane.coveredLeft
                                                             + mapWindowPane.coveredRight, Math.ceil(chatButtons.width))
            // How many sidebar columns the window shows beside that width (at least the right one
            // at the window's edge, which holds the panels).
            readonly property int shownSidebarsRoom: Math.max(1, Math.floor(
                (mainFrame.width - leftSidebarButtons.width - rightSidebarButtons.width - leftActionBars.width
                 - rightActionBars.width - mainFrame.centreLeastWidth) / NorvaStyle.sidebarWidth))
            property int foldedSidebars: 0

            // Columns the window has no room for fold, those beside the map first, from the side
            // with more columns that may fold (the left one where both have as many; the right
            // column at the window's edge never folds): the player opened them in a larger window,
            // and they come back, with their widgets, where it grows again.
            function foldSidebars() {
                const left = [], right = []
                for (let i = 0; i < leftSidebarPlaceholder.children.length; ++i)
                    left.push(leftSidebarPlaceholder.children[i])
                // The right column at the window's edge never folds.
                for (let i = 1; i < rightSidebarPlaceholder.children.length; ++i)
                    right.push(rightSidebarPlaceholder.children[i])
                let shownLeft = left.length
                let shownRight = right.length
                let toFold = Math.max(0, shownLeft + shownRight + 1 - mainFrame.shownSidebarsRoom)
                mainFrame.foldedSidebars = toFold
                while (toFold > 0) {
                    if (shownLeft >= shownRight)
                        --shownLeft
                    else
                        --shownRight
                    --toFold
                }
                for (let i = 0; i < left.length; ++i)
                    left[i].folded = i >= shownLeft
                for (let i = 0; i < right.length; ++i)
                    right[i].folded = i >= shownRight
            }

            // Once the change that moved the room is through: folding moves the map window's edges
            // again, which the room's own binding must not meet halfway.
            onShownSidebarsRoomChanged: Qt.callLater(mainFrame.foldSidebars)

            anchors.fill: parent

            // The left sidebar columns, 100 at the window's edge and the latest beside the map, with
            // the buttons that open and close a column on the map's side. The sidebar manager is
            // set as the controller while the game window exists.
            Item {
                id: leftSidebarManager
                objectName: "leftSidebarManager"

                property QtObject controller: null

                anchors.left: parent ? parent.left : undefined
                anchors.top: parent ? parent.top : undefined
                anchors.bottom: parent ? parent.bottom : undefined
                width: leftSidebarPlaceholder.width + leftSidebarButtons.width

                Row {
                    id: leftSidebarPlaceholder
                    objectName: "leftSidebarPlaceholder"

                    anchors.left: parent ? parent.left : undefined
                    anchors.top: parent ? parent.top : undefined
                    anchors.bottom: parent ? parent.bottom : undefined
                    onChildrenChanged: Qt.callLater(mainFrame.foldSidebars)
                }

                Column {
                    id: leftSidebarButtons

                    anchors.left: leftSidebarPlaceholder.right
                    anchors.top: parent ? parent.top : undefined
                    width: 14
                    spacing: 2

                    NorvaButton {
                        objectName: "openLeftSidebarButton"
                        width: parent.width
                        height: 14
                        text: "+"
                        activeFocusOnTab: false
                        enabled: leftSidebarManager.controller !== null && leftSidebarManager.controller.canOpenSidebar
                        onClicked: leftSidebarManager.controller.openAdditionalSidebar("left")
                    }
                    NorvaButton {
                        objectName: "closeLeftSidebarButton"
                        width: parent.width
                        height: 14
                        text: "-"
                        activeFocusOnTab: false
                        enabled: leftSidebarManager.controller !== null && leftSidebarManager.controller.canCloseLeftSidebar
                        onClicked: leftSidebarManager.controller.closeSidebarClosestToGamewindow("left")
                    }
                }
            }

            // The right sidebar columns, 0 at the window's edge and the latest beside the map.
            Item {
                id: rightSidebarManager
                objectName: "rightSidebarManager"

                property QtObject controller: null

                anchors.right: parent ? parent.right : undefined
                anchors.top: parent ? parent.top : undefined
                anchors.bottom: parent ? parent.bottom : undefined
                width: rightSidebarPlaceholder.width + rightSidebarButtons.width

                Row {
                    id: rightSidebarPlaceholder
                    objectName: "rightSidebarPlaceholder"

                    anchors.right: parent ? parent.right : undefined
                    anchors.top: parent ? parent.top : undefined
                    anchors.bottom: parent ? parent.bottom : undefined
                    layoutDirection: Qt.RightToLeft
                    onChildrenChanged: Qt.callLater(mainFrame.foldSidebars)
                }

                Column {
                    id: rightSidebarButtons

                    anchors.right: rightSidebarPlaceholder.left
                    anchors.top: parent ? parent.top : undefined
                    width: 14
                    spacing: 2

                    NorvaButton {
                        objectName: "openRightSidebarButton"
                        width: parent.width
                        height: 14
                        text: "+"
                        activeFocusOnTab: false
                        enabled: rightSidebarManager.controller !== null && rightSidebarManager.controller.canOpenSidebar
                        onClicked: rightSidebarManager.controller.openAdditionalSidebar("right")
                    }
                    NorvaButton {
                        objectName: "closeRightSidebarButton"
                        width: parent.width
                        height: 14
                        text: "-"
                        activeFocusOnTab: false
                        enabled: rightSidebarManager.controller !== null && rightSidebarManager.controller.canCloseRightSidebar
                        onClicked: rightSidebarManager.controller.closeSidebarClosestToGamewindow("right")
                    }
                }
            }

            Item {
                id: leftActionBars
                objectName: "leftActionBars"
                // The side's action bar manager.
                property var controller: null

                anchors.left: leftSidebarManager.right
                anchors.top: parent ? parent.top : undefined
                anchors.bottom: parent ? parent.bottom : undefined
                width: childrenRect.width
                onWidthChanged: gameWindow.reportStatusActionBarWidth()

                // The side's lock switch above its bars, shown while the side has a bar.
                Loader {
                    id: leftActionBarsLock
                    x: Math.max(0, (leftActionBarsContainer.width - width) / 2)
                    active: leftActionBars.controller !== null && leftActionBars.controller.actionBarCount > 0
                    source: "qrc:/qml/ActionBarLockButton.qml"
                    onLoaded: item.manager = Qt.binding(function() { return leftActionBars.controller })
                }

                Row {
                    id: leftActionBarsContainer
                    objectName: "actionBarContainer"
                    anchors.top: leftActionBarsLock && leftActionBarsLock.active ? leftActionBarsLock.bottom : (parent ? parent.top : undefined)
                    height: parent.height - y
                }
            }

            Item {
                id: rightActionBars
                objectName: "rightActionBars"
                // The side's action bar manager.
                property var controller: null

                anchors.right: rightSidebarManager.left
                anchors.top: parent ? parent.top : undefined
                anchors.bottom: parent ? parent.bottom : undefined
                width: childrenRect.width
                onWidthChanged: gameWindow.reportStatusActionBarWidth()

                // The side's lock switch above its bars, shown while the side has a bar.
                Loader {
                    id: rightActionBarsLock
                    x: Math.max(0, (rightActionBarsContainer.width - width) / 2)
                    active: rightActionBars.controller !== null && rightActionBars.controller.actionBarCount > 0
                    source: "qrc:/qml/ActionBarLockButton.qml"
                    onLoaded: item.manager = Qt.binding(function() { return rightActionBars.controller })
                }

                Row {
                    id: rightActionBarsContainer
                    objectName: "actionBarContainer"
                    anchors.top: rightActionBarsLock && rightActionBarsLock.active ? rightActionBarsLock.bottom : (parent ? parent.top : undefined)
                    height: parent.height - y
                }
            }

            // The map window above the chat console. The console keeps its height while the window
            // changes size, and the map window takes the room that is left. The player sets the
            // console's height by dragging its top edge; the split is kept in the options as the map
            // window's height (its pane with the bars below the map), which the next start lays out
            // again.
            ColumnLayout {
                id: gamewindowColumn
                objectName: "gamewindowColumn"

                // The room above the console beside the map: the status bar's strips, the bottom
                // action bars and the cooldown bar.
                readonly property int upperPaneChromeHeight: mapWindowPane.coveredTop + mapWindowPane.coveredBottom
                                                             + bottomActionBars.height + cooldownBar.height
                // The least room above the console: the map at its smallest.
                readonly property int upperPaneMinimumHeight: NorvaStyle.mapWindowMinHeight
                                                              + gamewindowColumn.upperPaneChromeHeight
                readonly property int shownConsoleHeight: consoleSplit.shownHeight

                // Stores the split while the game screen shows, so that the next start finds it.
                function storeMapWindowHeight() {
                    if (!gameWindow.inGame || gameWindow.controller === null || consoleResizeHandle.pressed)
                        return
                    const mapHeight = consoleSplit.mapWindowHeight
                    if (mapHeight > 0 && mapHeight !== gamewindowUpperPane.desiredMapWindowHeight)
                        gameWindow.controller.mapWindowHeightChanged(mapHeight)
                }

                anchors.left: leftActionBars.right
                anchors.right: rightActionBars.left
                anchors.top: parent ? parent.top : undefined
                anchors.bottom: parent ? parent.bottom : undefined
                spacing: 0

                Connections {
                    target: gameWindow

                    // The split comes back as it was when the game screen last showed, in the
                    // window's size of now, which the options then keep.
                    function onInGameChanged() {
                        if (!gameWindow.inGame)
                            return
                        consoleSplit.applyStoredMapWindowHeight(gamewindowUpperPane.desiredMapWindowHeight)
                        gamewindowColumn.storeMapWindowHeight()
                    }
                }

                // The console's height the player chose, and what this window shows of it: the
                // console grows only as far as it leaves the map its own size, so a console made
                // high in a large window gives way in a smaller one, before the map does, and
                // comes back when the window grows again. Only a window too low for the map's own
                // size and the console's least height makes the map smaller. The option's default,
                // the map's unscaled height, stands for a split the player has not chosen: the
                // console then starts a few lines above its minimum height.
                ConsoleSplit {
                    id: consoleSplit
                    objectName: "consoleSplit"

                    room: gamewindowColumn.height - consoleResizeHandle.height
                    minimumHeight: NorvaStyle.chatMinimumHeight
                    maximumHeight: consoleSplit.room - NorvaStyle.mapWindowUnscaledHeight
                                   - gamewindowColumn.upperPaneChromeHeight
                    startHeight: NorvaStyle.chatMinimumHeight + 3 * chatLineMetrics.height
                    defaultMapWindowHeight: NorvaStyle.mapWindowUnscaledHeight
                    onMapWindowHeightChanged: gamewindowColumn.storeMapWindowHeight()
                }

                FontMetrics {
                    id: chatLineMetrics
                    font.family: "Verdana"
                    font.pointSize: 8
                    font.bold: true
                }

                Item {
                    id: gamewindowUpperPane
                    objectName: "gamewindowUpperPane"

                    // The map window's height from the options (set by the game window controller).
                    property int desiredMapWindowHeight: NorvaStyle.mapWindowUnscaledHeight

                    onDesiredMapWindowHeightChanged: consoleSplit.applyStoredMapWindowHeight(desiredMapWindowHeight)

                    Layout.fillWidth: true
                    Layout.fillHeight: true
                    Layout.minimumHeight: gamewindowColumn.upperPaneMinimumHeight

                    Item {
                        id: mapWindowPane
                        objectName: "mapWindowPane"

                        // Set by the map window's controller when it is made.
                        property QtObject mapWindowController: null
                        // Set every frame by the controller: whether the light map darkens the
                        // map, and where its first field lies in the map's view pixels.
                        property bool lightEffectsShown: false
                        property point lightMapPosition: Qt.point(0, 0)
                        // The pane's edges that the status bar's strip takes: the map keeps clear
                        // of them, so the strip covers no field and no name of the top row.
                        readonly property QtObject statusBarArea: statusBar.status === Loader.Ready ? statusBar.item : null
                        readonly property int coveredTop: statusBarArea ? statusBarArea.coveredTop : 0
                        readonly property int coveredBottom: statusBarArea ? statusBarArea.coveredBottom : 0
                        readonly property int coveredLeft: statusBarArea ? statusBarArea.coveredLeft : 0
                        readonly property int coveredRight: statusBarArea ? statusBarArea.coveredRight : 0
                        // The room the status bar leaves.
                        readonly property real freeWidth: mapWindowPane.width - mapWindowPane.coveredLeft - mapWindowPane.coveredRight
                        readonly property real freeHeight: mapWindowPane.height - mapWindowPane.coveredTop - mapWindowPane.coveredBottom
                        // The frame-rate overlay stands in the top right corner of that room, its
                        // lines one below the other where the map, zoomed to fit, leaves the corner
                        // empty beside or above it. Otherwise its lines stand side by side in a
                        // strip along the top that the map keeps clear of, so the overlay covers
                        // no field.
                        readonly property real scaleFactorWithoutIndicator: mapWindowPane.scaleFactorFor(mapWindowPane.freeHeight)
                        readonly property real roomBesideMap:
                            (mapWindowPane.freeWidth - NorvaStyle.mapWindowUnscaledWidth * mapWindowPane.scaleFactorWithoutIndicator) / 2
                        readonly property real roomAboveMap:
                            (mapWindowPane.freeHeight - NorvaStyle.mapWindowUnscaledHeight * mapWindowPane.scaleFactorWithoutIndicator) / 2
                        readonly property bool indicatorInCorner:
                            mapWindowPane.roomBesideMap >= fpsLatencyIndicator.columnWidth + 2 * NorvaStyle.marginRelated
                            || mapWindowPane.roomAboveMap >= fpsLatencyIndicator.columnHeight + 2 * NorvaStyle.marginRelated
                        readonly property int indicatorStrip:
                            !fpsLatencyIndicator.visible || mapWindowPane.indicatorInCorner
                            || mapWindowPane.roomAboveMap >= fpsLatencyIndicator.rowHeight + 2 * NorvaStyle.marginRelated
                            ? 0 : Math.ceil(fpsLatencyIndicator.rowHeight + 2 * NorvaStyle.marginRelated)
                        readonly property real mapWindowScaleFactor:
                            mapWindowPane.scaleFactorFor(mapWindowPane.freeHeight - mapWindowPane.indicatorStrip)

                        // The map's zoom in the free width and the given height: the largest that
                        // shows all 15 x 11 fields, whole multiples only when the player asks for
                        // them (and the room holds the map's own size); never below half the map's
                        // size, which a smaller pane clips instead.
                        function scaleFactorFor(mapHeight) {
                            const fitting = Math.max(NorvaStyle.mapWindowMinHeight / NorvaStyle.mapWindowUnscaledHeight,
                                                     Math.min(mapWindowPane.freeWidth / NorvaStyle.mapWindowUnscaledWidth,
                                                              mapHeight / NorvaStyle.mapWindowUnscaledHeight))
                            return mapWindowPane.mapWindowController !== null
                                   && mapWindowPane.mapWindowController.mapWindowScaleOnlyByEvenMultiples
                                   && fitting >= 1 ? Math.floor(fitting) : fitting
                        }
                        // The width of the pane that the map, zoomed to fit, leaves empty beside
                        // it: room a further sidebar column takes without making the map smaller.
                        // The overlay, shown for a while, does not count. None while a column is
                        // folded: room that comes free is the folded column's.
                        readonly property int unusedWidth: mainFrame.foldedSidebars > 0 ? 0 : Math.max(0, Math.floor(
                            mapWindowPane.freeWidth - NorvaStyle.mapWindowUnscaledWidth
                                                      * mapWindowPane.scaleFactorWithoutIndicator))

                        anchors.left: parent ? parent.left : undefined
                        anchors.right: parent ? parent.right : undefined
                        anchors.top: parent ? parent.top : undefined
                        anchors.bottom: bottomActionBars.top
                        clip: true

                        // The visible 15 x 11 fields, zoomed to fit and centred in the pane, so the
                        // player's field lies in the pane's middle (of what the status bar leaves).
                        WorldMap {
                            id: worldMap
                            objectName: "worldmap"

                            anchors.centerIn: parent
                            anchors.horizontalCenterOffset: (mapWindowPane.coveredLeft - mapWindowPane.coveredRight) / 2
                            anchors.verticalCenterOffset: (mapWindowPane.coveredTop + mapWindowPane.indicatorStrip
                                                           - mapWindowPane.coveredBottom) / 2
                            width: NorvaStyle.mapWindowUnscaledWidth * mapWindowPane.mapWindowScaleFactor
                            height: NorvaStyle.mapWindowUnscaledHeight * mapWindowPane.mapWindowScaleFactor
                            renderScaleFactor: mapWindowPane.mapWindowScaleFactor
                            smoothTextureFiltering: mapWindowPane.mapWindowController !== null
                                                    && mapWindowPane.mapWindowController.antialiasingMode === NorvaEnums.AntialiasingModeAntialiasing
                            // The render volume reaches beyond the visible fields.
                            clip: true

                            // One pixel per field; drawn only through the darkening layer below.
                            LightMap {
                                id: lightMap
                                objectName: "lightmap"

                                visible: mapWindowPane.lightEffectsShown
                            }

                            Loader {
                                active: mapWindowPane.lightEffectsShown
                                x: mapWindowPane.lightMapPosition.x * mapWindowPane.mapWindowScaleFactor
                                y: mapWindowPane.lightMapPosition.y * mapWindowPane.mapWindowScaleFactor
                                width: lightMap.width * 32 * mapWindowPane.mapWindowScaleFactor
                                height: lightMap.height * 32 * mapWindowPane.mapWindowScaleFactor

                                sourceComponent: ShaderEffect {
                                    property variant source: ShaderEffectSource {
                                        sourceItem: lightMap
                                        hideSource: true
                                        smooth: true
                                    }

                                    // Darkens the map by the light's brightness at each point.
                                    fragmentShader: "
                                        varying highp vec2 qt_TexCoord0;
                                        uniform sampler2D source;
                                        uniform lowp float qt_Opacity;
                                        void main() {
                                            lowp vec4 light = texture2D(source, qt_TexCoord0);
                                            lowp float dark = 1.0 - max(light.r, max(light.g, light.b));
                                            gl_FragColor = vec4(0.0, 0.0, 0.0, dark) * qt_Opacity;
                                        }"
                                }
                            }

                            // Over the map, in the map's own pixels: creature bars and names, the
                            // tutorial's markers, the rising numbers and the spoken texts. Their
                            // controllers place them in unscaled map pixels, so each layer takes the
                            // map's zoom as a whole.
                            Item {
                                id: worldmapCreatureHUDOverlay
                                objectName: "worldmapCreatureHUDOverlay"

                                width: NorvaStyle.mapWindowUnscaledWidth
                                height: NorvaStyle.mapWindowUnscaledHeight
                                scale: mapWindowPane.mapWindowScaleFactor
                                transformOrigin: Item.TopLeft
                            }

                            Item {
                                id: tutorialMarkerOverlay
                                objectName: "tutorialMarkerOverlay"

                                width: NorvaStyle.mapWindowUnscaledWidth
                                height: NorvaStyle.mapWindowUnscaledHeight
                                scale: mapWindowPane.mapWindowScaleFactor
                                transformOrigin: Item.TopLeft
                            }

                            NumericalEffectOverlay {
                                id: numericalEffectOverlay
                                objectName: "numericalEffectOverlay"

                                width: NorvaStyle.mapWindowUnscaledWidth
                                height: NorvaStyle.mapWindowUnscaledHeight
                                scale: mapWindowPane.mapWindowScaleFactor
                                transformOrigin: Item.TopLeft
                                visible: mapWindowPane.mapWindowController === null
                                         || mapWindowPane.mapWindowController.showNumericalEffects
                            }

                            SpeechBubbleOvelay {
                                id: speechBubbleOvelay
                                objectName: "speechBubbleOvelay"

                                width: NorvaStyle.mapWindowUnscaledWidth
                                height: NorvaStyle.mapWindowUnscaledHeight
                                scale: mapWindowPane.mapWindowScaleFactor
                                transformOrigin: Item.TopLeft
                                // The texts in the middle stay off the names, bars and numbers.
                                avoidedItems: [worldmapCreatureHUDOverlay, numericalEffectOverlay]
                            }
                        }

                        // Receives the pointer over the whole pane: clicks, drags of map objects,
                        // drops onto the map and the point chosen during a target selection.
                        MouseArea {
                            id: mapWindow
                            objectName: "mapWindow"

                            // Set by the target selection while the player chooses a target.
                            property bool targetSelectionActive: false
                            property point pressPoint: Qt.point(0, 0)
                            property bool dragStarted: false

                            signal mapWindowClicked(int mouseX, int mouseY, int mouseButton, int keyboardModifiers)
                            signal mapWindowStartDrag(int scaledMouseX, int scaledMouseY, QtObject source)
                            signal mapWindowDragDropped(int mouseX, int mouseY)
                            signal mapWindowTargetSelected(int mouseX, int mouseY)

                            anchors.fill: parent
                            hoverEnabled: true
                            acceptedButtons: Qt.LeftButton | Qt.RightButton | Qt.MiddleButton

                            onEntered: if (mapWindowPane.mapWindowController !== null)
                                           mapWindowPane.mapWindowController.onMapWindowEntered()
                            onExited: if (mapWindowPane.mapWindowController !== null)
                                          mapWindowPane.mapWindowController.onMapWindowExited()
                            onPressed: {
                                mapWindow.pressPoint = Qt.point(mouse.x, mouse.y)
                                mapWindow.dragStarted = false
                            }
                            onPositionChanged: {
                                if (!mapWindow.pressed || mapWindow.dragStarted
                                        || !(mouse.buttons & Qt.LeftButton) || mapWindow.targetSelectionActive)
                                    return
                                if (Math.abs(mouse.x - mapWindow.pressPoint.x) + Math.abs(mouse.y - mapWindow.pressPoint.y) < 8)
                                    return
                                mapWindow.dragStarted = true
                                mapWindow.mapWindowStartDrag(mapWindow.pressPoint.x, mapWindow.pressPoint.y, mapWindow)
                            }
                            onClicked: {
                                if (mapWindow.dragStarted)
                                    return
                                if (mapWindow.targetSelectionActive)
                                    mapWindow.mapWindowTargetSelected(mouse.x, mouse.y)
                                else
                                    mapWindow.mapWindowClicked(mouse.x, mouse.y, mouse.button, mouse.modifiers)
                            }

                            DropArea {
                                objectName: "mapWindowDropArea"

                                anchors.fill: parent
                                keys: ["application/x-move-norva-object"]
                                onDropped: mapWindow.mapWindowDragDropped(drop.x, drop.y)
                            }
                        }

                        // The status bar along an edge of the pane, while the client option shows it;
                        // its controller says which edge.
                        Loader {
                            id: statusBar
                            objectName: "statusBar"

                            anchors.fill: parent
                            active: gameWindow.controller !== null && gameWindow.controller.statusBarController !== null
                                    && gameWindow.controller.statusBarVisible
                            source: "qrc:/qml/StatusBar.qml"
                            onLoaded: item.controller = Qt.binding(function() {
                                return gameWindow.controller ? gameWindow.controller.statusBarController : null
                            })
                        }
                    }

                    Item {
                        id: bottomActionBars
                        objectName: "bottomActionBars"
                        // The side's action bar manager.
                        property var controller: null

                        anchors.left: parent ? parent.left : undefined
                        anchors.right: parent ? parent.right : undefined
                        anchors.bottom: cooldownBar.top
                        height: childrenRect.height

                        Column {
                            objectName: "actionBarContainer"
                            width: parent ? parent.width - (bottomActionBarsLock && bottomActionBarsLock.active ? bottomActionBarsLock.width : 0) : 0
                        }

                        // The side's lock switch at the right end of its bars, shown while the
                        // side has a bar.
                        Loader {
                            id: bottomActionBarsLock
                            anchors.right: parent ? parent.right : undefined
                            anchors.top: parent ? parent.top : undefined
                            active: bottomActionBars.controller !== null && bottomActionBars.controller.actionBarCount > 0
                            source: "qrc:/qml/ActionBarLockButton.qml"
                            onLoaded: item.manager = Qt.binding(function() { return bottomActionBars.controller })
                        }
                    }

                    Item {
                        id: cooldownBar
                        objectName: "cooldownBar"
                        // Written by the cooldown bar's controller: the spell groups' and the single
                        // spells' cooldowns.
                        property var spellGroupCooldowns: []
                        property var spellCooldowns: []

                        anchors.left: parent ? parent.left : undefined
                        anchors.right: parent ? parent.right : undefined
                        anchors.bottom: parent ? parent.bottom : undefined
                        height: cooldownBar.visible ? 20 : 0

                        Loader {
                            anchors.fill: parent
                            source: "qrc:/qml/cooldownbar.qml"
                            onLoaded: item.bar = cooldownBar
                        }
                    }

                    // Frame rate, frames of the session and latency, shown and hidden by a hotkey.
                    // The game client sets the controller and clears it again.
                    Item {
                        id: fpsLatencyIndicator
                        objectName: "norvaFpsLatencyIndicator"

                        property QtObject controller: null
                        readonly property var latencyColors: ({ "low": "#44dd44", "medium": "#eeee44",
                                                                 "high": "#ff4444", "measuring": "#bbbbbb" })

                        // In the map pane's top right corner, clear of the status bar's strip
                        // along whichever edge it runs.
                        anchors.right: mapWindowPane.right
                        anchors.top: mapWindowPane.top
                        anchors.rightMargin: mapWindowPane.coveredRight + NorvaStyle.marginRelated
                        anchors.topMargin: mapWindowPane.coveredTop + NorvaStyle.marginRelated
                        width: fpsLatencyLines.implicitWidth
                        height: fpsLatencyLines.implicitHeight
                        visible: fpsLatencyIndicator.controller !== null && fpsLatencyIndicator.controller.visible

                        // The overlay's size with its lines one below the other, and the height of
                        // the lines side by side.
                        readonly property real columnWidth: Math.max(fpsText.implicitWidth, latencyText.implicitWidth,
                                                                     connectionStabilityText.visible
                                                                     ? connectionStabilityText.implicitWidth : 0)
                        readonly property real columnHeight: fpsText.implicitHeight + latencyText.implicitHeight
                                                             + (connectionStabilityText.visible
                                                                ? connectionStabilityText.implicitHeight : 0)
                        readonly property real rowHeight: Math.max(fpsText.implicitHeight, latencyText.implicitHeight)

                        Grid {
                            id: fpsLatencyLines
                            objectName: "fpsLatencyLines"

                            columns: mapWindowPane.indicatorInCorner ? 1 : 3
                            columnSpacing: NorvaStyle.marginUnrelated

                            NorvaText {
                                id: fpsText
                                objectName: "fpsText"
                                text: fpsLatencyIndicator.controller
                                      ? "FPS: " + fpsLatencyIndicator.controller.currentFrameRate
                                        + " (" + fpsLatencyIndicator.controller.currentFrameCount + " frames)"
                                      : ""
                                styleType: "WhiteCaption"
                            }
                            NorvaText {
                                id: latencyText
                                objectName: "latencyText"
                                text: fpsLatencyIndicator.controller
                                      ? "Ping: " + fpsLatencyIndicator.controller.currentLatency + " ms"
                                      : ""
                                styleType: "WhiteCaption"
                                color: fpsLatencyIndicator.controller
                                       ? fpsLatencyIndicator.latencyColors[fpsLatencyIndicator.controller.currentLatencyState]
                                       : "white"
                            }
                            NorvaText {
                                id: connectionStabilityText
                                objectName: "connectionStabilityText"
                                visible: fpsLatencyIndicator.controller !== null
                                         && fpsLatencyIndicator.controller.optimizedConnectionStability
                                text: qsTrId("fpslatencyindicator_connection_stability_optimized")
                                styleType: "WhiteCaption"
                            }
                        }
                    }

                    // The tournament playtime left today and for the whole tournament, on a
                    // tournament world. The game client sets the controller and clears it again.
                    Item {
                        id: tournamentPlaytimeIndicator
                        objectName: "norvaRemainingTournamentPlaytimeIndicator"

                        property QtObject controller: null
                        readonly property bool showsDaily: controller !== null
                                                           && controller.tournamentPlaytimeType !== NorvaEnums.TournamentPlaytimeTypeEntireOnly
                        readonly property bool showsEntire: controller !== null
                                                            && controller.tournamentPlaytimeType !== NorvaEnums.TournamentPlaytimeTypeDailyOnly

                        // Seconds as hours and minutes: "2:05".
                        function hoursAndMinutes(seconds) {
                            var minutes = Math.floor(Math.max(0, seconds) / 60)
                            var rest = minutes % 60
                            return Math.floor(minutes / 60) + ":" + (rest < 10 ? "0" : "") + rest
                        }

                        // Below the hit point and mana bars that share the top edge.
                        anchors.left: parent ? parent.left : undefined
                        anchors.top: parent ? parent.top : undefined
                        anchors.leftMargin: NorvaStyle.marginRelated
                        anchors.topMargin: 26
                        // As wide as the playtime lines; longer notes wrap within it, so that
                        // they stay on the ground beside the map in a small window.
                        width: Math.max(120, dailyPlaytimeText.implicitWidth, entirePlaytimeText.implicitWidth)
                        height: tournamentPlaytimeColumn.implicitHeight
                        visible: controller !== null && controller.visible

                        Column {
                            id: tournamentPlaytimeColumn

                            NorvaText {
                                id: dailyPlaytimeText
                                objectName: "dailyPlaytimeText"
                                visible: tournamentPlaytimeIndicator.showsDaily
                                text: tournamentPlaytimeIndicator.showsDaily
                                      ? qsTrId("daily_remaining_tournament_playtime_short") + ": "
                                        + tournamentPlaytimeIndicator.hoursAndMinutes(
                                              tournamentPlaytimeIndicator.controller.remainingDailySeconds)
                                      : ""
                                styleType: "WhiteCaption"
                            }
                            NorvaText {
                                id: entirePlaytimeText
                                objectName: "entirePlaytimeText"
                                visible: tournamentPlaytimeIndicator.showsEntire
                                text: tournamentPlaytimeIndicator.showsEntire
                                      ? qsTrId("entire_remaining_tournament_playtime_short") + ": "
                                        + tournamentPlaytimeIndicator.hoursAndMinutes(
                                              tournamentPlaytimeIndicator.controller.remainingEntireSeconds)
                                      : ""
                                styleType: "WhiteCaption"
                            }
                            // On tournaments whose playtime runs down only in battle.
                            NorvaText {
                                objectName: "battleSignPlaytimeText"
                                width: tournamentPlaytimeIndicator.width
                                wrapMode: Text.WordWrap
                                visible: tournamentPlaytimeIndicator.controller !== null
                                         && tournamentPlaytimeIndicator.controller.playtimeReductionOnActiveBattleSign
                                text: qsTrId("tournament_information_rule_playtime_reduction_on_active_battlesign")
                                styleType: "WhiteCaption"
                            }
                        }
                    }
                }

                // The console's top edge: dragging it up or down makes the console higher or lower;
                // the map window's new height goes into the options when the drag ends.
                MouseArea {
                    id: consoleResizeHandle
                    objectName: "consoleResizeHandle"

                    property real pressSceneY: 0
                    property int pressConsoleHeight: 0

                    Layout.fillWidth: true
                    Layout.preferredHeight: 5
                    hoverEnabled: true
                    preventStealing: true

                    // The client's cursor controller installs the cursor for the whole
                    // application, so the resize arrows are asked of it.
                    function showResizeCursor() {
                        if (typeof norvaMouseCursorController !== "undefined" && norvaMouseCursorController)
                            norvaMouseCursorController.setResizeVertical(containsMouse || pressed)
                    }
                    onContainsMouseChanged: showResizeCursor()
                    onPressedChanged: showResizeCursor()
                    onPressed: {
                        consoleResizeHandle.pressSceneY = mapToItem(null, mouse.x, mouse.y).y
                        consoleResizeHandle.pressConsoleHeight = gamewindowColumn.shownConsoleHeight
                    }
                    onPositionChanged: {
                        if (!pressed)
                            return
                        const sceneY = mapToItem(null, mouse.x, mouse.y).y
                        consoleSplit.drag(consoleResizeHandle.pressConsoleHeight
                                          - Math.round(sceneY - consoleResizeHandle.pressSceneY))
                    }
                    onReleased: gamewindowColumn.storeMapWindowHeight()

                    Rectangle {
                        anchors.fill: parent
                        color: NorvaStyle.black2
                        border.color: NorvaStyle.grey3
                    }
                }

                // The chat window: the tab row, the main view (the current tab's channel), the
                // secondary view beside it when the player chose one, and the input line. The chat
                // controller sets the models and reads the input through the properties below.
                Rectangle {
                    id: chat
                    objectName: "chat"

                    property QtObject chatController: null
                    property QtObject chatChannelModel: null
                    property QtObject chatChannelTabModel: null
                    property QtObject secondaryChatChannelModel: null
                    property alias currentChatInput: chatInput.text
                    readonly property alias currentChatInputselectedText: chatInput.selectedText
                    // The speech volume button's state: "" says, "yell" and "whisper"; sending a
                    // line sets it back to "".
                    property string currentSpeechVolumeButtonState: ""
                    // -1 whisper, 0 say, 1 yell.
                    readonly property int currentSpeechVolume: chat.currentSpeechVolumeButtonState === "yell" ? 1
                                                             : chat.currentSpeechVolumeButtonState === "whisper" ? -1 : 0
                    // Where the buttons leave the tab row less room than one whole tab between its
                    // arrows, the tabs take the whole first line and the buttons the line below it.
                    // The bindings that read it run once more while the window's items go at the
                    // client's end, when the chat or its rows may be gone already.
                    readonly property bool tabsOnALineOfTheirOwn: chatButtons !== null && chatTabs !== null
                                                                  && width - chatButtons.width - 2 < chatTabs.leastWidth

                    function onSelectAllChatInput() {
                        chatInput.selectAll()
                    }

                    function onTriggerScrollChatListToEnd() {
                        chatList.positionViewAtBeginning()
                    }

                    function onTriggerScrollSecondaryChatListToEnd() {
                        secondaryChatList.positionViewAtBeginning()
                    }

                    // A view follows the newest line, which a view laid out from the bottom up
                    // shows at its end, until the player scrolls back, and again once the player
                    // is back at it; its controller is told, with the width its rows are measured
                    // for. Content that grows or settles (rows laid out anew at another width)
                    // keeps a following view at the newest line.
                    function showNewestLine(view) {
                        view.followsNewest = true
                        chat.keepAtNewestLine(view)
                    }

                    function keepAtNewestLine(view) {
                        if (view.model) {
                            view.positioning = true
                            view.positionViewAtBeginning()
                            view.positioning = false
                        }
                        chat.followChatView(view)
                    }

                    function onChatViewContentChanged(view) {
                        view.settledContentHeight = view.contentHeight
                        if (view.followsNewest)
                            chat.keepAtNewestLine(view)
                    }

                    // Only a move of the player's own counts: one that content changes cause
                    // comes with another content height.
                    function onChatViewMoved(view) {
                        if (view.positioning || view.contentHeight !== view.settledContentHeight)
                            return
                        if (view.atYEnd !== view.followsNewest) {
                            view.followsNewest = view.atYEnd
                            chat.followChatView(view)
                        }
                    }

                    function followChatView(view) {
                        if (!view.model)
                            return
                        view.model.setChatWidth(view.width)
                        view.model.setAutoScrollToEnd(view.followsNewest)
                    }

                    function sendInput() {
                        if (chat.chatController === null)
                            return
                        chatInput.text = chat.chatController.sendChatMessage(chatInput.text, chat.currentSpeechVolume)
                        chat.currentSpeechVolumeButtonState = ""
                    }

                    Layout.fillWidth: true
                    Layout.preferredHeight: gamewindowColumn.shownConsoleHeight
                    color: NorvaStyle.black1

                    ChatChannelTabStrip {
                        id: chatTabs
                        objectName: "chatTabs"

                        anchors.left: parent ? parent.left : undefined
                        anchors.right: (chat && chat.tabsOnALineOfTheirOwn) ? (parent ? parent.right : undefined) : (chatButtons ? chatButtons.left : undefined)
                        anchors.rightMargin: (chat && chat.tabsOnALineOfTheirOwn) ? 0 : 2
                        anchors.top: parent ? parent.top : undefined
                        height: 20
                        tabModel: chat.chatChannelTabModel
                    }

                    // The server's channel list to open a channel from, the ignore list, what the
                    // current tab's channel allows (showing the server's messages in it too,
                    // closing it), the location-search options on a world that has them, and the
                    // secondary-chat selector, whose right click chooses the channel shown beside
                    // the current one or gives the menu of the one shown there.
                    Row {
                        id: chatButtons
                        objectName: "chatButtons"

                        anchors.right: parent ? parent.right : undefined
                        anchors.top: (chat && chat.tabsOnALineOfTheirOwn) ? chatTabs.bottom : (parent ? parent.top : undefined)
                        anchors.topMargin: (chat && chat.tabsOnALineOfTheirOwn) ? 2 : 0
                        height: 20
                        spacing: 2

                        NorvaButton {
                            objectName: "chatChannelListButton"

                            width: textFitWidth
                            height: parent.height
                            enabled: chat.chatController !== null
                            text: qsTrId("chat_channel_list_button")
                            tooltipText: qsTrId("chat_channel_list_button_tooltip")
                            onClicked: chat.chatController.requestChannelList()
                        }

                        // Marked for a moment whenever the ignore list keeps a message back.
                        NorvaButton {
                            id: chatIgnoreListButton
                            objectName: "chatIgnoreListButton"

                            width: textFitWidth
                            height: parent.height
                            enabled: chat.chatController !== null
                            text: qsTrId("chat_ignore_list_button")
                            tooltipText: qsTrId("chat_ignore_list_button_tooltip")
                            onClicked: chat.chatController.openWhiteBlacklistDialog()

                            Rectangle {
                                objectName: "chatIgnoreListFlash"
                                anchors.fill: parent
                                color: "transparent"
                                border.color: "gold"
                                border.width: 2
                                visible: chat.chatController !== null && chat.chatController.messageIgnoredFlash
                            }
                        }

                        NorvaButton {
                            objectName: "chatServerLogButton"

                            readonly property bool subscribed: chat.chatChannelModel !== null
                                                               && chat.chatChannelModel.isSubscribedToServerLog

                            width: textFitWidth
                            height: parent.height
                            enabled: chat.chatChannelModel !== null && chat.chatChannelModel.canSubscribeToServerLog
                            text: qsTrId("chat_server_log_button")
                            tooltipText: qsTrId("chat_server_log_button_tooltip")
                            tooltipTextChecked: qsTrId("chat_server_log_button_checked_tooltip")
                            useButtonShouldBeChecked: true
                            buttonShouldBeChecked: subscribed
                            onClicked: if (chat.chatChannelModel !== null) chat.chatChannelModel.setSubscribeToServerLog(!subscribed)
                        }

                        NorvaButton {
                            objectName: "chatCloseChannelButton"

                            width: textFitWidth
                            height: parent.height
                            enabled: chat.chatChannelModel !== null && chat.chatChannelModel.canBeClosed
                            text: qsTrId("chat_close_channel_button")
                            tooltipText: qsTrId("chat_close_channel_button_tooltip")
                            onClicked: if (chat.chatChannelModel !== null) chat.chatChannelModel.closeChannel()
                        }

                        NorvaButton {
                            objectName: "chatTracerOptionsButton"

                            width: textFitWidth
                            height: parent.height
                            hide: chat.chatController === null || !chat.chatController.tracerOptionsAvailable
                            text: qsTrId("chat_tracer_options_button")
                            tooltipText: qsTrId("chat_tracer_options_button_tooltip")
                            onClicked: if (chat.chatController !== null) chat.chatController.openTracerOptionsDialog()

                            // Marked for a moment whenever these options kept someone from finding
                            // the character.
                            Rectangle {
                                objectName: "chatTracerOptionsFlash"
                                anchors.fill: parent
                                color: "transparent"
                                border.color: "gold"
                                border.width: 2
                                visible: chat.chatController !== null && chat.chatController.tracerSuppressedFlash
                            }
                        }

                        NorvaButton {
                            objectName: "chatSecondaryChannelSelector"

                            width: Math.min(textFitWidth, 120)
                            height: parent.height
                            // The channel shown beside the current one, or what the selector does.
                            text: chat.secondaryChatChannelModel !== null ? chat.secondaryChatChannelModel.channelName
                                                                          : qsTrId("chat_secondary_chat_selector")
                            tooltipText: qsTrId("chat_secondary_chat_selector_tooltip")

                            MouseArea {
                                anchors.fill: parent
                                acceptedButtons: Qt.LeftButton | Qt.RightButton | Qt.MiddleButton
                                onClicked: if (chat.chatController !== null) chat.chatController.onSecondaryChannelClicked(mouse.button, mouse.modifiers)
                            }
                        }
                    }

                    // One chat view: rows from the bottom up, newest at the bottom. Links in the rich
                    // text are keywords of a conversation; a click sends the keyword and opens nothing.
                    Component {
                        id: chatRowDelegate

                        TextEdit {
                            id: rowText
                            objectName: "chatRow"

                            property int selectionFrom: selectionStartIndex
                            property int selectionTo: selectionEndIndex

                            width: ListView.view ? ListView.view.width : 0
                            // The row's size as the channel measures it at the width the view
                            // tells it, cached there; the row's own layout until it has one.
                            height: sizeHint.height > 0 ? sizeHint.height : implicitHeight
                            readOnly: true
                            selectByMouse: false
                            wrapMode: TextEdit.Wrap
                            textFormat: TextEdit.RichText
                            text: chatText
                            color: NorvaStyle.white1
                            selectionColor: NorvaStyle.grey3
                            font.family: "Verdana"
                            font.pointSize: 8
                            font.bold: true
                            onSelectionFromChanged: rowText.select(selectionFrom, selectionTo)
                            onSelectionToChanged: rowText.select(selectionFrom, selectionTo)
                            Component.onCompleted: rowText.select(selectionFrom, selectionTo)
                            onLinkActivated: {
                                if (chat.chatController !== null)
                                    chat.chatController.sendKeyword(link)
                            }

                            // The tutorial points at a keyword of this line: a frame round the
                            // keyword, as the inventory frames a slot the tutorial points at.
                            Rectangle {
                                id: rowTutorialMarker
                                objectName: "chatRowTutorialMarker"

                                readonly property var marker: tutorialMarker === undefined ? null : tutorialMarker
                                // Laid out again whenever the line's text or width changes.
                                readonly property rect first: marker !== null && rowText.contentWidth >= 0
                                                              ? rowText.positionToRectangle(marker.startIndex) : Qt.rect(0, 0, 0, 0)
                                readonly property rect last: marker !== null && rowText.contentHeight >= 0
                                                             ? rowText.positionToRectangle(marker.startIndex + marker.length)
                                                             : Qt.rect(0, 0, 0, 0)
                                visible: marker !== null
                                x: first.x - 1
                                y: first.y - 1
                                // A keyword broken over two lines is framed to the end of its first line.
                                width: (last.y === first.y ? last.x : rowText.width) - first.x + 2
                                height: first.height + 2
                                color: "transparent"
                                border.color: "#ffd040"
                                border.width: 2
                            }

                            MouseArea {
                                anchors.fill: parent
                                acceptedButtons: Qt.LeftButton | Qt.RightButton | Qt.MiddleButton
                                cursorShape: rowText.linkAt(mouseX, mouseY) !== "" ? Qt.PointingHandCursor : Qt.IBeamCursor
                                // The bound chat-line action or the line's menu, by button and keys.
                                onClicked: rowText.ListView.view.model.onChannelClicked(index, mouse.button, mouse.modifiers)
                                onPressed: {
                                    if (mouse.button !== Qt.LeftButton)
                                        return
                                    const link = rowText.linkAt(mouse.x, mouse.y)
                                    if (link !== "") {
                                        rowText.linkActivated(link)
                                        return
                                    }
                                    rowText.ListView.view.model.startNewSelection(index, rowText.positionAt(mouse.x, mouse.y))
                                }
                                onPositionChanged: {
                                    const view = rowText.ListView.view
                                    const point = mapToItem(view.contentItem, mouse.x, mouse.y)
                                    const row = view.indexAt(point.x, point.y)
                                    if (row < 0)
                                        return
                                    const rowItem = view.itemAtIndex(row)
                                    const local = mapToItem(rowItem, mouse.x, mouse.y)
                                    view.model.updateSelection(row, rowItem.positionAt(local.x, local.y))
                                }
                            }
                        }
                    }

                    RowLayout {
                        anchors.left: parent ? parent.left : undefined
                        anchors.right: parent ? parent.right : undefined
                        anchors.top: (chat && chat.tabsOnALineOfTheirOwn) ? chatButtons.bottom : chatTabs.bottom
                        anchors.bottom: chatInput.top
                        spacing: 2

                        ListView {
                            id: chatList
                            objectName: "chatList"

                            Layout.fillWidth: true
                            Layout.preferredWidth: 0
                            Layout.fillHeight: true
                            clip: true
                            verticalLayoutDirection: ListView.BottomToTop
                            model: chat.chatChannelModel
                            delegate: chatRowDelegate
                            property bool followsNewest: true
                            property bool positioning: false
                            property real settledContentHeight: 0
                            onWidthChanged: chat.followChatView(chatList)
                            onHeightChanged: chat.onChatViewContentChanged(chatList)
                            onContentHeightChanged: chat.onChatViewContentChanged(chatList)
                            onContentYChanged: chat.onChatViewMoved(chatList)
                            onModelChanged: chat.showNewestLine(chatList)
                        }

                        ListView {
                            id: secondaryChatList
                            objectName: "secondaryChatList"

                            visible: chat.secondaryChatChannelModel !== null
                            Layout.fillWidth: visible
                            Layout.fillHeight: true
                            Layout.preferredWidth: 0
                            clip: true
                            verticalLayoutDirection: ListView.BottomToTop
                            model: chat.secondaryChatChannelModel
                            delegate: chatRowDelegate
                            property bool followsNewest: true
                            property bool positioning: false
                            property real settledContentHeight: 0
                            onWidthChanged: chat.followChatView(secondaryChatList)
                            onHeightChanged: chat.onChatViewContentChanged(secondaryChatList)
                            onContentHeightChanged: chat.onChatViewContentChanged(secondaryChatList)
                            onContentYChanged: chat.onChatViewMoved(secondaryChatList)
                            // The controller hands its channel over before the view has it; the
                            // view starts at the newest line once its rows are laid out.
                            onModelChanged: chat.showNewestLine(secondaryChatList)
                        }
                    }

                    // How loud the next line is said: say, yell, whisper, in turn. Only a line that
                    // goes to the local chat is said aloud, so the button waits on other tabs.
                    NorvaButton {
                        id: chatSpeechVolumeButton
                        objectName: "chatSpeechVolumeButton"

                        anchors.left: parent ? parent.left : undefined
                        anchors.verticalCenter: chatInput.verticalCenter
                        width: Math.max(52, textFitWidth)
                        height: 20
                        activeFocusOnPress: false
                        enabled: chat.chatChannelModel === null || chat.chatChannelModel.writesToLocalChat
                        text: chat.currentSpeechVolume === 1 ? qsTrId("chat_speech_volume_yell")
                            : chat.currentSpeechVolume === -1 ? qsTrId("chat_speech_volume_whisper")
                                                              : qsTrId("chat_speech_volume_say")
                        tooltipText: qsTrId("chat_speech_volume_tooltip")
                        onClicked: chat.currentSpeechVolumeButtonState = chat.currentSpeechVolume === 0 ? "yell"
                                                                        : chat.currentSpeechVolume === 1 ? "whisper" : ""
                    }

                    // Shows whether the keyboard types into the chat or plays, and switches it.
                    NorvaButton {
                        id: chatModeButton
                        objectName: "chatModeButton"

                        anchors.right: parent ? parent.right : undefined
                        anchors.verticalCenter: chatInput.verticalCenter
                        width: Math.max(64, textFitWidth)
                        height: 20
                        activeFocusOnPress: false
                        text: gameWindow.chatModeOn ? qsTrId("chat_mode_button_on") : qsTrId("chat_mode_button_off")
                        tooltipText: gameWindow.chatModeOn ? qsTrId("chat_mode_button_on_tooltip")
                                                           : qsTrId("chat_mode_button_off_tooltip")
                        useButtonShouldBeChecked: true
                        buttonShouldBeChecked: gameWindow.chatModeOn
                        onClicked: if (chat.chatController !== null) chat.chatController.onChatModeButtonClicked()
                    }

                    Controls2.TextField {
                        id: chatInput
                        objectName: "chatInput"

                        anchors.left: chatSpeechVolumeButton.right
                        anchors.leftMargin: 2
                        anchors.right: chatModeButton.left
                        anchors.rightMargin: 2
                        anchors.bottom: parent ? parent.bottom : undefined
                        selectByMouse: true
                        color: NorvaStyle.white1
                        background: Rectangle { color: NorvaStyle.textFieldBackgroundColor }
                        // Copy and cut go through the client's text copy controller, which checks a text for
                        // links before it reaches the clipboard.
                        property bool hasSelection: selectionStart !== selectionEnd
                        Keys.onPressed: {
                            // The arrows and the keypad walk (or turn) with the chat on too: a key that
                            // moves the character neither moves the cursor nor leafs through the lines.
                            if (typeof norvaMovementKeys !== "undefined" && norvaMovementKeys !== null
                                    && norvaMovementKeys.movesCharacter(event.key, event.modifiers)) {
                                event.accepted = true
                                return
                            }
                            if (event.modifiers === Qt.NoModifier
                                    && (event.key === Qt.Key_PageUp || event.key === Qt.Key_PageDown)) {
                                if (event.key === Qt.Key_PageUp)
                                    chatInput.showOlderLine()
                                else
                                    chatInput.showNewerLine()
                                event.accepted = true
                                return
                            }
                            if (typeof norvaTextCopyController === "undefined" || norvaTextCopyController === null)
                                return
                            if (event.matches(StandardKey.Copy))
                                norvaTextCopyController.copyFromTextInputQmlItemIfPossible(chatInput)
                            else if (event.matches(StandardKey.Cut))
                                norvaTextCopyController.cutFromTextInputQmlItemIfPossible(chatInput)
                            else
                                return
                            event.accepted = true
                        }
                        Keys.onReturnPressed: chat.sendInput()
                        Keys.onEnterPressed: chat.sendInput()
                        // The row's arrows may have scrolled the current tab out of sight: while a
                        // line is typed, the row shows the tab of the channel it goes to.
                        onTextChanged: chatTabs.showCurrentTab()
                        // Page Up and Page Down leaf through the lines sent before. The line being typed
                        // when leafing starts is kept: Page Down past the newest sent line brings it back,
                        // and Page Down while no sent line is shown leaves the line as it is. A shown line
                        // that was edited, sent or replaced ends the leafing.
                        property string draftText: ""
                        property string recalledText: ""
                        readonly property bool showsRecalledLine: recalledText !== "" && text === recalledText
                        function showOlderLine() {
                            if (chat.chatController === null)
                                return
                            if (!chatInput.showsRecalledLine)
                                chatInput.draftText = chatInput.text
                            const older = chat.chatController.getOlderChatInputHistoryEntry()
                            if (older === "")
                                return
                            chatInput.recalledText = older
                            chatInput.text = older
                        }
                        function showNewerLine() {
                            if (chat.chatController === null || !chatInput.showsRecalledLine)
                                return
                            const newer = chat.chatController.getNewerChatInputHistoryEntry()
                            chatInput.recalledText = newer
                            chatInput.text = newer === "" ? chatInput.draftText : newer
                        }
                        onPressed: if (chat.chatController !== null) chat.chatController.onChatInputClicked()
                    }
                }
            }
        }

        Item {
            id: tutorialOverlay
            objectName: "tutorialOverlay"

            anchors.fill: parent
        }

        // The object being dragged; the drag-and-drop controller sets what it shows and moves it
        // along with the pointer.
        SingleObjecAppearanceInstanceRenderer {
            id: dragApperanceInstanceIcon
            objectName: "dragApperanceInstanceIcon"

            visible: false
            z: 1000
            width: 32
            height: 32
            typeid: 0
            cumulativeCount: 1
        }
    }

    function reportStatusActionBarWidth() {
        if (gameWindow.controller !== null)
            gameWindow.controller.leftAndRightStatusActionBarWidthChanged(leftActionBars.width + rightActionBars.width)
    }

    // Polished by the client's per-frame step, so that the window renders every frame.
    RenderDriver {
        objectName: "renderDriver"

        width: 1
        height: 1
    }

    Item {
        id: dialogPlaceholder
        objectName: "dialogPlaceholder"

        anchors.fill: parent
        z: 100
    }
}
