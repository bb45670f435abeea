#pragma once

#include <QJsonObject>
#include <QJsonValue>

#include <optional>
#include <string>

// What the readers of problem files share: a field's name as a message
// quotes it, and the first fault, which ends the reading with its message.

// «problem.costs[2]».
inline std::string Field(const std::string& name)
{
    return "«" + name + "»";
}

class FieldReader {
public:
    explicit FieldReader(std::string& error) : error_(error) {}

    // Field `key` of `object`, or a message that field `name` is missing.
    std::optional<QJsonValue> Required(const QJsonObject& object, const char* key, const std::string& name)
    {
        const QJsonValue value = object.value(QLatin1String(key));
        if (value.isUndefined()) return Fail("Нет поля " + Field(name) + ".");
        return value;
    }

    std::nullopt_t Fail(const std::string& message)
    {
        error_ = message;
        return std::nullopt;
    }

private:
    std::string& error_;
};
