#include "constraint_panel/region_window.h"

#include "optimise/region_text.h"
#include "window/main_window.h"
#include "window/workspace.h"

#include <QAbstractItemModel>
#include <QClipboard>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include <string>
#include <vector>

namespace {
constexpr int kWindowWidth = 560;
constexpr int kWindowHeight = 260;

std::vector<std::string> StoredRows(const Workspace& ws) {
    std::vector<std::string> rows;
    rows.reserve(ws.ConstraintList.size());
    for (const ConstraintRow& row : ws.ConstraintList)
        rows.push_back(row.text);
    return rows;
}

QString RegionText(const std::vector<std::string>& rows) {
    QStringList lines;
    for (const std::string& line : AnswerRegion(RegionNumbersOf(rows)).lines)
        lines << QString::fromStdString(line);
    return lines.join(u'\n');
}

class RegionForm : public QWidget {
  public:
    RegionForm(Workspace& ws, QWidget* parent) : QWidget(parent, Qt::Tool) {
        setWindowTitle(QStringLiteral("区域信息"));
        resize(kWindowWidth, kWindowHeight);
        parts.text = new QPlainTextEdit(this);
        parts.text->setReadOnly(true);
        parts.copy = new QPushButton(QStringLiteral("复制"), this);
        parts.copy->setToolTip(QStringLiteral("把区域信息作为文本复制到剪贴板"));
        auto* buttons = new QHBoxLayout;
        buttons->addStretch();
        buttons->addWidget(parts.copy);
        auto* layout = new QVBoxLayout(this);
        layout->addWidget(parts.text, 1);
        layout->addLayout(buttons);
        Workspace* w = &ws;
        connect(parts.copy, &QPushButton::clicked, this, [w] { CopyRegion(*w); });
        // The list box is brought in step with the rows after every change of them (an edit,
        // undo, a file opened), so its model says when the region may have changed.
        const QAbstractItemModel* model = ws.Window->constraintList->model();
        const auto refresh = [w] { RefreshRegion(*w); };
        connect(model, &QAbstractItemModel::rowsInserted, this, refresh);
        connect(model, &QAbstractItemModel::rowsRemoved, this, refresh);
        connect(model, &QAbstractItemModel::dataChanged, this, refresh);
        connect(model, &QAbstractItemModel::modelReset, this, refresh);
    }

    /// Fills the text when the rows are not those shown.
    void Show(const std::vector<std::string>& rows) {
        if (shown && rows == shownRows)
            return;
        parts.text->setPlainText(RegionText(rows));
        shownRows = rows;
        shown = true;
    }

    RegionParts parts;

  protected:
    void keyPressEvent(QKeyEvent* event) override {
        if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) {
            close();
            return;
        }
        QWidget::keyPressEvent(event);
    }

  private:
    std::vector<std::string> shownRows;
    bool shown = false;
};

RegionForm* RegionWindowOf(const Workspace& ws) {
    return ws.Window ? dynamic_cast<RegionForm*>(ws.Window->RegionForm) : nullptr;
}
} // namespace

void OnRegionClicked(Workspace& ws) {
    MainWindow& f = *ws.Window;
    if (!f.RegionForm)
        f.RegionForm = new RegionForm(ws, &f);
    RefreshRegion(ws);
    f.RegionForm->show();
    f.RegionForm->raise();
}

void RefreshRegion(Workspace& ws) {
    if (RegionForm* form = RegionWindowOf(ws))
        form->Show(StoredRows(ws));
}

void CopyRegion(Workspace& ws) {
    QGuiApplication::clipboard()->setText(RegionText(StoredRows(ws)) + u'\n');
}

RegionParts RegionPartsOf(const Workspace& ws) {
    const RegionForm* form = RegionWindowOf(ws);
    return form ? form->parts : RegionParts{};
}
