/*
 * Turns the JSON text of a problem into a ProblemFile and back. Loading reads the bytes from disk
 * and hands them to ReadProblemFile, which checks size, encoding and nesting before the JSON
 * parser runs, then reads header, settings, rows, view and notes in that order. The reading
 * helpers throw FileRefusal at the first fault, and ReadProblemFile turns it into the message, so
 * a half-read problem is not handed out. Writing is a separate path that has to use the same keys
 * and value forms as the readers.
 */
#include "model/problem_file.h"

#include "model/constraint_entry.h"
#include "model/parameter_value.h"
#include "model/parametric_row.h"
#include "model/utf8.h"

#include <nlohmann/json.hpp>

#include <array>
#include <cctype>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <limits>
#include <utility>

namespace {
using Json = nlohmann::json;
using OrderedJson = nlohmann::ordered_json;

// Used for the view and for notes. The message listing the accepted units is written out at both
// GetOneOf calls, so a new unit has to be added there too.
constexpr std::array<int, 5> kAxisUnits{1, 10, 100, 1000, 10000};
constexpr int kMaxDecimals = 4;
constexpr std::size_t kMaxNotes = 255; // the window's note list holds no more
// A view outside these bounds draws nothing useful; the zoom buttons stay far inside them.
constexpr double kMinPixelsPerUnit = 0.001;
// Both bounds are themselves accepted. ReadView's message spells them out as text, so a change
// here needs one there.
constexpr double kMaxPixelsPerUnit = 10000;
constexpr int kMaxOriginPixels = 100000; // pixels either way from the window's corner
// ReadRows passes a colour for every row it adds, so this value, not the default in ProblemRow,
// colours an item without a "colour" key. The two have to stay equal.
constexpr std::string_view kDefaultRowColour = "#0000ff";

/// A reason to refuse the file; caught once, at the top.
struct FileRefusal {
    // Without the file's name, which ReadProblemFile puts in front.
    std::string reason;
};

// The noreturn mark is what lets callers use a pointer straight after refusing a null one, and
// lets GetOneOf end without a return.
[[noreturn]] void Refuse(std::string reason) {
    throw FileRefusal{std::move(reason)};
}

std::string Quoted(std::string_view key) {
    return "“" + std::string(key) + "”";
}


/// The deepest nesting of arrays and objects, counted outside strings; stops counting once
/// past `limit`, so that the JSON parser never sees a file that would exhaust it.
bool NestsDeeperThan(std::string_view bytes, int limit) {
    // With limit 1, "[[1]]" reaches depth 2 at its second bracket and the answer is true; a depth
    // equal to the limit still passes.
    int depth = 0;
    bool inString = false, escaped = false;
    for (const char ch : bytes) {
        if (inString) {
            // An escaped character is skipped whatever it is, so the quote in "a\"[" does not end
            // the string and the bracket after it is not counted.
            if (escaped)
                escaped = false;
            else if (ch == '\\')
                escaped = true;
            else if (ch == '"')
                inString = false;
        } else if (ch == '"') {
            inString = true;
        } else if (ch == '[' || ch == '{') {
            if (++depth > limit)
                return true;
        } else if (ch == ']' || ch == '}') {
            // A surplus closer takes the count below zero. That does no harm, because the JSON
            // parser stops with an error at that same closer.
            --depth;
        }
    }
    return false;
}

// Typed access to one value. `what` names the value for the message, as a user finds it.

const Json* Member(const Json& object, std::string_view key) {
    // Null means the key is absent. A key holding JSON null counts as present, so the typed
    // getters refuse it instead of falling back to the default. The pointer refers into the parsed
    // document and lasts only as long as that does.
    const auto it = object.find(std::string(key));
    return it == object.end() ? nullptr : &*it;
}

std::string GetString(const Json& value, const std::string& what) {
    if (!value.is_string())
        Refuse(what + "应为文字");
    return value.get<std::string>();
}

bool GetBool(const Json& value, const std::string& what) {
    if (!value.is_boolean())
        Refuse(what + "应为true或false");
    return value.get<bool>();
}

double GetNumber(const Json& value, const std::string& what) {
    if (!value.is_number())
        Refuse(what + "应为数");
    const double number = value.get<double>();
    if (!std::isfinite(number))
        Refuse(what + "应为有限的数");
    return number;
}

/// A whole number; 2.0 counts, as scripts often write numbers as floating point.
int GetInt(const Json& value, const std::string& what, int low, int high) {
    // Built before any test because every failing path below reports the same sentence.
    const std::string range =
        what + "应为" + std::to_string(low) + "到" + std::to_string(high) + "之间的整数";
    if (value.is_number_integer()) {
        // Non-negative integers are held as unsigned, and one above the signed 64-bit range would
        // turn negative if read as int64. Only the upper bound is tested here, so `low` must not
        // be above zero nor `high` below it, as holds for the decimals (0 to 4) and the origin.
        if (value.is_number_unsigned()) {
            const auto n = value.get<std::uint64_t>();
            if (n > static_cast<std::uint64_t>(high))
                Refuse(range);
            return static_cast<int>(n);
        }
        const auto n = value.get<std::int64_t>();
        if (n < low || n > high)
            Refuse(range);
        return static_cast<int>(n);
    }
    if (!value.is_number())
        Refuse(range);
    const double n = value.get<double>();
    // The range is tested before the cast, since converting a double that does not fit an int is
    // undefined. Writing the test as a negation refuses NaN as well. With bounds 0 and 4, 2.0
    // passes, while 2.5 and 5.0 are refused.
    if (!(n >= low && n <= high) || n != std::floor(n))
        Refuse(range);
    return static_cast<int>(n);
}

// Compares as double, so 10 and 10.0 both give 10. `listed` serves only the message and has to
// name the same values as `allowed`.
int GetOneOf(const Json& value, const std::string& what, const auto& allowed,
             const std::string& listed) {
    const std::string message = what + "只能是" + listed;
    if (!value.is_number())
        Refuse(message);
    const double n = value.get<double>();
    for (const int a : allowed)
        if (n == a)
            return a;
    Refuse(message);
}

// The letters keep the case they have in the file; nothing is converted to lower case.
std::string GetColour(const Json& value, const std::string& what) {
    const std::string text = GetString(value, what);
    if (!IsColourText(text))
        Refuse(what + "应为“#rrggbb”形式的颜色，如“#0000ff”");
    return text;
}

// Callers use this for the refusal and ignore the returned reference. It runs before Member looks
// for keys, so that a value of the wrong type is reported as such and not as a missing key.
const Json& RequireObject(const Json& value, const std::string& what) {
    if (!value.is_object())
        Refuse(what + "应为对象（{…}）");
    return value;
}

const Json& RequireArray(const Json& value, const std::string& what) {
    if (!value.is_array())
        Refuse(what + "应为数组（[…]）");
    return value;
}

// The format is checked before the version, so some other JSON file is told that it is not a
// problem file rather than that its version is missing.
void ReadHeader(const Json& root) {
    const Json* format = Member(root, "format");
    if (!format)
        Refuse("缺少" + Quoted("format") + "，不是Lumeqa问题文件");
    if (!format->is_string() || format->get<std::string>() != kProblemFileFormat)
        Refuse(Quoted("format") + "不是“lumeqa”，不是Lumeqa问题文件");
    const Json* version = Member(root, "version");
    if (!version)
        Refuse("缺少" + Quoted("version"));
    // A version written as 1.0 is accepted, as GetInt accepts whole floating-point numbers; 1.5 is
    // refused here.
    if (!version->is_number_integer() &&
        !(version->is_number_float() &&
          version->get<double>() == std::floor(version->get<double>())))
        Refuse(Quoted("version") + "应为整数");
    // Compared as double, so a huge version number cannot wrap round into the accepted range. With
    // the current version 1, a 2 gets the "newer version" message and a 0 or -3 the message after
    // it.
    const double v = version->get<double>();
    if (v > kProblemFileVersion)
        Refuse("文件版本为" + version->dump() + "，比本程序能读的版本" +
               std::to_string(kProblemFileVersion) + "新，请使用新版Lumeqa打开");
    if (v < 1)
        Refuse(Quoted("version") + "应为" + std::to_string(kProblemFileVersion));
}

void AddRow(std::vector<ProblemRow>& rows, ProblemRow row) {
    // As the add command does: a text already listed takes the new colour, no second row.
    for (ProblemRow& existing : rows)
        if (existing.text == row.text) {
            // The row keeps its first position: A blue, B, A red ends as A red, B. This also keeps
            // the texts in the list unique.
            existing.colour = row.colour;
            return;
        }
    rows.push_back(std::move(row));
}

// Needs file.precisionFactor already set. A missing "constraints" key is refused, while an empty
// array is a valid problem without rows.
void ReadRows(const Json& root, ProblemFile& file) {
    const Json* constraints = Member(root, "constraints");
    if (!constraints)
        Refuse("缺少" + Quoted("constraints"));
    RequireArray(*constraints, Quoted("constraints"));
    // Counts the items of the file from 1 for the messages. It can differ from the position in
    // file.rows, as one item may add several rows or none.
    std::size_t number = 0;
    for (const Json& item : *constraints) {
        const std::string which = "第" + std::to_string(++number) + "条约束条件";
        RequireObject(item, which);
        const Json* text = Member(item, "text");
        if (!text)
            Refuse(which + "缺少" + Quoted("text"));
        const std::string entered = GetString(*text, which + "的" + Quoted("text"));
        // Settled before the text is examined, because both the parameter row and the ordinary
        // rows below take it.
        std::string colour(kDefaultRowColour);
        if (const Json* given = Member(item, "colour"))
            colour = GetColour(*given, which + "的" + Quoted("colour"));
        // A row with the problem's parameter is kept as typed: it has a line only at a value.
        if (const std::optional<char> letter = RowParameterLetter(entered);
            letter && ReadParametricRow(entered, *letter)) {
            AddRow(file.rows, ProblemRow{entered, colour});
            continue;
        }
        // A text with a parameter letter that ReadParametricRow did not take also arrives here and
        // is judged as an ordinary entry.
        const ConstraintEntry entry = CheckConstraintEntry(entered, file.precisionFactor);
        if (!entry.accepted)
            Refuse(which + Quoted(entered) + "有误：" + entry.Message());
        // Shorthand ("x,y≥0") gives a row per inequality, each in the item's colour.
        for (const EntryRow& piece : entry.rows)
            AddRow(file.rows, ProblemRow{piece.text, colour});
    }
}

// Each key is optional, and an absent one leaves the default already in `file`. The objective's
// text is only checked to be a string; whether it can be solved is not tested here.
void ReadSettings(const Json& root, ProblemFile& file) {
    if (const Json* objective = Member(root, "objective")) {
        RequireObject(*objective, Quoted("objective"));
        if (const Json* text = Member(*objective, "text"))
            file.objectiveText = GetString(*text, Quoted("objective") + "的" + Quoted("text"));
        if (const Json* on = Member(*objective, "on"))
            file.objectiveOn = GetBool(*on, Quoted("objective") + "的" + Quoted("on"));
    }
    if (const Json* accuracy = Member(root, "accuracy")) {
        const std::string message = Quoted("accuracy") + "只能是1、0.1或0.01";
        if (!accuracy->is_number())
            Refuse(message);
        // Exact comparison works because 0.1 in the file and 0.1 in the code round to the same
        // double. The factor is the inverse of the accuracy: 0.1 becomes 10 and 0.01 becomes 100.
        const double a = accuracy->get<double>();
        if (a == 1)
            file.precisionFactor = 1;
        else if (a == 0.1)
            file.precisionFactor = 10;
        else if (a == 0.01)
            file.precisionFactor = 100;
        else
            Refuse(message);
    }
    if (const Json* decimals = Member(root, "decimals"))
        file.decimals = GetInt(*decimals, Quoted("decimals"), 0, kMaxDecimals);
    if (const Json* fractions = Member(root, "fractions"))
        file.fractions = GetBool(*fractions, Quoted("fractions"));
    if (const Json* parameter = Member(root, "parameter")) {
        // Stored before it is checked, which is harmless because a refusal discards the whole
        // ProblemFile. The text is kept as written, not rebuilt from the value read.
        file.parameter = GetString(*parameter, Quoted("parameter"));
        if (!ReadParameterValue(*file.parameter))
            Refuse(Quoted("parameter") + "应写成字母=数值，如 a=2");
    }
    if (const Json* grid = Member(root, "grid"))
        file.grid = GetBool(*grid, Quoted("grid"));
}

// An absent scale or origin stays an empty optional rather than becoming a number, which is how
// the window can tell that it has to supply its own start-up value.
void ReadView(const Json& root, ProblemFile& file) {
    const Json* view = Member(root, "view");
    if (!view)
        return;
    const std::string where = Quoted("view") + "的";
    RequireObject(*view, Quoted("view"));
    if (const Json* unit = Member(*view, "unit"))
        file.view.unit =
            GetOneOf(*unit, where + Quoted("unit"), kAxisUnits, "1、10、100、1000或10000");
    if (const Json* scale = Member(*view, "pixelsPerUnit")) {
        const double p = GetNumber(*scale, where + Quoted("pixelsPerUnit"));
        if (p < kMinPixelsPerUnit || p > kMaxPixelsPerUnit)
            Refuse(where + Quoted("pixelsPerUnit") + "应在0.001到10000之间");
        file.view.pixelsPerUnit = p;
    }
    if (const Json* origin = Member(*view, "origin")) {
        const std::string what = where + Quoted("origin");
        // The size has to be known before the elements are indexed, as a const JSON array does not
        // check the index. Both coordinates are set together, and WriteProblemFile writes the
        // origin only as a pair.
        if (!origin->is_array() || origin->size() != 2)
            Refuse(what + "应为两个整数，如[400, 300]");
        file.view.originX = GetInt((*origin)[0], what, -kMaxOriginPixels, kMaxOriginPixels);
        file.view.originY = GetInt((*origin)[1], what, -kMaxOriginPixels, kMaxOriginPixels);
    }
    if (const Json* large = Member(*view, "largePrint"))
        file.view.largePrint = GetBool(*large, where + Quoted("largePrint"));
    if (const Json* whole = Member(*view, "wholePoints"))
        file.view.wholePoints = GetBool(*whole, where + Quoted("wholePoints"));
}

void ReadNotes(const Json& root, ProblemFile& file) {
    const Json* notes = Member(root, "notes");
    if (!notes)
        return;
    RequireArray(*notes, Quoted("notes"));
    // Tested before any note is read, so an overlong list is refused whatever its items hold.
    if (notes->size() > kMaxNotes)
        Refuse("文字注释有" + std::to_string(notes->size()) + "条，最多" +
               std::to_string(kMaxNotes) + "条");
    std::size_t number = 0;
    for (const Json& item : *notes) {
        const std::string which = "第" + std::to_string(++number) + "条文字注释的";
        RequireObject(item, "第" + std::to_string(number) + "条文字注释");
        // Every key of a note is optional: {} gives an empty text at (0, 0) with unit 1. Unlike
        // rows, equal notes are not merged.
        ProblemNote note;
        if (const Json* v = Member(item, "text"))
            note.text = GetString(*v, which + Quoted("text"));
        if (const Json* v = Member(item, "x"))
            note.x = GetNumber(*v, which + Quoted("x"));
        if (const Json* v = Member(item, "y"))
            note.y = GetNumber(*v, which + Quoted("y"));
        if (const Json* v = Member(item, "unit"))
            note.unit = GetOneOf(*v, which + Quoted("unit"), kAxisUnits, "1、10、100、1000或10000");
        if (const Json* v = Member(item, "font"))
            note.font = GetString(*v, which + Quoted("font"));
        if (const Json* v = Member(item, "colour"))
            note.colour = GetColour(*v, which + Quoted("colour"));
        file.notes.push_back(std::move(note));
    }
}

// The order of the checks matters: the cheap size test comes first, and the parser sees only valid
// UTF-8 of limited depth.
ProblemFile ParseProblem(std::string_view bytes) {
    // Exactly the limit is still accepted. The shift turns bytes into megabytes for the message: 4
    // << 20 bytes is shown as 4.
    if (bytes.size() > kProblemFileMaxBytes)
        Refuse("文件太大（超过" + std::to_string(kProblemFileMaxBytes >> 20) +
               " MB），不是Lumeqa问题文件");
    // The offset is made one-based for the reader: offset 0 is reported as byte 1.
    if (const auto bad = FirstBadUtf8(bytes))
        Refuse("第" + std::to_string(*bad + 1) + "个字节起不是有效的UTF-8文字");
    if (NestsDeeperThan(bytes, kProblemFileMaxDepth))
        Refuse("数组或对象嵌套超过" + std::to_string(kProblemFileMaxDepth) + "层");
    Json root;
    try {
        root = Json::parse(bytes.begin(), bytes.end());
    } catch (const Json::parse_error& e) {
        Refuse("不是有效的JSON（第" + std::to_string(e.byte) + "个字节附近有错）");
    }
    RequireObject(root, "文件内容");
    ReadHeader(root);
    ProblemFile file;
    // The accuracy first: the rows are parsed with it, as the add command would.
    ReadSettings(root, file);
    ReadRows(root, file);
    ReadView(root, file);
    ReadNotes(root, file);
    return file;
}
} // namespace

// "#12aBcd" passes; "#fff" fails on its length. The cast is needed because isxdigit is undefined
// for a negative char, which a byte of non-ASCII text can be.
bool IsColourText(std::string_view text) {
    if (text.size() != 7 || text[0] != '#')
        return false;
    for (const char ch : text.substr(1))
        if (!std::isxdigit(static_cast<unsigned char>(ch)))
            return false;
    return true;
}

std::string ProblemFileErrorText(std::string_view fileName, std::string_view reason) {
    return "无法打开问题文件“" + std::string(fileName) + "”：" + std::string(reason);
}

// result.file is assigned only when ParseProblem returns, so after a refusal it stays empty and
// ok() is false. FileRefusal needs its own handler because it does not derive from std::exception.
ProblemFileRead ReadProblemFile(std::string_view bytes, std::string_view fileName) {
    ProblemFileRead result;
    try {
        result.file = ParseProblem(bytes);
    } catch (const FileRefusal& refusal) {
        result.error = ProblemFileErrorText(fileName, refusal.reason);
    } catch (const std::exception& e) { // out of memory, or a JSON fault not foreseen above
        result.error = ProblemFileErrorText(fileName, e.what());
    }
    return result;
}

ProblemFileRead LoadProblemFile(const std::string& path) {
    std::error_code ec;
    // Asked first because on some platforms a directory opens as a stream and fails only when
    // read. The error_code overload does not throw on a filesystem error; a path that cannot be
    // examined goes on to the open below, which reports it.
    if (std::filesystem::is_directory(path, ec))
        return {std::nullopt, ProblemFileErrorText(path, "这是一个文件夹")};
    // Binary mode keeps the byte positions named in messages equal to those in the file.
    std::ifstream in(path, std::ios::binary);
    if (!in)
        return {std::nullopt, ProblemFileErrorText(path, "文件不存在或无法读取")};
    // One byte past the limit is enough to know the file is too big.
    std::string bytes(kProblemFileMaxBytes + 1, '\0');
    in.read(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    // A file shorter than the buffer sets the end and fail bits, which is the usual case, so only
    // bad() counts as a read error.
    if (in.bad())
        return {std::nullopt, ProblemFileErrorText(path, "读取文件时出错")};
    // Cuts the buffer to what was read. A file over the limit leaves limit + 1 bytes, which the
    // size test in ParseProblem then refuses.
    bytes.resize(static_cast<std::size_t>(in.gcount()));
    return ReadProblemFile(bytes, path);
}

// OrderedJson keeps keys in the order they are inserted, so the order of the statements below is
// the order in the file.
std::string WriteProblemFile(const ProblemFile& file) {
    OrderedJson root;
    root["format"] = kProblemFileFormat;
    root["version"] = kProblemFileVersion;
    // Made an array explicitly: with no rows a default value would be written as null, which
    // ReadRows refuses. The notes below need the same.
    OrderedJson rows = OrderedJson::array();
    // The library takes a braced list of pairs as an object when each pair begins with a string,
    // as here.
    for (const ProblemRow& row : file.rows)
        rows.push_back(OrderedJson{{"text", row.text}, {"colour", row.colour}});
    root["constraints"] = std::move(rows);
    root["objective"] = OrderedJson{{"text", file.objectiveText}, {"on", file.objectiveOn}};
    // The reverse of the mapping in ReadSettings. Any factor other than 1 and 10 is written as
    // 0.01.
    if (file.precisionFactor == 1)
        root["accuracy"] = 1;
    else
        root["accuracy"] = file.precisionFactor == 10 ? 0.1 : 0.01;
    root["decimals"] = file.decimals;
    // Left out when off: the files of programs that do not know the key stay as they were.
    if (file.fractions)
        root["fractions"] = true;
    if (file.parameter)
        root["parameter"] = *file.parameter;
    root["grid"] = file.grid;
    OrderedJson view;
    view["unit"] = file.view.unit;
    // An unset scale or origin is left out, so that reading the file leaves it to the window
    // again. An origin with only one coordinate set is not written, since the reader takes two or
    // none.
    if (file.view.pixelsPerUnit)
        view["pixelsPerUnit"] = *file.view.pixelsPerUnit;
    if (file.view.originX && file.view.originY)
        view["origin"] = OrderedJson::array({*file.view.originX, *file.view.originY});
    // Written only when on, so that files of the usual view read as they always did.
    if (file.view.largePrint)
        view["largePrint"] = true;
    if (file.view.wholePoints)
        view["wholePoints"] = true;
    root["view"] = std::move(view);
    OrderedJson notes = OrderedJson::array();
    for (const ProblemNote& note : file.notes)
        notes.push_back(OrderedJson{{"text", note.text},
                                    {"x", note.x},
                                    {"y", note.y},
                                    {"unit", note.unit},
                                    {"font", note.font},
                                    {"colour", note.colour}});
    root["notes"] = std::move(notes);
    // Invalid UTF-8 in a text (not possible from the window) is replaced, never thrown.
    return root.dump(2, ' ', false, OrderedJson::error_handler_t::replace) + "\n";
}
