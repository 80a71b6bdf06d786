#pragma once

#include <QByteArray>
#include <QFile>
#include <QSaveFile>
#include <QString>

#include <memory>

// Text files behave as they do in Windows text mode on every system, so that files travel
// between a Windows PC and a Linux or macOS one unchanged: "\n" is written as CR LF, and on
// reading a CR just before a LF is dropped before anything else looks at the line.

// Reads a text file as the C library's fgets would with a buffer of `bufferSize` bytes: a piece
// holds at most bufferSize - 1 characters and ends after its line feed when one came within them.
class TextReader
{
public:
    explicit TextReader(const QString &path);
    // Reads text already in memory as if it were the file's content.
    static TextReader ofText(const QByteArray &text);
    bool isOpen() const { return m_open; }
    // The next piece, line feed included when it was read; false at the end of the file.
    bool readPiece(int bufferSize, QByteArray &piece);
    // The next whole line, however long, line feed included when it has one; false at the end.
    bool readLine(QByteArray &line);
    bool atEnd() const { return !m_open || m_pos >= m_data.size(); }

private:
    TextReader() = default;

    QByteArray m_data;
    qsizetype m_pos = 0;
    bool m_open = false;
};

// Writes text with CR LF line ends. Atomic writers (QSaveFile) leave the old file untouched
// until commit(); plain writers write in place, for appending and for files a job fills as it
// goes and must keep whatever it got when it stops.
class TextWriter
{
public:
    enum Mode { Atomic, Truncate, Append };
    TextWriter(const QString &path, Mode mode);
    ~TextWriter();
    bool isOpen() const { return m_open; }
    void write(const QByteArray &text);
    void write(const char *text) { write(QByteArray(text)); }
    // Makes an atomic file visible; for the other modes it flushes. False when anything failed.
    bool commit();

private:
    std::unique_ptr<QFileDevice> m_file;
    bool m_open = false;
    bool m_atomic = false;
    bool m_failed = false;
};

// Writes text to an open device as the program's text files hold it, each "\n" as CR LF: the one
// place of that rule. False when not all of it went out.
bool writeTextMode(QIODevice &out, const QByteArray &text);

// A piece without the line feed that ended it.
inline QByteArray withoutLineFeed(const QByteArray &piece)
{
    return piece.endsWith('\n') ? piece.chopped(1) : piece;
}

// The banner every file of the program begins with.
inline constexpr const char *kBannerRule = "#=====================================";
inline constexpr const char *kBannerTitle = "KAVIRO Veltano S:    PC REMOTE PROGRAM";
// The banner's three lines, each ended by a line feed: written here only.
inline QByteArray fileBanner()
{
    return QByteArray(kBannerRule) + '\n' + kBannerTitle + '\n' + kBannerRule + '\n';
}

// Copies a text file piece by piece through a 100-byte buffer. False when either file cannot be
// opened or the copy cannot be written; the target is then left as it was.
bool copyTextFile(const QString &source, const QString &target);

// Names and paths in the program's own files: written as UTF-8, so that "Łukasz" and "Дмитрий"
// survive whatever code page the system uses; read as UTF-8 when the bytes are UTF-8, else in
// the ANSI code page the older program wrote them in (the user's on Windows, Windows-1252
// elsewhere).
QString fromFileText(const QByteArray &bytes);
QByteArray toFileText(const QString &text);
