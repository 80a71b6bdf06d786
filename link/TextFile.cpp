#include "link/TextFile.h"

#include <QStringDecoder>

#ifdef Q_OS_WIN
#include <windows.h>
#endif

TextReader::TextReader(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return;
    m_data = file.readAll();
    m_data.replace("\r\n", "\n");
    m_open = true;
}

TextReader TextReader::ofText(const QByteArray &text)
{
    TextReader reader;
    reader.m_data = text;
    reader.m_data.replace("\r\n", "\n");
    reader.m_open = true;
    return reader;
}

bool TextReader::readPiece(int bufferSize, QByteArray &piece)
{
    piece.clear();
    if (atEnd() || bufferSize < 2)
        return false;
    const qsizetype limit = std::min<qsizetype>(m_data.size(), m_pos + bufferSize - 1);
    qsizetype end = m_pos;
    while (end < limit) {
        if (m_data[end++] == '\n')
            break;
    }
    piece = m_data.mid(m_pos, end - m_pos);
    m_pos = end;
    return true;
}

bool TextReader::readLine(QByteArray &line)
{
    line.clear();
    if (atEnd())
        return false;
    const qsizetype lineFeed = m_data.indexOf('\n', m_pos);
    const qsizetype end = lineFeed < 0 ? m_data.size() : lineFeed + 1;
    line = m_data.mid(m_pos, end - m_pos);
    m_pos = end;
    return true;
}

TextWriter::TextWriter(const QString &path, Mode mode) : m_atomic(mode == Atomic)
{
    if (m_atomic) {
        m_file = std::make_unique<QSaveFile>(path);
        m_open = m_file->open(QIODevice::WriteOnly);
    } else {
        m_file = std::make_unique<QFile>(path);
        const auto flags = mode == Append ? QIODevice::WriteOnly | QIODevice::Append
                                          : QIODevice::WriteOnly | QIODevice::Truncate;
        m_open = m_file->open(flags);
    }
}

TextWriter::~TextWriter()
{
    if (m_open && !m_atomic)
        m_file->close();
    // An uncommitted QSaveFile discards what it wrote: the old file stays as it was.
}

void TextWriter::write(const QByteArray &text)
{
    if (!m_open)
        return;
    if (!writeTextMode(*m_file, text))
        m_failed = true;
}

bool writeTextMode(QIODevice &out, const QByteArray &text)
{
    const QByteArray bytes = QByteArray(text).replace('\n', "\r\n");
    return out.write(bytes) == bytes.size();
}

bool TextWriter::commit()
{
    if (!m_open)
        return false;
    if (m_atomic) {
        m_open = false;
        return static_cast<QSaveFile *>(m_file.get())->commit() && !m_failed;
    }
    return m_file->flush() && !m_failed;
}

bool copyTextFile(const QString &source, const QString &target)
{
    // The source is read whole before the target is touched, and the target replaced only once
    // complete: a missing source, a failed write or a copy onto itself loses nothing.
    TextReader in(source);
    if (!in.isOpen())
        return false;
    TextWriter out(target, TextWriter::Atomic);
    if (!out.isOpen())
        return false;
    QByteArray piece;
    while (in.readPiece(100, piece))
        out.write(piece);
    return out.commit();
}

namespace {

QString fromAnsi(const QByteArray &bytes)
{
#ifdef Q_OS_WIN
    // The user's ANSI code page, not the process's: with the manifest that is UTF-8.
    DWORD codePage = 0;
    if (GetLocaleInfoEx(LOCALE_NAME_USER_DEFAULT,
                        LOCALE_IDEFAULTANSICODEPAGE | LOCALE_RETURN_NUMBER,
                        reinterpret_cast<LPWSTR>(&codePage), sizeof codePage / sizeof(wchar_t))
            == 0
        || codePage == 0 || codePage == CP_UTF8)
        codePage = 1252;
    const int size = static_cast<int>(bytes.size());
    const int length = MultiByteToWideChar(codePage, 0, bytes.constData(), size, nullptr, 0);
    if (length > 0) {
        std::wstring text(static_cast<size_t>(length), L'\0');
        MultiByteToWideChar(codePage, 0, bytes.constData(), size, text.data(), length);
        return QString::fromStdWString(text);
    }
#endif
    // Windows-1252: Latin-1 but for the printable characters at 0x80-0x9F.
    static const char16_t high[32] = {
        0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
        0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
        0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};
    QString text = QString::fromLatin1(bytes);
    for (QChar &c : text) {
        if (c.unicode() >= 0x80 && c.unicode() < 0xA0)
            c = QChar(high[c.unicode() - 0x80]);
    }
    return text;
}

} // namespace

QString fromFileText(const QByteArray &bytes)
{
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    QString text = utf8.decode(bytes);
    if (!utf8.hasError())
        return text;
    return fromAnsi(bytes);
}

QByteArray toFileText(const QString &text)
{
    return text.toUtf8();
}
