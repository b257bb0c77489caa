#include "window/translation.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

namespace {
/// Texts of Qt's file dialogs that its Chinese catalogue leaves in English: the kinds of
/// entry in the "type" column.
class FileDialogTexts : public QTranslator {
  public:
    using QTranslator::QTranslator;

    bool isEmpty() const override { return false; }

    QString translate(const char* context, const char* sourceText, const char* /*disambiguation*/,
                      int /*n*/) const override {
        if (qstrcmp(context, "QAbstractFileIconProvider") != 0 &&
            qstrcmp(context, "QFileSystemModel") != 0)
            return {};
        static const struct {
            const char* english;
            const char* chinese;
        } kTexts[] = {
            {"Folder", "文件夹"}, {"File", "文件"}, {"%1 File", "%1 文件"},
            {"Drive", "驱动器"}, {"Shortcut", "快捷方式"}, {"Alias", "替身"},
        };
        for (const auto& text : kTexts)
            if (qstrcmp(sourceText, text.english) == 0)
                return QString::fromUtf8(text.chinese);
        return {};
    }
};
} // namespace

QTranslator* InstallQtTranslation(QCoreApplication& app) {
    // Installed first, asked last: Qt's own catalogue wins where it has a text.
    QCoreApplication::installTranslator(new FileDialogTexts(&app));
    auto* translator = new QTranslator(&app);
    if (!translator->load(QStringLiteral("qtbase_zh_CN"),
                          QLibraryInfo::path(QLibraryInfo::TranslationsPath)) ||
        !QCoreApplication::installTranslator(translator)) {
        delete translator;
        return nullptr;
    }
    return translator;
}

void UseChineseLocale() {
    // The file dialogs write their dates in the system locale, read once from the
    // environment; the time category alone leaves the character set of file names alone.
    qputenv("LC_TIME", "zh_CN.UTF-8");
    // Their sizes ("742 字节", not "742 bytes") follow the language of messages, which leaves
    // the character set alone too.
    qputenv("LC_MESSAGES", "zh_CN.UTF-8");
    QLocale::setDefault(QLocale(QLocale::Chinese, QLocale::China));
}
