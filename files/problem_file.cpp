#include "problem_file.h"

#include "conversions.h"
#include "field_reader.h"
#include "whole_files.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QJsonParseError>
#include <QVariant>

#include <algorithm>
#include <cmath>
#include <functional>

#include <fcntl.h>
#include <sys/stat.h>

namespace {

// What Qt's JSON parser found, in words.
const char* ParseErrorText(QJsonParseError::ParseError error)
{
    switch (error) {
    case QJsonParseError::UnterminatedObject:
        return "нет запятой или скобки «}», закрывающей объект";
    case QJsonParseError::MissingNameSeparator:
        return "после имени поля нет двоеточия";
    case QJsonParseError::UnterminatedArray:
        return "нет запятой или скобки «]», закрывающей массив";
    case QJsonParseError::MissingValueSeparator:
        return "между значениями нет запятой";
    case QJsonParseError::IllegalValue:
        return "недопустимое значение";
    case QJsonParseError::TerminationByNumber:
        return "текст обрывается на числе";
    case QJsonParseError::IllegalNumber:
        return "неверно записано число";
    case QJsonParseError::IllegalEscapeSequence:
        return "недопустимый знак после «\\» в строке";
    case QJsonParseError::IllegalUTF8String:
        return "в строке есть байты не в кодировке UTF-8";
    case QJsonParseError::UnterminatedString:
        return "строка не закрыта кавычкой";
    case QJsonParseError::MissingObject:
        return "после запятой нет значения";
    case QJsonParseError::DeepNesting:
        return "слишком глубокая вложенность";
    case QJsonParseError::DocumentTooLarge:
        return "документ слишком велик";
    case QJsonParseError::GarbageAtEnd:
        return "после конца документа есть ещё текст";
    case QJsonParseError::NoError:
        break;
    }
    return "ошибка разбора";
}

// Line and column, from 1, of the character at byte `offset`: a byte that does
// not continue a UTF-8 sequence starts a character; a leading byte order mark
// is none.
std::string Position(const QByteArray& bytes, qsizetype offset)
{
    offset = std::clamp<qsizetype>(offset, 0, bytes.size());
    qsizetype start = bytes.startsWith("\xEF\xBB\xBF") ? 3 : 0;
    int64_t line = 1;
    for (qsizetype k = start; k < offset; ++k)
        if (bytes[k] == '\n') ++line, start = k + 1;
    int64_t column = 1;
    for (qsizetype k = start; k < offset; ++k)
        if ((static_cast<unsigned char>(bytes[k]) & 0xC0) != 0x80) ++column;
    return "строка " + IntToStr(line) + ", столбец " + IntToStr(column);
}

// A value as a message names it: a number or a short string as written, else its kind.
std::string Describe(const QJsonValue& value)
{
    constexpr qsizetype ShownString = 12;
    switch (value.type()) {
    case QJsonValue::Double:
        return value.toVariant().toString().toStdString();  // an integer exactly, else the shortest form
    case QJsonValue::String:
        if (value.toString().size() > ShownString) return "строка";
        // Quoted and escaped as JSON writes it: no control character reaches the message.
        return "строка " +
               QJsonDocument(QJsonArray{value}).toJson(QJsonDocument::Compact).chopped(1).mid(1).toStdString();
    case QJsonValue::Bool:
        return value.toBool() ? "true" : "false";
    case QJsonValue::Null:
        return "null";
    case QJsonValue::Array:
        return "массив";
    case QJsonValue::Object:
        return "объект";
    case QJsonValue::Undefined:
        break;
    }
    return "ничего";
}

// Built by appending: GCC 12 warns wrongly about "[" + std::string.
std::string Index(int k)
{
    return std::string("[").append(IntToStr(k)).append("]");
}

std::string Cell(int row, int column)
{
    return std::string("A").append(IntToStr(row)).append("B").append(IntToStr(column));
}

// Takes the fields of the file one by one; the first fault ends the reading
// with its message.
class Reader : public FieldReader {
public:
    using FieldReader::FieldReader;

    // Array `name` of three rows of four numbers into `out`, row by row;
    // `noun` says what a number is ("стоимость").
    bool Rows(const QJsonValue& value, const std::string& name, const std::string& noun, int16_t* out)
    {
        const auto rows = Array(value, name, 3, "строк", "строки");
        if (!rows) return false;
        for (int i = 1; i <= 3; ++i) {
            const auto meaning = [&](int j) { return noun + " " + Cell(i, j); };
            if (!Numbers(rows->at(i - 1), name + Index(i), 4, meaning, out + 4 * (i - 1))) return false;
        }
        return true;
    }

    // Array `name` of `count` numbers into `out`; meaning(k) says what number k is.
    bool Numbers(const QJsonValue& value, const std::string& name, int count,
                 const std::function<std::string(int)>& meaning, int16_t* out)
    {
        const auto numbers = Array(value, name, count, "чисел", "числа");
        if (!numbers) return false;
        for (int k = 1; k <= count; ++k)
            if (!Number(numbers->at(k - 1), name + Index(k), meaning(k), out[k - 1])) return false;
        return true;
    }

private:
    // An array of `count` items ("из 3 строк", "3 строки").
    std::optional<QJsonArray> Array(const QJsonValue& value, const std::string& name, int count, const char* itemsOf,
                                    const char* items)
    {
        const std::string size = IntToStr(count);
        if (!value.isArray())
            return Fail("Поле " + Field(name) + " должно быть массивом из " + size + " " + itemsOf + ", а в нём " +
                        Describe(value) + ".");
        const QJsonArray array = value.toArray();
        if (array.size() != count)
            return Fail("В поле " + Field(name) + " должно быть " + size + " " + items + ", а их " +
                        IntToStr(array.size()) + ".");
        return array;
    }

    // An integer in the range of a box: 1e3 and 1000.0 are 1000, 1.5 is none.
    bool Number(const QJsonValue& value, const std::string& name, const std::string& meaning, int16_t& out)
    {
        const std::string field = Field(name) + " (" + meaning + ")";
        const double number = value.toDouble();
        if (!value.isDouble() || number != std::trunc(number)) {
            Fail("Поле " + field + " должно быть целым числом, а в нём " + Describe(value) + ".");
            return false;
        }
        // Compared as a double: a number far out of range has no integer.
        if (number < double(MinSeedNumber) || number > double(MaxSeedNumber)) {
            Fail("Число " + Describe(value) + " в поле " + field +
                 " вне допустимого диапазона: допустимы числа от -32768 до 32767.");
            return false;
        }
        out = static_cast<int16_t>(number);
        return true;
    }
};

std::optional<ProblemFile> ReadDocument(const QJsonObject& root, std::string& error)
{
    Reader reader(error);
    const auto problem = reader.Required(root, "problem", "problem");
    if (!problem) return std::nullopt;
    if (!problem->isObject())
        return reader.Fail("Поле «problem» должно быть объектом с полями costs, stocks и needs, а в нём " +
                           Describe(*problem) + ".");
    const QJsonObject fields = problem->toObject();
    ProblemFile file;
    int16_t* numbers = file.numbers.data();
    const auto costs = reader.Required(fields, "costs", "problem.costs");
    if (!costs || !reader.Rows(*costs, "problem.costs", "стоимость", numbers + CostBox(1, 1) - 1)) return std::nullopt;
    const auto stocks = reader.Required(fields, "stocks", "problem.stocks");
    const auto stock = [](int k) { return "запас A" + IntToStr(k); };
    if (!stocks || !reader.Numbers(*stocks, "problem.stocks", 3, stock, numbers + StockBox(1) - 1)) return std::nullopt;
    const auto needs = reader.Required(fields, "needs", "problem.needs");
    const auto need = [](int k) { return "потребность B" + IntToStr(k); };
    if (!needs || !reader.Numbers(*needs, "problem.needs", 4, need, numbers + NeedBox(1) - 1)) return std::nullopt;

    const QJsonValue plan = root.value("plan");
    if (!plan.isUndefined() && !reader.Rows(plan, "plan", "поставка", file.plan.emplace().data())) return std::nullopt;
    return file;
}

const char TooLarge[] = "Файл слишком большой: больше 1 МБ.";

// Why the file at a path cannot be opened, from the errno value of stat() or open().
std::string OpenReason(int error)
{
    switch (error) {
    case ENOENT:
        return "Такого файла нет.";
    case EACCES:
        return "Файл не открывается для чтения: нет доступа.";
    case ELOOP:
        return "Символические ссылки на пути к файлу замыкаются в петлю.";
    case ENAMETOOLONG:
        return "Имя файла слишком длинное.";
    case ENOTDIR:
        return "Часть пути к файлу — не папка.";
    default:
        return "Файл не открывается: " + SystemReason(error) + ".";
    }
}

// Why a file of this kind is not read, or "" for a regular file: reading a
// FIFO or a device would wait for a writer that may never come.
std::string KindReason(mode_t mode)
{
    if (S_ISREG(mode)) return {};
    if (S_ISDIR(mode)) return "Это папка, а не файл.";
    if (S_ISFIFO(mode)) return "Это именованный канал (FIFO), а не обычный файл.";
    if (S_ISSOCK(mode)) return "Это сокет, а не обычный файл.";
    if (S_ISCHR(mode) || S_ISBLK(mode)) return "Это устройство, а не обычный файл.";
    return "Это не обычный файл.";
}

QByteArray List(const int16_t* numbers, int count)
{
    QByteArray text = "[";
    for (int k = 0; k < count; ++k) text += (k > 0 ? ", " : "") + QByteArray::number(numbers[k]);
    return text + "]";
}

QByteArray Rows(const int16_t* numbers)
{
    return "[" + List(numbers, 4) + ", " + List(numbers + 4, 4) + ", " + List(numbers + 8, 4) + "]";
}

}  // namespace

std::optional<QJsonObject> ParseProblemJson(const QByteArray& bytes, std::string& error)
{
    if (bytes.size() > MaxProblemFileBytes) {
        error = TooLarge;
        return std::nullopt;
    }
    if (bytes.trimmed().isEmpty()) {
        error = "Файл пуст.";
        return std::nullopt;
    }
    QJsonParseError parse;
    const QJsonDocument document = QJsonDocument::fromJson(bytes, &parse);
    if (parse.error != QJsonParseError::NoError) {
        error = "Файл не в формате JSON в кодировке UTF-8: " + Position(bytes, parse.offset) + " — " +
                ParseErrorText(parse.error) + ".";
        return std::nullopt;
    }
    if (!document.isObject()) {
        error = "В файле должен быть объект JSON {\"problem\": …}, а в нём массив.";
        return std::nullopt;
    }
    return document.object();
}

std::optional<ProblemFile> ParseProblemFile(const QByteArray& bytes, std::string& error)
{
    const std::optional<QJsonObject> root = ParseProblemJson(bytes, error);
    if (!root) return std::nullopt;
    return ReadDocument(*root, error);
}

QByteArray ProblemFileText(const ProblemFile& problem)
{
    const int16_t* numbers = problem.numbers.data();
    QByteArray text = "{\n  \"problem\": {\"costs\": " + Rows(numbers + CostBox(1, 1) - 1) +
                      ", \"stocks\": " + List(numbers + StockBox(1) - 1, 3) +
                      ", \"needs\": " + List(numbers + NeedBox(1) - 1, 4) + "}";
    if (problem.plan) text += ",\n  \"plan\": " + Rows(problem.plan->data());
    return text + "\n}\n";
}

std::optional<QByteArray> ReadProblemBytes(QFile& file, std::string& error)
{
    // Read in a loop: a pipe gives what it has at a time.
    QByteArray bytes;
    while (bytes.size() <= MaxProblemFileBytes) {
        const QByteArray part = file.read(MaxProblemFileBytes + 1 - bytes.size());
        if (part.isEmpty()) break;
        bytes += part;
    }
    if (file.error() != QFileDevice::NoError) {
        error = "Файл не прочитан: ошибка чтения.";
        return std::nullopt;
    }
    return bytes;
}

std::optional<ProblemFile> ReadProblemFile(QFile& file, std::string& error)
{
    const std::optional<QByteArray> bytes = ReadProblemBytes(file, error);
    if (!bytes) return std::nullopt;
    return ParseProblemFile(*bytes, error);
}

std::optional<QByteArray> LoadProblemBytes(const std::string& path, std::string& error)
{
    struct stat info {};
    if (stat(path.c_str(), &info) != 0) {
        error = OpenReason(errno);
        return std::nullopt;
    }
    error = KindReason(info.st_mode);
    if (error.empty() && info.st_size > MaxProblemFileBytes) error = TooLarge;  // refused unread
    if (!error.empty()) return std::nullopt;
    // Not waiting, should the name have become a FIFO since it was looked at.
    const int descriptor = open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (descriptor < 0) {
        error = OpenReason(errno);
        return std::nullopt;
    }
    QFile file;
    file.open(descriptor, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle);
    if (fstat(descriptor, &info) == 0) error = KindReason(info.st_mode);
    if (!error.empty()) return std::nullopt;
    return ReadProblemBytes(file, error);
}

std::optional<ProblemFile> LoadProblemFile(const std::string& path, std::string& error)
{
    const std::optional<QByteArray> bytes = LoadProblemBytes(path, error);
    if (!bytes) return std::nullopt;
    return ParseProblemFile(*bytes, error);
}

bool SaveProblemFile(const std::string& path, const ProblemFile& problem, std::string& error)
{
    const QByteArray text = ProblemFileText(problem);
    const auto failure = WriteWholeFiles({{path, {text.constData(), size_t(text.size())}}});
    if (failure) error = failure->reason;
    return !failure;
}
