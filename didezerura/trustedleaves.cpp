#include "trustedleaves.h"

#include "platform/openfiles.h"

#include <openssl/err.h>
#include <openssl/pem.h>
#include <openssl/x509.h>
#include <openssl/x509v3.h>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <memory>

namespace didezerura::detail {
namespace {

bool isLocalhost(const unsigned char *data, int length)
{
    static constexpr char name[] = "localhost";
    if (length != int(sizeof name) - 1)
        return false;
    for (int i = 0; i < length; ++i)
        if (std::tolower(data[i]) != name[i])
            return false;
    return true;
}

bool isLoopbackAddress(const unsigned char *data, int length)
{
    if (length == 4)
        return data[0] == 127;
    if (length == 16) {
        static constexpr unsigned char one[16] = {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1};
        return std::equal(data, data + 16, one);
    }
    return false;
}

bool isLoopbackText(const unsigned char *data, int length)
{
    if (isLocalhost(data, length))
        return true;
    const std::string text(reinterpret_cast<const char *>(data), std::size_t(length));
    unsigned a = 0, b = 0, c = 0, d = 0;
    char rest = 0;
    if (std::sscanf(text.c_str(), "%u.%u.%u.%u%c", &a, &b, &c, &d, &rest) == 4)
        return a == 127 && b < 256 && c < 256 && d < 256;
    return text == "::1";
}

// Whether a common name could match some host name or address.
bool couldNameAHost(const unsigned char *data, int length)
{
    if (length <= 0)
        return false;
    for (int i = 0; i < length; ++i) {
        const unsigned char c = data[i];
        if (!(std::isalnum(c) || c == '.' || c == '-' || c == '*' || c == ':' || c == '_'))
            return false;
    }
    return true;
}

bool namesOnlyLoopback(X509 *certificate)
{
    bool named = false;
    std::unique_ptr<GENERAL_NAMES, decltype(&GENERAL_NAMES_free)> alternatives(
        static_cast<GENERAL_NAMES *>(X509_get_ext_d2i(certificate, NID_subject_alt_name, nullptr, nullptr)),
        GENERAL_NAMES_free);
    for (int i = 0; alternatives && i < sk_GENERAL_NAME_num(alternatives.get()); ++i) {
        const GENERAL_NAME *name = sk_GENERAL_NAME_value(alternatives.get(), i);
        if (name->type == GEN_DNS) {
            if (!isLocalhost(ASN1_STRING_get0_data(name->d.dNSName), ASN1_STRING_length(name->d.dNSName)))
                return false;
        } else if (name->type == GEN_IPADD) {
            if (!isLoopbackAddress(ASN1_STRING_get0_data(name->d.iPAddress), ASN1_STRING_length(name->d.iPAddress)))
                return false;
        } else if (name->type != GEN_EMAIL) {
            return false;
        }
        named = true;
    }
    const X509_NAME *subject = X509_get_subject_name(certificate);
    for (int i = X509_NAME_get_index_by_NID(subject, NID_commonName, -1); i >= 0;
         i = X509_NAME_get_index_by_NID(subject, NID_commonName, i)) {
        const ASN1_STRING *value = X509_NAME_ENTRY_get_data(X509_NAME_get_entry(subject, i));
        const unsigned char *data = ASN1_STRING_get0_data(value);
        const int length = ASN1_STRING_length(value);
        if (isLoopbackText(data, length))
            named = true;
        else if (couldNameAHost(data, length))
            return false;
    }
    return named;
}

bool isLeaf(X509 *certificate)
{
    return (X509_get_extension_flags(certificate) & EXFLAG_BCONS) != 0 && X509_check_ca(certificate) == 0;
}

} // namespace

int add_trusted_leaves(X509_STORE *store, const std::string &file, std::string *error)
{
    errno = 0;
    std::unique_ptr<BIO, decltype(&BIO_free)> bio(BIO_new_file(file.c_str(), "r"), BIO_free);
    if (!bio) {
        const int why = errno;
        ERR_clear_error();
        if (error) {
            // Out of descriptors the file is there all the same: say the limit, not a missing file.
            const std::string shortage = platform::descriptorShortage(why);
            *error = "cannot read " + file
                     + (!shortage.empty() ? " (" + shortage + ")"
                        : why != 0        ? " (" + std::string(std::strerror(why)) + ")"
                                          : std::string());
        }
        return -1;
    }
    int added = 0;
    while (X509 *read = PEM_read_bio_X509(bio.get(), nullptr, nullptr, nullptr)) {
        std::unique_ptr<X509, decltype(&X509_free)> certificate(read, X509_free);
        if (isLeaf(certificate.get()) && namesOnlyLoopback(certificate.get())
            && (!store || X509_STORE_add_cert(store, certificate.get()) == 1))
            ++added;
    }
    // The end of the file shows as a "no start line" error.
    ERR_clear_error();
    return added;
}

} // namespace didezerura::detail
