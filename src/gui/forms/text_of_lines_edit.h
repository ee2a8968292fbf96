// The editor of a text of lines (a description, a message to the customer): a plain-text editor
// that ignores a paste or drop bringing no data at all. The clipboard is empty in that way when
// the program that put something on it has ended; Qt 6.4's editor then reads the first of an
// empty list of formats and crashes, so such data never reaches it.
#pragma once

#include <QPlainTextEdit>

class QMimeData;

namespace belvo::gui {

class TextOfLinesEdit : public QPlainTextEdit {
public:
    explicit TextOfLinesEdit(QWidget* parent = nullptr);

protected:
    bool canInsertFromMimeData(const QMimeData* source) const override;
    void insertFromMimeData(const QMimeData* source) override;
};

}  // namespace belvo::gui
