/*
 * Runs WriteFileSafely against real files, FIFOs, device nodes, links and folders in a temporary
 * folder, and checks both the reported result and what is left on disk. Failures are provoked
 * through the operating system: a lowered file size limit cuts a write short, and cleared
 * permission bits lock a folder or a target. These changes reach past the call under test, so each
 * test undoes them before it inspects the outcome. Tests that depend on permission bits or on
 * making device nodes skip themselves where the process or file system does not support that.
 */
#include "render/safe_file_write.h"
#include "support/file_bytes.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <QFileInfo>

#include <cerrno>
#include <csignal>
#include <fcntl.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <thread>
#include <unistd.h>

namespace {

// Whether permission bits stop this process: not for root or a process with
// CAP_DAC_OVERRIDE, which is how tests often run in containers.
bool PermissionsAreEnforced(const QString& folder) {
    const QString probeFolder = folder + "/probe";
    QDir().mkdir(probeFolder);
    QFile::setPermissions(probeFolder, QFile::ReadOwner | QFile::ExeOwner);
    // Creating a file needs write permission on its folder, so a successful open means the bits
    // are ignored. In that case x now exists and goes away with the probe folder below.
    const bool enforced = !QFile(probeFolder + "/x").open(QIODevice::WriteOnly);
    QFile::setPermissions(probeFolder, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    QDir(probeFolder).removeRecursively();
    return enforced;
}

// Makes every write past `limit` bytes fail with EFBIG, root or not: the nearest thing to
// a full disk that a test can arrange. The signal the kernel sends with it is ignored.
class FileSizeLimit {
  public:
    explicit FileSizeLimit(rlim_t limit) {
        getrlimit(RLIMIT_FSIZE, &saved_);
        // The default action of SIGXFSZ ends the process, so it must be ignored before the limit
        // drops; the write then returns an error instead.
        previousHandler_ = std::signal(SIGXFSZ, SIG_IGN);
        rlimit lowered = saved_;
        // Only the soft limit changes. The hard limit stays as it was, which lets the destructor
        // raise the soft one again without privileges.
        lowered.rlim_cur = limit;
        active_ = setrlimit(RLIMIT_FSIZE, &lowered) == 0;
    }
    ~FileSizeLimit() {
        setrlimit(RLIMIT_FSIZE, &saved_);
        std::signal(SIGXFSZ, previousHandler_);
    }
    // A copy would restore the limit a second time, perhaps while another object still relies on
    // it.
    FileSizeLimit(const FileSizeLimit&) = delete;
    FileSizeLimit& operator=(const FileSizeLimit&) = delete;
    bool active() const { return active_; }

  private:
    rlimit saved_{};
    void (*previousHandler_)(int) = nullptr;
    bool active_ = false;
};

// Gives each test its own temporary folder, which is deleted with the fixture, and two contents of
// different size and bytes, so that old and new data can't be confused.
class SafeFileWrite : public ::testing::Test {
  protected:
    void SetUp() override { ASSERT_TRUE(folder.isValid()); }
    QString PathOf(const QString& name) const { return folder.filePath(name); }
    // Without QDir::System the listing leaves out FIFOs and device nodes, so a folder that holds
    // only a FIFO gives an empty list.
    QStringList FilesInFolder() const {
        return QDir(folder.path()).entryList(QDir::Files | QDir::NoDotAndDotDot);
    }

    QTemporaryDir folder;
    const QByteArray old = "the picture saved last time";
    // 1 << 20 is 1,048,576 bytes, far above the 65,536-byte limit set in the failure test.
    const QByteArray picture = QByteArray(1 << 20, 'p');
};

} // namespace

TEST_F(SafeFileWrite, WritesTheBytesUnderTheGivenName) {
    ASSERT_TRUE(WriteFileSafely(PathOf("plot.jpg"), picture).ok());
    EXPECT_EQ(ReadAll(PathOf("plot.jpg")), picture);
    EXPECT_EQ(FilesInFolder(), QStringList{"plot.jpg"});
}

TEST_F(SafeFileWrite, RelativeNameIsRelativeToTheWorkingDirectory) {
    const QString saved = QDir::currentPath();
    ASSERT_TRUE(QDir::setCurrent(folder.path()));
    const FileSaveResult result = WriteFileSafely("函数图像.bmp", picture);
    // The working directory belongs to the whole process, so it is put back before an assertion
    // can leave the test early.
    QDir::setCurrent(saved);
    ASSERT_TRUE(result.ok()) << result.error.toStdString();
    EXPECT_EQ(ReadAll(PathOf("函数图像.bmp")), picture);
}

TEST_F(SafeFileWrite, FailedWriteKeepsTheOldFileByteForByte) {
    ASSERT_TRUE(WriteAll(PathOf("plot.bmp"), old));
    FileSaveResult result;
    {
        // The limit lives only in this block, since it applies to every file the process writes.
        // The old 27 bytes fit under it, the picture does not, so the write breaks off partway.
        FileSizeLimit limit(64 * 1024);
        ASSERT_TRUE(limit.active());
        result = WriteFileSafely(PathOf("plot.bmp"), picture);
    }
    ASSERT_FALSE(result.ok());
    EXPECT_TRUE(result.error.contains(QDir::toNativeSeparators(PathOf("plot.bmp"))))
        << result.error.toStdString();
    EXPECT_EQ(ReadAll(PathOf("plot.bmp")), old);
    EXPECT_EQ(FilesInFolder(), QStringList{"plot.bmp"}) << "the temporary file is removed";
}

TEST_F(SafeFileWrite, FailedSmallWriteKeepsTheOldFileByteForByte) {
    // Small enough to sit in a write buffer until the commit: the failure must still show.
    const QByteArray small(old.size() + 100, 's');
    ASSERT_TRUE(WriteAll(PathOf("p.lumeqa"), old));
    FileSaveResult result;
    {
        // With 27 old bytes the limit is 43 and the new content is 127 bytes: too long, yet short
        // enough to be buffered whole.
        FileSizeLimit limit(static_cast<rlim_t>(old.size()) + 16);
        ASSERT_TRUE(limit.active());
        result = WriteFileSafely(PathOf("p.lumeqa"), small);
    }
    EXPECT_FALSE(result.ok());
    EXPECT_EQ(ReadAll(PathOf("p.lumeqa")), old);
    EXPECT_EQ(FilesInFolder(), QStringList{"p.lumeqa"});
}

TEST_F(SafeFileWrite, ReadOnlyFolderIsReportedAndKeepsTheOldFile) {
    if (!PermissionsAreEnforced(folder.path()))
        GTEST_SKIP() << "permission bits do not stop this process (root)";
    const QString subfolder = PathOf("locked");
    ASSERT_TRUE(QDir().mkdir(subfolder));
    ASSERT_TRUE(WriteAll(subfolder + "/plot.jpg", old));
    // The file inside stays writable, so overwriting it in place would still work; only creating
    // or renaming entries is blocked. The test demands a failure rather than such an overwrite.
    QFile::setPermissions(subfolder, QFile::ReadOwner | QFile::ExeOwner);

    const FileSaveResult result = WriteFileSafely(subfolder + "/plot.jpg", picture);
    // Unlocked before the assertions, because an early return would otherwise leave a folder whose
    // contents the cleanup can't delete.
    QFile::setPermissions(subfolder, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);

    ASSERT_FALSE(result.ok());
    EXPECT_TRUE(result.error.contains(QDir::toNativeSeparators(subfolder + "/plot.jpg")));
    EXPECT_EQ(ReadAll(subfolder + "/plot.jpg"), old);
    EXPECT_EQ(QDir(subfolder).entryList(QDir::Files), QStringList{"plot.jpg"});
}

TEST_F(SafeFileWrite, ReadOnlyTargetIsReportedAndKept) {
    if (!PermissionsAreEnforced(folder.path()))
        GTEST_SKIP() << "permission bits do not stop this process (root)";
    ASSERT_TRUE(WriteAll(PathOf("plot.jpg"), old));
    // Renaming over a file needs write permission on the folder, not on the file, so a plain
    // replacement would succeed here. The refusal has to respect the file's own bits.
    QFile::setPermissions(PathOf("plot.jpg"), QFile::ReadOwner);

    const FileSaveResult result = WriteFileSafely(PathOf("plot.jpg"), picture);
    QFile::setPermissions(PathOf("plot.jpg"), QFile::ReadOwner | QFile::WriteOwner);

    ASSERT_FALSE(result.ok());
    EXPECT_TRUE(result.error.contains(QDir::toNativeSeparators(PathOf("plot.jpg"))));
    EXPECT_EQ(ReadAll(PathOf("plot.jpg")), old);
    EXPECT_EQ(FilesInFolder(), QStringList{"plot.jpg"});
}

namespace {
bool IsFifo(const QString& path) {
    // lstat does not follow links, so a symbolic link to a FIFO counts as not a FIFO.
    struct stat s {};
    return ::lstat(QFile::encodeName(path).constData(), &s) == 0 && S_ISFIFO(s.st_mode);
}
} // namespace

TEST_F(SafeFileWrite, FifoStaysAFifoAndItsReaderGetsTheBytes) {
    const QString fifo = PathOf("pipe");
    ASSERT_EQ(::mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
    // The reader opens the FIFO first, as a program waiting for the picture would.
    const int readEnd = ::open(QFile::encodeName(fifo).constData(), O_RDONLY | O_NONBLOCK);
    ASSERT_GE(readEnd, 0);
    QByteArray received;
    // The picture is larger than a pipe's usual capacity, so the bytes must be drained while the
    // write runs. Until the join, only this thread touches `received`.
    std::thread reader([&] {
        ::fcntl(readEnd, F_SETFL, ::fcntl(readEnd, F_GETFL) & ~O_NONBLOCK);
        char buffer[65536];
        for (;;) {
            // Before the writer opens the FIFO, read returns 0 even in blocking mode. A 0
            // therefore means the end only once some bytes have arrived; until then the loop tries
            // again.
            const ssize_t n = ::read(readEnd, buffer, sizeof buffer);
            if (n > 0)
                received.append(buffer, n);
            else if (n == 0 && !received.isEmpty())
                break; // the writer has closed
            else if (n < 0 && errno != EINTR)
                break;
        }
    });
    const FileSaveResult result = WriteFileSafely(fifo, picture);
    // Joined before `received` is read and before an assertion can return, since destroying a
    // joinable thread ends the program.
    reader.join();
    ::close(readEnd);
    ASSERT_TRUE(result.ok()) << result.error.toStdString();
    EXPECT_EQ(received, picture);
    EXPECT_TRUE(IsFifo(fifo));
    EXPECT_EQ(FilesInFolder(), QStringList{}) << "no temporary file, no regular file";
}

TEST_F(SafeFileWrite, FifoWithoutReaderIsRefusedAtOnce) {
    const QString fifo = PathOf("pipe");
    ASSERT_EQ(::mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
    // A blocking open for writing would wait for a reader that never comes, so this call must
    // return by itself with an error.
    const FileSaveResult result = WriteFileSafely(fifo, picture);
    ASSERT_FALSE(result.ok());
    EXPECT_TRUE(result.error.contains(QDir::toNativeSeparators(fifo)));
    EXPECT_TRUE(IsFifo(fifo));
}

TEST_F(SafeFileWrite, DeviceNodeIsWrittenIntoAndStaysADevice) {
    const QString device = PathOf("null");
    // The null device's numbers: whatever is written vanishes, and the node must survive.
    if (::mknod(QFile::encodeName(device).constData(), S_IFCHR | 0666, makedev(1, 3)) != 0)
        GTEST_SKIP() << "making device nodes is not permitted here";
    const FileSaveResult result = WriteFileSafely(device, picture);
    struct stat s {};
    ASSERT_EQ(::lstat(QFile::encodeName(device).constData(), &s), 0);
    // A nodev mount refuses the open with "Permission denied". The node's existence is already
    // asserted above, so even a skipped run has checked that it survived.
    if (!result.ok() && result.error.contains(QStringLiteral("Permission")))
        GTEST_SKIP() << "the folder's file system does not open device nodes (nodev)";
    EXPECT_TRUE(result.ok()) << result.error.toStdString();
    EXPECT_TRUE(S_ISCHR(s.st_mode));
    EXPECT_EQ(s.st_rdev, makedev(1, 3));
    // QDir::System is added here because FilesInFolder would not list the device node.
    EXPECT_EQ(QDir(folder.path()).entryList(QDir::Files | QDir::System | QDir::NoDotAndDotDot),
              QStringList{"null"})
        << "no temporary file left beside it";
}

TEST_F(SafeFileWrite, SymbolicLinkToAFifoIsFollowed) {
    const QString fifo = PathOf("pipe");
    ASSERT_EQ(::mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
    ASSERT_TRUE(QFile::link(fifo, PathOf("link")));
    // No reader: the FIFO's own refusal shows that the link was followed to it.
    EXPECT_FALSE(WriteFileSafely(PathOf("link"), picture).ok());
    // Had the link been replaced by a regular file, the write would have succeeded and this would
    // no longer be a link.
    EXPECT_TRUE(QFileInfo(PathOf("link")).isSymLink());
    EXPECT_TRUE(IsFifo(fifo));
}

TEST_F(SafeFileWrite, FolderIsRefusedAndKept) {
    // A folder holds the target name, so there is no file to replace: the call must name the path
    // in its error and leave the folder standing.
    ASSERT_TRUE(QDir().mkdir(PathOf("plot.bmp")));
    const FileSaveResult result = WriteFileSafely(PathOf("plot.bmp"), picture);
    ASSERT_FALSE(result.ok());
    EXPECT_TRUE(result.error.contains(QDir::toNativeSeparators(PathOf("plot.bmp"))));
    EXPECT_TRUE(QFileInfo(PathOf("plot.bmp")).isDir());
}
