#pragma once

#include <QImage>
#include <QPoint>
#include <QSize>
#include <QString>
#include <QStringList>
#include <QWindow>

namespace norva::test
{

// Drives a program's top-level window on the tests' X display with xdotool, so that focus, keys
// and clicks reach the program through the X server as a person's would. The screenshot comes
// from the X server too.
class TWindowDriver
{
public:
    // Waits until the process shows a visible top-level window and takes the first one xdotool
    // lists; false when none appears in time.
    bool findWindowOf(qint64 ProcessId, int TimeoutMilliseconds = 30000);
    WId window() const { return m_Window; }

    // Gives the window the keyboard focus and waits until the X server reports it.
    bool focus() const;
    // Puts the window above the others of the display, whose pictures are read from the screen
    // (a second program's window may cover it).
    bool raise() const;
    // Types Text into the focused window, one key press per character.
    bool type(const QString& Text) const;
    // Presses keys by their X names, one after the other ("Return", "Tab", "ctrl+a").
    bool pressKeys(const QStringList& Keys) const;
    // Clicks a mouse button at a position in the window's coordinates.
    bool click(const QPoint& Position, int Button = 1) const;
    // Puts the pointer at Position (window coordinates) without clicking: menus open at the pointer.
    bool moveMouse(const QPoint& Position) const;
    // The same click with modifier keys held by their X names ("ctrl", "shift", "alt").
    bool clickWithKeys(const QPoint& Position, int Button, const QStringList& Modifiers) const;
    // Presses a button at From, moves the pointer to To in a few steps and releases it there, as a
    // person drags.
    bool drag(const QPoint& From, const QPoint& To, int Button = 1) const;
    // Turns the mouse wheel at a position in the window's coordinates: Notches > 0 towards the
    // user (the content moves up), < 0 away.
    bool scroll(const QPoint& Position, int Notches) const;
    // Gives the window a new size, as a person drags its corner.
    bool resize(const QSize& Size) const;
    // What the window shows now; a null image when it cannot be read.
    QImage screenshot() const;

private:
    bool run(const QStringList& Arguments, QString* pOutput = nullptr) const;

    WId m_Window = 0;
};

} // namespace norva::test
