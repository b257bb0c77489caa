/*
 * Puts the program's questions to the user as modal Qt dialogs and turns the outcome into plain
 * values. Each request blocks in exec() until the user answers; where a value is asked for,
 * cancelling gives an empty optional, so callers can tell it from an answer. The two file dialogs
 * share the filter conversion and a folder remembered per FileKind, which is updated only when a
 * file was chosen.
 */
#include "app/qt_dialogs.h"

#include "app/note_font_dialog.h"

#include <QColorDialog>
#include <QFileDialog>
#include <QFileInfo>
#include <QGuiApplication>
#include <QInputDialog>
#include <QMarginsF>
#include <QMessageBox>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPrintPreviewDialog>
#include <QPrinter>
#include <QScreen>
#include <QStringList>

std::optional<QString> QtDialogs::InputQuery(const QString& caption, const QString& prompt,
                                             const QString& initial) {
    QInputDialog dialog(parent_);
    dialog.setWindowTitle(caption);
    dialog.setLabelText(prompt);
    dialog.setTextValue(initial);
    // A long entry scrolls inside the field instead of widening the dialog off the screen.
    dialog.setMaximumWidth(InputDialogMaximumWidth(parent_));
    if (dialog.exec() != QDialog::Accepted)
        return std::nullopt;
    // An accepted empty field returns an empty text, which is not the same as the nullopt of a
    // cancelled dialog.
    return dialog.textValue();
}

int QtDialogs::InputDialogMaximumWidth(const QWidget* parent) {
    const QScreen* screen = parent ? parent->screen() : QGuiApplication::primaryScreen();
    // Multiplied before dividing, since 2 / 3 alone would be 0 in integers: a 1920 pixel wide area
    // gives 1280.
    return screen->availableGeometry().width() * 2 / 3;
}

void QtDialogs::Message(const QString& text, const QString& caption, MessageIcon icon) {
    // Values other than Information show the box without an icon.
    QMessageBox box(icon == MessageIcon::Information ? QMessageBox::Information
                                                     : QMessageBox::NoIcon,
                    caption, text, QMessageBox::Ok, parent_);
    box.exec();
}

std::optional<QColor> QtDialogs::PickColour(const QColor& initial) {
    const QColor colour = QColorDialog::getColor(initial, parent_);
    // Qt reports a cancelled colour dialog as an invalid colour.
    if (!colour.isValid()) return std::nullopt;
    return colour;
}

std::optional<NoteFont> QtDialogs::PickNoteFont(const QFont& font, const QColor& colour) {
    NoteFontDialog dialog(font, colour, parent_);
    if (dialog.exec() != QDialog::Accepted)
        return std::nullopt;
    return NoteFont{dialog.SelectedFont(), dialog.SelectedColour()};
}

QString QtDialogs::ToQtFilter(const QString& filter) {
    const QStringList parts = filter.split('|');
    QStringList out;
    // Takes the parts in pairs: "Text|*.txt|All|*" becomes "Text (*.txt);;All (*)". The bound i +
    // 1 drops a last caption that has no pattern.
    for (qsizetype i = 0; i + 1 < parts.size(); i += 2)
        out << QStringLiteral("%1 (%2)").arg(parts[i], parts[i + 1]);
    return out.join(QStringLiteral(";;"));
}

std::optional<QString> QtDialogs::SaveFileName(FileKind kind, const QString& filter,
                                               const QString& initialName,
                                               const QString& defaultExtension) {
    QFileDialog dialog(parent_, {}, StartFolder(kind));
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setNameFilter(ToQtFilter(filter));
    // The extension may come as "*.bmp" or ".bmp"; Qt wants "bmp".
    QString suffix = defaultExtension;
    while (suffix.startsWith('*') || suffix.startsWith('.')) suffix.remove(0, 1);
    // Qt appends this to a name typed without an extension.
    dialog.setDefaultSuffix(suffix);
    // A name typed without an extension is of the type chosen in the list, also when the
    // user changes it: the dialog then asks about overwriting the file that will be written.
    QObject::connect(&dialog, &QFileDialog::filterSelected, &dialog,
                     [&dialog](const QString& chosen) {
                         const QString chosenSuffix = FilterSuffix(chosen);
                         // A filter that yields no suffix leaves the previous default in force.
                         if (!chosenSuffix.isEmpty())
                             dialog.setDefaultSuffix(chosenSuffix);
                     });
    dialog.selectFile(initialName);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return std::nullopt;
    // A dialog of the desktop may hand the name back as typed.
    const QString chosen = WithChosenSuffix(dialog.selectedFiles().constFirst(),
                                            FilterSuffix(dialog.selectedNameFilter()));
    // Reached only after acceptance, so a cancelled dialog does not move the start folder for this
    // kind.
    RememberFolder(kind, chosen);
    return chosen;
}

std::optional<QString> QtDialogs::OpenFileName(FileKind kind, const QString& filter) {
    QFileDialog dialog(parent_, {}, StartFolder(kind));
    dialog.setAcceptMode(QFileDialog::AcceptOpen);
    // Lets the user accept one file, which must exist; a mistyped name keeps the dialog open.
    dialog.setFileMode(QFileDialog::ExistingFile);
    dialog.setNameFilter(ToQtFilter(filter));
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return std::nullopt;
    RememberFolder(kind, dialog.selectedFiles().constFirst());
    return dialog.selectedFiles().constFirst();
}

UnsavedChoice QtDialogs::AskUnsaved(const QString& documentName) {
    QMessageBox box(QMessageBox::Question, QStringLiteral("Lumeqa"),
                    QStringLiteral("“%1”已修改，是否保存修改？").arg(documentName),
                    QMessageBox::Save | QMessageBox::Discard | QMessageBox::Cancel, parent_);
    // Pressing Enter saves, the answer that loses nothing.
    box.setDefaultButton(QMessageBox::Save);
    switch (box.exec()) {
    case QMessageBox::Save:
        return UnsavedChoice::Save;
    case QMessageBox::Discard:
        return UnsavedChoice::Discard;
    // Escape and closing the box arrive here as Cancel, so leaving the question unanswered never
    // discards changes.
    default:
        return UnsavedChoice::Cancel;
    }
}

bool QtDialogs::PrintPage(const PagePainter& page) {
    // Declared before the dialog, which keeps a pointer to it and so must be destroyed first.
    QPrinter printer(QPrinter::HighResolution);
    printer.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait,
                                      QMarginsF(15, 15, 15, 15), QPageLayout::Millimeter));
    printer.setDocName(QStringLiteral("线性规划"));
    QPrintPreviewDialog dialog(&printer, parent_);
    // Qt asks for the page again whenever the preview is rebuilt, for instance after a change of
    // orientation, so `page` may run several times and has to draw the whole page each time.
    // Capturing it by reference works because exec() returns before `page` goes out of scope.
    QObject::connect(&dialog, &QPrintPreviewDialog::paintRequested, &dialog,
                     [&page](QPrinter* target) {
                         QPainter painter(target);
                         // The rectangle is the area inside the margins in printer pixels, with
                         // its origin at 0, 0. At the initial layout that is 180 by 267 mm, A4's
                         // 210 by 297 less 15 on each side.
                         page(painter, QRectF(0, 0, target->width(), target->height()));
                     });
    // Closing the preview without printing gives false.
    return dialog.exec() == QDialog::Accepted;
}
