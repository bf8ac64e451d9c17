/*
 * Defines the consumer host's own classes and print functions, which the host links beside the
 * kit's symbols of the same names. Constructors store their single argument or nothing, the
 * lookups return no value, Clock and the singletons are function-local statics, and Toast and both
 * print overloads write one line to stdout and flush it.
 */
#include "HostClasses.h"
#include "models/BookListModel.h"
#include "ui/Window.h"

#include <QElapsedTimer>

#include <cstdio>

Window::Window(const QString& title)
    : m_title(title)
{
}

QString BookListModel::address() const
{
    return QStringLiteral("moxpath://reader/%1?bookName=%2").arg(bookId).arg(bookName);
}

ViewController::ViewController(const QString& name)
    : m_name(name)
{
}

Label::Label(QWidget*) { }

Button::Button(QWidget*) { }

Clock& Clock::current()
{
    static Clock clock;
    return clock;
}

qint64 Clock::now() const
{
    // The timer starts on the first call, so now() counts milliseconds from that call.
    static QElapsedTimer timer;
    if (!timer.isValid())
        timer.start();
    return timer.elapsed();
}

void Toast::show(QWidget*, const QString& message, int, int)
{
    print(QStringLiteral("toast: ") + message);
}

TableView::TableView(QWidget*) { }

UserDefaults& UserDefaults::standard()
{
    static UserDefaults defaults;
    return defaults;
}

std::optional<QVariant> UserDefaults::object(const QString&) const
{
    return std::nullopt;
}

Bundle& Bundle::main()
{
    static Bundle bundle;
    return bundle;
}

std::optional<QString> Bundle::text(const QString&) const
{
    return std::nullopt;
}

Animation::Animation(int durationMs)
    : m_durationMs(durationMs)
{
}

void print(const QString& message, const char* file, const char* method, int line)
{
    std::printf("%s (%s %s:%d)\n", qPrintable(message), method, file, line);
    std::fflush(stdout);
}

void print(const QString& message)
{
    std::printf("%s\n", qPrintable(message));
    std::fflush(stdout);
}
