/*
 * Gates the editor's paste and drop on HasData, so a source offering no formats is refused by the
 * check and skipped by the insertion alike.
 */
#include "gui/forms/text_of_lines_edit.h"

#include <QMimeData>

namespace belvo::gui {

namespace {

bool HasData(const QMimeData* source) { return source != nullptr && !source->formats().isEmpty(); }

}  // namespace

TextOfLinesEdit::TextOfLinesEdit(QWidget* parent) : QPlainTextEdit(parent) {}

bool TextOfLinesEdit::canInsertFromMimeData(const QMimeData* source) const
{
    return HasData(source) && QPlainTextEdit::canInsertFromMimeData(source);
}

void TextOfLinesEdit::insertFromMimeData(const QMimeData* source)
{
    if (HasData(source)) QPlainTextEdit::insertFromMimeData(source);
}

}  // namespace belvo::gui
