#pragma once
// Parses of constraint texts kept by text and PrecisionFactor.
//
// Stored rows are parsed again by every redraw, shading pass, intersection run and pointer
// move; parsing is a pure function of (text, PrecisionFactor), so a stored outcome applied
// with ApplyInequalityParse has exactly the effect of parsing anew, including the outputs a
// run leaves untouched.

#include "model/inequality_parser.h"

#include <cstddef>
#include <functional>
#include <string>
#include <string_view>
#include <unordered_map>

class ParsedRowCache {
  public:
    /// The outcome of parsing `text` with `precisionFactor`, computed on first use. The
    /// reference stays valid until the next call of Lookup or Clear.
    const InequalityParseOutcome& Lookup(std::string_view text, int precisionFactor);

    /// Same effect as ParseInequality(text, precisionFactor, io).
    void Parse(std::string_view text, int precisionFactor, InequalityParse& io) {
        ApplyInequalityParse(Lookup(text, precisionFactor), io);
    }

    std::size_t size() const { return entries_.size(); }
    void Clear() { entries_.clear(); }

  private:
    struct Key {
        std::string text;
        int precisionFactor;
    };
    struct KeyView {
        std::string_view text;
        int precisionFactor;
    };
    struct KeyHash {
        using is_transparent = void;
        std::size_t operator()(const KeyView& k) const {
            return std::hash<std::string_view>{}(k.text) ^
                   (static_cast<std::size_t>(k.precisionFactor) * 0x9E3779B97F4A7C15ull);
        }
        std::size_t operator()(const Key& k) const {
            return (*this)(KeyView{k.text, k.precisionFactor});
        }
    };
    struct KeyEqual {
        using is_transparent = void;
        static KeyView View(const Key& k) { return {k.text, k.precisionFactor}; }
        static KeyView View(const KeyView& k) { return k; }
        template <class L, class R> bool operator()(const L& l, const R& r) const {
            const KeyView a = View(l), b = View(r);
            return a.precisionFactor == b.precisionFactor && a.text == b.text;
        }
    };
    std::unordered_map<Key, InequalityParseOutcome, KeyHash, KeyEqual> entries_;
};
