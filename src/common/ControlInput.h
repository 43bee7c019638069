#pragma once

class QAbstractButton;
class QWidget;

// What the controls do with the keys and the wheel beyond Qt's own, as on Windows.

// The widget drops the mouse wheel's turns (a tab row then switches no page by the wheel).
void ignoreMouseWheel(QWidget *widget);

// In a frame of radio buttons where none is checked yet, an arrow key checks the focused one, as
// on Windows and in GTK (Qt would only move the focus on); once one is checked, Down and Right
// move the focus and the check to the next button of the frame, Up and Left to the one before,
// round from the last to the first, as on Windows (Qt's own arrows go by the buttons' places, and
// Left or Right in a column goes nowhere or far). For the buttons the frame holds now.
void letArrowsCheck(QWidget *frame);

// Return and the keypad's Enter press the button while it has the focus, as Space does and as
// Windows' push buttons do (Qt's press only the default button of a dialog).
void letEnterPress(QAbstractButton *button);
