#pragma once

#include <QString>

#include <optional>

namespace moxsdk {

// The text of one chapter in its three parts.
struct PXReaderData {
    PXReaderData(const std::optional<QString>& firstTitle, const std::optional<QString>& secondTitle,
        const std::optional<QString>& mainBody)
        : firstTitle(firstTitle.value_or(QString()))
        , secondTitle(secondTitle.value_or(QString()))
        , mainBody(mainBody.value_or(QString()))
    {
    }

    QString firstTitle;
    QString secondTitle;
    QString mainBody;
};

} // namespace moxsdk
