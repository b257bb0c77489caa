#pragma once
// A laid-out window with the objective switched on, for the optimisation handlers. The sweep
// does not pause, so the tests run at full speed.

#include "window/shape_widget.h"
#include "constraint_panel/constraint_panel.h"
#include "optimise/optimum_result.h"
#include "support/form_fixture.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include <utility>
#include <vector>

class OptimiseFixture : public WindowFixture {
protected:
    void SetUp() override {
        WindowFixture::SetUp();
        ws->SweepPauseMs = 0;
    }

    /// Adds constraints through the add command, as typed.
    void Add(std::initializer_list<const char*> texts) {
        for (const char* text : texts) {
            dialogs.inputAnswers.push_back(QString::fromUtf8(text));
            OnAddClicked(*ws);
        }
    }

    /// Switches the objective on with the given text.
    void Objective(const QString& text) {
        form->objectiveCheck->setChecked(true);
        form->objectiveEdit->setText(text);
    }

    static std::vector<std::pair<double, double>> Pairs(const std::vector<SearchPoint>& points) {
        std::vector<std::pair<double, double>> out;
        for (const SearchPoint& p : points) out.emplace_back(p.X, p.Y);
        return out;
    }

    /// Pixel of the objective handle's centre.
    QPoint HandleCentre() const { return form->objectiveHandle->geometry().topLeft() + QPoint(3, 3); }

    QStringList ComboItems() const {
        QStringList items;
        for (int i = 0; i < form->optimumPointsCombo->count(); ++i) items << form->optimumPointsCombo->itemText(i);
        return items;
    }

    QImage Picture() const { return form->ShownPicture().copy(0, 0, 800, 600); }
};
