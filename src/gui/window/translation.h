#pragma once
// Qt's own texts (standard buttons, dialogs, context menus) in Chinese, like the rest of
// the window.

class QCoreApplication;
class QTranslator;

/// Loads Qt's Chinese translation from Qt's translations folder into the application, which
/// owns it. Nothing when it is not installed; Qt's texts then stay in English.
QTranslator* InstallQtTranslation(QCoreApplication& app);

/// Dates, times and numbers of Qt's own controls (the file dialogs' dates) in Chinese: the
/// default locale, and the system's time locale, which the file dialogs read. To be called
/// before the application object is made.
void UseChineseLocale();
