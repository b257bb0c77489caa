#pragma once
// Qt's own texts (standard buttons, dialogs, context menus) in Chinese, like the rest of
// the window.

class QCoreApplication;
class QTranslator;

/// Loads Qt's Chinese translation from Qt's translations folder into the application, which
/// owns it. Nothing when it is not installed; Qt's texts then stay in English.
QTranslator* InstallQtTranslation(QCoreApplication& app);
