/*
 * Puts together the help page as rich text and shows it in a browser that fills the window.
 * HelpText joins fixed prose, two tables of keys and the commands read from two lists of actions.
 * Table rows and actions alike pass through Item, which escapes them and makes one list entry of
 * each. The page is built once, in the constructor, so an action changed later keeps its old entry
 * until a new window is made.
 */
#include "help_window.h"

#include <QAction>
#include <QTextBrowser>
#include <QVBoxLayout>

#include <span>
#include <utility>

namespace {

// Goes into the page as markup, without escaping, so a literal "<" or "&" here has to be written
// as an entity. The captions and keys it mentions are typed by hand and do not follow the actions.
const char Introduction[] =
    "<h3>Транспортная задача: метод северо-западного угла</h3>"
    "<p>Три поставщика A1–A3 с запасами, четыре потребителя B1–B4 с потребностями и стоимости перевозки "
    "единицы груза от каждого поставщика каждому потребителю; запасов всего столько же, сколько потребностей.</p>"
    "<p>«Расчитать» строит первый план методом северо-западного угла и улучшает его сдвигами по циклам "
    "пересчёта, пока находится более дешёвый план. Поставки появляются в клетках таблицы, под ней — общая "
    "стоимость доставки; её подсказка говорит, оптимален ли план. «Сгенерировать случайные числа» заполняет "
    "таблицу случайным примером, «Очистить» очищает все поля.</p>"
    "<p>«Задача любого размера…» (Ctrl+N) открывает своё окно для задачи до 10 поставщиков и 10 потребителей, "
    "в том числе с неравными запасами и потребностями (разницу берёт фиктивный поставщик или потребитель) и с "
    "запрещёнными перевозками (стоимость M). Первый план строится методом северо-западного угла, минимального "
    "элемента или Фогеля, оптимальный находится методом потенциалов.</p>"
    "<p>Окна «Ход решения» и «Проверка плана» рисуют под каждой таблицей её рисунок, как в учебнике: стоимость в "
    "углу клетки, поставка в середине, потенциалы u и v, оценки свободных клеток и цикл со знаками «+» и «−»; "
    "Ctrl+T убирает и возвращает рисунки.</p>";

// The keys that are no command of a menu: of the form, then of the window
// beside it.
const std::pair<const char*, const char*> FormKeys[] = {
    {"Tab, Shift+Tab", "к следующему и к предыдущему полю, строка за строкой"},
    {"Пробел, Enter", "нажимают кнопку, на которой стоит фокус"},
    {"Tab на кнопку «Сгенерировать случайные числа»", "очищает все поля, как «Очистить»: так устроена форма"},
    {"Правый щелчок по форме", "меню с командами выше; у полей ввода своё меню: отменить, вырезать, "
                               "копировать, вставить, выделить всё"},
};
// Plain text, as in the table above: Item escapes it, so a tag written here would show as
// characters.
const std::pair<const char*, const char*> ReportKeys[] = {
    {"Щелчок, Shift+щелчок, протягивание мышью, Shift+↑, Shift+↓", "выделяют строки"},
    {"Правый щелчок", "меню с командами выше"},
    {"Правый щелчок по рисунку", "«Копировать рисунок»: таблица как картинка PNG и SVG"},
    {"Home, End", "к первой и к последней строке"},
    {"←, →", "сдвигают строки вбок, если они шире окна"},
    {"Esc", "закрывает окно, как и окно справки"},
};

// Both arguments are plain text. Escaping them keeps a "<" or "&" in a caption or a description
// from being read as markup.
QString Item(const QString& key, const QString& what)
{
    return "<li><b>" + key.toHtmlEscaped() + "</b> — " + what.toHtmlEscaped() + "</li>";
}

// A command as the menu shows it, after its key: "F2, «Ход решения»".
QString CommandKey(const QAction& command)
{
    const QString name = "«" + command.text() + "»";
    // Without this a command that has no key would begin with a stray comma: ", «Очистить»" in
    // place of "«Очистить»".
    if (command.shortcut().isEmpty()) return name;
    return command.shortcut().toString(QKeySequence::NativeText) + ", " + name;
}

// The span lets one function take both tables, though they differ in length.
QString Items(std::span<const std::pair<const char*, const char*>> keys)
{
    QString items;
    for (const auto& [key, what] : keys) items += Item(key, what);
    return items;
}

QString Commands(const QList<QAction*>& commands)
{
    QString items;
    // Separators and actions without a caption would give entries with no name. The description is
    // the action's whatsThis text, so a command without one is listed with nothing after the dash.
    for (const QAction* command : commands)
        if (!command->isSeparator() && !command->text().isEmpty())
            items += Item(CommandKey(*command), command->whatsThis());
    return items;
}

QString HelpText(const QList<QAction*>& commands, const QList<QAction*>& sideCommands)
{
    // The inner brackets are needed: each group begins with a literal added to a QString and so
    // becomes a QString. Without them the first "+" would join two character arrays, which does
    // not compile.
    return Introduction + ("<h4>Команды и клавиши</h4><ul>" + Commands(commands) + Items(FormKeys) + "</ul>") +
           ("<h4>В окнах «Ход решения» и «Проверка плана»</h4><ul>" + Commands(sideCommands) + Items(ReportKeys) +
            "</ul>") +
           ("<h4>О программе</h4>" + AboutText());
}

}  // namespace

QString AboutText()
{
    // TRANSPORT_VERSION is joined to its neighbours by the compiler, so it must be defined as a
    // quoted string literal, not as a bare number.
    return "<p><b>Транспортная задача</b>: метод северо-западного угла.<br>"
           "Версия " TRANSPORT_VERSION ".</p>"
           "<p>Свободная программа: её можно распространять и изменять на условиях GNU General Public "
           "License версии 3 или, по вашему выбору, любой более поздней (GPL-3.0-or-later).</p>";
}

HelpWindow::HelpWindow(const QWidget& main, const QList<QAction*>& commands, const QList<QAction*>& sideCommands)
    : SideWindow(main), text_(new QTextBrowser(this))
{
    setWindowTitle("Справка");
    // A click on a link must not load another page in place of the help text.
    text_->setOpenLinks(false);
    // A keyboard cursor too: the arrows, Page Down and Ctrl+End read on.
    text_->setTextInteractionFlags(Qt::TextBrowserInteraction | Qt::TextSelectableByKeyboard);
    text_->setHtml(HelpText(commands, sideCommands));
    // Focus given to the window passes to the text, so the reading keys work without a click
    // first.
    setFocusProxy(text_);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(text_);
}

// Lines of about 80 characters, as high as the main window.
QSize HelpWindow::Wanted() const
{
    return {80 * fontMetrics().averageCharWidth(), Main().height()};
}

QSize HelpWindow::Least() const
{
    // Half the wanted width and ten lines of text: with characters 8 pixels wide on average and
    // lines of 16, 320 by 160 pixels.
    return {40 * fontMetrics().averageCharWidth(), 10 * fontMetrics().height()};
}
