/*
 * Reads one batch line in a single forward pass, without building a JSON document, and returns
 * nothing as soon as the line leaves the expected shape. Object walks the members and Value hands
 * each to the reader for its type; all of them move one shared cursor, pos_, which never goes
 * back. A failed read leaves the cursor and the request half changed, so a scanner serves one line
 * and its request is dropped on failure.
 */
#include "batch_request.h"

namespace {

/// One pass over a line of the usual shape; every method returns false where the line leaves
/// that shape (which is not to say that it is not good JSON: the document reader decides).
class PlainLineScanner {
  public:
    explicit PlainLineScanner(std::string_view text) : text_(text) {}

    bool Object(BatchRequest& request) {
        if (!Expect('{'))
            return false;
        bool seen[kKeyCount] = {};
        for (bool first = true;; first = false) {
            SkipBlanks();
            // The first member needs no comma. `{}` therefore goes on to Text, which fails at the
            // brace, and so does a comma right before the closing brace.
            if (!first && !Expect(','))
                // A line without "constraints" is refused: the document reader words why.
                return Expect('}') && AtEnd() && seen[kConstraints];
            std::string_view key;
            if (!Text(key) || !Expect(':'))
                return false;
            const int which = KeyIndex(key);
            if (which < 0 || seen[which])
                return false; // another key, or one given twice: the document reader decides
            seen[which] = true;
            if (!Value(which, request))
                return false;
        }
    }

  private:
    // The order is shared with kKeys and indexes `seen`: a new key goes before kKeyCount and at
    // the same place in kKeys.
    enum Key { kConstraints, kObjective, kInteger, kSteps, kRegion, kId, kKeyCount };

    static int KeyIndex(std::string_view key) {
        static constexpr std::string_view kKeys[kKeyCount] = {"constraints", "objective", "integer",
                                                              "steps",       "region",    "id"};
        for (int k = 0; k < kKeyCount; ++k)
            if (key == kKeys[k])
                return k;
        return -1;
    }

    // A null objective is accepted and leaves the option as it was; the three switches take only
    // true or false.
    bool Value(int which, BatchRequest& request) {
        CliOptions& options = request.options;
        std::string_view text;
        switch (which) {
        case kConstraints:
            return TextList(options.constraints);
        case kObjective:
            if (Literal("null"))
                return true;
            if (!Text(text))
                return false;
            options.objective.emplace(text);
            return true;
        case kInteger:
            return Boolean(options.integer);
        case kSteps:
            return Boolean(options.steps);
        case kRegion:
            return Boolean(options.region);
        case kId:
            return Id(request.id);
        }
        return false;
    }

    bool TextList(std::vector<std::string>& texts) {
        if (!Expect('['))
            return false;
        SkipBlanks();
        // Only an empty list may close here. After a comma the loop demands another text, so
        // `["a",]` is refused.
        if (Peek() == ']') {
            ++pos_;
            return true;
        }
        for (;;) {
            std::string_view text;
            if (!Text(text))
                return false;
            // The view points into the line, so the text is copied to outlive it.
            texts.emplace_back(text);
            SkipBlanks();
            if (Peek() == ']') {
                ++pos_;
                return true;
            }
            if (!Expect(','))
                return false;
        }
    }

    /// A text without escapes or control characters (the line is well-formed UTF-8 already).
    bool Text(std::string_view& text) {
        if (!Expect('"'))
            return false;
        const std::size_t start = pos_;
        for (; pos_ < text_.size(); ++pos_) {
            // Where char is signed, UTF-8 bytes from 0x80 up would be negative and pass for
            // control characters below.
            const auto c = static_cast<unsigned char>(text_[pos_]);
            if (c == '"') {
                text = text_.substr(start, pos_ - start);
                ++pos_;
                return true;
            }
            if (c == '\\' || c < 0x20)
                return false;
        }
        return false;
    }

    bool Boolean(bool& value) {
        SkipBlanks();
        if (Literal("true"))
            value = true;
        else if (Literal("false"))
            value = false;
        else
            return false;
        return true;
    }

    /// null, a text, or a whole number of at most 18 digits written as JSON writes it back.
    bool Id(std::string& id) {
        // Blanks go first, so that `start` below lies on the first character of the value and the
        // copied slice holds none.
        SkipBlanks();
        if (Literal("null")) {
            id = "null";
            return true;
        }
        if (Peek() == '"') {
            const std::size_t start = pos_;
            std::string_view text;
            if (!Text(text))
                return false;
            // The slice keeps both quotes, so the id is stored as JSON, ready to be written back:
            // `"a1"` stays `"a1"`, just as null is stored as the word null.
            id.assign(text_.substr(start, pos_ - start));
            return true;
        }
        const std::size_t start = pos_;
        if (Peek() == '-')
            ++pos_;
        const std::size_t digits = pos_;
        while (Peek() >= '0' && Peek() <= '9')
            ++pos_;
        const std::size_t count = pos_ - digits;
        // A lone minus has no digits and 007 has a leading zero: both are refused, while a single
        // 0 passes. The count is tested first, so text_[digits] is read only when a digit is
        // there.
        if (count == 0 || count > 18 || (count > 1 && text_[digits] == '0'))
            return false;
        if (text_[digits] == '0' && digits != start)
            return false; // "-0" is written back as "0"
        // The digit loop stops at the point of 1.5 or the e of 1e3; without this test the id would
        // be cut to 1 before the rest is looked at.
        if (Peek() == '.' || Peek() == 'e' || Peek() == 'E')
            return false;
        id.assign(text_.substr(start, pos_ - start));
        return true;
    }

    // Matches a prefix only: `trueish` is taken as true here, and the leftover `ish` then fails in
    // Object, which wants a comma or a closing brace. On a mismatch only blanks are consumed, so
    // another word can be tried.
    bool Literal(std::string_view word) {
        SkipBlanks();
        if (!text_.substr(pos_).starts_with(word))
            return false;
        pos_ += word.size();
        return true;
    }

    void SkipBlanks() {
        while (pos_ < text_.size() && (text_[pos_] == ' ' || text_[pos_] == '\t' ||
                                       text_[pos_] == '\n' || text_[pos_] == '\r'))
            ++pos_;
    }

    bool Expect(char c) {
        SkipBlanks();
        if (Peek() != c)
            return false;
        ++pos_;
        return true;
    }

    bool AtEnd() {
        SkipBlanks();
        return pos_ == text_.size();
    }

    // The null character stands for the end, but a null byte in the line looks the same, which is
    // why AtEnd compares positions instead.
    char Peek() const { return pos_ < text_.size() ? text_[pos_] : '\0'; }

    std::string_view text_;
    std::size_t pos_ = 0;
};

} // namespace

std::optional<BatchRequest> ReadPlainBatchRequest(std::string_view line) {
    BatchRequest request;
    if (!PlainLineScanner(line).Object(request))
        return std::nullopt;
    // A line that reads well but combines options wrongly is still returned, with the reason in
    // `refused`.
    request.refused = CheckCliCombination(request.options);
    return request;
}
