#include "plot/constraint_list_sync.h"

#include "window/main_window.h"
#include "window/workspace.h"

#include <QItemSelectionModel>
#include <QListWidget>
#include <QStringList>

namespace {
constexpr int kRowHeight = 25; // pixels per row of the list box
} // namespace

void SyncConstraintListBox(Workspace& ws) {
    QListWidget& list = *ws.Window->constraintList;
    const int rows = static_cast<int>(ProblemOf(ws).rows.size());
    const auto textOf = [&ws](int i) {
        return QString::fromStdString(ProblemOf(ws).rows[static_cast<std::size_t>(i)].text);
    };
    if (list.count() == rows) {
        // Texts changed in place (modify): the rows keep their selection and the current row.
        for (int i = 0; i < rows; ++i)
            if (list.item(i)->text() != textOf(i))
                list.item(i)->setText(textOf(i));
        return;
    }
    // Rows came or went: rebuild, and keep selected exactly the rows that were (by their
    // text; the list holds no two equal rows). Nothing becomes selected by itself.
    QStringList selected;
    for (const QListWidgetItem* item : list.selectedItems())
        selected << item->text();
    const QString current = list.currentItem() ? list.currentItem()->text() : QString();
    list.clear();
    for (int i = 0; i < rows; ++i) {
        auto* item = new QListWidgetItem(textOf(i), &list);
        item->setSizeHint(QSize(0, kRowHeight));
        if (selected.contains(item->text()))
            item->setSelected(true);
        if (!current.isNull() && item->text() == current)
            list.selectionModel()->setCurrentIndex(list.indexFromItem(item),
                                                   QItemSelectionModel::NoUpdate);
    }
}
