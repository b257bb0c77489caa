// The real save and open dialogs, driven by keys as a user drives them: the type chosen in
// the list decides a name typed without an extension, and each kind of file reopens where
// the last one went. The remembered folders live in a temporary settings folder.

#include "app/qt_dialogs.h"
#include "export/save_button.h"
#include "support/file_bytes.h"
#include "support/form_fixture.h"

#include <QApplication>
#include <QAbstractItemView>
#include <QComboBox>
#include <QCompleter>
#include <QDir>
#include <QFileDialog>
#include <QLineEdit>
#include <QSettings>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

namespace {
/// What the user does in the next file dialog that opens.
struct DialogSteps {
    int typeDowns = 0; ///< presses of Down in the file-type list (0: the first type stays)
    QString typed;     ///< typed into the name field, then Enter; empty: Cancel
    QString folder;    ///< the folder gone to first; empty: the one the dialog opened in
};

/// Enter in the name field, once the completion list that typing opened is closed. The list
/// comes once the dialog has read the typed folder, which it does in the background.
void PressEnter(QLineEdit* name) {
    QTest::qWait(200);
    if (QCompleter* completer = name->completer(); completer && completer->popup()->isVisible())
        QTest::keyClick(completer->popup(), Qt::Key_Escape);
    QTest::keyClick(name, Qt::Key_Return);
}

/// Types `name` and Enter in the name field.
void TypeName(QLineEdit* field, const QString& name) {
    field->clear();
    QTest::keyClicks(field, name);
    PressEnter(field);
}

class FileDialogs : public testing::Test {
  protected:
    void SetUp() override {
        ASSERT_TRUE(settings.isValid());
        ASSERT_TRUE(files.isValid());
        ASSERT_TRUE(home.isValid());
        QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, settings.path());
        QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, settings.path());
        // A home of the test's own, with the usual Pictures and Documents folders.
        oldHome = qgetenv("HOME");
        oldConfig = qgetenv("XDG_CONFIG_HOME");
        qputenv("HOME", QFile::encodeName(home.path()));
        qputenv("XDG_CONFIG_HOME", QFile::encodeName(settings.path()));
        ASSERT_TRUE(QDir(home.path()).mkdir(QStringLiteral("Pictures")));
        ASSERT_TRUE(QDir(home.path()).mkdir(QStringLiteral("Documents")));
    }

    void TearDown() override {
        qputenv("HOME", oldHome);
        if (oldConfig.isEmpty())
            qunsetenv("XDG_CONFIG_HOME");
        else
            qputenv("XDG_CONFIG_HOME", oldConfig);
    }

    /// The save dialog with the picture button's filter, answered by `steps`; the folder it
    /// opened in goes to `openedIn`.
    std::optional<QString> SavePicture(const DialogSteps& steps, QString* openedIn = nullptr) {
        return Run(steps, openedIn, [this] {
            return dialogs.SaveFileName(FileKind::Picture,
                                        QStringLiteral("bmp文件|*.bmp|jpg文件|*.jpg|PNG图像|*.png"),
                                        QStringLiteral("函数图像"), QStringLiteral("*.bmp"));
        });
    }

    std::optional<QString> OpenProblem(const DialogSteps& steps, QString* openedIn) {
        return Run(steps, openedIn, [this] {
            return dialogs.OpenFileName(FileKind::Problem, QStringLiteral("Lumeqa问题文件|*.lumeqa"));
        });
    }

    template <typename Show>
    std::optional<QString> Run(const DialogSteps& steps, QString* openedIn, Show show) {
        QString opened;
        QTimer::singleShot(0, [steps, &opened] {
            auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
            if (!dialog) {
                ADD_FAILURE() << "no file dialog is open";
                return;
            }
            opened = dialog->directory().absolutePath();
            auto* types = dialog->findChild<QComboBox*>(QStringLiteral("fileTypeCombo"));
            auto* name = dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
            if (steps.typed.isEmpty() || !types || !name) {
                if (!steps.typed.isEmpty())
                    ADD_FAILURE() << "the dialog has no type list or name field";
                dialog->reject();
                return;
            }
            if (!steps.folder.isEmpty())
                dialog->setDirectory(steps.folder);
            for (int i = 0; i < steps.typeDowns; ++i)
                QTest::keyClick(types, Qt::Key_Down);
            TypeName(name, steps.typed);
            if (dialog->isVisible()) {
                ADD_FAILURE() << "Enter did not accept " << steps.typed.toStdString() << " dir "
                              << dialog->directory().absolutePath().toStdString() << " text "
                              << name->text().toStdString() << " focus "
                              << (QApplication::focusWidget() ? QApplication::focusWidget()->metaObject()->className() : "none");
                dialog->reject();
            }
        });
        std::optional<QString> chosen = show();
        if (openedIn)
            *openedIn = opened;
        return chosen;
    }

    QString InFiles(const QString& name) const { return QDir(files.path()).filePath(name); }

    QTemporaryDir settings;
    QTemporaryDir files;
    QTemporaryDir home;
    QByteArray oldHome, oldConfig;
    QtDialogs dialogs;
};

TEST_F(FileDialogs, ChosenTypeGivesTheExtensionATypedOneDecides) {
    const struct {
        int typeDowns;
        const char* typed;
        const char* saved;
    } cases[] = {
        {0, "a", "a.bmp"},     {1, "b", "b.jpg"},     {2, "c", "c.png"},
        {2, "d.jpg", "d.jpg"}, {1, "e.png", "e.png"}, {0, "f.PNG", "f.PNG"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed);
        const auto chosen = SavePicture({c.typeDowns, QString::fromUtf8(c.typed), files.path()});
        ASSERT_TRUE(chosen);
        EXPECT_EQ(*chosen, InFiles(QString::fromUtf8(c.saved)));
    }
}

TEST_F(FileDialogs, CancelChoosesNothing) {
    EXPECT_FALSE(SavePicture({}));
}

TEST_F(FileDialogs, EachKindStartsInItsUsualFolderThenWhereItsLastFileWent) {
    const auto usual = [this](const char* folder) {
        return QDir(home.path()).filePath(QString::fromLatin1(folder));
    };
    QString opened;
    EXPECT_FALSE(SavePicture({}, &opened));
    EXPECT_EQ(opened, usual("Pictures"));
    EXPECT_NE(opened, QDir::currentPath());
    EXPECT_FALSE(OpenProblem({}, &opened));
    EXPECT_EQ(opened, usual("Documents"));

    ASSERT_TRUE(QDir(files.path()).mkdir(QStringLiteral("lesson")));
    ASSERT_TRUE(SavePicture({2, QStringLiteral("plot"), InFiles(QStringLiteral("lesson"))}));
    EXPECT_FALSE(SavePicture({}, &opened));
    EXPECT_EQ(opened, QFileInfo(InFiles(QStringLiteral("lesson"))).absoluteFilePath());
    EXPECT_FALSE(OpenProblem({}, &opened)) << "the problems keep their own folder";
    EXPECT_EQ(opened, usual("Documents"));
}

class SavePictureButton : public WindowFixture {};

TEST_F(SavePictureButton, PngChosenWithoutAnExtensionWritesAPng) {
    QTemporaryDir settings, home;
    ASSERT_TRUE(settings.isValid() && home.isValid());
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, settings.path());
    // The dialog opens in the home's Pictures folder, a temporary one.
    const QByteArray oldHome = qgetenv("HOME");
    qputenv("HOME", QFile::encodeName(home.path()));
    ASSERT_TRUE(QDir(home.path()).mkdir(QStringLiteral("Pictures")));
    const QString pictures = QDir(home.path()).filePath(QStringLiteral("Pictures"));
    QtDialogs real(form.get());
    ws->dialogs = &real;
    QTimer::singleShot(0, [] {
        auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
        ASSERT_NE(dialog, nullptr);
        auto* types = dialog->findChild<QComboBox*>(QStringLiteral("fileTypeCombo"));
        auto* name = dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
        ASSERT_TRUE(types && name);
        QTest::keyClick(types, Qt::Key_Down);
        QTest::keyClick(types, Qt::Key_Down);
        TypeName(name, QStringLiteral("lesson"));
    });
    OnSavePictureClicked(*ws);
    ws->dialogs = &dialogs;
    qputenv("HOME", oldHome);
    EXPECT_EQ(QDir(pictures).entryList(QDir::Files), QStringList{QStringLiteral("lesson.png")});
    const QByteArray bytes = ReadAll(QDir(pictures).filePath(QStringLiteral("lesson.png")));
    EXPECT_TRUE(bytes.startsWith("\x89PNG")) << "no PNG was written";
}
} // namespace
