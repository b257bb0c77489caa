#pragma once
// Small helpers the objective and result handlers share.

#include <QString>

#include <string>

class QWidget;

/// The text with leading and trailing blanks and control characters removed.
QString TrimmedOfControls(const QString& text);

inline QString ToQ(const std::string& text) { return QString::fromStdString(text); }

/// Enables a control that may not have been created (panels built by other subsystems).
void SetEnabledIfPresent(QWidget* control, bool enabled);
