/*
 * Turns the arguments of transport-sheet into a SheetInvocation and an invocation back into a
 * command line. ParseSheetCommandLine answers help and version at once and leaves the rest to
 * Parser, which stores the values one by one, stops at the first error and checks the settings
 * together at the end. SheetCommand goes the other way, so an option added to the parser needs its
 * place there, in the usage line and in the help text too, or the command in the answers would no
 * longer write the same files.
 */
#include "sheet_command_line.h"

#include "core/size_text.h"
#include "problem.h"
#include "whole_files.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cstring>
#include <set>

namespace {

using Format = SheetInvocation::Format;

// Read in both directions, by FormatName and ReadFormat, so a name that is printed can also be
// parsed. The usage line, the help and the error for --format spell the names out separately.
constexpr std::pair<Format, const char*> FormatNames[] = {
    {Format::Text, "text"}, {Format::Html, "html"}, {Format::Pdf, "pdf"}, {Format::Json, "json"}};

// A decimal integer in low..high, with a minus sign only when low is negative.
template <typename Number>
std::optional<Number> ReadNumber(const std::string& text, Number low, Number high)
{
    Number number{};
    const char* end = text.data() + text.size();
    // from_chars skips no blanks, takes a minus only for signed types and reports a number too
    // large for the type, so 4294967296 fails for uint32_t instead of wrapping round to 0.
    const auto [stop, failure] = std::from_chars(text.data(), end, number);
    // The test of `stop` refuses text left over after the digits: "12x" stops at the x and gives
    // nullopt, not 12.
    if (text.empty() || text[0] == '+' || failure != std::errc() || stop != end || number < low || number > high)
        return std::nullopt;
    return number;
}

// "A..B" of two integers of 32 bits; RangeError judges their values.
std::optional<NumberRange> ReadRange(const std::string& text)
{
    // The text is split at the first pair of dots: "-5..9" gives "-5" and "9", while "1...9" gives
    // "1" and ".9", and the second part is refused. An order such as 9..1 passes here.
    const size_t dots = text.find("..");
    if (dots == std::string::npos) return std::nullopt;
    const auto low = ReadNumber<int32_t>(text.substr(0, dots), INT32_MIN, INT32_MAX);
    const auto high = ReadNumber<int32_t>(text.substr(dots + 2), INT32_MIN, INT32_MAX);
    if (!low || !high) return std::nullopt;
    return NumberRange{*low, *high};
}

const char* FormatName(Format format)
{
    for (const auto& [known, name] : FormatNames)
        if (known == format) return name;
    // Reached only by a value that the table lacks.
    return "";
}

std::optional<Format> ReadFormat(const std::string& text)
{
    for (const auto& [format, name] : FormatNames)
        if (text == name) return format;
    return std::nullopt;
}

// Reads one command line in one pass. The fields are the state of that pass: the place in the
// arguments, the result so far, the options seen and the first error, which also ends the loop.
class Parser {
public:
    explicit Parser(const std::vector<std::string>& arguments) : arguments_(arguments) {}

    std::optional<SheetInvocation> Parse(std::string& error)
    {
        // TakeArgument looks at the option under next_, and Take moves next_ on by one for the
        // value; the loop's own step then reaches the next option. For "--seed 5 --count 3" the
        // options are met at 0 and 2.
        for (next_ = 0; next_ < arguments_.size() && error_.empty(); ++next_) TakeArgument();
        // The settings are judged only after the last option, because the options may come in any
        // order and a range given early may depend on a step given later.
        if (error_.empty()) error_ = RangeError(invocation_.settings);
        // Written on success as well, which clears whatever the caller had in `error`.
        error = error_;
        if (!error.empty()) return std::nullopt;
        return invocation_;
    }

private:
    // Matches one option by its exact spelling. Values go through a callback that stores the value
    // and tells whether it was good; Take builds the message from the text given beside it.
    void TakeArgument()
    {
        const std::string& option = arguments_[next_];
        SheetSettings& settings = invocation_.settings;
        if (option == "--seed")
            Take(option, "нужно число от 0 до 4294967295",
                 [&](const std::string& v) { return Store(ReadNumber<uint32_t>(v, 0, UINT32_MAX), settings.seed); });
        else if (option == "--count")
            Take(option, "нужно число вариантов от 1 до " + std::to_string(MaxVariants),
                 [&](const std::string& v) { return Store(ReadNumber<int>(v, 1, MaxVariants), settings.count); });
        else if (option == "--costs")
            Take(option, "нужен диапазон A..B",
                 [&](const std::string& v) { return Store(ReadRange(v), settings.costs); });
        else if (option == "--amounts")
            Take(option, "нужен диапазон A..B",
                 [&](const std::string& v) { return Store(ReadRange(v), settings.amounts); });
        else if (option == "--step")
            Take(option, "нужен шаг от 1 до 32767",
                 [&](const std::string& v) { return Store(ReadNumber<int>(v, 1, int(MaxSeedNumber)), settings.step); });
        else if (option == "--filter")
            Take(option, "нужен фильтр (их список — в transport-sheet --help)", [&](const std::string& v) {
                // Filters pile up in the order given, since this is the one option that Take lets
                // through repeatedly.
                const std::optional<Filter> filter = ParseFilter(v);
                if (filter) settings.filters.push_back(*filter);
                return filter.has_value();
            });
        else if (option == "--steps")
            Take(option, "нужно число шагов от 0 до " + std::to_string(INT16_MAX), [&](const std::string& v) {
                // --steps K is kept as an ordinary filter, not as a setting of its own, so
                // SheetCommand writes it back with --filter.
                const std::optional<int> steps = ReadNumber<int>(v, 0, INT16_MAX);
                if (steps) settings.filters.push_back({Filter::Kind::Steps, *steps});
                return steps.has_value();
            });
        else if (option == "--size")
            Take(option, "нужен размер MxN, M и N от 1 до " + std::to_string(limits::MaxSize),
                 [&](const std::string& v) {
                     const auto size = ReadSize(v);
                     // The shape is touched only once the size has been read. The first call of
                     // Shape creates it if need be and the second returns the same object, so the
                     // order in which the two are evaluated does not matter.
                     if (size) std::tie(Shape().rows, Shape().columns) = *size;
                     return size.has_value();
                 });
        else if (option == "--start")
            Take(option, "нужен начальный план northwest, least-cost или vogel",
                 [&](const std::string& v) { return Store(StartMethodNamed(v), Shape().start); });
        else if (option == "--closed")
            Take(option, "нужно число закрытых маршрутов",
                 [&](const std::string& v) { return Store(ReadNumber<int>(v, 0, INT16_MAX), Shape().closed); });
        else if (option == "--unbalanced")
            TakeFlag(option, Shape().unbalanced);
        else if (option == "--format")
            Take(option, "нужен формат text, html, pdf или json",
                 [&](const std::string& v) { return Store(ReadFormat(v), invocation_.format); });
        else if (option == "--per-page")
            TakePerPage(option);
        else if (option == "--output")
            Take(option, "нужно начало имён файлов", [&](const std::string& v) {
                // Stored before the test for an empty value; that does no harm, because an error
                // makes Parse return nullopt and drop the invocation.
                invocation_.prefix = v;
                return !v.empty();
            });
        else if (option.starts_with("-"))
            error_ = "неизвестный ключ " + ShownName(option);
        else
            error_ = "лишний аргумент " + ShownName(option);
    }

    void TakePerPage(const std::string& option)
    {
        Take(option, "нужно число вариантов на странице от 1 до " + std::to_string(MaxPerPage),
             [&](const std::string& v) { return Store(ReadNumber<int>(v, 1, MaxPerPage), invocation_.perPage); });
    }

    // The option's value, read by `read`, which returns false for a bad one;
    // every option but --filter at most once.
    template <typename Read>
    void Take(const std::string& option, const std::string& wanted, Read read)
    {
        // The insertion is skipped for --filter by the short circuit, and for other options it
        // fails the second time. It comes before the value is read, so a repeated option is
        // reported as such even when its value is bad too.
        if (option != "--filter" && !given_.insert(option).second) {
            error_ = option + " дан дважды";
        } else if (next_ + 1 == arguments_.size() || !read(arguments_[next_ + 1])) {
            // One message covers a missing value and a bad one; only the bad one can be quoted.
            // `read` is not called when nothing follows the option, since the index would be past
            // the end. The next argument counts as the value even if it starts with a dash, which
            // is what lets "--costs -5..5" through.
            error_ = "после " + option + " " + wanted;
            if (next_ + 1 < arguments_.size()) error_ += ", а не «" + ShownName(arguments_[next_ + 1]) + "»";
        }
        // Steps over the value. When the value was missing this reaches the end of the arguments,
        // and the error has already stopped the loop.
        ++next_;
    }

    // A flag has no value, so next_ stays where it is and the loop moves on to the next argument.
    void TakeFlag(const std::string& option, bool& flag)
    {
        if (!given_.insert(option).second) error_ = option + " дан дважды";
        flag = true;
    }

    // Any option of the shape makes the sheet one of any size.
    GeneralShape& Shape()
    {
        SheetSettings& settings = invocation_.settings;
        // Created only when absent, so that options of the shape add to one another: "--closed 2
        // --size 4x5" keeps the 2. A shape made by --closed alone has the default size and start
        // of GeneralShape.
        if (!settings.general) settings.general.emplace();
        return *settings.general;
    }

    // On failure the value keeps its default and the false result makes Take report the error.
    template <typename Value>
    static bool Store(const std::optional<Value>& read, Value& value)
    {
        if (read) value = *read;
        return read.has_value();
    }

    // A reference, so the caller's vector must outlive the parser.
    const std::vector<std::string>& arguments_;
    size_t next_ = 0;
    SheetInvocation invocation_;
    // Options already met, --filter excepted.
    std::set<std::string> given_;
    // Empty while the command line is good so far.
    std::string error_;
};

// The inverse of ReadRange: what it writes can be read back, as in -5..5.
std::string RangeText(NumberRange range)
{
    return std::to_string(range.low) + ".." + std::to_string(range.high);
}

// The word as a POSIX shell reads it back: as it is when it holds only
// characters that the shell takes literally, else in single quotes.
std::string ShellWord(const std::string& word)
{
    // The cast matters for names in UTF-8: isalnum is undefined for negative values, which bytes
    // above 127 become where char is signed. An empty word is not plain, since unquoted it would
    // vanish from the command; it becomes ''.
    const bool plain = !word.empty() && std::all_of(word.begin(), word.end(), [](char c) {
        return std::isalnum(static_cast<unsigned char>(c)) || std::strchr("%+,-./:=@_", c);
    });
    if (plain) return word;
    std::string quoted = "'";
    // A single quote cannot stand inside single quotes, so the quoting is closed, an escaped quote
    // added and the quoting opened again: it's becomes 'it'\''s'.
    for (const char c : word) quoted += c == '\'' ? std::string("'\\''") : std::string(1, c);
    return quoted + "'";
}

}  // namespace

std::optional<SheetInvocation> ParseSheetCommandLine(const std::vector<std::string>& arguments, std::string& error)
{
    // These options win wherever they stand, even beside arguments that Parser would refuse,
    // because the whole list is searched before parsing. The order of the pairs decides between
    // them: "--version --help" gives the help. `error` is left untouched on this path.
    for (const auto& [option, action] :
         {std::pair{"--help", SheetInvocation::Action::Help}, std::pair{"-h", SheetInvocation::Action::Help},
          std::pair{"--version", SheetInvocation::Action::Version}})
        if (std::find(arguments.begin(), arguments.end(), option) != arguments.end()) {
            SheetInvocation invocation;
            invocation.action = action;
            return invocation;
        }
    return Parser(arguments).Parse(error);
}

std::string SheetUsageLine(const std::string& error)
{
    return "transport-sheet: " + error +
           "; использование: transport-sheet [--seed S] [--count N] [--costs A..B] [--amounts A..B] [--step K] "
           "[--filter F]... [--steps K] [--per-page K] [--size MxN] [--start northwest|least-cost|vogel] "
           "[--unbalanced] [--closed K] [--format text|html|pdf|json] [--output PREFIX] | transport-sheet --help";
}

std::vector<std::string> SheetCommand(const SheetInvocation& invocation)
{
    const SheetSettings& settings = invocation.settings;
    std::vector<std::string> command{"transport-sheet",
                                     "--seed " + std::to_string(settings.seed),
                                     "--count " + std::to_string(settings.count),
                                     "--costs " + RangeText(settings.costs),
                                     "--amounts " + RangeText(settings.amounts),
                                     "--step " + std::to_string(settings.step)};
    for (const Filter& filter : settings.filters) command.push_back("--filter " + FilterName(filter));
    // The options of the shape are written only if the sheet had one: any of them would make the
    // parser create a shape, and a plain 3 × 4 sheet would turn into one of any size.
    if (const auto& shape = settings.general) {
        command.push_back("--size " + std::to_string(shape->rows) + "x" + std::to_string(shape->columns));
        command.push_back("--start " + std::string(StartMethodName(shape->start)));
        // These two may be left out when they are off, because --size and --start above already
        // bring the shape into being.
        if (shape->unbalanced) command.push_back("--unbalanced");
        if (shape->closed > 0) command.push_back("--closed " + std::to_string(shape->closed));
    }
    command.push_back("--per-page " + std::to_string(invocation.perPage));
    command.push_back("--format " + std::string(FormatName(invocation.format)));
    // The prefix is free text, unlike the numbers and fixed names before it, so it may hold blanks
    // or quotes that a shell would act on.
    command.push_back("--output " + ShellWord(invocation.prefix));
    return command;
}

// Text is the one format whose extension differs from its name: --format text writes .txt files.
const char* Extension(Format format)
{
    return format == Format::Text ? "txt" : FormatName(format);
}

// The limits and defaults here are typed by hand, while the parser's messages take some of theirs
// from constants such as MaxVariants and MaxPerPage. Changing a constant or a default in
// SheetInvocation means changing this text as well.
const char SheetHelpText[] = R"(transport-sheet пишет варианты транспортной задачи для класса и ответы к ним:
3 × 4, как в окне программы, или любого размера (--size). PREFIX-sheet.EXT —
условия, «Вариант 1» … «Вариант N», каждое на своей странице (или по
--per-page на странице): строка для фамилии и группы, таблица для решения
с пустыми клетками, задание и начальное число генератора (--seed), по которому
с теми же остальными параметрами можно снова сделать потерянные ответы.
PREFIX-key.EXT — под командой, которая пишет те же файлы (её можно вставить
в оболочку), сводка ответов (наименьшая стоимость, единствен ли оптимальный
план, число шагов) и для каждого варианта начальный план и его стоимость,
решение методом потенциалов по шагам с таблицами, оптимальный план и его
стоимость, единствен ли он (если нет — другой оптимальный план), а для задачи
3 × 4 без --size, --start, --unbalanced и --closed ещё и стоимость, на которой
останавливается метод программы, с выводом; внизу каждой страницы PDF —
вариант и страница. Те же аргументы дают те же файлы.

Вызов:
  transport-sheet [--seed S] [--count N] [--costs A..B] [--amounts A..B]
                  [--step K] [--filter F]... [--steps K] [--per-page K]
                  [--size MxN] [--start northwest|least-cost|vogel]
                  [--unbalanced] [--closed K]
                  [--format text|html|pdf|json] [--output PREFIX]
  transport-sheet --help | --version

  --seed S        начальное число генератора, от 0 до 4294967295 (1)
  --count N       число вариантов, от 1 до 1000 (20)
  --costs A..B    стоимости доставки от A до B, от -32768 до 32767 (1..9)
  --amounts A..B  запасы и потребности от A до B, от 0 до 32767 (10..300)
  --step K        запасы и потребности кратны K, от 1 до 32767 (10)
  --filter F      брать только варианты, для которых верно F; фильтры можно
                  повторять, вариант проходит все
  --steps K       у каждого варианта ровно K шагов метода потенциалов от плана
                  северо-западного угла, от 0 до 32767 (то же, что
                  --filter steps=K)
  --per-page K    вариантов на странице условий, от 1 до 6 (1): карточки
                  с линиями отреза, для html и pdf
  --size MxN      M поставщиков и N потребителей, от 1 до 100 (3x4)
  --start X       начальный план: northwest (северо-западного угла),
                  least-cost (минимального элемента) или vogel (Фогеля)
                  (northwest)
  --unbalanced    суммы запасов и потребностей у каждого варианта разные:
                  в 1-м, 3-м, … запасов больше, во 2-м, 4-м, … потребностей;
                  в ответах — фиктивный потребитель или поставщик
  --closed K      K закрытых маршрутов (стоимость M) в каждом варианте, от 0
                  до M·N − 1 (0); у каждого варианта есть план без них
  --format X      text (UTF-8), html (одна страница), pdf (A4) или json (pdf)
  --output PREFIX начало имён файлов, может содержать папку (variants);
                  недостающие папки создаются, папка с «/» на конце или уже
                  существующая — файлы с именами по умолчанию в ней
  --help, -h      эта справка
  --version       версия программы

Фильтры:
  degenerate-start    начальный план вырожденный: занято меньше m + n − 1 клеток
                      (m × n — размер с фиктивной строкой или столбцом; 6 для
                      плана северо-западного угла задачи 3 × 4)
  regular-start       начальный план занимает m + n − 1 клеток
  method-optimal      метод программы доходит до наименьшей стоимости (только
                      3 × 4 без --size, --start, --unbalanced и --closed)
  method-not-optimal  метод программы останавливается выше неё (там же)
  unique-optimum      оптимальный план единственный
  several-optima      оптимальных планов несколько
  min-steps=K         метод потенциалов от начального плана делает не меньше K
                      шагов
  max-steps=K         не больше K шагов
  steps=K             ровно K шагов

Шаг метода потенциалов вводит в базис свободную клетку с отрицательной оценкой
по её циклу и выводит из базиса одну клетку, как пишут ответы: входит клетка
с наименьшей оценкой (из равных — первая по строкам), а если по её циклу ничего
не сдвинулось бы — по правилу Бленда первая по строкам клетка с отрицательной
оценкой. Шаг, который ничего не сдвигает (θ = 0), тоже считается. Шаги идут
от начального плана (он опорный) до первой таблицы без отрицательных оценок:
0, если этот план уже оптимален.

Стоимости выбираются равномерно из A..B. Запасы и потребности — из чисел,
кратных шагу, в A..B: каждое равномерно среди тех, при которых суммы запасов
и потребностей ещё могут совпасть; последняя потребность — остаток. Диапазон,
в котором нет чисел, кратных шагу, или в котором суммы M запасов и N
потребностей не могут совпасть, — ошибка вызова. С --unbalanced сначала
выбираются потребности, потом запасы с большей суммой (или наоборот), каждое
равномерно среди возможных; с --closed K после стоимостей — K разных клеток
для M, каждая равномерно из ещё открытых, и задача выбирается заново, пока
её нельзя решить без закрытых маршрутов. Все варианты разные. Если
10000 задач подряд не дали нового варианта, прошедшего фильтры, программа
называет фильтр, который ни одна из них не прошла, и число найденных вариантов
и завершается с кодом 2.

JSON: массив {"variant": k, "problem": {"costs": …, "stocks": …, "needs": …}};
стоимость закрытого маршрута — {"M": 1, "c": 0}; в ответах у каждого варианта
ещё "solution" — отчёт transport-solve --json, и для задачи 3 × 4 без --size,
--start, --unbalanced и --closed "northwest_check" — метод потенциалов от плана
северо-западного угла, как в текстовых ответах (поля "potentials_check" этого
отчёта); для остальных "solution" — отчёт transport-solve --json --start X
--size MxN, с методом потенциалов от начального плана.

Файлы пишутся оба или ни одного: при ошибке прежние остаются как были.

Коды возврата: 0 — файлы записаны, 1 — файл не записан, 2 — неверный вызов или
фильтры невыполнимы, 5 — не удалось записать стандартный вывод.
)";
