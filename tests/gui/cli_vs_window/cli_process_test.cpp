// lumeqa-cli as a separate process: no Qt library loaded, start-up without a display, exit
// statuses, what reaches standard output and error, pictures drawn by the window program and
// the batch mode on standard input.

#include "cli_options.h"
#include "support/window_run.h"
#include "image_encoding.h"
#include "vector_picture.h"
#include "support/batch_lines.h"
#include "support/cli_process.h"
#include "support/file_bytes.h"

#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <elf.h>

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#ifdef LUMEQA_CLI_PATH

namespace {
/// The DT_NEEDED entries of a 64-bit ELF file: the libraries it asks the loader for.
std::vector<std::string> NeededLibraries(const QByteArray& elf) {
    std::vector<std::string> needed;
    // Tests the offset first and then subtracts, since offset + size could wrap around for a
    // damaged file. In a file of 100 bytes, offset 90 with size 20 fails because 20 > 100 - 90.
    const auto fits = [&](std::uint64_t offset, std::uint64_t size) {
        return offset <= static_cast<std::uint64_t>(elf.size()) &&
               size <= static_cast<std::uint64_t>(elf.size()) - offset;
    };
    Elf64_Ehdr header;
    if (!fits(0, sizeof header))
        return needed;
    // Copied out instead of cast in place, because the bytes need not be aligned for the
    // structure.
    std::memcpy(&header, elf.constData(), sizeof header);
    if (std::memcmp(header.e_ident, ELFMAG, SELFMAG) != 0 || header.e_ident[EI_CLASS] != ELFCLASS64)
        return needed;
    const auto section = [&](std::size_t index) {
        // A header outside the file comes back zeroed. Its type is then 0, not SHT_DYNAMIC, so the
        // loop below passes over it.
        Elf64_Shdr s{};
        const std::uint64_t at = header.e_shoff + index * sizeof(Elf64_Shdr);
        if (fits(at, sizeof s))
            std::memcpy(&s, elf.constData() + at, sizeof s);
        return s;
    };
    for (std::size_t i = 0; i < header.e_shnum; ++i) {
        const Elf64_Shdr dynamic = section(i);
        if (dynamic.sh_type != SHT_DYNAMIC)
            continue;
        // For a dynamic section, sh_link is the index of the string table that holds its library
        // names.
        const Elf64_Shdr strings = section(dynamic.sh_link);
        for (std::uint64_t at = dynamic.sh_offset;
             at + sizeof(Elf64_Dyn) <= dynamic.sh_offset + dynamic.sh_size;
             at += sizeof(Elf64_Dyn)) {
            Elf64_Dyn entry;
            if (!fits(at, sizeof entry))
                break;
            std::memcpy(&entry, elf.constData() + at, sizeof entry);
            // DT_NULL ends the table; the section may have unused entries after it.
            if (entry.d_tag == DT_NULL)
                break;
            // The entry stores the name as an offset into the string table, so the table's own
            // place in the file is added.
            const std::uint64_t name = strings.sh_offset + entry.d_un.d_val;
            if (entry.d_tag == DT_NEEDED && fits(name, 1))
                needed.emplace_back(elf.constData() + name);
        }
    }
    return needed;
}

CliOptions OptionsFor(const std::vector<std::string>& arguments) {
    const CliParse parse = ParseCliArguments(arguments);
    // ASSERT cannot be used in a function that returns a value, so a parse error is recorded here
    // and default options are returned.
    EXPECT_TRUE(parse.options.has_value()) << parse.error;
    return parse.options.value_or(CliOptions{});
}

/// The bytes today's window path gives for the picture of these options.
QByteArray WindowPictureBytes(const std::vector<std::string>& arguments, ImageFormat format) {
    // The arguments given to the separate process are parsed here as well and run through the
    // window code. Vector formats are drawn again from the scene; the others encode the finished
    // picture.
    const WindowRun run = RunInWindow(OptionsFor(arguments));
    if (IsVectorFormat(format)) return DrawVectorPicture(run.scene, format).bytes;
    return EncodeImage(run.picture, format).bytes;
}

/// A PDF without the moment it was made: the one part two writes of one picture differ in.
QByteArray WithoutCreationDate(QByteArray pdf) {
    static const QRegularExpression date(QStringLiteral("/CreationDate \\(D:[^)]*\\)"));
    // Latin-1 turns each byte into one character and back again, so the binary parts of the PDF
    // survive the trip through QString; UTF-8 would damage them.
    return QString::fromLatin1(pdf).replace(date, QStringLiteral("/CreationDate ()")).toLatin1();
}

QStringList ToQ(const std::vector<std::string>& arguments) {
    QStringList list;
    for (const std::string& argument : arguments)
        list.append(QString::fromStdString(argument));
    return list;
}
} // namespace

TEST(CliProcess, TheExecutableNeedsNoQtLibrary) {
    const std::vector<std::string> needed =
        NeededLibraries(ReadAll(QStringLiteral(LUMEQA_CLI_PATH)));
    ASSERT_FALSE(needed.empty()) << "no dynamic section read";
    // Finding libc shows that the names were really read. Without this, a reader that returned
    // garbage would pass the check for Qt.
    bool libc = false;
    for (const std::string& library : needed) {
        EXPECT_EQ(library.find("Qt"), std::string::npos) << library;
        // rfind with position 0 is a prefix test: "libc.so.6" matches, "libcrypt.so.1" does not.
        libc = libc || library.rfind("libc.so", 0) == 0;
    }
    EXPECT_TRUE(libc) << "the reading of the needed libraries is broken";
}

TEST(CliProcess, RunsWithoutADisplayAndPrintsUtf8) {
    // The "--" ends the options, so "-x+y<=2" is taken as a row in spite of its leading minus.
    const CliProcessRun run = RunCliProcess({"x+y<=4", "--", "-x+y<=2"});
    EXPECT_EQ(run.status, 0) << run.err.toStdString();
    EXPECT_EQ(run.out, QString::fromUtf8("x+y≤4\n-x+y≤2\n").toUtf8());
    EXPECT_TRUE(run.err.isEmpty()) << run.err.toStdString();
}

TEST(CliProcess, ErrorExitsKeepStandardOutputEmpty) {
    struct Case {
        const char* name;
        QStringList arguments;
        int status;
        const char* errorPart;
    };
    // Status 2 goes with arguments or input that are refused, status 1 with a picture that could
    // not be written although the problem was fine. The folder in the paths does not exist, so
    // opening the file fails whatever rights the test runs with.
    const Case cases[] = {
        {"bad row", {"x>=0", "2x+"}, 2, "二元一次不等式2x+错误!"},
        {"leading minus without --", {"-x+y<=2"}, 2, "after '--'"},
        {"integer with accuracy",
         {"--integer", "--accuracy", "0.01", "-z", "x", "x>=0"},
         2,
         "--integer"},
        {"unwritable picture", {"--export", "/nonexistent-folder/p.png", "x>=0"}, 1, "p.png"},
        {"missing batch file", {"--batch", "/nonexistent-folder/p.jsonl"}, 2, "p.jsonl"},
        {"no threads for a batch", {"--batch", "-", "--jobs", "0"}, 2, "--jobs takes"},
        {"threads that are not a number", {"--batch", "-", "--jobs=many"}, 2, "--jobs takes"},
        {"threads without a batch", {"--jobs", "2", "x>=0"}, 2, "--jobs needs --batch"},
        {"an answer it cannot read",
         {"--check", "max=1 at (1,2", "-z", "x", "x<=1"},
         2,
         "--check cannot read 'max=1 at (1,2'"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const CliProcessRun run = RunCliProcess(c.arguments);
        EXPECT_EQ(run.status, c.status);
        // Whoever reads standard output must not mistake part of an error for an answer.
        EXPECT_TRUE(run.out.isEmpty()) << run.out.toStdString();
        EXPECT_TRUE(QString::fromUtf8(run.err).contains(QString::fromUtf8(c.errorPart)))
            << run.err.toStdString();
    }
}

TEST(CliProcess, AWrongAnswerIsAVerdictNotAnError) {
    // Typed as an input method gives it, passed through the command line's bytes.
    const CliProcessRun run = RunCliProcess(
        {"--check", QString::fromUtf8("ｍａｘ＝５　ａｔ（５，０）"), "-z", "x+y", "x+2y<=8",
         "3x+2y<=11", "x>=0", "y>=0"});
    // The check ran as asked, so the status is 0 even though the answer is wrong.
    EXPECT_EQ(run.status, 0) << run.err.toStdString();
    EXPECT_TRUE(run.err.isEmpty()) << run.err.toStdString();
    // At (5,0), x+2y is 5 and within 8, but 3x+2y is 15 and over 11, so that row alone is named.
    // The true maximum lies at (3/2,13/4) with z = 19/4, which is less than the claimed 5.
    EXPECT_TRUE(run.out.endsWith(QString::fromUtf8("\n答案检查\n答案不正确。\n"
                                                   "最大值：点(5,0)不在可行域内，不满足 3x+2y≤11。\n"
                                                   "最大值：所给的值不是 z 的最大值。\n")
                                     .toUtf8()))
        << run.out.toStdString();
}

TEST(CliProcess, ExportWritesTodaysPicture) {
    QTemporaryDir dir;
    const std::vector<std::string> problem = {"--size",   "640x480", "-z",   "3x+2y",  "--",
                                              "x+y<=3.5", "x>=0",    "y>=0", "-x+y<=2"};
    struct Case {
        const char* name;
        std::vector<std::string> options;
        const char* file; ///< nullptr: standard output
        ImageFormat format;
    };
    const Case cases[] = {
        {"png by name, line at the maximum", {"--show", "max"}, "key.png", ImageFormat::Png},
        {"jpeg by the save button's rule", {}, "key.jpeg", ImageFormat::Jpeg},
        {"bmp anywhere in the name", {"--integer", "--show", "min"}, "a.bmp.jpg", ImageFormat::Bmp},
        {"format named over the name", {"--format", "png"}, "key.jpeg", ImageFormat::Png},
        {"png to standard output", {"--format", "png", "--show", "max"}, nullptr, ImageFormat::Png},
        {"bmp to standard output", {"--format", "bmp"}, nullptr, ImageFormat::Bmp},
        {"svg by name", {"--show", "max"}, "key.svg", ImageFormat::Svg},
        {"svg to standard output", {"--format", "svg", "--show", "min"}, nullptr, ImageFormat::Svg},
        {"pdf by name", {"--show", "max"}, "key.PDF", ImageFormat::Pdf},
        {"pdf named over the name", {"--format", "pdf"}, "key.png", ImageFormat::Pdf},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // With "-" as the target, the picture goes to standard output.
        const std::string target = c.file ? dir.filePath(c.file).toStdString() : "-";
        std::vector<std::string> arguments = {"--json", "--export", target};
        // The case's options go in before `problem`, whose "--" ends the options; placed after it,
        // "--show" would be read as a row.
        arguments.insert(arguments.end(), c.options.begin(), c.options.end());
        arguments.insert(arguments.end(), problem.begin(), problem.end());
        const CliProcessRun run = RunCliProcess(ToQ(arguments));
        ASSERT_EQ(run.status, 0) << run.err.toStdString();
        // PDF bytes lose their creation date on both sides; the other formats are compared as they
        // are.
        const auto comparable = [&](const QByteArray& bytes) {
            return c.format == ImageFormat::Pdf ? WithoutCreationDate(bytes) : bytes;
        };
        const QByteArray expected = comparable(WindowPictureBytes(arguments, c.format));
        // Two empty results would count as equal, so the expected picture must hold something.
        ASSERT_FALSE(expected.isEmpty());
        // The arguments include --json in each case. Beside a picture file the answer appears on
        // standard output; when the picture goes there, the answer must give way or it would spoil
        // the image bytes.
        if (c.file) {
            EXPECT_TRUE(comparable(ReadAll(QString::fromStdString(target))) == expected);
            EXPECT_TRUE(run.out.startsWith("{\"accuracy\":1,")) << run.out.toStdString();
        } else {
            EXPECT_TRUE(comparable(run.out) == expected)
                << "standard output carries the picture alone";
        }
    }
}

TEST(CliProcess, PageIsTheProblemAndItsAnswerOnA4) {
    QTemporaryDir dir;
    const QString page = dir.filePath(QStringLiteral("worksheet.pdf"));
    const CliProcessRun run =
        RunCliProcess({QStringLiteral("--export"), page, QStringLiteral("--page"),
                    QStringLiteral("--fractions"), QStringLiteral("-z"), QStringLiteral("x+y"),
                    QStringLiteral("--show"), QStringLiteral("max"), QStringLiteral("x+2y<=8"),
                    QStringLiteral("3x+2y<=11"), QStringLiteral("x>=0"), QStringLiteral("y>=0")});
    ASSERT_EQ(run.status, 0) << run.err.toStdString();
    QProcess text;
    // The pdftotext program must be installed; if it cannot be started, the wait below returns
    // false and the test fails. The last "-" sends the text to its standard output.
    text.start(QStringLiteral("pdftotext"),
               {QStringLiteral("-enc"), QStringLiteral("UTF-8"), page, QStringLiteral("-")});
    ASSERT_TRUE(text.waitForFinished(60000));
    const QString words = QString::fromUtf8(text.readAllStandardOutput());
    // The parts are looked for one by one, so their order on the page does not matter. The rows
    // x+2y=8 and 3x+2y=11 cross at x = 3/2, y = 13/4, and the sum 6/4 + 13/4 gives 19/4.
    for (const char* part : {"约束条件", "x+2y≤8", "3x+2y≤11", "z=x+y", "Zmax=19/4", "(3/2,13/4)"})
        EXPECT_TRUE(words.contains(QString::fromUtf8(part))) << part << " in " << words.toStdString();
}

TEST(CliProcess, BatchOnStandardInput) {
    // The second line starts with bytes that cannot occur in UTF-8. It must get an error line of
    // its own, with a null id and its line number, and the third problem must still be answered.
    const QByteArray input = "{\"id\":1,\"constraints\":[\"x+y<=4\",\"x>=0\",\"y>=0\"],"
                             "\"objective\":\"2x+y\"}\n"
                             "\xff\xfe not text\n"
                             "{\"id\":3,\"constraints\":[\"y<=1\"]}\n";
    const CliProcessRun run = RunCliProcess({"--batch", "-"}, input);
    // One refused line is enough for status 2, although the other two were answered.
    EXPECT_EQ(run.status, 2);
    const QList<QByteArray> lines = run.out.split('\n');
    ASSERT_EQ(lines.size(), 4); // three answers and the empty rest after the last line feed
    EXPECT_TRUE(lines[0].startsWith("{\"id\":1,\"accuracy\":1,")) << lines[0].toStdString();
    EXPECT_EQ(lines[1], "{\"id\":null,\"line\":2,\"error\":\"the line is not UTF-8 text\"}");
    EXPECT_TRUE(lines[2].startsWith("{\"id\":3,")) << lines[2].toStdString();
    EXPECT_TRUE(run.err.isEmpty()) << run.err.toStdString();
}

TEST(CliProcess, BatchWritesTheSameBytesOnAnyNumberOfThreads) {
    const QByteArray input = QByteArray::fromStdString(MixedBatchLines(2500, 5));
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString file = dir.filePath(QStringLiteral("sheet.jsonl"));
    ASSERT_TRUE(WriteAll(file, input));
    // The output of one thread is the reference for the runs below.
    const CliProcessRun one = RunCliProcess({"--batch", "-", "--jobs", "1"}, input);
    ASSERT_EQ(one.status, 2) << "the input holds refused lines";
    // Makes sure there are enough answers for threads to finish out of order; a short output could
    // match by luck.
    EXPECT_GT(one.out.count('\n'), 2000);
    struct Case {
        const char* name;
        QStringList arguments;
        QByteArray input;
    };
    // Both spellings of the thread option are used, before and after --batch. The runs on a file
    // get no standard input, so their answers must come from the file.
    const Case cases[] = {
        {"four threads on standard input", {"--batch", "-", "--jobs", "4"}, input},
        {"every core on standard input", {"--batch", "-"}, input},
        {"one thread on a file", {"--batch", file, "--jobs", "1"}, {}},
        {"four threads on a file", {"--jobs=4", "--batch", file}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const CliProcessRun run = RunCliProcess(c.arguments, c.input);
        EXPECT_EQ(run.status, one.status);
        EXPECT_TRUE(run.out == one.out) << "the answers differ from those of one thread";
        EXPECT_TRUE(run.err.isEmpty()) << run.err.toStdString();
    }
}

// A script that writes one problem and waits for its answer before it writes the next: each
// answer comes while standard input is still open, on any number of threads.
TEST(CliProcess, BatchAnswersAScriptOneProblemAtATime) {
    // The second problem has the row "x+y" without a relation sign and is refused, which is why
    // the process ends with status 2.
    const QByteArray problems[] = {
        "{\"id\":1,\"constraints\":[\"x>=0\",\"y>=0\",\"x+y<=4\"],\"objective\":\"x+y\"}\n",
        "{\"id\":2,\"constraints\":[\"x>=0\",\"x+y\"]}\n",
        "{\"id\":3,\"constraints\":[\"x>=0\",\"y>=0\",\"x+2y<=4\"],\"objective\":\"x\"}\n",
    };
    // The empty text stands for a run without --jobs.
    for (const char* jobs : {"1", "4", ""}) {
        SCOPED_TRACE(jobs);
        QStringList arguments = {"--batch", "-"};
        if (*jobs)
            arguments << "--jobs" << jobs;
        QProcess process;
        StartCliProcess(process, arguments);
        ASSERT_TRUE(process.waitForStarted(kCliProcessTimeoutMs));
        for (const QByteArray& problem : problems) {
            process.write(problem);
            // There is no event loop running here, so the wait is what pushes the bytes out to the
            // process.
            process.waitForBytesWritten(kCliProcessTimeoutMs);
            // An answer may arrive in pieces, so this goes on until a whole line is there. If the
            // process waited for the end of its input instead, the wait would time out and the
            // check below would fail on an empty answer.
            while (!process.canReadLine() && process.waitForReadyRead(kCliProcessTimeoutMs)) {
            }
            const QByteArray answer = process.readLine();
            // The first seven characters are the opening with the id, such as {"id":1, so an
            // answer to another problem is noticed.
            EXPECT_TRUE(answer.startsWith(problem.left(7))) << "answer: " << answer.toStdString();
        }
        // The end of input is the signal for the batch to finish.
        process.closeWriteChannel();
        if (!process.waitForFinished(kCliProcessTimeoutMs)) {
            // A process that hangs is stopped and waited for, so that it does not outlive the
            // test; the next thread count is still tried.
            process.kill();
            process.waitForFinished();
            ADD_FAILURE() << "lumeqa-cli did not end with its input";
            continue;
        }
        EXPECT_EQ(process.exitCode(), 2) << "one problem was refused";
        EXPECT_TRUE(process.readAll().isEmpty()) << "nothing after the last answer";
    }
}

#endif
