/*
 * Turns the argument list into either a complete set of options, a help request or one error text.
 * ParseCliArguments walks the list once, from left to right, collecting constraints and flags
 * itself and passing each option that carries a value through IsKnownWithValue and then
 * ApplyValue. The first problem met ends the walk. Rules that span several options are left to
 * CheckCombination, which runs after the walk, so the order in which options are given does not
 * matter to them.
 */
#include "app/cli/cli_options.h"

#include <QRegularExpression>

namespace {
// These names must match the branches of ApplyValue, whose last branch takes whatever name is left
// as the objective. A name added only here would overwrite the objective.
bool IsKnownWithValue(const QString& name) {
    return name == QLatin1String("--accuracy") || name == QLatin1String("--decimals") ||
           name == QLatin1String("--export") || name == QLatin1String("--size") ||
           name == QLatin1String("--show") || name == QLatin1String("-z");
}

// Gives no size for a malformed text and for a side out of range alike, so both get the same
// message.
std::optional<QSize> ParseSize(const QString& text) {
    // At most five digits a side, so toInt cannot overflow; 99999 still parses and is then refused
    // by the range check.
    static const QRegularExpression pattern(QStringLiteral("^([0-9]{1,5})[xX]([0-9]{1,5})$"));
    const auto match = pattern.match(text);
    if (!match.hasMatch()) return std::nullopt;
    const QSize size(match.captured(1).toInt(), match.captured(2).toInt());
    const auto inRange = [](int side) { return side >= kCliMinSide && side <= kCliMaxSide; };
    if (!inRange(size.width()) || !inRange(size.height())) return std::nullopt;
    return size;
}

/// Stores one option's value; an error text when the value is not one the option takes.
QString ApplyValue(CliOptions& options, const QString& name, const QString& value) {
    if (name == QLatin1String("--accuracy")) {
        if (value == QLatin1String("0.1"))
            options.precisionFactor = 10;
        else if (value == QLatin1String("0.01"))
            options.precisionFactor = 100;
        else
            return QStringLiteral("--accuracy takes 0.1 or 0.01, not '%1'").arg(value);
    } else if (name == QLatin1String("--decimals")) {
        bool ok = false;
        const int places = value.toInt(&ok);
        // The length test refuses forms that toInt accepts, such as "+3" or "03". The user's text
        // goes into the message last, so a "%1" inside it is not taken for a placeholder.
        if (!ok || places < 0 || places > kCliMaxDecimals || value.size() != 1)
            return QStringLiteral("--decimals takes 0 to %1, not '%2'")
                .arg(kCliMaxDecimals)
                .arg(value);
        options.decimalPlaces = places;
    } else if (name == QLatin1String("--export")) {
        if (value.isEmpty()) return QStringLiteral("--export needs a file name");
        options.exportFile = value;
    } else if (name == QLatin1String("--size")) {
        const auto size = ParseSize(value);
        if (!size)
            return QStringLiteral("--size takes WxH, each side %1 to %2 pixels, not '%3'")
                .arg(kCliMinSide)
                .arg(kCliMaxSide)
                .arg(value);
        options.size = *size;
    } else if (name == QLatin1String("--show")) {
        if (value == QLatin1String("min"))
            options.show = CliShow::Minimum;
        else if (value == QLatin1String("max"))
            options.show = CliShow::Maximum;
        else
            return QStringLiteral("--show takes min or max, not '%1'").arg(value);
    } else { // -z
        // An empty text is stored too, and counts as a given objective in CheckCombination;
        // SolveFor refuses it later.
        options.objective = value;
    }
    return {};
}

/// Combinations the window itself would not allow, or that have nothing to act on.
QString CheckCombination(const CliOptions& options) {
    // A factor of 1 means that no accuracy is chosen, so --integer passes with it.
    if (options.integer && options.precisionFactor != 1)
        return QStringLiteral("--integer cannot be combined with --accuracy (the window "
                              "disables the integer command while an accuracy is chosen)");
    if (options.integer && !options.objective)
        return QStringLiteral("--integer needs an objective (-z)");
    if (options.show != CliShow::None && !options.objective)
        return QStringLiteral("--show needs an objective (-z)");
    if (options.show != CliShow::None && options.exportFile.isEmpty())
        return QStringLiteral("--show needs --export");
    if (options.constraints.isEmpty()) return QStringLiteral("no constraint given");
    return {};
}
} // namespace

CliParse ParseCliArguments(const QStringList& arguments) {
    CliParse result;
    CliOptions options;
    bool optionsEnded = false;
    for (qsizetype i = 0; i < arguments.size(); ++i) {
        const QString& argument = arguments[i];
        // A lone "-" and an empty argument count as constraints, as does everything after "--",
        // even a second "--".
        if (optionsEnded || !argument.startsWith(QLatin1Char('-')) || argument.size() == 1) {
            options.constraints.append(argument);
            continue;
        }
        if (argument == QLatin1String("--")) {
            optionsEnded = true;
            continue;
        }
        // Help wins over anything after it, but an error earlier in the list has already returned.
        // As the value of an option, as in "--export --help", it is not seen here.
        if (argument == QLatin1String("--help") || argument == QLatin1String("-h")) {
            result.helpRequested = true;
            return result;
        }
        if (argument == QLatin1String("--integer")) {
            options.integer = true;
            continue;
        }
        if (argument == QLatin1String("--json")) {
            options.json = true;
            continue;
        }
        QString name = argument;
        std::optional<QString> value;
        const qsizetype equals = argument.indexOf(QLatin1Char('='));
        // "--decimals=3" splits at index 10 into "--decimals" and "3". Only the first "=" counts,
        // so a value may contain more of them. "--=3" stays whole and is refused as unknown, and
        // so is "-z=x", since short options are not split.
        if (argument.startsWith(QLatin1String("--")) && equals > 2) {
            name = argument.left(equals);
            value = argument.mid(equals + 1);
        }
        if (!IsKnownWithValue(name)) {
            result.error = QStringLiteral("unknown option '%1' (a constraint that starts "
                                          "with '-' goes after '--')")
                               .arg(argument);
            return result;
        }
        if (!value) {
            if (i + 1 >= arguments.size()) {
                result.error = QStringLiteral("%1 needs a value").arg(name);
                return result;
            }
            // The next argument is taken whatever it starts with, so "-z -x+y" works; advancing
            // the index keeps it from being read again as an option or constraint.
            value = arguments[++i];
        }
        // A repeated option replaces the earlier value.
        result.error = ApplyValue(options, name, *value);
        if (!result.error.isEmpty()) return result;
    }
    result.error = CheckCombination(options);
    // Options are set only when there is no error, so callers can test them alone once help is
    // ruled out.
    if (result.error.isEmpty()) result.options = options;
    return result;
}

QString CliUsage() {
    return QStringLiteral(
        "usage: lumeqa-cli [--integer] [--accuracy 0.1|0.01] [--decimals 0..4] [--json]\n"
        "                  [--export FILE] [--size WxH] [--show min|max]\n"
        "                  [-z OBJECTIVE] [--] CONSTRAINT...\n"
        "Adds each CONSTRAINT as the window's add command does, then with -z solves for\n"
        "the objective (real solutions, or whole numbers with --integer) and reports the\n"
        "minimum and maximum. --export writes the plot (BMP, JPEG or PNG by the name).\n"
        "Put -- before a constraint that starts with '-'.\n"
        "Exit status: 0 done, 1 the picture could not be written, 2 bad input or options.\n");
}
