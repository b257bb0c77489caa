/*
 * Stands in for real dialogs by recording each request in asked and answering from queues filled
 * beforehand. Every kind of question has its own queue, used from the front, so answers must be
 * queued in the order the calls will come. An exhausted queue counts as the user backing out: no
 * value, Cancel, or nothing printed.
 */
#include "window/scripted_dialogs.h"

#include <QPainter>

namespace {
// A queued empty optional gives the same result as an empty queue, but uses up its entry, so a
// cancel can be placed between two answers.
template <typename T> std::optional<T> Next(std::deque<std::optional<T>>& queue) {
    std::optional<T> answer;
    if (!queue.empty()) {
        answer = std::move(queue.front());
        queue.pop_front();
    }
    return answer;
}
} // namespace

std::optional<QString> ScriptedDialogs::InputQuery(const QString& caption, const QString& prompt,
                                                   const QString& initial) {
    asked.push_back({"input", caption, prompt, initial});
    return Next(inputAnswers);
}

// Takes nothing from a queue, since a message has no answer.
void ScriptedDialogs::Message(const QString& text, const QString& caption, MessageIcon icon) {
    asked.push_back({"message", caption, text, {}, icon});
}

std::optional<QColor> ScriptedDialogs::PickColour(const QColor& initial) {
    asked.push_back({"colour", {}, initial.name(), {}});
    return Next(colourAnswers);
}

std::optional<NoteFont> ScriptedDialogs::PickNoteFont(const QFont& font, const QColor& colour) {
    asked.push_back({"font", {}, font.family(), colour.name()});
    return Next(fontAnswers);
}

// The filter is logged where InputQuery logs its caption, so read an entry's fields by its kind.
std::optional<QString> ScriptedDialogs::SaveFileName(FileKind kind, const QString& filter,
                                                     const QString& initialName,
                                                     const QString& defaultExtension) {
    asked.push_back({"save", filter, initialName, defaultExtension, MessageIcon::None, kind});
    return Next(saveAnswers);
}

std::optional<QString> ScriptedDialogs::OpenFileName(FileKind kind, const QString& filter) {
    asked.push_back({"open", filter, {}, {}, MessageIcon::None, kind});
    return Next(openAnswers);
}

UnsavedChoice ScriptedDialogs::AskUnsaved(const QString& documentName) {
    asked.push_back({"unsaved", {}, documentName, {}});
    if (unsavedAnswers.empty())
        return UnsavedChoice::Cancel;
    const UnsavedChoice answer = unsavedAnswers.front();
    unsavedAnswers.pop_front();
    return answer;
}

std::vector<ScriptedDialogs::Asked> ScriptedDialogs::Messages() const {
    std::vector<Asked> out;
    for (const auto& a : asked)
        if (a.kind == "message") out.push_back(a);
    return out;
}

bool ScriptedDialogs::PrintPage(const PagePainter& page) {
    asked.push_back({"print", {}, {}, {}});
    // The front is read before it is popped; a queued false is used up too, and page is then never
    // called.
    const bool printed = !printAnswers.empty() && printAnswers.front();
    if (!printAnswers.empty()) printAnswers.pop_front();
    if (!printed) return false;
    // A4 less margins of 15 mm, at 96 dots per inch.
    constexpr int kDotsPerMeter = 3780;
    // The width is 210 - 30 = 180 mm, and 180 / 25.4 * 96 is about 680 dots.
    QImage sheet(QSize(680, 1008), QImage::Format_RGB32);
    sheet.setDotsPerMeterX(kDotsPerMeter);
    sheet.setDotsPerMeterY(kDotsPerMeter);
    // A new QImage has undefined pixels, so the paper is filled first.
    sheet.fill(Qt::white);
    QPainter painter(&sheet);
    page(painter, QRectF(0, 0, sheet.width(), sheet.height()));
    // Painting ends before the sheet is copied into printedPages.
    painter.end();
    printedPages.push_back(sheet);
    return true;
}
