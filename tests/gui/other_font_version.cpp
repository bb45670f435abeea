// Writes copies of font files that differ from them only in the revision in
// their head table, as another version of the same font would: a system font
// that the program's own Liberation Sans must take precedence over.
// Usage: other_font_version <folder> <font.ttf>...

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QtEndian>

#include <cstdio>

namespace {

// The offset of the table `tag` in a TrueType file, 0 when there is none.
quint32 TableOffset(const QByteArray& font, const char* tag)
{
    const int tables = qFromBigEndian<quint16>(font.constData() + 4);
    for (int i = 0; i < tables; ++i) {
        const int record = 12 + 16 * i;
        if (record + 16 <= font.size() && font.mid(record, 4) == tag)
            return qFromBigEndian<quint32>(font.constData() + record + 8);
    }
    return 0;
}

bool WriteOtherVersion(const QString& source, const QDir& folder)
{
    QFile in(source);
    if (!in.open(QIODevice::ReadOnly)) return false;
    QByteArray font = in.readAll();
    const quint32 head = TableOffset(font, "head");
    if (head == 0 || head + 8 > quint32(font.size())) return false;
    qToBigEndian<quint32>(0x00020000, font.data() + head + 4);  // fontRevision 2.0
    QFile out(folder.filePath(QFileInfo(source).fileName()));
    return out.open(QIODevice::WriteOnly) && out.write(font) == font.size();
}

}  // namespace

int main(int argc, char* argv[])
{
    if (argc < 3) {
        std::fprintf(stderr, "usage: other_font_version <folder> <font.ttf>...\n");
        return 2;
    }
    const QDir folder(argv[1]);
    if (!folder.mkpath(".")) return 1;
    for (int i = 2; i < argc; ++i) {
        if (!WriteOtherVersion(QString::fromLocal8Bit(argv[i]), folder)) {
            std::fprintf(stderr, "other_font_version: cannot rewrite %s\n", argv[i]);
            return 1;
        }
    }
    return 0;
}
