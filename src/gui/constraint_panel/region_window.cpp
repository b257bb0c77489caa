#include "constraint_panel/region_window.h"

#include "optimise/region_text.h"
#include "window/main_window.h"
#include "window/tool_window.h"
#include "window/workspace.h"

#include <QAbstractItemModel>
#include <QClipboard>
#include <QGuiApplication>
#include <QListWidget>

#include <string>
#include <vector>

namespace {
constexpr int kWindowHeight = 260; ///< two sentences need less room than the steps


QString RegionText(const std::vector<std::string>& rows) {
    QStringList lines;
    for (const std::string& line : AnswerRegion(RegionNumbersOf(rows)).lines)
        lines << QString::fromStdString(line);
    return lines.join(u'\n');
}

class RegionForm : public TextToolWindow {
  public:
    RegionForm(Workspace& ws, QWidget* parent)
        : TextToolWindow(QStringLiteral("区域信息"), QStringLiteral("把区域信息作为文本复制到剪贴板"),
                         [w = &ws] { CopyRegion(*w); }, parent) {
        resize(width(), kWindowHeight);
        // The list box is brought in step with the rows after every change of them (an edit,
        // undo, a file opened), so its model says when the region may have changed.
        const QAbstractItemModel* model = ws.Window->constraintList->model();
        const auto refresh = [w = &ws] { RefreshRegion(*w); };
        connect(model, &QAbstractItemModel::rowsInserted, this, refresh);
        connect(model, &QAbstractItemModel::rowsRemoved, this, refresh);
        connect(model, &QAbstractItemModel::dataChanged, this, refresh);
        connect(model, &QAbstractItemModel::modelReset, this, refresh);
    }

    /// Fills the text when the rows are not those shown.
    void Show(const std::vector<std::string>& rows) {
        if (shown && rows == shownRows)
            return;
        ShowText(RegionText(rows));
        shownRows = rows;
        shown = true;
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
        form->Show(StoredRowTexts(ws));
}

void CopyRegion(Workspace& ws) {
    QGuiApplication::clipboard()->setText(RegionText(StoredRowTexts(ws)) + u'\n');
}

RegionParts RegionPartsOf(const Workspace& ws) {
    const RegionForm* form = RegionWindowOf(ws);
    return form ? RegionParts{form->text, form->copy} : RegionParts{};
}
