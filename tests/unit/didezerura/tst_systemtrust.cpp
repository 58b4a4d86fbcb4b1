// The web service client's trust: the system's anchors (read once per process) still hold for a
// client that also trusts a file of loopback certificates. The system's anchors here are
// authorities the test makes and names through SSL_CERT_FILE and SSL_CERT_DIR before the first
// client reads them, which is why this class is a program of its own.

#include "didezerura/webserviceclient.h"
#include "tests/support/hostileserver.h"
#include "tests/support/testcertificate.h"

#include <QDir>
#include <QElapsedTimer>
#include <QTemporaryDir>
#include <QTest>

#include <openssl/pem.h>
#include <openssl/x509.h>

#include <chrono>
#include <memory>
#include <optional>

#include "tests/support/testgroup.h"

using namespace didezerura::detail;
using namespace std::chrono_literals;

namespace {

// No issuer is set, so the certificate stands at the top of its own chain; the authority flag is
// what lets signedBy() name it as the issuer of a server certificate.
TestCertificate authority(const QString &name)
{
    TestCertificate::Options options;
    options.commonName = name;
    options.authority = true;
    return TestCertificate::make(options);
}

// A server certificate for 127.0.0.1 signed by `issuer`.
TestCertificate signedBy(const TestCertificate &issuer)
{
    TestCertificate::Options options;
    options.commonName = QStringLiteral("127.0.0.1");
    options.ipAddresses = {QStringLiteral("127.0.0.1")};
    // The options hold a pointer to the caller's certificate, so the issuer has to stay alive
    // until make() returns; the authorities passed in are members of the test class and do.
    options.issuer = &issuer;
    return TestCertificate::make(options);
}

// The name OpenSSL's directory lookup looks for: the subject's hash.
QString hashedName(const TestCertificate &certificate)
{
    // A memory BIO reads the PEM bytes in place without copying them, so the certificate must
    // outlive it. It does: both handles are freed on return, while the parameter belongs to the
    // caller.
    std::unique_ptr<BIO, decltype(&BIO_free)> bio(
        BIO_new_mem_buf(certificate.pem.constData(), int(certificate.pem.size())), BIO_free);
    std::unique_ptr<X509, decltype(&X509_free)> x509(PEM_read_bio_X509(bio.get(), nullptr, nullptr, nullptr),
                                                     X509_free);
    // The lookup wants eight lowercase hex digits and a counter for subjects that share a hash:
    // 0x1a2b3c becomes "001a2b3c.0". PEM that cannot be parsed gives an empty name, which
    // initTestCase() checks for.
    return x509 ? QString::asprintf("%08lx.0", X509_subject_name_hash(x509.get())) : QString();
}

} // namespace

class TestSystemTrust : public QObject {
    Q_OBJECT

    QTemporaryDir folder;
    // These stay empty until initTestCase() fills them; identity() dereferences them without a
    // check.
    std::optional<TestCertificate> bundleAuthority;
    std::optional<TestCertificate> directoryAuthority;
    std::optional<TestCertificate> strangerAuthority;
    std::optional<TestCertificate> trustedLeaf;
    QString trustedFile;

    // The result refers into `made`, so the caller's optional must stay in place while the
    // reference is used. A kind that matches none of the three names, "leaf" among them, gives the
    // loopback certificate.
    const TestCertificate &identity(const QString &kind, std::optional<TestCertificate> &made)
    {
        if (kind == "bundle")
            made = signedBy(*bundleAuthority);
        else if (kind == "directory")
            made = signedBy(*directoryAuthority);
        else if (kind == "stranger")
            made = signedBy(*strangerAuthority);
        else
            made = *trustedLeaf;
        return *made;
    }

private Q_SLOTS:
    void initTestCase()
    {
        QVERIFY(folder.isValid());
        bundleAuthority = authority(QStringLiteral("Quorvan test bundle authority"));
        directoryAuthority = authority(QStringLiteral("Quorvan test directory authority"));
        strangerAuthority = authority(QStringLiteral("Quorvan test stranger authority"));
        trustedLeaf = TestCertificate::loopback();

        const QString bundle = folder.filePath(QStringLiteral("bundle.pem"));
        QVERIFY(bundleAuthority->write(bundle));
        QVERIFY(QDir(folder.path()).mkdir(QStringLiteral("certs")));
        const QString hashed = hashedName(*directoryAuthority);
        QVERIFY(!hashed.isEmpty());
        // Stored under another name, this authority would not be found: OpenSSL opens files in the
        // directory by hash and does not scan them.
        QVERIFY(directoryAuthority->write(folder.filePath(QStringLiteral("certs/") + hashed)));
        trustedFile = folder.filePath(QStringLiteral("trusted.pem"));
        // The file holds the server's own certificate, not an authority, so trusting it says
        // nothing about the other three servers.
        QVERIFY(trustedLeaf->write(trustedFile));

        // Before any client exists: the anchors are read once, by the first.
        qputenv("SSL_CERT_FILE", QFile::encodeName(bundle));
        qputenv("SSL_CERT_DIR", QFile::encodeName(folder.filePath(QStringLiteral("certs"))));
    }

    void chains_data()
    {
        // Four servers, with and without the file. The file changes the outcome for the leaf
        // alone: the two system authorities are accepted either way and the stranger is refused
        // either way.
        QTest::addColumn<QString>("server");
        QTest::addColumn<bool>("withFile");
        QTest::addColumn<bool>("accepted");
        QTest::newRow("bundle authority, with a file") << "bundle" << true << true;
        QTest::newRow("directory authority, with a file") << "directory" << true << true;
        QTest::newRow("the file's leaf, with the file") << "leaf" << true << true;
        QTest::newRow("unknown authority, with a file") << "stranger" << true << false;
        QTest::newRow("bundle authority, no file") << "bundle" << false << true;
        QTest::newRow("directory authority, no file") << "directory" << false << true;
        QTest::newRow("the file's leaf, no file") << "leaf" << false << false;
        QTest::newRow("unknown authority, no file") << "stranger" << false << false;
    }

    void chains()
    {
        QFETCH(QString, server);
        QFETCH(bool, withFile);
        QFETCH(bool, accepted);

        // Declared before the server so that it is destroyed after it.
        std::optional<TestCertificate> made;
        HostileServer service(identity(server, made));
        QVERIFY(service.port() != 0);
        service.route(QStringLiteral("/check"), HostileServer::ok("{}"));

        boost::asio::io_context io;
        EngineSettings settings;
        settings.addresses = {{"127.0.0.1", service.port()}};
        // Shorter than the 30 s limit of the loop below, so that a request that hangs can end with
        // the client's own error before the test gives up with "no answer".
        settings.request_timeout = 20s;
        if (withFile)
            settings.trusted_certificate_file = trustedFile.toStdString();
        WebServiceClient client(io, settings);
        std::optional<HttpsResult> result;
        // The callback runs inside io.poll() on this thread, so `result` needs no lock.
        client.request({"GET", "/check", {}, {}}, [&](HttpsResult answer) { result = std::move(answer); });

        // The client's io_context and the server's event loop on this one thread, in turn.
        QElapsedTimer waited;
        waited.start();
        while (!result && waited.elapsed() < 30000) {
            // poll() returns once no handler is ready. A blocking run() here would keep the
            // server's events from being processed, and the handshake needs both sides to move.
            io.poll();
            QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
        }
        QVERIFY2(result, "no answer");
        if (accepted) {
            QVERIFY2(!result->error, result->error.text().c_str());
            QCOMPARE(result->status, 200);
            QCOMPARE(service.requests().size(), 1);
        } else {
            QVERIFY(result->error);
            QVERIFY2(result->error.text().find("TLS handshake") != std::string::npos, result->error.text().c_str());
            // The refusal comes during the handshake, before the HTTP request is sent, so the
            // server must have seen none.
            QCOMPARE(service.requests().size(), 0);
        }
    }
};

QUORVAN_TEST_GUILESS(tst_systemtrust, TestSystemTrust)
#include "tst_systemtrust.moc"
