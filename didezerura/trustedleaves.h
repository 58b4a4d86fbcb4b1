#pragma once

#include <string>

typedef struct x509_store_st X509_STORE;

namespace didezerura::detail {

// Adds to `store` the certificates of the PEM file `file` that are leaf certificates (basic
// constraints without CA) naming nothing but "localhost" and loopback addresses: trusted for
// loopback hosts only, as such a certificate can sign no other and matches no other host.
// Certificates of any other kind are skipped. Returns how many were added; -1 with `error` set
// when the file cannot be read.
int add_trusted_leaves(X509_STORE *store, const std::string &file, std::string *error);

} // namespace didezerura::detail
