#include "link/TextFile.h"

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
