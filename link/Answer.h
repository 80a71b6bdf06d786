#pragma once

#include <QByteArray>

#include <cstdint>

// Reads an instrument answer at fixed positions. Answers can come back shorter than the layout
// they are read with; a position past the end reads as an absent character (0), never past it.
class Answer
{
public:
    Answer() = default;
    explicit Answer(QByteArray text) : m_text(std::move(text)) { }

    const QByteArray &text() const { return m_text; }
    int size() const { return static_cast<int>(m_text.size()); }
    bool isEmpty() const { return m_text.isEmpty(); }

    char at(int pos) const { return pos >= 0 && pos < m_text.size() ? m_text[pos] : '\0'; }

    // Two characters as one byte, upper-case hexadecimal digits only: any other character counts
    // as 0 (the instrument's own rule for numbers). Names are read by Answers::text
    // (link/Answers.h), which takes either case.
    int hexPair(int pos) const { return hexDigit(at(pos)) * 16 + hexDigit(at(pos + 1)); }
    // Four characters as a little-endian 16-bit word (first pair the low byte), signed.
    int16_t word(int pos) const
    {
        return static_cast<int16_t>(hexPair(pos) | (hexPair(pos + 2) << 8));
    }
    // Two characters as a decimal number; a non-digit counts as 0.
    int decimalPair(int pos) const { return decimalDigit(at(pos)) * 10 + decimalDigit(at(pos + 1)); }

    static int hexDigit(char c)
    {
        if (c >= '0' && c <= '9')
            return c - '0';
        if (c >= 'A' && c <= 'F')
            return c - 'A' + 10;
        return 0;
    }
    static bool isDecimalDigit(char c) { return c >= '0' && c <= '9'; }
    static int decimalDigit(char c) { return isDecimalDigit(c) ? c - '0' : 0; }

private:
    QByteArray m_text;
};
