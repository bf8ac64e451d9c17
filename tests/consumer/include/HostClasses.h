#pragma once

// The host's own classes and function, named like the kit's platform ones and
// with the same signatures where that is simple: a kit symbol outside its
// namespace would clash with them when compiling or linking.
#include <QString>
#include <QVariantMap>

#include <optional>

class QWidget;

class ViewController {
public:
    explicit ViewController(const QString& name);
    QString name() const { return m_name; }

private:
    QString m_name;
};

class Label {
public:
    explicit Label(QWidget* parent = nullptr);
    QString text;
};

class Button {
public:
    explicit Button(QWidget* parent = nullptr);
    int tag = 0;
};

class Clock {
public:
    static Clock& current();
    qint64 now() const;
};

class Toast {
public:
    static void show(QWidget* view, const QString& message, int durationMs, int position);
};

class TableView {
public:
    explicit TableView(QWidget* parent = nullptr);
    int rows = 0;
};

class UserDefaults {
public:
    static UserDefaults& standard();
    std::optional<QVariant> object(const QString& key) const;
};

class Bundle {
public:
    static Bundle& main();
    std::optional<QString> text(const QString& key) const;
};

class Animation {
public:
    explicit Animation(int durationMs);
    int durationMs() const { return m_durationMs; }

private:
    int m_durationMs;
};

void print(const QString& message, const char* file, const char* method, int line);
void print(const QString& message);
