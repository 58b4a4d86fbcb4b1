#pragma once

#include <QByteArray>

#include <openssl/bio.h>

namespace devservices {

// Everything an OpenSSL memory BIO holds (a PEM text written into it).
inline QByteArray memoryBioContents(BIO *bio)
{
    char *data = nullptr;
    const long size = BIO_get_mem_data(bio, &data);
    return QByteArray(data, static_cast<qsizetype>(size));
}

} // namespace devservices
