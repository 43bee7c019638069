#pragma once

#include "core/TextBoundaries.h"

#include <QAccessibleWidget>

class QLineEdit;

// The text a screen reader reads from a one-line field, as it shows it: its characters, words
// and sentences at every offset, its selection, its caret and the place of each character. Qt's
// own text interface of a line edit never returns when asked for the last word or sentence at
// the text's end (and so does its spin box, which reads its text through it), and gives none at
// all for the line edit inside a date picker.
class LineEditText : public QAccessibleTextInterface
{
public:
    void selection(int selectionIndex, int *startOffset, int *endOffset) const override;
    int selectionCount() const override;
    void addSelection(int startOffset, int endOffset) override;
    void removeSelection(int selectionIndex) override;
    void setSelection(int selectionIndex, int startOffset, int endOffset) override;
    int cursorPosition() const override;
    void setCursorPosition(int position) override;
    QString text(int startOffset, int endOffset) const override;
    QString textBeforeOffset(int offset, QAccessible::TextBoundaryType boundaryType,
                             int *startOffset, int *endOffset) const override;
    QString textAfterOffset(int offset, QAccessible::TextBoundaryType boundaryType,
                            int *startOffset, int *endOffset) const override;
    QString textAtOffset(int offset, QAccessible::TextBoundaryType boundaryType, int *startOffset,
                         int *endOffset) const override;
    int characterCount() const override;
    QRect characterRect(int offset) const override;
    int offsetAtPoint(const QPoint &point) const override;
    void scrollToSubstring(int startIndex, int endIndex) override;
    QString attributes(int offset, int *startOffset, int *endOffset) const override;

protected:
    // The field whose text is read; none once it is gone.
    virtual QLineEdit *textField() const = 0;
    // An offset of the text, its end included: a caret or a selection anywhere else changes
    // nothing.
    bool inText(int offset) const;

private:
    QString shownText() const;
    QString piece(int offset, QAccessible::TextBoundaryType boundaryType, TextSide side,
                  int *startOffset, int *endOffset) const;
};

// What a screen reader gets of the date pickers, the number fields (the year in the date
// picker's calendar) and the one-line fields (the save dialog's file name), where Qt's own
// interfaces fail: installed by the program's accessibility factory, on every platform. Returns
// nothing for any other control.
QAccessibleInterface *textControlAccessible(const QString &className, QObject *object);
