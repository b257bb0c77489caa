#include "support/window_session.h"

#include "window/main_window.h"
#include "app/startup.h"
#include "plot_image_save.h"
#include "interact/view_controls.h"
#include "constraint_panel/constraint_panel.h"
#include "plot/plot_inputs.h"
#include "plot/sizing.h"

#include <QTimer>

WindowSession::WindowSession(QSize clientSize) : ws_(std::make_unique<Workspace>()) {
    ws_->dialogs = &dialogs_;
    // Nobody watches the objective line slide: the sweep runs its steps without pausing.
    ws_->SweepPauseMs = 0;
    ws_->InteractiveWindow = false; // the picture has the asked size, origin wherever it lies
    const QSize screen = kHiddenScreenSize.expandedTo(clientSize);
    ws_->ScreenWidth = screen.width();
    ws_->ScreenHeight = screen.height();
    form_ = std::make_unique<MainWindow>(*ws_);
    CreatePlotBitmap(*ws_);
    // Shown on the offscreen platform: the first size check runs, nothing reaches a display.
    form_->show();
    OnFirstLayoutTimer(*ws_);
    SetClientSize(clientSize);
}

WindowSession::~WindowSession() {
    // The window goes before the workspace its handlers point into.
    form_.reset();
}

void WindowSession::SetClientSize(QSize clientSize) {
    if (form_->size() == clientSize)
        return;
    const QSize frameExtra = QSize(form_->Width(), form_->Height()) - form_->size();
    form_->SetOuterSize(clientSize.width() + frameExtra.width(),
                        clientSize.height() + frameExtra.height());
    // The window settles the origin handle 100 ms after a resize, before any click.
    if (form_->originSettleTimer->isActive())
        OnOriginSettleTimer(*ws_);
    OnResetViewClicked(*ws_);
}

std::optional<QString> WindowSession::AddConstraint(const QString& text) {
    TakeMessages();
    dialogs_.inputAnswers.assign(1, text);
    OnAddClicked(*ws_);
    dialogs_.inputAnswers.clear();
    // A refusal is an error; a row already listed is only said, as information.
    for (const auto& message : TakeMessages())
        if (message.icon != MessageIcon::Information)
            return message.text;
    return std::nullopt;
}

std::vector<std::string> WindowSession::StoredRows() const {
    std::vector<std::string> texts;
    for (const ProblemRow& row : ProblemOf(*ws_).rows)
        texts.push_back(row.text);
    return texts;
}

QImage WindowSession::Picture() const {
    return PlotImageForSave(form_->ShownPicture(), form_->size());
}

PlotScene WindowSession::Scene() const { return PlotSceneOf(*ws_); }

std::vector<ScriptedDialogs::Asked> WindowSession::TakeMessages() {
    std::vector<ScriptedDialogs::Asked> fresh;
    for (std::size_t i = messagesTaken_; i < dialogs_.asked.size(); ++i)
        if (dialogs_.asked[i].kind == QLatin1String("message"))
            fresh.push_back(dialogs_.asked[i]);
    messagesTaken_ = dialogs_.asked.size();
    return fresh;
}
