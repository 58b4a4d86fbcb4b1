#pragma once

#include <QByteArray>
#include <QDir>
#include <QProcessEnvironment>
#include <QTemporaryDir>

// A fresh home for one test: configuration, cache and lock locations all point into a
// temporary directory, for this process (and for the environment of child processes).
class TempDataDir {
public:
    TempDataDir();
    ~TempDataDir();

    QString path() const { return dir_.path(); }
    QString configHome() const;
    // Where the client keeps storage.db and client.log under this home.
    QDir dataDirectory() const;
    QProcessEnvironment environment() const;

private:
    QTemporaryDir dir_;
    QByteArray previousConfig_, previousCache_, previousLock_, previousRuntime_;
};
