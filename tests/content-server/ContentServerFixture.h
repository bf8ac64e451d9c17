/*
 * Shares one LocalContentService across every test of a suite: it is created in SetUpTestSuite,
 * destroyed in TearDownTestSuite, and each test's SetUp checks that it runs and resets it. The
 * static helpers only build ServiceCall values and leave sending them to the tests.
 */
#pragma once

#include "LocalContentService.h"
#include "ServiceCall.h"

#include <QJsonArray>

#include <gtest/gtest.h>

#include <memory>

namespace moxsdk {

// One local content service for all tests of a suite, reset before each test.
class ContentServerFixture : public ::testing::Test {
protected:
    static void SetUpTestSuite() { s_service = std::make_unique<LocalContentService>(); }
    static void TearDownTestSuite() { s_service.reset(); }
    void SetUp() override
    {
        ASSERT_TRUE(s_service->isRunning());
        s_service->reset();
    }

    // Dereferences the shared pointer, so it may only be used between SetUpTestSuite and
    // TearDownTestSuite.
    static LocalContentService& service() { return *s_service; }

    static ServiceCall get(const char* pathTemplate, QList<QPair<QString, QString>> params = {})
    {
        ServiceCall call;
        call.pathTemplate = QLatin1String(pathTemplate);
        call.params = std::move(params);
        return call;
    }
    static ServiceCall postJson(const char* pathTemplate, const QJsonObject& body)
    {
        ServiceCall call;
        call.method = QStringLiteral("POST");
        call.body = ServiceCall::Body::Json;
        call.pathTemplate = QLatin1String(pathTemplate);
        call.jsonBody = body;
        return call;
    }
    static ServiceCall postForm(const char* pathTemplate, QList<QPair<QString, QString>> params)
    {
        // Starts from a GET call, so once the body kind changes the params go into the form body
        // instead of the query.
        ServiceCall call = get(pathTemplate, std::move(params));
        call.method = QStringLiteral("POST");
        call.body = ServiceCall::Body::Form;
        return call;
    }

private:
    static inline std::unique_ptr<LocalContentService> s_service;
};

} // namespace moxsdk
