/*
 * Builds the JSON text of a problem with its optional plan, and writes a text to disk through
 * QSaveFile.
 */
#include "general_file.h"

#include "solve_json.h"

#include <QSaveFile>

namespace {

QByteArray PlanRows(const Plan& plan)
{
    // A separator goes before each item but the first: a 2 × 2 plan of 5, 0, 0, 7 gives [[5, 0],
    // [0, 7]].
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

QByteArray GeneralFileText(const Problem& problem, const std::optional<Plan>& plan)
{
    QByteArray text = "{\n  \"problem\": " + QByteArray::fromStdString(JsonProblem(problem));
    if (plan) text += ",\n  \"plan\": " + PlanRows(*plan);
    return text + "\n}\n";
}

bool SaveGeneralFile(const QString& path, const QByteArray& text, std::string& error)
{
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly)) {
        error = "Файл не создаётся: нет такой папки или нет права записи в неё.";
        return false;
    }
    // A short write returns before commit, and QSaveFile then drops its temporary file, leaving an
    // earlier file at path as it was.
    if (file.write(text) != text.size() || !file.commit()) {
        error = "Файл не записан до конца: ошибка записи.";
        return false;
    }
    return true;
}
