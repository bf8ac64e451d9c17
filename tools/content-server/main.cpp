// moxsdk-content-server: the local content service for tests and the demo.
#include "ContentServer.h"

#include "ReaderMoxSDK/core/settings/KitSettings.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QSaveFile>

#include <cstdio>

using namespace moxsdk;

// Exit codes: 2 for bad arguments (wrong host, bad port or missing --data) and 1 when the server
// is not ready, cannot bind or cannot write the port file; otherwise the result of listen()
// decides between 0 and 1.
int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral("Local content service speaking the content service's API."));
    parser.addHelpOption();
    // The default is "0", which asks for a free port; the port actually used comes back from
    // bind().
    const QCommandLineOption portOption(QStringLiteral("port"), QStringLiteral("Port; 0 picks a free one."),
                                        QStringLiteral("N"), QStringLiteral("0"));
    const QCommandLineOption portFileOption(QStringLiteral("port-file"),
                                            QStringLiteral("File to write the port to once listening."),
                                            QStringLiteral("PATH"));
    const QCommandLineOption dataOption(QStringLiteral("data"), QStringLiteral("Catalogue folder."), QStringLiteral("DIR"));
    const QCommandLineOption hostOption(QStringLiteral("host"), QStringLiteral("Address to listen on (127.0.0.1 only)."),
                                        QStringLiteral("ADDRESS"), QStringLiteral("127.0.0.1"));
    const QCommandLineOption constantOption(QStringLiteral("signing-constant"),
                                            QStringLiteral("Signing constant; default: the kit's setting."),
                                            QStringLiteral("TEXT"));
    parser.addOptions({ portOption, portFileOption, dataOption, hostOption, constantOption });
    parser.process(app);

    if (parser.value(hostOption) != QStringLiteral("127.0.0.1")) {
        std::fprintf(stderr, "only 127.0.0.1 is served\n");
        return 2;
    }
    bool portOk = false;
    // toInt fails on text such as "abc", leaving portOk false, while 70000 parses but falls
    // outside 0..65535; both end in the usage message.
    const int port = parser.value(portOption).toInt(&portOk);
    if (!portOk || port < 0 || port > 65535 || !parser.isSet(dataOption)) {
        std::fprintf(stderr, "usage: --port N --data DIR [--port-file PATH]\n");
        return 2;
    }
    // A given --signing-constant always wins; the kit setting is read only when the option is
    // absent.
    const QString constant = parser.isSet(constantOption) ? parser.value(constantOption) : KitSettings::signingConstant();
    ContentServer server(parser.value(dataOption), constant);
    if (!server.isReady()) {
        std::fprintf(stderr, "catalogue, phrase bank, partner table or signing constant missing\n");
        return 1;
    }
    // bind() reports the port it got, so with --port 0 this is the chosen one; zero or below means
    // failure.
    const int boundPort = server.bind(parser.value(hostOption), port);
    if (boundPort <= 0) {
        std::fprintf(stderr, "cannot listen on 127.0.0.1:%d: the port is in use or not allowed\n", port);
        return 1;
    }
    // The port file lets another process learn the bound port, which matters when --port 0 let the
    // system choose it.
    if (parser.isSet(portFileOption)) {
        // Written whole or not at all, so a reader never sees half a number.
        QSaveFile portFile(parser.value(portFileOption));
        if (!portFile.open(QIODevice::WriteOnly) || portFile.write(QByteArray::number(boundPort)) < 0
            || !portFile.commit()) {
            std::fprintf(stderr, "cannot write the port file\n");
            return 1;
        }
    }
    std::printf("content service listening on http://127.0.0.1:%d\n", boundPort);
    // Flushed at once so a reader on a pipe sees the line before listen() runs.
    std::fflush(stdout);
    return server.listen() ? 0 : 1;
}
