// The core's JSON numbers against Qt's JSON writer, which wrote the tool's reports before it
// had its own: the same text for every double, so no script sees the spelling change.

#include "optimise/json_text.h"

#include <QJsonArray>
#include <QJsonDocument>

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <random>

TEST(JsonNumberCrossCheck, SpelledAsQtSpellsThem) {
    std::mt19937_64 random(20261216);
    std::vector<double> values = {0,
                                  1,
                                  -1,
                                  0.1,
                                  1e-4,
                                  1e-5,
                                  1e15,
                                  1e16,
                                  1e21,
                                  123456789012.5,
                                  9007199254740992.0,
                                  9007199254740994.0,
                                  5e-324};
    for (int e = -30; e <= 30; ++e)
        values.push_back(std::pow(10.0, e) * 1.5);
    std::uniform_int_distribution<int> exponent(-320, 300);
    for (int i = 0; i < 20000; ++i) {
        // Random bits give every kind of double; small whole numbers and short decimals are
        // what answers mostly hold.
        std::uint64_t bits = random();
        double any;
        std::memcpy(&any, &bits, sizeof any);
        if (std::isfinite(any))
            values.push_back(any);
        values.push_back(static_cast<double>(static_cast<int>(random() % 2001) - 1000) / 8);
        values.push_back(std::ldexp(static_cast<double>(random() % 1000), exponent(random)));
    }
    for (double value : values) {
        std::string ours;
        AppendJsonNumber(ours, value);
        const QByteArray qt = QJsonDocument(QJsonArray{value}).toJson(QJsonDocument::Compact);
        ASSERT_EQ("[" + ours + "]", qt.toStdString()) << "value " << value;
    }
}
