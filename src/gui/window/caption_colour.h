#pragma once
// Caption colours of buttons. A colour applies only while the button is enabled: a disabled
// button keeps the style's greyed caption, so that it always looks disabled.

class QAbstractButton;
class QColor;

void SetEnabledCaptionColour(QAbstractButton* button, const QColor& colour);
