// The readers of .log and index files, which come from users and other programs: the first byte
// picks the run's model, the rest is the file's content read from memory. Whatever the file
// holds, the viewer gets at most its grid's rows of its grid's width, no cell over 19
// characters, and one of its three results; every index line gives no column or four.
#include "link/TextFile.h"
#include "loggers/LoggerDecoding.h"
#include "loggers/LoggerFile.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    if (size < 1)
        return 0;
    const uint8_t selector = data[0];
    const QByteArray text = QByteArray::fromRawData(reinterpret_cast<const char *>(data + 1),
                                                    static_cast<qsizetype>(size - 1));
    const int model = 40 + selector % 6;

    for (const bool larger : {true, false}) {
        const LoggerFile::ViewerFamily &family = LoggerFile::familyOf(larger);
        LoggerFile::LoggerContents contents;
        const int result = LoggerFile::ReadLoggerText(text, family, model, contents);
        if (result != 0 && result != -65 && result != -100)
            std::abort();
        if (contents.rows.size() > LoggerFile::kMaxRows)
            std::abort();
        for (const QStringList &row : contents.rows) {
            if (row.size() != family.columnCount())
                std::abort();
            for (const QString &cell : row) {
                if (cell.size() > LoggerFile::kMaxFieldLength)
                    std::abort();
            }
        }
        // Every row of the export is one CSV record: quoted line ends stay inside quotes.
        const QByteArray csv = LoggerFile::csvText(contents, family);
        if (csv.count('"') % 2 != 0)
            std::abort();
    }

    TextReader index = TextReader::ofText(text);
    QByteArray line;
    while (index.readLine(line)) {
        const qsizetype columns = LoggerDecoding::indexColumns(withoutLineFeed(line)).size();
        if (columns != 0 && columns != 4)
            std::abort();
    }
    return 0;
}
