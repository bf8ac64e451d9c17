#pragma once

#include <QJsonArray>
#include <QJsonObject>
#include <QJsonValue>
#include <QLatin1String>
#include <QList>
#include <QString>

#include <initializer_list>
#include <optional>

namespace moxsdk {

// The JSON-to-object mapper every model uses. A model lists its properties
// once, in a static template `mapFields(self, visitor)`, calling
// `visitor.field(property, key...)`; JsonReader fills them from an object,
// JsonWriter writes them into one. With several keys, reading takes the
// first key the object holds and writing uses the first key.
//
// Reading never fails: a missing key, a null or a value that cannot be
// converted keeps the property's default. Numbers become decimal text in text
// properties and numeric text becomes a number in number properties;
// integers are kept as 64-bit integers, exactly.

template <typename Model>
class JsonModel;

namespace JsonMapping {

bool read(const QJsonValue& value, qint64& target);
bool read(const QJsonValue& value, double& target);
bool read(const QJsonValue& value, QString& target);
bool read(const QJsonValue& value, QJsonObject& target);

template <typename Model>
bool read(const QJsonValue& value, QList<Model>& target)
{
    if (!value.isArray())
        return false;
    target = Model::listFromJson(value);
    return true;
}

template <typename T>
bool read(const QJsonValue& value, std::optional<T>& target)
{
    if constexpr (std::is_base_of_v<JsonModel<T>, T>) {
        if (!value.isObject())
            return false;
        target = T::fromJson(value.toObject());
        return true;
    } else {
        T inner {};
        if (!read(value, inner))
            return false;
        target = std::move(inner);
        return true;
    }
}

inline QJsonValue write(qint64 value) { return QJsonValue(value); }
inline QJsonValue write(double value) { return QJsonValue(value); }
inline QJsonValue write(const QString& value) { return QJsonValue(value); }
inline QJsonValue write(const QJsonObject& value) { return QJsonValue(value); }

template <typename Model>
QJsonValue write(const QList<Model>& list)
{
    QJsonArray array;
    for (const Model& model : list)
        array.append(model.toJson());
    return array;
}

template <typename Model>
QJsonValue write(const Model& model)
    requires std::is_base_of_v<JsonModel<Model>, Model>
{
    return model.toJson();
}

} // namespace JsonMapping

class JsonReader {
public:
    explicit JsonReader(const QJsonObject& object)
        : m_object(object)
    {
    }

    template <typename T>
    void field(T& target, std::initializer_list<QLatin1String> keys)
    {
        for (const QLatin1String key : keys) {
            const auto it = m_object.constFind(key);
            if (it == m_object.constEnd())
                continue;
            JsonMapping::read(*it, target);
            return;
        }
    }
    template <typename T>
    void field(T& target, const char* key)
    {
        field(target, { QLatin1String(key) });
    }

private:
    const QJsonObject& m_object;
};

class JsonWriter {
public:
    // A key already written keeps its first value (BookListModel writes its
    // book id and its module item id both under "id"; the book id is kept).
    template <typename T>
    void field(const T& value, std::initializer_list<QLatin1String> keys)
    {
        const QLatin1String key = *keys.begin();
        if (m_object.contains(key))
            return;
        if constexpr (requires { value.has_value(); }) {
            if (value)
                m_object.insert(key, JsonMapping::write(*value));
        } else {
            m_object.insert(key, JsonMapping::write(value));
        }
    }
    template <typename T>
    void field(const T& value, const char* key)
    {
        field(value, { QLatin1String(key) });
    }

    QJsonObject object() const { return m_object; }

private:
    QJsonObject m_object;
};

// Base of every JSON model: decoding and serializing through the model's
// mapFields list.
template <typename Model>
class JsonModel {
public:
    static Model fromJson(const QJsonObject& object)
    {
        Model model;
        JsonReader reader(object);
        Model::mapFields(model, reader);
        return model;
    }

    // One model per object of the array, in order; other elements and any
    // value that is not an array give nothing.
    static QList<Model> listFromJson(const QJsonValue& value)
    {
        QList<Model> list;
        const QJsonArray array = value.toArray();
        list.reserve(array.size());
        for (const QJsonValue& element : array) {
            if (element.isObject())
                list.append(fromJson(element.toObject()));
        }
        return list;
    }

    QJsonObject toJson() const
    {
        JsonWriter writer;
        Model::mapFields(static_cast<const Model&>(*this), writer);
        return writer.object();
    }
};

} // namespace moxsdk
