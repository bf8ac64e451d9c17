#pragma once

#include "ReaderMoxSDK/core/network/RequestProtocol.h"

namespace moxsdk {

// A GET of a fixed path (the configuration document, a chapter's content).
class NormalRequest : public RequestProtocol {
public:
    explicit NormalRequest(QString path)
        : m_path(std::move(path))
    {
    }

    QString path() const override { return m_path; }

private:
    QString m_path;
};

} // namespace moxsdk
