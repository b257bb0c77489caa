// The real save and open dialogs, driven by keys as a user drives them: the type chosen in
// the list decides a name typed without an extension, and each kind of file reopens where
// the last one went. The remembered folders live in a temporary settings folder.

#include "app/qt_dialogs.h"
#include "export/save_button.h"
#include "support/file_bytes.h"
#include "support/form_fixture.h"

#include <QApplication>
#include <QComboBox>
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
};

// gtest builds a new fixture for each test, so remembered folders never carry over from one test
// to the next.
class FileDialogs : public testing::Test {
  protected:
    void SetUp() override {
        // A fatal failure here keeps the test body from running, so no dialog is driven without
        // both temporary folders.
        ASSERT_TRUE(settings.isValid());
        ASSERT_TRUE(files.isValid());
        // The path is process-wide and applies only to QSettings objects created after this call,
        // so it is set before a test shows a dialog.
        QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, settings.path());
        QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, settings.path());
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
        // Queued before show() because show() blocks: the callback runs inside the dialog's own
        // event loop, while `opened` is still alive in this frame.
        QTimer::singleShot(0, [steps, &opened] {
            auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
            if (!dialog) {
                ADD_FAILURE() << "no file dialog is open";
                return;
            }
            // Read before any key is sent, since typing a path could move the dialog to another
            // folder.
            opened = dialog->directory().absolutePath();
            // These are the object names inside Qt's own widget dialog; a native platform dialog
            // has no such children to find.
            auto* types = dialog->findChild<QComboBox*>(QStringLiteral("fileTypeCombo"));
            auto* name = dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
            // Cancelling and missing widgets share this branch because both must close the dialog,
            // or show() would never return. Only the missing widgets count as a failure.
            if (steps.typed.isEmpty() || !types || !name) {
                if (!steps.typed.isEmpty())
                    ADD_FAILURE() << "the dialog has no type list or name field";
                dialog->reject();
                return;
            }
            // Each Down moves the closed list on by one entry: with the picture filter, 0 stays at
            // bmp, 1 gives jpg and 2 gives png.
            for (int i = 0; i < steps.typeDowns; ++i)
                QTest::keyClick(types, Qt::Key_Down);
            // Removes any suggested name, so that the field holds the typed text alone.
            name->clear();
            QTest::keyClicks(name, steps.typed);
            QTest::keyClick(name, Qt::Key_Return);
            // An accepted dialog is already hidden here. One still visible refused the name and is
            // closed by hand so that the test can go on.
            if (dialog->isVisible()) {
                ADD_FAILURE() << "Enter did not accept " << steps.typed.toStdString();
                dialog->reject();
            }
        });
        std::optional<QString> chosen = show();
        if (openedIn)
            *openedIn = opened;
        return chosen;
    }

    // A full path makes the typed name independent of the folder the dialog happens to open in.
    QString InFiles(const QString& name) const { return QDir(files.path()).filePath(name); }

    QTemporaryDir settings;
    QTemporaryDir files;
    QtDialogs dialogs;
};

// With png chosen, "c" becomes "c.png" but "d.jpg" stays as typed. "f.PNG" under bmp shows that an
// extension counts in capitals too and keeps its case.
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
        const auto chosen = SavePicture({c.typeDowns, InFiles(QString::fromUtf8(c.typed))});
        ASSERT_TRUE(chosen);
        EXPECT_EQ(QFileInfo(*chosen).fileName(), QString::fromUtf8(c.saved));
    }
}

TEST_F(FileDialogs, CancelChoosesNothing) {
    EXPECT_FALSE(SavePicture({}));
}

TEST_F(FileDialogs, EachKindStartsInItsUsualFolderThenWhereItsLastFileWent) {
    // The standard folder may be missing on a machine, and the home folder is then the expected
    // start.
    const auto usual = [](QStandardPaths::StandardLocation where) {
        const QString folder = QStandardPaths::writableLocation(where);
        return QFileInfo(folder).isDir() ? QFileInfo(folder).absoluteFilePath() : QDir::homePath();
    };
    QString opened;
    // A cancelled dialog serves as a probe: it reports where it opened without choosing a file.
    EXPECT_FALSE(SavePicture({}, &opened));
    EXPECT_EQ(opened, usual(QStandardPaths::PicturesLocation));
    EXPECT_NE(opened, QDir::currentPath());
    EXPECT_FALSE(OpenProblem({}, &opened));
    EXPECT_EQ(opened, usual(QStandardPaths::DocumentsLocation));

    ASSERT_TRUE(QDir(files.path()).mkdir(QStringLiteral("lesson")));
    // The dialog did not open in "lesson", so the next one can start there only if the folder of
    // the chosen file was remembered.
    ASSERT_TRUE(SavePicture({2, InFiles(QStringLiteral("lesson/plot"))}));
    EXPECT_FALSE(SavePicture({}, &opened));
    EXPECT_EQ(opened, QFileInfo(InFiles(QStringLiteral("lesson"))).absoluteFilePath());
    EXPECT_FALSE(OpenProblem({}, &opened)) << "the problems keep their own folder";
    EXPECT_EQ(opened, usual(QStandardPaths::DocumentsLocation));
}

class SavePictureButton : public FormFixture {};

TEST_F(SavePictureButton, PngChosenWithoutAnExtensionWritesAPng) {
    QTemporaryDir settings, files;
    ASSERT_TRUE(settings.isValid() && files.isValid());
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, settings.path());
    QtDialogs real(form.get());
    // The button handler reaches its dialogs through this pointer, so the real ones replace the
    // fixture's scripted ones for this click.
    ws->dialogs = &real;
    const QString typed = QDir(files.path()).filePath(QStringLiteral("课件"));
    // Armed before the click, which does not return until the dialog is answered.
    QTimer::singleShot(0, [typed] {
        auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
        ASSERT_NE(dialog, nullptr);
        auto* types = dialog->findChild<QComboBox*>(QStringLiteral("fileTypeCombo"));
        auto* name = dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
        ASSERT_TRUE(types && name);
        QTest::keyClick(types, Qt::Key_Down);
        QTest::keyClick(types, Qt::Key_Down);
        name->clear();
        QTest::keyClicks(name, typed);
        QTest::keyClick(name, Qt::Key_Return);
    });
    BitBtn3Click(*ws);
    // `real` ends with this test body while the workspace belongs to the fixture, so the pointer
    // is put back first.
    ws->dialogs = &dialogs;
    EXPECT_FALSE(QFileInfo::exists(typed + QStringLiteral(".bmp")));
    const QByteArray bytes = ReadAll(typed + QStringLiteral(".png"));
    // The PNG signature proves that the content was encoded as PNG, which the file name alone
    // would not show.
    EXPECT_TRUE(bytes.startsWith("\x89PNG")) << "no PNG was written";
}
} // namespace
