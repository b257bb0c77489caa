/*
 * Runs WriteFileSafely against the real file system: new and existing files, writes that fail
 * midway, missing permissions, FIFOs, a device node, a symbolic link and a folder. Where a write
 * is refused, the tests look, as far as the case allows, for an error naming the target, unchanged
 * old contents and no leftover file. RunUnprivileged moves a check into a child process that
 * permission bits bind, FileSizeLimit makes long writes fail while it lives, and FifoReader
 * empties a FIFO on its own thread. The reader has to be open before the write starts, and the
 * size limit gone before the results are checked.
 */
#include "safe_file_write.h"
#include "support/file_bytes.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <QFileInfo>

#include <cerrno>
#include <chrono>
#include <csignal>
#include <fcntl.h>
#include <functional>
#include <grp.h>
#include <poll.h>
#include <pwd.h>
#include <string>
#include <sys/wait.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <thread>
#include <unistd.h>

namespace {

// Whether permission bits stop this process: not for root or a process with
// CAP_DAC_OVERRIDE.
bool PermissionsAreEnforced(const QString& folder) {
    const QString probeFolder = folder + "/probe";
    QDir().mkdir(probeFolder);
    // Without the write bit on the folder, creating a file in it is denied to a process bound by
    // permissions. The open below tries just that.
    QFile::setPermissions(probeFolder, QFile::ReadOwner | QFile::ExeOwner);
    // The temporary QFile closes at the end of this statement, before the clean-up.
    const bool enforced = !QFile(probeFolder + "/x").open(QIODevice::WriteOnly);
    // The write bit has to come back first: removing "x", if it was created, needs it.
    QFile::setPermissions(probeFolder, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    QDir(probeFolder).removeRecursively();
    return enforced;
}

// Runs `check` in a forked child that, when this process is root, first becomes the user
// "nobody", for whom permission bits hold; `folder` is handed to that user first. The check
// returns what went wrong, empty when nothing did; so does this function, for the child's
// exit too. Permission tests thus run everywhere, in containers that test as root as well.
std::string RunUnprivileged(const QString& folder, const std::function<std::string()>& check) {
    uid_t uid = ::geteuid();
    gid_t gid = ::getegid();
    if (uid == 0) {
        // The look-up and the chown happen in the parent, while it is still root; the child could
        // not hand the folder over once it has dropped its rights.
        const passwd* nobody = ::getpwnam("nobody");
        if (!nobody)
            return "no user nobody to drop root privileges to";
        uid = nobody->pw_uid;
        gid = nobody->pw_gid;
        // Changes the owner of the folder itself and not of what is in it, so a check has to
        // create the files it works on.
        if (::chown(QFile::encodeName(folder).constData(), uid, gid) != 0)
            return "cannot hand the folder to nobody";
    }
    int report[2];
    if (::pipe(report) != 0)
        return "no pipe";
    // The child works on a copy of the memory, so variables that the check changes stay unchanged
    // here. What comes back is the text in the pipe, the exit status and the files on disk.
    const pid_t child = ::fork();
    if (child < 0)
        return "no fork";
    if (child == 0) {
        ::close(report[0]);
        std::string failure;
        // Groups go first and the user last, because after giving up root the process may no
        // longer change its groups. A process that was not root to begin with skips all three
        // calls.
        if (::geteuid() == 0 &&
            (::setgroups(0, nullptr) != 0 || ::setresgid(gid, gid, gid) != 0 ||
             ::setresuid(uid, uid, uid) != 0))
            failure = "cannot drop root privileges";
        else if (!PermissionsAreEnforced(folder))
            failure = "permission bits do not hold even for an unprivileged user";
        else
            failure = check();
        // An empty report writes 0 bytes, which equals its size and so counts as success. Leaving
        // by _exit keeps the child from running on into the rest of the test or the exit handlers
        // inherited from the parent.
        const ssize_t written = ::write(report[1], failure.data(), failure.size());
        ::_exit(written == static_cast<ssize_t>(failure.size()) ? 0 : 1);
    }
    ::close(report[1]);
    std::string failure;
    char buffer[512];
    // The read gives 0 once no write end is open any more, which is why the parent closed its own
    // first. Reading before waitpid keeps a child with a long report from blocking on a full pipe
    // while the parent waits for it.
    for (ssize_t n; (n = ::read(report[0], buffer, sizeof buffer)) != 0;) {
        if (n > 0)
            failure.append(buffer, static_cast<std::size_t>(n));
        else if (errno != EINTR)
            break;
    }
    ::close(report[0]);
    int status = 0;
    ::waitpid(child, &status, 0);
    // A child killed by a signal may have sent no text at all, so its status is checked as well.
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0)
        failure += " (the unprivileged child did not end cleanly)";
    return failure;
}

// What the tests below check in the child, where gtest's assertions cannot report.
std::string Expect(bool condition, const char* what) {
    // The separator lets several results be joined with +, so one report can list more than one
    // failure; it is empty when none failed.
    return condition ? std::string() : std::string(what) + "; ";
}

// Reads everything written into a FIFO from the moment it is made, on a thread, for at most
// kFifoPatienceMs: a writer that never comes cannot hang the test.
class FifoReader {
  public:
    static constexpr int kFifoPatienceMs = 10000;

    // A FIFO opened for reading without O_NONBLOCK would wait here for a writer, and the test that
    // is to start the write would never get on. After this open the FIFO has a reader, even before
    // the thread runs.
    explicit FifoReader(const QString& fifo)
        : readEnd_(::open(QFile::encodeName(fifo).constData(), O_RDONLY | O_NONBLOCK)) {
        if (readEnd_ >= 0)
            thread_ = std::thread([this] { Read(); });
    }
    ~FifoReader() {
        // Joins the thread before the descriptor it reads from is closed. Destroying a std::thread
        // that is still joinable would end the program.
        Received();
        if (readEnd_ >= 0)
            ::close(readEnd_);
    }
    // The thread holds this object's address, so the object must stay where it is.
    FifoReader(const FifoReader&) = delete;
    FifoReader& operator=(const FifoReader&) = delete;

    bool open() const { return readEnd_ >= 0; }
    /// Waits until the writer has closed (or the patience ran out) and returns the bytes.
    const QByteArray& Received() {
        // After the first join the thread is no longer joinable, so later calls, such as the
        // destructor's, return at once.
        if (thread_.joinable())
            thread_.join();
        return received_;
    }

  private:
    // Loops until the writer has closed after sending something, an error comes up or the time is
    // over. What was read up to then is kept in each case.
    void Read() {
        using Clock = std::chrono::steady_clock;
        // Fixed once for the whole loop, so that data trickling in cannot stretch the wait.
        const auto deadline = Clock::now() + std::chrono::milliseconds(kFifoPatienceMs);
        char buffer[65536];
        for (;;) {
            const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
                deadline - Clock::now());
            // Also keeps a negative timeout from poll, which would take it as waiting without end.
            if (left.count() <= 0)
                return;
            pollfd ready{readEnd_, POLLIN, 0};
            const int polled = ::poll(&ready, 1, static_cast<int>(left.count()));
            if (polled < 0 && errno == EINTR)
                continue;
            if (polled <= 0)
                return;
            // A read of 0 means that nobody has the FIFO open for writing. With bytes in hand the
            // writer has finished; without any it is taken not to have come yet, and a short sleep
            // avoids a busy loop. A writer that closes without sending a byte therefore looks like
            // none, and the loop runs to the deadline.
            const ssize_t n = ::read(readEnd_, buffer, sizeof buffer);
            if (n > 0)
                received_.append(buffer, n);
            else if (n == 0 && !received_.isEmpty())
                return; // the writer has closed
            else if (n < 0 && errno != EINTR && errno != EAGAIN)
                return;
            else if (n == 0)
                std::this_thread::sleep_for(std::chrono::milliseconds(1)); // no writer yet
        }
    }

    int readEnd_ = -1;
    // Filled by the thread, so it may be read only after the join in Received().
    QByteArray received_;
    std::thread thread_;
};

// Makes every write past `limit` bytes fail with EFBIG, root or not: the nearest thing to
// a full disk that a test can arrange. The signal the kernel sends with it is ignored.
class FileSizeLimit {
  public:
    explicit FileSizeLimit(rlim_t limit) {
        getrlimit(RLIMIT_FSIZE, &saved_);
        // By default the signal would end the process. It is ignored before the limit drops, so no
        // write can meet the new limit with the old handling.
        previousHandler_ = std::signal(SIGXFSZ, SIG_IGN);
        rlimit lowered = saved_;
        // Lowers the soft limit alone: an unprivileged process could not raise the hard one again.
        lowered.rlim_cur = limit;
        // Tests assert this, because with the limit not in force the write would succeed and they
        // would show nothing.
        active_ = setrlimit(RLIMIT_FSIZE, &lowered) == 0;
    }
    ~FileSizeLimit() {
        // The limit goes back up before the handler returns, the reverse of the constructor's
        // order and for the same reason.
        setrlimit(RLIMIT_FSIZE, &saved_);
        std::signal(SIGXFSZ, previousHandler_);
    }
    FileSizeLimit(const FileSizeLimit&) = delete;
    FileSizeLimit& operator=(const FileSizeLimit&) = delete;
    bool active() const { return active_; }

  private:
    rlimit saved_{};
    void (*previousHandler_)(int) = nullptr;
    bool active_ = false;
};

class SafeFileWrite : public ::testing::Test {
  protected:
    void SetUp() override { ASSERT_TRUE(folder.isValid()); }
    QString PathOf(const QString& name) const { return folder.filePath(name); }
    QStringList FilesInFolder() const {
        // Without QDir::System, FIFOs and device nodes are left out of this list.
        return QDir(folder.path()).entryList(QDir::Files | QDir::NoDotAndDotDot);
    }

    QTemporaryDir folder;
    const QByteArray old = "the picture saved last time";
    // At 1 MiB it is well over the 64 KiB limit set below, and more than a Linux pipe holds by
    // default.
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
    // The working directory belongs to the whole process, so it is restored before an assertion
    // can leave the test.
    QDir::setCurrent(saved);
    ASSERT_TRUE(result.ok()) << result.error.toStdString();
    EXPECT_EQ(ReadAll(PathOf("函数图像.bmp")), picture);
}

TEST_F(SafeFileWrite, FailedWriteKeepsTheOldFileByteForByte) {
    ASSERT_TRUE(WriteAll(PathOf("plot.bmp"), old));
    FileSaveResult result;
    {
        // The limit applies to the whole process, so the braces end it before the results are read
        // and reported.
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
        // The old text has 27 bytes, which makes the limit 43, while the new content has 127. The
        // old file fits under the limit and the new one runs past it.
        FileSizeLimit limit(static_cast<rlim_t>(old.size()) + 16);
        ASSERT_TRUE(limit.active());
        result = WriteFileSafely(PathOf("p.lumeqa"), small);
    }
    EXPECT_FALSE(result.ok());
    EXPECT_EQ(ReadAll(PathOf("p.lumeqa")), old);
    EXPECT_EQ(FilesInFolder(), QStringList{"p.lumeqa"});
}

TEST_F(SafeFileWrite, ReadOnlyFolderIsReportedAndKeepsTheOldFile) {
    const QString subfolder = PathOf("locked");
    const std::string failure = RunUnprivileged(folder.path(), [&] {
        // Set up inside the child, so that the folder and the file belong to the user who then
        // tries to write.
        if (!QDir().mkdir(subfolder) || !WriteAll(subfolder + "/plot.jpg", old))
            return std::string("cannot set up the locked folder");
        // The old file keeps its own write bit, so the refusal has to come from the folder, where
        // neither a temporary file nor a rename is possible now.
        QFile::setPermissions(subfolder, QFile::ReadOwner | QFile::ExeOwner);
        const FileSaveResult result = WriteFileSafely(subfolder + "/plot.jpg", picture);
        // Given back before the checks, as the temporary folder could not be emptied later without
        // it.
        QFile::setPermissions(subfolder, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        return Expect(!result.ok(), "the write was not refused") +
               Expect(result.error.contains(QDir::toNativeSeparators(subfolder + "/plot.jpg")),
                      "the message does not name the file") +
               Expect(ReadAll(subfolder + "/plot.jpg") == old, "the old file changed") +
               Expect(QDir(subfolder).entryList(QDir::Files) == QStringList{"plot.jpg"},
                      "a temporary file was left");
    });
    // Failures of the set-up and of the child itself arrive in the same text, so an empty one
    // means that the whole check ran and passed.
    EXPECT_EQ(failure, "");
}

TEST_F(SafeFileWrite, ReadOnlyTargetIsReportedAndKept) {
    const QString target = PathOf("plot.jpg");
    const std::string failure = RunUnprivileged(folder.path(), [&] {
        if (!WriteAll(target, old))
            return std::string("cannot write the old file");
        // The reverse of the locked folder: here the folder is writable and the file is not. On
        // Unix a rename over the file needs rights on the folder alone and would succeed, so the
        // refusal depends on the target's own permissions being respected.
        QFile::setPermissions(target, QFile::ReadOwner);
        const FileSaveResult result = WriteFileSafely(target, picture);
        QFile::setPermissions(target, QFile::ReadOwner | QFile::WriteOwner);
        return Expect(!result.ok(), "the write was not refused") +
               Expect(result.error.contains(QDir::toNativeSeparators(target)),
                      "the message does not name the file") +
               Expect(ReadAll(target) == old, "the old file changed") +
               Expect(FilesInFolder() == QStringList{"plot.jpg"}, "a temporary file was left");
    });
    EXPECT_EQ(failure, "");
}

namespace {
bool IsFifo(const QString& path) {
    struct stat s {};
    // lstat looks at the name itself, so a link to a FIFO does not count as one.
    return ::lstat(QFile::encodeName(path).constData(), &s) == 0 && S_ISFIFO(s.st_mode);
}
} // namespace

TEST_F(SafeFileWrite, FifoStaysAFifoAndItsReaderGetsTheBytes) {
    const QString fifo = PathOf("pipe");
    ASSERT_EQ(::mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
    // The reader opens the FIFO first, as a program waiting for the picture would.
    FifoReader reader(fifo);
    ASSERT_TRUE(reader.open());
    // The picture is larger than the pipe's usual capacity, so this call can finish only while the
    // reader's thread takes the bytes out.
    const FileSaveResult result = WriteFileSafely(fifo, picture);
    ASSERT_TRUE(result.ok()) << result.error.toStdString();
    EXPECT_EQ(reader.Received(), picture);
    EXPECT_TRUE(IsFifo(fifo));
    // The FIFO itself is not in this listing, which is why the expected list is empty.
    EXPECT_EQ(FilesInFolder(), QStringList{}) << "no temporary file, no regular file";
}

TEST_F(SafeFileWrite, FifoWithoutReaderIsRefusedAtOnce) {
    const QString fifo = PathOf("pipe");
    ASSERT_EQ(::mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
    // A plain blocking open for writing would wait here for a reader and hang the test.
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
    // Taken after the write, so it describes whatever now stands under the name.
    ASSERT_EQ(::lstat(QFile::encodeName(device).constData(), &s), 0);
    if (!result.ok() && result.error.contains(QStringLiteral("Permission")))
        GTEST_SKIP() << "the folder's file system does not open device nodes (nodev)";
    EXPECT_TRUE(result.ok()) << result.error.toStdString();
    EXPECT_TRUE(S_ISCHR(s.st_mode));
    EXPECT_EQ(s.st_rdev, makedev(1, 3));
    // QDir::System is needed for the device node to be listed at all.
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
    // With a reader, the bytes written to the link arrive through the FIFO.
    FifoReader reader(fifo);
    ASSERT_TRUE(reader.open());
    const FileSaveResult result = WriteFileSafely(PathOf("link"), picture);
    ASSERT_TRUE(result.ok()) << result.error.toStdString();
    EXPECT_EQ(reader.Received(), picture);
    // The link is still a link, so the write went through it and did not replace it with a regular
    // file.
    EXPECT_TRUE(QFileInfo(PathOf("link")).isSymLink());
    EXPECT_TRUE(IsFifo(fifo));
}

TEST_F(SafeFileWrite, FolderIsRefusedAndKept) {
    ASSERT_TRUE(QDir().mkdir(PathOf("plot.bmp")));
    const FileSaveResult result = WriteFileSafely(PathOf("plot.bmp"), picture);
    ASSERT_FALSE(result.ok());
    EXPECT_TRUE(result.error.contains(QDir::toNativeSeparators(PathOf("plot.bmp"))));
    EXPECT_TRUE(QFileInfo(PathOf("plot.bmp")).isDir());
}
