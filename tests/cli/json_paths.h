#pragma once

// Reading transport-solve's JSON in the tests: the object, a value by its
// path, a value as compact text and every key at any depth.

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSet>
#include <QString>

inline QJsonObject ReadJson(const QByteArray& text)
{
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(text, &error);
    if (error.error != QJsonParseError::NoError || !document.isObject())
        qWarning("not a JSON object: %s\n%s", qPrintable(error.errorString()), text.constData());
    return document.object();
}

// The value at `path` in `value`: keys and indexes separated by dots, and "#"
// at the end for the length of the array there.
inline QJsonValue At(QJsonValue value, const QString& path)
{
    const bool length = path.endsWith('#');
    for (const QString& key : (length ? path.chopped(1) : path).split('.')) {
        bool isIndex = false;
        const int index = key.toInt(&isIndex);
        value = isIndex ? value.toArray().at(index) : value.toObject().value(key);
    }
    return length ? QJsonValue(value.toArray().size()) : value;
}

inline QString Compact(const QJsonValue& value)
{
    return QString::fromUtf8(QJsonDocument(QJsonArray{value}).toJson(QJsonDocument::Compact)).mid(1).chopped(1);
}

// Every key that occurs in `value`, at any depth.
inline void CollectKeys(const QJsonValue& value, QSet<QString>& keys)
{
    if (value.isArray())
        for (const QJsonValue& item : value.toArray()) CollectKeys(item, keys);
    const QJsonObject object = value.toObject();
    for (auto field = object.begin(); field != object.end(); ++field) {
        keys << field.key();
        CollectKeys(field.value(), keys);
    }
}
