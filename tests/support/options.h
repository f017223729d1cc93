#pragma once
// Options of the test programs' own, given beside GoogleTest's.

#include <QRegularExpression>
#include <QSize>
#include <QString>
#include <cstring>
#include <optional>
#include <string>

// The value of --name=VALUE, when given.
inline std::optional<QString> optionValue(int argc, char** argv, const char* name) {
    const std::string prefix = std::string("--") + name + "=";
    for (int i = 1; i < argc; ++i)
        if (std::strncmp(argv[i], prefix.c_str(), prefix.size()) == 0)
            return QString::fromLocal8Bit(argv[i] + prefix.size());
    return std::nullopt;
}

// The value of --name=WIDTHxHEIGHT, or fallback where it is not given; an invalid
// size where it is given otherwise.
inline QSize sizeOption(int argc, char** argv, const char* name, QSize fallback) {
    const std::optional<QString> value = optionValue(argc, argv, name);
    if (!value)
        return fallback;
    static const QRegularExpression size(QStringLiteral("^(\\d{1,5})x(\\d{1,5})$"));
    const auto m = size.match(*value);
    return m.hasMatch() ? QSize(m.captured(1).toInt(), m.captured(2).toInt()) : QSize();
}

// The value of --name=NUMBER, or fallback where it is not given; -1 where it is
// given otherwise.
inline int countOption(int argc, char** argv, const char* name, int fallback) {
    const std::optional<QString> value = optionValue(argc, argv, name);
    if (!value)
        return fallback;
    bool ok = false;
    const int n = value->toInt(&ok);
    return ok && n >= 0 ? n : -1;
}
