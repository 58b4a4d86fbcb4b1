#pragma once

#include <QNetworkAccessManager>
#include <QObject>
#include <QPointer>
#include <QString>

#include <chrono>

// Fetches one URL into one local file, streaming the body to disk. The previous file at the
// target path stays untouched until the whole body has arrived; a failed transfer leaves nothing
// behind. Lives on the GUI thread, like the network access manager it is given.
class FileDownloader final : public QObject {
    Q_OBJECT

public:
    // Downloads through the manager given (the application's), or through one of its own when
    // that is null.
    explicit FileDownloader(QNetworkAccessManager *manager, QObject *parent = nullptr);

    // Starts the transfer; the outcome arrives through completed, which can be emitted before
    // this returns (target not writable). Connect first.
    void download(const QString &url, const QString &path);

    // Set before download(). A body larger than `bytes` (declared or received) ends the
    // transfer with an error; 0 (the default) means no limit.
    void setMaximumSize(qint64 bytes) { maximumSize_ = bytes; }
    // Set before download(). The whole transfer must end within `deadline`, however steadily
    // data arrives; zero (the default) means no deadline.
    void setDeadline(std::chrono::milliseconds deadline) { deadline_ = deadline; }

    // A transfer that receives nothing for this long ends with an error. Process-wide.
    static void setTransferTimeout(std::chrono::milliseconds timeout);
    static std::chrono::milliseconds transferTimeout();

Q_SIGNALS:
    void progress_changed(qlonglong bytes_received, qlonglong bytes_total);
    // Once per download(): empty on success, when the file is complete and closed.
    void completed(const QString &error = QString());

private:
    QNetworkAccessManager *networkAccessManager();

    QPointer<QNetworkAccessManager> manager_;
    qint64 maximumSize_ = 0;
    std::chrono::milliseconds deadline_{0};
};
