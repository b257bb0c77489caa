#pragma once
// The command line of lumeqa-cli, parsed into what the run needs. Nothing here touches the
// window: a bad option is found before anything is built or printed.

#include <QSize>
#include <QString>
#include <QStringList>

#include <optional>

/// Limits of --size, in pixels of the window's client area. The picture is held three times
/// while it is saved (plot bitmap, copy, encoded file), so the side is kept moderate.
inline constexpr int kCliMinSide = 64;
inline constexpr int kCliMaxSide = 4096;
inline constexpr QSize kCliDefaultSize{800, 600};
/// Decimal places the window offers (小数位数为0 .. 小数位数为4).
inline constexpr int kCliMaxDecimals = 4;

/// Which optimum the objective line is slid to before the picture is exported.
enum class CliShow { None, Minimum, Maximum };

struct CliOptions {
    bool integer = false;             ///< --integer: the integer command instead of the real one
    int precisionFactor = 1;          ///< --accuracy: 1 (off), 10 (0.1) or 100 (0.01)
    std::optional<int> decimalPlaces; ///< --decimals; unset keeps what the window would show
    bool json = false;
    QString exportFile;               ///< --export; empty: no picture
    QSize size = kCliDefaultSize;     ///< --size, client area in pixels
    CliShow show = CliShow::None;
    std::optional<QString> objective; ///< -z
    QStringList constraints;          ///< in the order given
};

struct CliParse {
    std::optional<CliOptions> options; ///< set when the command line is good
    bool helpRequested = false;        ///< --help or -h: print the usage and stop
    QString error;                     ///< why the command line was refused
};

/// Parses the arguments after the program name. Options and constraints may be mixed; "--"
/// ends the options, so that a constraint such as -x+y<=2 can follow it. Long options take
/// their value as the next argument or after "=".
CliParse ParseCliArguments(const QStringList& arguments);

/// The usage text printed for --help and after a refused command line.
QString CliUsage();
