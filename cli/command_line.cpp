#include "command_line.h"

#include "calculate.h"

#include <algorithm>
#include <charconv>

namespace {

// K: decimal digits only, 1..MaxExample.
std::optional<int> ReadExample(const std::string& text)
{
    int k = 0;
    const char* end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, k);
    if (text.empty() || text[0] == '-' || error != std::errc() || stop != end || k < 1 || k > MaxExample)
        return std::nullopt;
    return k;
}

// Takes one option; false with the reason on bad usage.
bool TakeOption(const std::vector<std::string>& arguments, size_t& next, Invocation& invocation,
                std::string& error)
{
    const std::string& option = arguments[next];
    if (option == "--json") {
        invocation.json = true;
    } else if (option == "--check") {
        invocation.check = true;
    } else if (option == "--example") {
        std::optional<int> k;
        if (invocation.action == Invocation::Action::Example) {
            error = "--example дан дважды";
        } else if (next + 1 == arguments.size() || !(k = ReadExample(arguments[next + 1]))) {
            error = "после --example нужен номер примера K от 1 до " + std::to_string(MaxExample);
        } else {
            invocation.action = Invocation::Action::Example;
            invocation.example = *k;
            ++next;
        }
    } else {
        error = "неизвестный ключ " + option;
    }
    return error.empty();
}

}  // namespace

std::optional<Invocation> ParseCommandLine(const std::vector<std::string>& arguments, std::string& error)
{
    Invocation invocation;
    if (std::find(arguments.begin(), arguments.end(), "--help") != arguments.end() ||
        std::find(arguments.begin(), arguments.end(), "-h") != arguments.end()) {
        invocation.action = Invocation::Action::Help;
        return invocation;
    }
    for (size_t next = 0; next < arguments.size(); ++next) {
        if (arguments[next].starts_with("--")) {
            if (!TakeOption(arguments, next, invocation, error)) return std::nullopt;
        } else {
            invocation.numbers.push_back(arguments[next]);
        }
    }
    const size_t count = invocation.numbers.size();
    if (invocation.check && invocation.action == Invocation::Action::Example)
        error = "--check проверяет план задачи, данной числами, а не примера --example";
    else if (invocation.check && count != InputBoxes + PlanNumbers)
        error = "с --check нужно " + std::to_string(InputBoxes + PlanNumbers) + " число: " +
                std::to_string(InputBoxes) + " чисел задачи и " + std::to_string(PlanNumbers) +
                " поставок плана, а дано " + std::to_string(count);
    else if (invocation.action == Invocation::Action::Example && count > 0)
        error = "с --example K числа задачи не нужны";
    else if (invocation.action == Invocation::Action::Solve && !invocation.check && count != InputBoxes)
        error = "нужно " + std::to_string(InputBoxes) + " чисел, а дано " + std::to_string(count);
    if (!error.empty()) return std::nullopt;
    return invocation;
}

std::string UsageLine(const std::string& error)
{
    return "transport-solve: " + error +
           "; использование: transport-solve [--json] c11 … c34 s1 s2 s3 n1 … n4 | "
           "transport-solve [--json] --example K | "
           "transport-solve [--json] --check c11 … n4 x11 … x34 | transport-solve --help";
}

const char HelpText[] = R"(transport-solve решает транспортную задачу 3 × 4 так же, как окно программы
transport по кнопке «Расчитать»: план северо-западного угла улучшается сдвигами
по циклам пересчёта, пока находится более дешёвый план. Затем план сравнивается
с наименьшей возможной стоимостью доставки.

Вызов:
  transport-solve [--json] c11 c12 c13 c14 c21 c22 c23 c24 c31 c32 c33 c34 s1 s2 s3 n1 n2 n3 n4
  transport-solve [--json] --example K
  transport-solve [--json] --check c11 … c34 s1 s2 s3 n1 … n4 x11 … x34
  transport-solve --help

  cij         стоимость доставки единицы груза от поставщика Ai потребителю Bj
  s1 s2 s3    запасы поставщиков A1, A2, A3
  n1 … n4     потребности потребителей B1 … B4
  --example K решить K-й случайный пример: тот, что окно заполняет после K нажатий
              «Сгенерировать случайные числа» с запуска (K от 1 до 1000000)
  --check     проверить план x11 … x34 (поставки по строкам A1 … A3, 0 — пустая
              клетка, числа записываются так же): суммы по строкам и столбцам,
              стоимость, опорный ли план, какой это план метода, и метод
              потенциалов
  --json      вывести результат в JSON, а не текстом
  --help, -h  эта справка

Числа записываются так же, как в полях окна: десятичные, со знаком или без, или
шестнадцатеричные после $, x, X, 0x, 0X; каждое от -32768 до 32767. Запасы и
потребности не отрицательны, а их суммы равны. Неверные числа получают те же
сообщения, что и в окне (в стандартный поток ошибок, код возврата 1).

Текст отчёта: условие, план северо-западного угла и его стоимость, сдвиги по
циклам (проход, вводимая клетка, цикл со знаками, оценка, θ, стоимость после
сдвига), число проходов без сдвига, итоговый план и его стоимость, вывод об
оптимальности; затем проверка итогового плана методом потенциалов: базис с
нулевыми поставками, потенциалы u и v, оценки свободных клеток, шаги до
оптимума, если план не оптимален, и единственен ли оптимальный план. С --check —
проверка плана и та же проверка методом потенциалов, если план допустимый.

JSON: один объект; все числа целые и точные; план — три строки A1 … A3 по четыре
поставки B1 … B4, 0 — пустая клетка; клетка — строка вида "A1B3".
  "problem"     {"costs": [[c11, … c14], … [c31, … c34]], "stocks": [s1, s2, s3],
                 "needs": [n1, … n4]}
  "total"       общая сумма запасов и потребностей
  "northwest"   {"plan": план северо-западного угла, "cost": его стоимость}
  "shifts"      сдвиги по порядку: {"pass": номер прохода, "cell": вводимая клетка,
                 "path": клетки цикла по порядку обхода со знаком, "+A1B3", "-A2B3", …,
                 "gain": оценка (изменение стоимости на единицу груза), "theta": θ,
                 "cost": стоимость после сдвига}
  "passes"      число проходов; "passes_without_shift" — из них без сдвига
  "final"       {"plan": итоговый план, "cost": его стоимость}
  "optimal"     true, если итоговый план оптимален
  "optimum"     {"plan": один оптимальный план, "cost": наименьшая стоимость}
  "reasons"     почему метод остановился выше оптимума (пусто, если план оптимален):
                 "occupied_cycle" — цикл с отрицательной оценкой по одним занятым
                 клеткам, такие циклы метод не проверяет; "degenerate_plan" — план
                 вырожденный, из свободных клеток нет более дешёвого цикла;
                 "dear_cell" — нужна клетка стоимостью 100 или больше, такие не вводятся
  "potentials_check"  проверка итогового плана методом потенциалов:
    "cycle_shifts" сдвиги, которые делают план опорным, если занятые клетки
                 образуют цикл: {"path", "gain": оценка цикла, "theta": θ,
                 "emptied": освободившаяся клетка, "plan", "cost"}
    "potentials" опорного плана: {"u": [u1, u2, u3], "v": [v1, … v4],
                 "basis": базисные клетки,
                 "zero_cells": базисные клетки с нулевой поставкой}
    "deltas"     оценки свободных клеток, три строки по четыре, null — базисная
    "steps"      шаги до оптимума: {"cell": вводимая клетка, "delta": её оценка,
                 "bland": true, если её выбрало правило Бленда, "path": цикл,
                 "theta": θ, "leaving": выводимая клетка, "plan", "cost",
                 "potentials", "deltas": после шага}
    "unique"     true, если оптимальный план единственный
    "alternative" другой оптимальный план или null

С --check: {"problem", "total", "check"}, где "check":
  "plan"        проверяемый план
  "row_sums"    суммы поставок по строкам A1 … A3
  "column_sums" суммы поставок по столбцам B1 … B4
  "negative_cells"  клетки с отрицательной поставкой
  "feasible"    true, если суммы равны запасам и потребностям и поставки не
                отрицательны
  "cost"        стоимость плана
  "occupied"    число занятых клеток
  "basic"       true, если занятые клетки не образуют цикла (допустимый такой
                план — опорный); "cycle" — такой цикл или null
  "degenerate"  true, если план опорный и занятых клеток меньше 6
  "matches"     "northwest" — план северо-западного угла, "final" — итоговый
                план метода, "shift K" — план после K-го сдвига, "optimum" —
                другой оптимальный план, null — ни один из них
  "method_shifts"  сколько сдвигов сделал метод; при 0 план северо-западного
                угла и есть итоговый
  "optimal"     true, если план допустимый и оптимальный
  "optimum"     наименьшая стоимость доставки
  "cycle_shifts", "potentials", "deltas", "steps", "unique", "alternative" —
                как в "potentials_check", от проверяемого плана ("alternative" —
                оптимальный план, отличный от него); null и [] для недопустимого

Коды возврата: 0 — задача решена (с --check: план допустимый и оптимальный),
1 — числа не приняты, 2 — неверный вызов; с --check: 3 — план допустимый, но не
оптимальный, 4 — план недопустимый.
)";
