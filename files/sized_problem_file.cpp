/*
 * Converts a transport problem of any size between JSON bytes and a SizedProblemFile, and saves
 * it. Reading runs in a fixed order: the cost table comes first because its shape sizes the stocks
 * and needs, and these together decide the balanced size that an optional plan must have. Reader
 * checks and converts values, while the Read functions walk the arrays and store into the problem
 * or plan through references. The first fault ends the reading with one message, and the
 * half-filled result is dropped. Writing builds text with the same keys and hands it to
 * WriteWholeFiles.
 */
#include "sized_problem_file.h"

#include "core/limits.h"
#include "field_reader.h"
#include "problem_file.h"
#include "solve_json.h"
#include "whole_files.h"

#include <QJsonArray>
#include <QJsonObject>

#include <cmath>
#include <cstdint>
#include <functional>

namespace {

// Built by appending: GCC 12 warns wrongly about a literal before a temporary.
std::string Indexed(const std::string& name, qsizetype k)
{
    return std::string(name).append("[").append(std::to_string(k)).append("]");
}

// Names the JSON type that was found, for the end of a refusal message. Undefined, which Qt gives
// for a missing key, becomes «ничего».
const char* Kind(const QJsonValue& value)
{
    switch (value.type()) {
    case QJsonValue::Double:
        return "число";
    case QJsonValue::String:
        return "строка";
    case QJsonValue::Bool:
        return "true или false";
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

// Takes the fields one by one; the first fault ends the reading with its
// message.
class Reader : public FieldReader {
public:
    using FieldReader::FieldReader;

    // Gives back only a non-empty array, so a caller may take first() without checking the size.
    std::optional<QJsonArray> Array(const QJsonValue& value, const std::string& name)
    {
        if (value.isArray() && !value.toArray().isEmpty()) return value.toArray();
        return Fail("Поле " + Field(name) + " должно быть непустым массивом, а в нём " + Kind(value) + ".");
    }

    // An array of exactly `count` items.
    std::optional<QJsonArray> Array(const QJsonValue& value, const std::string& name, qsizetype count,
                                    const std::string& why)
    {
        const auto array = Array(value, name);
        // A failed first check passes through with its own message; sizes are compared only for a
        // real array.
        if (!array || array->size() == count) return array;
        return Fail("В поле " + Field(name) + " должно быть " + why + " (" + std::to_string(count) + "), а их " +
                    std::to_string(array->size()) + ".");
    }

    std::optional<int64_t> Integer(const QJsonValue& value, const std::string& name, int64_t least, int64_t most)
    {
        const double number = value.toDouble();
        if (!value.isDouble() || number != std::trunc(number) || number < double(least) || number > double(most))
            return Fail("Поле " + Field(name) + " должно быть целым числом от " + std::to_string(least) + " до " +
                        std::to_string(most) + ", а в нём " + Kind(value) + ".");
        return int64_t(number);
    }

    // null and objects are handled before the number, as Integer would refuse both.
    std::optional<Value> Cost(const QJsonValue& value, const std::string& name)
    {
        if (value.isNull()) return Value::BigM();
        if (value.isObject()) return MValue(value.toObject(), name);
        const auto number = Integer(value, name, limits::MinCost, limits::MaxCost);
        if (!number) return std::nullopt;
        return Value(*number);
    }

private:
    // {"M": b, "c": a}, b ≥ 1: a closed route whose cost was written out.
    std::optional<Value> MValue(const QJsonObject& object, const std::string& name)
    {
        // Each step runs only if the one before gave a value, so a bad «M» stops the reading
        // before «c» is looked at and its message stays.
        const auto m = Required(object, "M", name + ".M");
        const auto multiple = m ? Integer(*m, name + ".M", 1, 1) : std::nullopt;
        const auto c = multiple ? Required(object, "c", name + ".c") : std::nullopt;
        const auto plain = c ? Integer(*c, name + ".c", limits::MinCost, limits::MaxCost) : std::nullopt;
        if (!plain) return std::nullopt;
        return Value(*multiple, *plain);
    }
};

// Rows of cells, each as long as the first: a ragged table is refused naming
// its row.
bool ReadTable(Reader& reader, const QJsonArray& rows, const std::string& name, int columns, const std::string& why,
               const std::function<bool(const QJsonValue&, const std::string&, Cell)>& cell)
{
    // The name and the Cell both count from 1: i = 1, j = 2 gives «problem.costs[2][3]» and {2,
    // 3}. The number of rows is not checked here; callers do that first.
    for (qsizetype i = 0; i < rows.size(); ++i) {
        const std::string row = Indexed(name, i + 1);
        const auto items = reader.Array(rows[i], row, columns, why);
        if (!items) return false;
        for (qsizetype j = 0; j < columns; ++j)
            if (!cell((*items)[j], Indexed(row, j + 1), {int(i + 1), int(j + 1)})) return false;
    }
    return true;
}

bool ReadCosts(Reader& reader, const QJsonValue& value, Problem& problem)
{
    const auto rows = reader.Array(value, "problem.costs");
    const auto first = rows ? reader.Array(rows->first(), "problem.costs[1]") : std::nullopt;
    if (!first) return false;
    // Checked before the sizes are narrowed to int and a table is made for them.
    if (rows->size() > limits::MaxSize || first->size() > limits::MaxSize) {
        reader.Fail("В таблице «problem.costs» больше " + std::to_string(limits::MaxSize) + " строк или столбцов.");
        return false;
    }
    // The row count and the first row's length fix the shape, for stocks and needs too, which
    // ReadAmounts relies on. The first row is then read again with the others.
    problem = Problem::Sized(int(rows->size()), int(first->size()));
    return ReadTable(reader, *rows, "problem.costs", problem.columns(), "столько же чисел, сколько в первой строке",
                     [&](const QJsonValue& item, const std::string& name, Cell cell) {
                         const auto cost = reader.Cost(item, name);
                         if (cost) problem.costs(cell.row, cell.column) = *cost;
                         return cost.has_value();
                     });
}

// The expected count is the size `amounts` already has, so ReadCosts must have run on the same
// problem.
bool ReadAmounts(Reader& reader, const QJsonValue& value, const std::string& name, const std::string& why,
                 std::vector<int64_t>& amounts)
{
    const auto items = reader.Array(value, name, qsizetype(amounts.size()), why);
    if (!items) return false;
    for (qsizetype k = 0; k < items->size(); ++k) {
        const auto amount = reader.Integer((*items)[k], Indexed(name, k + 1), limits::MinAmount, limits::MaxAmount);
        if (!amount) return false;
        amounts[std::size_t(k)] = *amount;
    }
    return true;
}

// `plan` must already have the balanced size, since cells are assigned in place. The balanced
// total stock bounds each cell: with a total of 30, numbers from -30 to 30 are accepted.
bool ReadPlan(Reader& reader, const QJsonValue& value, const Problem& balanced, Plan& plan)
{
    const auto rows = reader.Array(value, "plan", balanced.rows(),
                                   "столько же строк, сколько поставщиков, с фиктивным, если он есть");
    if (!rows) return false;
    const int64_t most = balanced.TotalStock();
    return ReadTable(reader, *rows, "plan", balanced.columns(),
                     "столько же чисел, сколько потребителей, с фиктивным, если он есть",
                     [&](const QJsonValue& item, const std::string& name, Cell cell) {
                         const auto amount = reader.Integer(item, name, -most, most);
                         if (amount) plan(cell) = *amount;
                         return amount.has_value();
                     });
}

}  // namespace

std::optional<SizedProblemFile> ParseSizedProblemFile(const QByteArray& bytes, std::string& error)
{
    const std::optional<QJsonObject> root = ParseProblemJson(bytes, error);
    if (!root) return std::nullopt;
    Reader reader(error);
    const auto problem = reader.Required(*root, "problem", "problem");
    if (!problem) return std::nullopt;
    // toObject() of anything but an object is an empty one, so with "problem": 5 the reading ends
    // at the costs.
    const QJsonObject fields = problem->toObject();
    SizedProblemFile file;
    const auto costs = reader.Required(fields, "costs", "problem.costs");
    if (!costs || !ReadCosts(reader, *costs, file.problem)) return std::nullopt;
    const auto stocks = reader.Required(fields, "stocks", "problem.stocks");
    if (!stocks || !ReadAmounts(reader, *stocks, "problem.stocks", "столько же чисел, сколько строк в «problem.costs»",
                                file.problem.stocks))
        return std::nullopt;
    const auto needs = reader.Required(fields, "needs", "problem.needs");
    if (!needs || !ReadAmounts(reader, *needs, "problem.needs", "столько же чисел, сколько столбцов в «problem.costs»",
                               file.problem.needs))
        return std::nullopt;
    // A missing key is Undefined and means no plan. An explicit null is not Undefined, so it
    // reaches ReadPlan and is refused as no array.
    const QJsonValue plan = root->value("plan");
    if (plan.isUndefined()) return file;
    // Stocks 10 and 20 with needs 5, 5 and 10 leave 10 over, so a fictitious column is added and
    // the plan must be 2 rows of 4.
    const Problem balanced = Balance(file.problem).problem;
    if (!ReadPlan(reader, plan, balanced, file.plan.emplace(Plan::For(balanced)))) return std::nullopt;
    return file;
}

bool HasSeedShape(const QByteArray& bytes)
{
    std::string error;
    const std::optional<QJsonObject> root = ParseProblemJson(bytes, error);
    if (!root) return true;  // the window's messages say what is wrong
    // A missing key or a wrong type becomes an empty object or array along this chain, so such a
    // file has 0 rows and gives false. The costs themselves are not checked.
    const QJsonArray rows = root->value("problem").toObject().value("costs").toArray();
    if (rows.size() != 3) return false;
    for (const QJsonValue& row : rows)
        if (row.toArray().size() != 4) return false;
    return true;
}

namespace {

// Indexes run from 1; rows 1, 2 and 3, 4 give [[1, 2], [3, 4]].
QByteArray PlanRows(const Plan& plan)
{
    QByteArray rows = "[";
    for (int i = 1; i <= plan.amounts.rows(); ++i) {
        rows += i > 1 ? ", [" : "[";
        for (int j = 1; j <= plan.amounts.columns(); ++j)
            rows += (j > 1 ? ", " : "") + QByteArray::number(qint64(plan.amounts(i, j)));
        rows += ']';
    }
    return rows + ']';
}

}  // namespace

// Without a plan the key is left out, not written as null, because the parser takes only a missing
// key as no plan.
QByteArray SizedProblemFileText(const SizedProblemFile& file)
{
    QByteArray text = "{\n  \"problem\": " + QByteArray::fromStdString(JsonProblem(file.problem));
    if (file.plan) text += ",\n  \"plan\": " + PlanRows(*file.plan);
    return text + "\n}\n";
}

bool SaveSizedProblemFile(const std::string& path, const SizedProblemFile& file, std::string& error)
{
    // Kept in a local because the next call gets a pointer into it and a length.
    const QByteArray text = SizedProblemFileText(file);
    const auto failure = WriteWholeFiles({{path, {text.constData(), size_t(text.size())}}});
    // Only the reason is copied, without the path; on success `error` is left as it was.
    if (failure) error = failure->reason;
    return !failure;
}
