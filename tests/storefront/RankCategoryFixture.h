#pragma once

#include "StorefrontFixture.h"

#include "ReaderMoxSDK/core/network/NetWorkManger.h"

#include "ReaderMoxSDK/platform/ui/NavigationController.h"

#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QSignalSpy>

#include <algorithm>
#include <memory>

namespace moxsdk {

// A rank or category screen at the top of a navigation stack in the phone
// window (its bar buttons on screen), on the local content service. Counts
// the answers the client has received, so a test can wait for a late one.
class RankCategoryFixture : public StorefrontFixture {
protected:
    void SetUp() override
    {
        StorefrontFixture::SetUp();
        answers = std::make_unique<QSignalSpy>(&NetWorkManger::manager(), &QNetworkAccessManager::finished);
        // The reply is gone soon after, so its path is taken as it finishes.
        QObject::connect(&NetWorkManger::manager(), &QNetworkAccessManager::finished, answers.get(),
            [this](QNetworkReply* reply) { answeredPaths.append(reply->url().path()); });
    }

    void TearDown() override
    {
        answers.reset();
        StorefrontFixture::TearDown();
    }

    template <class T>
    T* push(T* screen)
    {
        auto* navigation = new NavigationController(screen);
        window->setRootViewController(navigation);
        navigation->view()->setGeometry(window->rect());
        drainMainQueue();
        return screen;
    }

    // The parameters of the requests whose path holds the text, oldest first.
    QList<QJsonObject> requestsTo(const QString& pathPart)
    {
        QList<QJsonObject> found;
        for (const QJsonValue& value : service.requests()) {
            const QJsonObject request = value.toObject();
            if (request.value(QStringLiteral("path")).toString().contains(pathPart))
                found.append(request.value(QStringLiteral("params")).toObject());
        }
        return found;
    }

    // How many answers the client has received to requests whose path holds the text.
    qsizetype answersTo(const QString& pathPart) const
    {
        return std::count_if(answeredPaths.begin(), answeredPaths.end(),
            [&](const QString& path) { return path.contains(pathPart); });
    }

    // Waits until the client has received `count` answers in all and has
    // handed them to their screens.
    bool waitForAnswers(int count, int timeoutMs = 5000)
    {
        const bool received = waitFor([&] { return answers->count() >= count; }, timeoutMs);
        drainMainQueue();
        return received;
    }

    std::unique_ptr<QSignalSpy> answers;
    QStringList answeredPaths;
};

} // namespace moxsdk
