/*
 * Shows table pictures inside a QTextDocument as objects that are painted, not as bitmaps.
 * DocumentPictures gathers the pictures part by part, PictureSource names the image that holds a
 * picture's place in the HTML, and EmbedPictures turns each such image into a text object with the
 * picture's number. From then on Qt asks PictureHandler for the object's size while it lays the
 * text out, and for its drawing while it paints. The number is an index into the part's vector, so
 * the HTML has to count pictures in the order in which DocumentPictures collects them. The
 * pictures are plain pointers into the Document, which must outlive the laid-out text.
 */
#include "document_pictures.h"

#include "picture_colours.h"
#include "table_painter.h"

#include <QAbstractTextDocumentLayout>
#include <QPaintDevice>
#include <QPainter>
#include <QSizeF>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextObjectInterface>

#include <algorithm>
#include <utility>

namespace {

constexpr char SourcePrefix[] = "table-picture:";
// The handler is registered under this type and the formats carry it, so both must use the same
// value; Qt leaves the types from UserObject up to applications.
constexpr int PictureObject = QTextFormat::UserObject + 1;
constexpr int PictureNumber = QTextFormat::UserProperty + 1;

// registerHandler finds the interface by qobject_cast, which needs Q_INTERFACES here; Q_OBJECT in
// a .cpp file needs the .moc included at its end.
class PictureHandler : public QObject, public QTextObjectInterface {
    Q_OBJECT
    Q_INTERFACES(QTextObjectInterface)
public:
    PictureHandler(QTextDocument& text, std::vector<const TablePicture*> pictures, QSizeF most)
        : QObject(&text), pictures_(std::move(pictures)), most_(most)
    {
    }

    // The size in the device's pixels, taking a layout unit as a point. At 144 dpi perPoint is 2,
    // so a picture 300 wide takes 600 pixels; on a page 450 wide it is scaled by 0.75, its height
    // with it.
    QSizeF intrinsicSize(QTextDocument* text, int, const QTextFormat& format) override
    {
        const PictureLayout layout = LayOutPicture(Picture(format));
        const QPaintDevice* device = text->documentLayout()->paintDevice();
        const double perPoint = (device ? device->logicalDpiX() : 72) / 72.0;
        const double width = layout.width * perPoint, height = layout.height * perPoint;
        const double page = text->pageSize().width();
        // Before the text has a page size its width is not positive, and the picture keeps its
        // full size; setting the size later lays the text out again.
        double scale = page > 0 ? std::min(1.0, page / width) : 1.0;
        if (!most_.isEmpty())
            scale = std::min({scale, most_.width() * perPoint / width, most_.height() * perPoint / height});
        return {width * scale, height * scale};
    }

    void drawObject(QPainter* painter, const QRectF& rect, QTextDocument*, int, const QTextFormat& format) override
    {
        const TablePicture& picture = Picture(format);
        const PictureLayout layout = LayOutPicture(picture);
        painter->save();
        painter->translate(rect.topLeft());
        // Qt's rectangle has the size from intrinsicSize, so this undoes both the resolution and
        // the scaling down, and PaintTable can draw in layout units.
        painter->scale(rect.width() / layout.width, rect.height() / layout.height);
        PaintTable(*painter, picture, LightPictureColours);
        painter->restore();
    }

private:
    const TablePicture& Picture(const QTextFormat& format) const
    {
        // A format without the number reads as 0; a number outside the vector makes at() throw.
        return *pictures_.at(size_t(format.intProperty(PictureNumber)));
    }

    const std::vector<const TablePicture*> pictures_;
    const QSizeF most_;  // in points; empty for the page's width alone
};

}  // namespace

std::vector<std::vector<const TablePicture*>> DocumentPictures(const Document& document)
{
    std::vector<std::vector<const TablePicture*>> parts;
    for (const auto& [first, end] : DocumentParts(document)) {
        std::vector<const TablePicture*>& pictures = parts.emplace_back();
        const auto collect = [&pictures](const std::vector<ReportLine>& lines) {
            for (const ReportLine& line : lines)
                if (line.picture) pictures.push_back(line.picture.get());
        };
        // The opening is laid out in the part that starts with section 0, ahead of that section,
        // so its pictures take the first numbers.
        if (first == 0) collect(document.opening);
        for (size_t k = first; k < end; ++k) collect(document.sections[k].lines);
    }
    return parts;
}

std::string PictureSource(int index)
{
    return SourcePrefix + std::to_string(index);
}

void EmbedPictures(QTextDocument& text, std::vector<const TablePicture*> pictures, QSizeF most)
{
    // The handler is a child of the text, which deletes it.
    text.documentLayout()->registerHandler(PictureObject, new PictureHandler(text, std::move(pictures), most));
    // The images' places first: a changed format would end the fragments walked.
    std::vector<std::pair<int, int>> places;  // position, number
    for (QTextBlock block = text.begin(); block.isValid(); block = block.next())
        for (auto fragment = block.begin(); !fragment.atEnd(); ++fragment) {
            const QTextCharFormat format = fragment.fragment().charFormat();
            const QString name = format.isImageFormat() ? format.toImageFormat().name() : QString();
            // sizeof counts the closing zero, so 15 - 1 skips the 14 characters of the prefix:
            // "table-picture:3" gives 3. Other images stay as they are.
            if (name.startsWith(SourcePrefix))
                places.emplace_back(fragment.fragment().position(), name.mid(int(sizeof SourcePrefix) - 1).toInt());
        }
    for (const auto& [position, number] : places) {
        QTextCursor cursor(&text);
        cursor.setPosition(position);
        // An image is one character in the text. Only its format is replaced, so the positions
        // still to come stay right.
        cursor.setPosition(position + 1, QTextCursor::KeepAnchor);
        QTextCharFormat object;
        object.setObjectType(PictureObject);
        object.setProperty(PictureNumber, number);
        cursor.setCharFormat(object);
    }
}

#include "document_pictures.moc"
