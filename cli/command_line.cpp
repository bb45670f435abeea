/*
 * Turns the program's arguments into an Invocation, or into a Russian sentence that says why they
 * are refused. ParseCommandLine walks the arguments once from left to right: an option is looked
 * up in the Options table and its take function stores the value or refuses it, while other texts
 * are collected as numbers without being read. The first refusal ends the walk. Only when every
 * argument has passed does ProblemError judge them together, so the rules about combinations and
 * counts hold whatever order the options come in. The help text is a template into which the
 * program's limits are written on each call.
 */
#include "command_line.h"

#include "calculate.h"
#include "core/limits.h"
#include "core/size_text.h"
#include "solver.h"
#include "whole_files.h"

#include <charconv>
#include <set>

namespace {

// Takes an option into `invocation`, with its value when it takes one
// (nullptr when the command line ends before it); returns the reason when it
// refuses the value.
using Take = std::optional<std::string> (*)(const std::string* value, Invocation& invocation);

// One row of the Options table. ParseCommandLine also uses the row's address as the option's
// identity when it looks for repeats, so an option and its alias have to share one row.
struct Option {
    const char* name;
    const char* alias;  // a short name, or nullptr
    // When true, the next argument is consumed as the value whatever it looks like: in "--size
    // --json" the text "--json" goes to TakeSize and does not set the JSON flag.
    bool takesValue;
    Take take;
};

// The member pointer is a template argument, so each flag gets a plain function of its own that
// fits the Take pointer type, with nothing to capture. It ignores the value and never refuses.
template <bool Invocation::*Flag>
std::optional<std::string> SetFlag(const std::string*, Invocation& invocation)
{
    invocation.*Flag = true;
    return std::nullopt;
}

// K: decimal digits only, 1..MaxExample.
std::optional<int> ReadExample(const std::string& text)
{
    // from_chars leaves k untouched when it finds no digits or the number overflows; the error
    // code tells those cases apart from a number that was read.
    int k = 0;
    const char* end = text.data() + text.size();
    // from_chars skips no spaces, takes no plus sign and stops at the first character that is not
    // a digit. For "12x" it reads 12 and stops before the x, so stop differs from end and the text
    // is refused; a number too big for int comes back as an error and does not wrap. Leading zeros
    // pass: "007" is 7.
    const auto [stop, error] = std::from_chars(text.data(), end, k);
    if (text.empty() || text[0] == '-' || error != std::errc() || stop != end || k < 1 || k > MaxExample)
        return std::nullopt;
    return k;
}

// A missing value and an unreadable one both leave the example empty, so one message serves both.
// This relies on the example being empty on entry, which holds because ParseCommandLine refuses a
// repeated option before calling take.
std::optional<std::string> TakeExample(const std::string* value, Invocation& invocation)
{
    if (value) invocation.example = ReadExample(*value);
    if (invocation.example) return std::nullopt;
    return "после --example нужен номер примера K от 1 до " + std::to_string(MaxExample);
}

// Stores the name without opening the file; "-" is kept as it stands. An empty name is refused
// because an empty problemFile is how ProblemError recognises that --problem was not given.
std::optional<std::string> TakeProblem(const std::string* value, Invocation& invocation)
{
    if (value && !value->empty()) {
        invocation.problemFile = *value;
        return std::nullopt;
    }
    return "после --problem нужен файл задачи или - (стандартный ввод)";
}

// Like TakeExample, tests the stored result and not the value, so a missing size and a bad one
// share a message. The refused text is quoted only when there was one.
std::optional<std::string> TakeSize(const std::string* value, Invocation& invocation)
{
    if (value) invocation.size = ReadSize(*value);
    if (invocation.size) return std::nullopt;
    return "после --size нужен размер MxN, например 2x3: поставщиков M и потребителей N от " +
           std::to_string(limits::MinSize) + " до " + std::to_string(limits::MaxSize) +
           (value ? ", а дано «" + ShownName(*value) + "»" : "");
}

// Works as TakeSize does: the name is looked up, and an empty result means refusal, with the given
// text quoted if the command line had one.
std::optional<std::string> TakeStart(const std::string* value, Invocation& invocation)
{
    if (value) invocation.start = StartMethodNamed(*value);
    if (invocation.start) return std::nullopt;
    return "после --start нужен начальный план: northwest, least-cost или vogel" +
           (value ? ", а дано «" + ShownName(*value) + "»" : std::string());
}

// Names are matched whole, so neither a shortened name nor "--size=2x3" finds a row. A new option
// needs a row here, a field in Invocation for its take function to fill, a rule in ProblemError if
// it limits the others, and its own lines in HelpTemplate, which is not built from this table.
const Option Options[] = {
    {"--help", "-h", false, SetFlag<&Invocation::help>},
    {"--version", nullptr, false, SetFlag<&Invocation::version>},
    {"--json", nullptr, false, SetFlag<&Invocation::json>},
    {"--check", nullptr, false, SetFlag<&Invocation::check>},
    {"--example", nullptr, true, TakeExample},
    {"--problem", nullptr, true, TakeProblem},
    {"--size", nullptr, true, TakeSize},
    {"--start", nullptr, true, TakeStart},
};

// Decides by spelling alone, before the table is consulted. "-5" is therefore a number text, while
// "--5" counts as an option and is refused as unknown. The short "-h" is named here as well as in
// the table: another short alias added only to the table would be collected as a number.
bool IsOption(const std::string& argument)
{
    return argument.starts_with("--") || argument == "-h";
}

// The result points into the constant table, so it stays valid and can be compared by address. The
// alias is tested for nullptr first, because comparing a std::string with a null pointer is
// undefined.
const Option* FindOption(const std::string& argument)
{
    for (const Option& option : Options)
        if (argument == option.name || (option.alias && argument == option.alias)) return &option;
    return nullptr;
}

// The reason when the problem is not given exactly once, by its numbers, by
// --example or by --problem, or --check has no plan; none is needed for
// --help or --version.
// As ProblemError, for a problem of --size MxN. With --check the plan's size
// depends on the totals, so only its presence is checked here.
std::optional<std::string> SizedProblemError(const Invocation& invocation)
{
    // The size must be set here; ProblemError calls this function only after testing it.
    const auto [rows, columns] = *invocation.size;
    const size_t count = invocation.numbers.size();
    // For 2x3 this is 6 costs + 2 stocks + 3 needs = 11 texts.
    const size_t wanted = size_t(rows) * size_t(columns) + size_t(rows) + size_t(columns);
    // Comes before the count, so that "--size 2x3 --example 5" is told that the two do not go
    // together, not that 11 numbers are absent.
    if (invocation.example || !invocation.problemFile.empty())
        return "--size даёт размер задачи из чисел, с --example и --problem он не нужен";
    // For 2x3 without --check exactly 11 texts pass; with it, 12 or more do. The plan has 6
    // amounts when the totals balance, 8 with a dummy column and 9 with a dummy row, and the
    // totals are not known until the texts are read as numbers.
    if (invocation.check ? count > wanted : count == wanted) return std::nullopt;
    std::string sizes = "(";  // appended: GCC 12 warns wrongly about a literal before a temporary
    sizes += std::to_string(rows * columns) + " стоимостей, " + std::to_string(rows) + " запасов, " +
             std::to_string(columns) + " потребностей)";
    if (invocation.check)
        return "с --check и --size " + std::to_string(rows) + "x" + std::to_string(columns) + " нужно больше " +
               std::to_string(wanted) + " чисел: задача " + sizes + " и план, а дано " + std::to_string(count);
    return "с --size " + std::to_string(rows) + "x" + std::to_string(columns) + " нужно " + std::to_string(wanted) +
           " чисел " + sizes + ", а дано " + std::to_string(count);
}

// Expects the whole command line to have been read. The tests run from the most specific conflict
// to the plain count, and the first that applies gives the reason, so their order decides which
// message is shown.
std::optional<std::string> ProblemError(const Invocation& invocation)
{
    // --help and --version are excluded here so that "--help --size 2x3" is not refused for having
    // no numbers.
    if (invocation.size && !invocation.help && !invocation.version) return SizedProblemError(invocation);
    const size_t count = invocation.numbers.size();
    // A non-empty name stands for "--problem was given", which holds because TakeProblem refuses
    // an empty one.
    const bool file = !invocation.problemFile.empty();
    // Frees --help and --version from the rules on the problem only. An unknown option or a bad
    // value elsewhere on the line has already been refused by the parsing loop.
    if (invocation.help || invocation.version) return std::nullopt;
    if (invocation.example && file) return "--example и --problem не даются вместе";
    if (invocation.check && invocation.example) return "--check проверяет план задачи, а не примера --example";
    // The 19 numbers of the problem and the 12 amounts of the plan make 31 texts.
    if (invocation.check && !file && count != InputBoxes + PlanNumbers)
        return "с --check нужно " + std::to_string(InputBoxes + PlanNumbers) + " число (" + std::to_string(InputBoxes) +
               " задачи, " + std::to_string(PlanNumbers) + " плана), а дано " + std::to_string(count);
    // Has to return here: the last count below wants the problem's numbers alone and would refuse
    // the 31 texts just accepted.
    if (invocation.check && !file) return std::nullopt;
    if (invocation.example && count > 0) return "с --example K числа задачи не нужны";
    // Also reached with --check, where the plan comes from the file too, so numbers on the command
    // line are refused in that case as well.
    if (file && count > 0) return "с --problem числа задачи не нужны: они в файле";
    // Catches an empty command line too, as 0 numbers given. --start needs no rule of its own:
    // without --size it goes with the same 19 numbers, an example or a file.
    if (!invocation.example && !file && count != InputBoxes)
        return "нужно " + std::to_string(InputBoxes) + " чисел, а дано " + std::to_string(count);
    return std::nullopt;
}

// What --help prints; HelpText() writes the program's limits in for @MAX_EXAMPLE@
// and @COST_LIMIT@.
const char HelpTemplate[] = R"(transport-solve решает транспортную задачу 3 × 4 так же, как окно программы
transport по кнопке «Расчитать»: план северо-западного угла улучшается сдвигами
по циклам пересчёта, пока находится более дешёвый план. Затем план сравнивается
с наименьшей возможной стоимостью доставки. С --size или --start решается
задача любого размера, закрытая или открытая, с закрытыми маршрутами (M) или
без них: начальный план одним из трёх методов, затем метод потенциалов.

Вызов:
  transport-solve [--json] c11 c12 … c34 s1 s2 s3 n1 n2 n3 n4
  transport-solve [--json] --example K
  transport-solve [--json] --problem FILE
  transport-solve [--json] --check c11 … c34 s1 s2 s3 n1 … n4 x11 … x34
  transport-solve [--json] --check --problem FILE
  transport-solve [--json] [--start МЕТОД] --size MxN c11 … cMN s1 … sM n1 … nN
  transport-solve [--json] --start МЕТОД c11 … c34 s1 s2 s3 n1 … n4
  transport-solve [--json] --check --size MxN c11 … cMN s1 … sM n1 … nN x11 …
  transport-solve --help | --version

  cij          стоимость доставки единицы груза от поставщика Ai потребителю Bj
  s1 s2 s3     запасы поставщиков A1, A2, A3
  n1 … n4      потребности потребителей B1 … B4
  --example K  решить K-й случайный пример: тот, что окно заполняет после
               K нажатий «Сгенерировать случайные числа» с запуска
               (K от 1 до @MAX_EXAMPLE@)
  --problem FILE
               взять задачу из файла, который сохраняет окно: объект JSON
               {"problem": {…}, "plan": […]}, где "problem" такой же, как
               в JSON ниже, а "plan" (поставки) может не быть;
               - — стандартный ввод. "problem" может быть любого размера
               (m строк по n стоимостей, null — закрытый маршрут M):
               такой файл решается, как с --size
  --check      проверить план x11 … x34 (поставки по строкам A1 … A3,
               0 — пустая клетка; с --problem — "plan" файла): суммы по
               строкам и столбцам, стоимость, опорный ли план, какой это
               план метода, и метод потенциалов
  --size MxN   задача любого размера: M поставщиков и N потребителей (от 1
               до 100), M·N стоимостей по строкам, M запасов, N потребностей;
               стоимость M (латинская или русская) — закрытый маршрут;
               с --check после них поставки плана с учётом фиктивной строки
               или столбца
  --start МЕТОД
               начальный план: northwest (северо-западный угол), least-cost
               (минимальный элемент) или vogel (метод Фогеля); затем метод
               потенциалов до оптимума (без --size — для задачи 3 × 4)
  --json       вывести результат в JSON, а не текстом
  --help, -h   эта справка
  --version    версия программы

Каждый ключ указывается не больше одного раза. Все 19 чисел задачи идут
в порядке полей окна: c11 c12 c13 c14 c21 … c34, s1 s2 s3, n1 n2 n3 n4.
Записываются они так же, как в полях окна: десятичные, со знаком или без, или
шестнадцатеричные после $, x, X, 0x, 0X; каждое от -32768 до 32767. Запасы
и потребности не отрицательны, а их суммы равны. Неверные числа получают те же
сообщения, что и в окне, в стандартный поток ошибок после имени и записи числа,
неравные суммы — после самих сумм.

Текст отчёта: условие, план северо-западного угла и его стоимость, сдвиги по
циклам (проход, вводимая клетка, цикл со знаками, оценка, θ, стоимость после
сдвига), число проходов без сдвига, итоговый план и его стоимость, вывод об
оптимальности; затем проверка итогового плана методом потенциалов: базис
с нулевыми поставками, потенциалы u и v, оценки свободных клеток, шаги до
оптимума, если план не оптимален, и единствен ли оптимальный план.
С --check — проверка плана и та же проверка методом потенциалов, если план
допустимый.

JSON: один объект; все числа целые и точные; план — три строки A1 … A3 по
четыре поставки B1 … B4, 0 — пустая клетка; клетка — строка вида "A1B3".
  "problem"    {"costs": [[c11, … c14], … [c31, … c34]],
                "stocks": [s1, s2, s3], "needs": [n1, … n4]}
  "total"      общая сумма запасов и потребностей
  "northwest"  {"plan": план северо-западного угла, "cost": его стоимость}
  "shifts"     сдвиги по порядку: {"pass": номер прохода,
                "cell": вводимая клетка, "path": клетки цикла по порядку
                обхода со знаком, "+A1B3", "-A2B3", …, "gain": оценка
                (изменение стоимости на единицу груза), "theta": θ,
                "cost": стоимость после сдвига}
  "passes"     число проходов; "passes_without_shift" — из них без сдвига
  "final"      {"plan": итоговый план, "cost": его стоимость}
  "optimal"    true, если итоговый план оптимален
  "optimum"    {"plan": один оптимальный план, "cost": наименьшая стоимость}
  "reasons"    почему метод остановился выше оптимума (пусто, если план
               оптимален):
               "occupied_cycle" — цикл с отрицательной оценкой по одним
               занятым клеткам, такие циклы метод не проверяет;
               "degenerate_plan" — план вырожденный, и ни из одной свободной
               клетки стоимостью меньше @COST_LIMIT@ нет цикла с отрицательной
               оценкой;
               "dear_cell" — нужна клетка стоимостью @COST_LIMIT@ или больше,
               такие метод в план не вводит
  "potentials_check"
               проверка итогового плана методом потенциалов:
    "cycle_shifts"  сдвиги, которые делают план опорным, если занятые
               клетки образуют цикл: {"path", "gain": оценка цикла,
               "theta": θ, "emptied": освободившаяся клетка, "plan", "cost"}
    "potentials"  опорного плана: {"u": [u1, u2, u3], "v": [v1, … v4],
               "basis": базисные клетки,
               "zero_cells": базисные клетки с нулевой поставкой}
    "deltas"   оценки свободных клеток, три строки по четыре, null —
               базисная клетка
    "steps"    шаги до оптимума: {"cell": вводимая клетка, "delta": её
               оценка, "bland": true, если её выбрало правило Бленда,
               "path": цикл, "theta": θ, "leaving": выводимая клетка,
               "plan", "cost", "potentials", "deltas": после шага}
    "unique"   true, если оптимальный план единственный
    "alternative"  другой оптимальный план или null

С --check: {"problem", "total", "check"}, где "check":
  "plan"       проверяемый план
  "row_sums"   суммы поставок по строкам A1 … A3
  "column_sums"  суммы поставок по столбцам B1 … B4
  "negative_cells"  клетки с отрицательной поставкой
  "feasible"   true, если суммы равны запасам и потребностям и поставки
               не отрицательны
  "cost"       стоимость плана
  "occupied"   число занятых клеток
  "basic"      true, если занятые клетки не образуют цикла (допустимый
               такой план — опорный); "cycle" — такой цикл или null
  "degenerate"  true, если план опорный и занятых клеток меньше 6; null
               для недопустимого плана
  "matches"    "northwest" — план северо-западного угла, "final" —
               итоговый план метода, "shift K" — план после K-го сдвига,
               "optimum" — другой оптимальный план, null — ни один из них
  "method_shifts"  сколько сдвигов делает метод для этой задачи (от плана
               не зависит); при 0 план северо-западного угла и есть итоговый
  "optimal"    true, если план допустимый и оптимальный
  "optimum"    наименьшая стоимость доставки
  "cycle_shifts", "potentials", "deltas", "steps", "unique", "alternative"
               как в "potentials_check", от проверяемого плана
               ("alternative" — оптимальный план, отличный от него); null
               и [] для недопустимого плана

С --size или --start задача любого размера решается так: если суммы запасов
и потребностей не равны, вводится фиктивный потребитель или поставщик
со стоимостями 0; строится начальный план (каждое распределение, у метода
Фогеля — штрафы каждого шага); метод потенциалов ведёт его к оптимуму.
JSON такого решения: один объект; стоимость с M — {"M": b, "c": a} (a + b·M),
остальные числа целые; план — с фиктивной строкой или столбцом.
  "problem"    задача как дана: {"costs", "stocks", "needs"}
  "balanced"   true, если суммы запасов и потребностей равны
  "dummy"      null или {"kind": "consumer" (потребитель) или "supplier"
               (поставщик), "name": "B5", "amount": его потребность или запас}
  "start"      {"method": "northwest", "least-cost" или "vogel", "plan",
               "cost", "allocations": распределения по порядку: {"cell",
               "amount", у метода Фогеля "penalties": {"rows", "columns"},
               штрафы строк и столбцов, null — закрытая строка или столбец}}
  "potentials_check"
               метод потенциалов от начального плана, как выше
  "no_plan"    true, если без закрытых маршрутов допустимого плана нет
  "final"      {"plan", "cost"} — оптимальный план метода потенциалов
               (null при "no_plan")
  "optimum"    {"plan", "cost"} — оптимум LEMON или null
С --check и --size: {"problem", "balanced", "dummy", "check"}, где "check" —
{"plan", "feasible", "cost", "optimal", "optimum"} и поля метода потенциалов.

Коды возврата: 0 — задача решена (с --check: план допустимый и оптимальный),
1 — числа или файл задачи не приняты, 2 — неверный вызов; с --check: 3 — план
допустимый, но не оптимальный, 4 — план недопустимый; 5 — не удалось
записать результат (например, диск полон). С --size или --start код 4 и тогда,
когда допустимого плана без закрытых маршрутов нет («Нет допустимого плана без
запрещённых перевозок.»).
)";

// Replaces every "@NAME@" of `text` with `value`.
void Fill(std::string& text, const std::string& name, const std::string& value)
{
    const std::string placeholder = "@" + name + "@";
    // The search resumes after the inserted value, so a value that itself contained the
    // placeholder would not be replaced again without end.
    for (size_t at = text.find(placeholder); at != std::string::npos; at = text.find(placeholder, at + value.size()))
        text.replace(at, placeholder.size(), value);
}

}  // namespace

// Writes `error` only when it returns nullopt. Number texts are kept exactly as given, so one that
// is no number at all passes here as long as the count is right.
std::optional<Invocation> ParseCommandLine(const std::vector<std::string>& arguments, std::string& error)
{
    Invocation invocation;
    // Holds table rows, not spellings, so "--help -h" is a repeat of one option and is refused.
    std::set<const Option*> given;
    std::optional<std::string> refused;
    // Stops at the first refusal, so the reason shown belongs to the leftmost argument at fault.
    for (size_t next = 0; next < arguments.size() && !refused; ++next) {
        const std::string& argument = arguments[next];
        if (!IsOption(argument)) {
            invocation.numbers.push_back(argument);
        } else if (const Option* option = FindOption(argument); !option) {
            refused = "неизвестный ключ " + ShownName(argument);
        } else if (!given.insert(option).second) {
            refused = "ключ " + argument + " указан дважды";
        } else {
            // False for a flag and also for an option that ends the command line; take receives
            // nullptr in both cases, which SetFlag ignores and the other take functions treat as a
            // missing value.
            const bool hasValue = option->takesValue && next + 1 < arguments.size();
            // Advancing `next` here keeps the value from being read again as an argument. In
            // "--example 5" the 5 goes to TakeExample and the loop goes on after it; otherwise it
            // would also be counted among the problem's numbers.
            refused = option->take(hasValue ? &arguments[++next] : nullptr, invocation);
        }
    }
    // Skipped after a refusal, both to keep that first reason and because the walk stopped early,
    // so the counts would be incomplete.
    if (!refused) refused = ProblemError(invocation);
    if (refused) {
        error = *refused;
        return std::nullopt;
    }
    return invocation;
}

std::string UsageError(const std::string& reason)
{
    return "transport-solve: " + reason + "\nПодробнее: transport-solve --help\n";
}

// Works on a fresh copy, so the constant template keeps its placeholders for the next call. The
// names must match those in the template: Fill does nothing for a name it does not find, and a
// placeholder without a call here would be printed as it stands.
std::string HelpText()
{
    std::string text = HelpTemplate;
    Fill(text, "MAX_EXAMPLE", std::to_string(MaxExample));
    Fill(text, "COST_LIMIT", std::to_string(EnteringCostLimit));
    return text;
}
