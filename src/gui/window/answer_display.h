#pragma once
// What the objective area shows of an answer, as the session keeps it (Workspace::Answer).
// The area's labels, list of points, minimum and maximum buttons and the objective handle's
// hint are written from it (window/answer_view.h); nothing is read back from them, so undo
// can put back what was shown.

#include <QColor>
#include <QString>
#include <QStringList>

struct AnswerDisplay {
    QString valueCaption = QStringLiteral("直线2x+y= 0"); ///< objectiveLineLabel
    QString valueHint;
    bool valueCaptionEnabled = false;
    bool valueCaptionShown = true;
    QString pointCaption; ///< resultLabel: the point passed through, or the open bounds
    QString pointHint;
    bool pointCaptionEnabled = false;
    QStringList pointItems; ///< optimumPointsCombo: the optimal points listed
    int pointIndex = -1;    ///< the point chosen in the list
    QString pointListHint;
    bool pointListShown = false;
    bool minimumEnabled = false, maximumEnabled = false;
    /// The solve buttons' captions: red marks the command last used.
    QColor realCaption = Qt::black, wholeCaption = Qt::black;
    QString handleHint = QStringLiteral("拖动目标函数");
};
